#!/usr/bin/env bash
# Runs the fuzz targets of a clang fuzz build, two at a time.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
#   fuzz/run.sh --runs N BUILD_DIR [TARGET...]
# Every target (all built ones when none is named) runs under AddressSanitizer and UBSan with its
# dictionary fuzz/dict/NAME.dict.
# The first form fuzzes for SECONDS with its seeds from the shared test data and the project
# (fuzz/seeds.txt), and keeps the corpus it grows in BUILD_DIR/fuzz-work/NAME/corpus for the next
# run. FUZZ_RUNS=N ends a target after N inputs when that comes before SECONDS.
# The second form is the bounded run of the test command, which gives one verdict per commit: N
# inputs a target (or its count in fuzz/bounded-runs.txt) from a fixed random seed, the project's own seeds only (whether or not the
# shared test data is there), a fresh corpus, in a work folder of a fixed name.
# An input that crashes, hangs (more than 10 s) or takes more than 2 GB is written to
# BUILD_DIR/fuzz-work/NAME/findings/ and makes the script fail.
# FUZZ_PARALLEL sets how many targets run at once (2).
set -uo pipefail
export LC_ALL=C  # globs and seed lists in one order everywhere
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
usage="usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...] | fuzz/run.sh --runs N BUILD_DIR [TARGET...]"
bounded_runs=""
if [ "${1:-}" = "--runs" ]; then
    bounded_runs=${2:?$usage}
    build=${3:?$usage}
    seconds=""
    shift 3
else
    build=${1:?$usage}
    seconds=${2:?$usage}
    shift 2
fi
build=$(cd "$build" && pwd)
parallel=${FUZZ_PARALLEL:-2}
testdata=${VEXEL_SHARED_TESTDATA:-$top/../shared/testdata}
work=$build/fuzz-work

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for exe in "$build"/fuzz/*_fuzz; do
        [ -x "$exe" ] && targets+=("$(basename "$exe" _fuzz)")
    done
fi
if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz/run.sh: no fuzz target in $build/fuzz (configure with clang and -DVEXEL_FUZZ=ON)" >&2
    exit 1
fi

# The longest input of a target (the "max_len" column of fuzz/seeds.txt; 4096 when not listed).
max_len_of() {
    awk -v t="$1" '$1 == t { print $2; found = 1; exit } END { if (!found) print 4096 }' "$here/seeds.txt"
}

# Fills DIR with the target's seeds: each file of its globs, with the line's prefix byte in front
# when it gives one ("-" for none). The shared test data is only read, never copied into the project.
make_seeds() {  # target dir
    local target=$1 dir=$2 prefix glob base f n=0
    rm -rf "$dir" && mkdir -p "$dir"
    if [ -z "$bounded_runs" ] && [ ! -d "$testdata" ]; then
        echo "fuzz/run.sh: $target: no shared test data at $testdata; seeds from the project only" >&2
    fi
    local slice head=30
    while read -r name _ prefix glob slice; do
        [ "$name" = "$target" ] || continue
        case "$glob" in
            tests/* | fuzz/*) base=$top ;;
            *) [ -n "$bounded_runs" ] && continue
               base=$testdata ;;
        esac
        [ "$prefix" = "-" ] && prefix=""
        for f in $base/$glob; do
            [ -f "$f" ] || continue
            if [ -n "$slice" ]; then
                # Long outputs: the first lines (where the program is named) before each window of
                # SLICE lines, one seed per window, so every section is met within max_len.
                awk -v p="$prefix" -v h="$head" -v w="${slice#slice=}" -v out="$dir/$n-$(basename "$f")" '
                    NR <= h { top = top $0 "\n"; next }
                    { k = int((NR - h - 1) / w); body[k] = body[k] $0 "\n"; last = k }
                    END { for (k = 0; k <= last; k++) { file = out "-" k; printf "%s%s%s", p, top, body[k] > file; close(file) } }
                ' "$f"
                n=$((n + $(awk -v h="$head" -v w="${slice#slice=}" 'END { print (NR > h) ? int((NR - h - 1) / w) + 1 : 0 }' "$f")))
                continue
            fi
            n=$((n + 1))
            if [ -z "$prefix" ]; then
                ln -s "$f" "$dir/$n-$(basename "$f")"
            else
                { printf '%s' "$prefix"; cat "$f"; } >"$dir/$n-$(basename "$f")"
            fi
        done
    done < <(grep -v '^[[:space:]]*\(#\|$\)' "$here/seeds.txt")
    echo "$n"
}

# The inputs of a target's bounded run (fuzz/bounded-runs.txt; the count given to --runs when not
# listed).
runs_of() {
    awk -v t="$1" -v d="$bounded_runs" '$1 == t { print $2; found = 1; exit } END { if (!found) print d }' \
        "$here/bounded-runs.txt"
}

# Runs a target as the bounded run of the test command does (after bounded_place made its place);
# the command's own output goes to stdout.
run_bounded() {  # target exe place
    local target=$1 exe=$2 place=$3
    local args=(-seed=1 -runs="$(runs_of "$target")" -reload=0 -timeout=10 -rss_limit_mb=2048
                -max_len="$(max_len_of "$target")" -print_final_stats=1 -artifact_prefix="$place/findings/")
    [ -f "$place/dict" ] && args+=(-dict="$place/dict")
    [ -s "$place/seed-list" ] && args+=(-seed_inputs=@"$place/seed-list")
    local norandom=()
    setarch "$(uname -m)" -R true 2>/dev/null && norandom=(setarch "$(uname -m)" -R)
    # libFuzzer counts the depth of the stack among its features, and ASan aligns frames to 32
    # bytes, so whatever lies above the stack (the arguments, the environment, the program's
    # path) must be the same in every run: the program runs as "./fuzz" from its place (a
    # folder of a fixed name), with an environment of its own. The shared test data is left out.
    (cd "$place" && exec env -i PATH=/usr/bin:/bin LC_ALL=C \
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        VEXEL_FUZZ_WORK_FOLDER="$bounded_folder/$target" VEXEL_SHARED_TESTDATA=/nonexistent \
        ${norandom[@]+"${norandom[@]}"} ./fuzz "${args[@]}" "$place/corpus")
}

# The place of a target's bounded run: its program, dictionary, seed list (in one order: a
# folder is read in the file system's order), an empty corpus and its findings.
bounded_place() {  # target exe seeds-dir place
    local target=$1 exe=$2 seeds=$3 place=$4
    rm -rf "$place" && mkdir -p "$place/corpus" "$place/findings"
    ln -s "$exe" "$place/fuzz"
    [ -f "$here/dict/$target.dict" ] && cp "$here/dict/$target.dict" "$place/dict"
    find "$seeds" -mindepth 1 -maxdepth 1 | sort | paste -sd, - >"$place/seed-list"
}

run_one() {  # target
    local target=$1 exe=$build/fuzz/$1_fuzz dir=$work/$1
    mkdir -p "$dir/corpus" "$dir/findings"
    local seeds
    seeds=$(make_seeds "$target" "$dir/seeds")
    local rc
    if [ -n "$bounded_runs" ]; then
        local place=$bounded_folder/$target.run
        bounded_place "$target" "$exe" "$dir/seeds" "$place"
        run_bounded "$target" "$exe" "$place" >"$dir/last-run.log" 2>&1
        rc=$?
        cp -r "$place/findings/." "$dir/findings/" 2>/dev/null
        rm -rf "$place"
    else
        local dict=() limits=(-max_total_time="$seconds")
        [ -f "$here/dict/$target.dict" ] && dict=(-dict="$here/dict/$target.dict")
        [ -n "${FUZZ_RUNS:-}" ] && limits+=(-runs="$FUZZ_RUNS")
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            "$exe" "${dict[@]}" "${limits[@]}" -timeout=10 -rss_limit_mb=2048 \
            -max_len="$(max_len_of "$target")" -print_final_stats=1 -artifact_prefix="$dir/findings/" \
            "$dir/corpus" "$dir/seeds" >"$dir/last-run.log" 2>&1
        rc=$?
    fi
    local done_line runs
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$dir/last-run.log" | tail -1)
    runs=$(grep -E '^stat::number_of_executed_units' "$dir/last-run.log" | awk '{print $2}')
    if [ $rc -eq 0 ]; then
        echo "fuzz: $target: passed ($seeds seeds, ${runs:-?} runs) ${done_line#*DONE }"
    else
        echo "fuzz: $target: FAILED (exit $rc); see $dir/last-run.log and $dir/findings/"
        grep -E '^==[0-9]+==ERROR|^SUMMARY|^==== |^fuzz check failed' "$dir/last-run.log" | head -5 | sed 's/^/    /'
    fi
    return $rc
}

# The bounded run's work folders have fixed names, so two bounded runs on one machine (two
# clones) take turns.
bounded_folder=""
if [ -n "$bounded_runs" ]; then
    shm=/dev/shm
    [ -d "$shm" ] || shm=/tmp
    bounded_folder=$shm/vexel-fuzz-bounded
    mkdir -p "$bounded_folder"
    exec 9>"$shm/vexel-fuzz-bounded.lock"
    flock 9
fi

failed=0
running=0
for t in "${targets[@]}"; do
    if [ ! -x "$build/fuzz/${t}_fuzz" ]; then
        echo "fuzz: $t: no such target in $build/fuzz" >&2
        failed=1
        continue
    fi
    if [ "$running" -ge "$parallel" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    run_one "$t" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit $failed
