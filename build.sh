#!/usr/bin/env bash
# Build, test and run Vexel on Debian 12.
#   ./build.sh run [FILE]   install what is missing, build the program, start it (opening FILE)
#   ./build.sh test         install, build, run every test (windowed ones under Xvfb), then the
#                           clang build with AddressSanitizer and UBSan: its core tests, then
#                           every fuzz target for a short time
#   ./build.sh fuzz [SECONDS]  the clang sanitizer build, then every target for SECONDS (600) each
#   ./build.sh test-asan    only the sanitizer build and its core tests
#   ./build.sh bench        install, build in Release, run the benchmarks
#   ./build.sh build        install and build the program and its tests, run nothing
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)

packages=(cmake ninja-build g++ pkg-config ccache
          qt6-base-dev libqt6opengl6-dev libgl-dev libglu1-mesa-dev libx11-dev libxtst-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev mopac
          xvfb xauth fonts-liberation fonts-wqy-zenhei libgl1-mesa-dri locales
          psi4 python3 ghostscript gnuplot-nox)  # mopac, psi4, python3, ghostscript, gnuplot: real runs the tests compare with, the data's relay script
packages+=(gromacs-data openbabel)  # the ff94 residue libraries and an independent TINKER XYZ reader the typing tests compare with
packages+=(openbox)  # the window manager that frames the windowed tests' windows, title bars included
packages+=(imagemagick)  # a reader other than Qt that the saved pictures are read back by

install_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "build.sh: installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A locale whose decimal separator is ",", so tests can show that numbers keep their ".".
comma_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || echo "build.sh: no de_DE.UTF-8 locale; its test will skip"
}

# The time of each stage, and how many compilations ccache answered from its cache.
cache_hits() {
    command -v ccache >/dev/null || { echo "0 0"; return; }
    ccache --print-stats 2>/dev/null |
        awk '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { h += $2 } $1 == "cache_miss" { m = $2 }
             END { print h + 0, m + 0 }'
}
stage() {  # name, command...
    local name=$1; shift
    local t0=$SECONDS h0 m0 h1 m1
    read -r h0 m0 <<<"$(cache_hits)"
    "$@"
    read -r h1 m1 <<<"$(cache_hits)"
    local compiled=$(( (h1 - h0) + (m1 - m0) ))
    if [ "$compiled" -gt 0 ]; then
        echo "build.sh: $name: $((SECONDS - t0)) s ($((h1 - h0)) of $compiled compilations from the cache)"
    else
        echo "build.sh: $name: $((SECONDS - t0)) s"
    fi
}

configure() {  # dir, extra cmake args...
    local dir=$1; shift
    cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
}
configure_and_build() {  # dir, extra cmake args...
    configure "$@"
    cmake --build "$1" -j "$jobs"
}

run_tests() {  # dir, extra ctest args...
    local dir=$1; shift
    # Windowed tests need a display; Xvfb gives them one, with Mesa's software renderer. CTest
    # starts openbox on it before them, so that their windows have real frames.
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@"
}

release=build/release

# CI builds carry no full debug information (the sanitizer build keeps its line tables for the
# reports): it is a third of the compile and link time and nothing reads it there. Window code
# is compiled at -O1 there: it computes little, and -O2 doubles the time of its larger files.
ci_flags=()
[ "${CI:-}" = true ] && ci_flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DVEXEL_UI_COMPILE_OPTIONS=-O1)

# run, build and test share one configuration of the release folder, so that going from one to
# another configures nothing again. The benchmarks are left out: the bench command builds them
# in Release, in a folder of their own.
release_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXEL_BENCH=OFF "${ci_flags[@]}")

# One clang build serves the sanitizer tests and the fuzz targets (fuzz/README.md): its libraries
# are compiled once, with AddressSanitizer, UBSan and the fuzzer's coverage, and its core tests
# and the libFuzzer targets link them.
sanitize=build/fuzz
sanitize_build() {  # extra build args (--target fuzz_targets)...
    cmake -S "$top" -B "$sanitize" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVEXEL_FUZZ=ON -DVEXEL_CORE_ONLY=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ci_flags[@]}" >/dev/null
    cmake --build "$sanitize" -j "$jobs" "$@"
}
sanitize_tests() {
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_tests "$sanitize" -L core
}

# The bounded run of every target that the test command ends with: fixed inputs from a fixed
# seed (fuzz/bounded-runs.txt), so one commit gives one verdict; as many at a time as there are
# cores (at least two).
fuzz_runs_in_test=2000
fuzz_parallel=$(( jobs > 2 ? jobs : 2 ))

cmd=${1:-}
case "$cmd" in
    run)
        shift
        install_packages
        configure "$release" "${release_options[@]}"
        cmake --build "$release" -j "$jobs" --target vexel
        home=${VEXEL_HOME:-$HOME/.local/share/vexel}
        echo "build.sh: built; starting $release/vexel${*:+ $*}"
        echo "build.sh: its settings (Vexel.ini and the other INI files) and its PDB folder are in ${home%/}/ (set VEXEL_HOME for another folder)"
        exec "$release/vexel" "$@"
        ;;
    test)
        install_packages
        comma_locale
        stage "release build" configure_and_build "$release" "${release_options[@]}"
        stage "release tests" run_tests "$release"
        stage "sanitizer build" sanitize_build
        stage "sanitizer tests" sanitize_tests
        stage "fuzz run" env FUZZ_PARALLEL="$fuzz_parallel" fuzz/run.sh --runs "$fuzz_runs_in_test" "$sanitize"
        echo "build.sh: test: $SECONDS s in all"
        ;;
    test-asan)
        install_packages
        comma_locale
        sanitize_build
        sanitize_tests
        ;;
    fuzz)
        install_packages
        sanitize_build --target fuzz_targets
        fuzz/run.sh "$sanitize" "${2:-600}"
        ;;
    bench)
        shift
        install_packages
        configure_and_build build/bench -DCMAKE_BUILD_TYPE=Release -DVEXEL_CORE_ONLY=OFF
        for b in build/bench/bench/*_bench; do xvfb-run -a -s "-screen 0 1280x1024x24" "$b" "$@"; done
        ;;
    build)
        install_packages
        configure_and_build "$release" "${release_options[@]}"
        ;;
    *)
        sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
        exit 2
        ;;
esac
