#!/usr/bin/env bash
# Build, test and run Vexel on Debian 12.
#   ./build.sh run [FILE]   install what is missing, build, start the program (opening FILE)
#   ./build.sh test         install, build, run every test (windowed ones under Xvfb), then the
#                           core tests again built with AddressSanitizer and UBSan, then every
#                           fuzz target for a short time (clang build)
#   ./build.sh fuzz [SECONDS]  the clang fuzz build, then every target for SECONDS (600) each
#   ./build.sh test-asan    only the sanitizer build and its tests
#   ./build.sh bench        install, build in Release, run the benchmarks
#   ./build.sh build        install and build only
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev libqt6opengl6-dev libgl-dev libglu1-mesa-dev libx11-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
          xvfb xauth fonts-liberation fonts-wqy-zenhei libgl1-mesa-dri locales)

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

configure_and_build() {  # dir, extra cmake args...
    local dir=$1; shift
    cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

run_tests() {  # dir, extra ctest args...
    local dir=$1; shift
    # Windowed tests need a display; Xvfb gives them one, with Mesa's software renderer.
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600 "$@"
}

release=build/release
asan=build/asan

test_asan() {
    configure_and_build "$asan" -DCMAKE_BUILD_TYPE=Debug -DVEXEL_SANITIZE=ON -DVEXEL_CORE_ONLY=ON
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_tests "$asan" -L core
}

# The libFuzzer targets of fuzz/, built by clang with both sanitizers (fuzz/README.md).
fuzz=build/fuzz
fuzz_build() {
    cmake -S "$top" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVEXEL_FUZZ=ON -DVEXEL_CORE_ONLY=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$fuzz" -j "$jobs" --target fuzz_targets
}

# The bounded run of every target that the test command ends with, two at a time: with the
# clang build (about 4.5 minutes on two cores) the fuzz step stays near 7 minutes.
fuzz_seconds_in_test=10

cmd=${1:-}
case "$cmd" in
    run)
        shift
        install_packages
        configure_and_build "$release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        exec "$release/vexel" "$@"
        ;;
    test)
        install_packages
        comma_locale
        configure_and_build "$release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        run_tests "$release"
        test_asan
        fuzz_build
        fuzz/run.sh "$fuzz" "$fuzz_seconds_in_test"
        ;;
    test-asan)
        install_packages
        comma_locale
        test_asan
        ;;
    fuzz)
        install_packages
        fuzz_build
        fuzz/run.sh "$fuzz" "${2:-600}"
        ;;
    bench)
        shift
        install_packages
        configure_and_build build/bench -DCMAKE_BUILD_TYPE=Release -DVEXEL_CORE_ONLY=OFF
        for b in build/bench/bench/*_bench; do xvfb-run -a -s "-screen 0 1280x1024x24" "$b" "$@"; done
        ;;
    build)
        install_packages
        configure_and_build "$release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        ;;
    *)
        sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
        exit 2
        ;;
esac
