#!/usr/bin/env bash
# Installs what the build needs, builds and runs the tests.
#   ./test.sh                 build/: every test
#   ./test.sh --sanitize [PROGRAM...]
#                             build-sanitize/: clang with AddressSanitizer (leaks
#                             too) and UndefinedBehaviorSanitizer; every test, or
#                             only the named test programs (test_db, ...)
#   ./test.sh --fuzz SECONDS  build-fuzz/: each fuzz target SECONDS long, from its seeds
# With CI=true the normal build carries no debug information: CI reads test
# output, never a debugger's, and the build is a fifth shorter.
set -euo pipefail
cd "$(dirname "$0")"

mode=normal
seconds=0
programs=()
case "${1:-}" in
  "") ;;
  --sanitize) mode=sanitize; programs=("${@:2}") ;;
  --fuzz)
    mode=fuzz
    seconds="${2:-}"
    [[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: ./test.sh --fuzz SECONDS" >&2; exit 2; }
    ;;
  *) echo "usage: ./test.sh [--sanitize | --fuzz SECONDS]" >&2; exit 2 ;;
esac

source cmake/packages.sh
# The sanitized and fuzzing builds are clang's, with its run-time libraries.
[ "$mode" = normal ] || rix_packages+=(clang libclang-rt-14-dev)
rix_install_packages || exit 1

export QT_QPA_PLATFORM=offscreen
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
build_type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ "${CI:-}" = true ] && build_type=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG")
case "$mode" in
  normal)
    cmake -S . -B build -G Ninja "${build_type[@]}" >/dev/null
    cmake --build build -j"$(nproc)"
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    ;;
  sanitize)
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${clang[@]}" -DRIX_SANITIZE=ON >/dev/null
    # Leaks are errors; the only ones forgiven are the font library's own.
    export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/leaks.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    if [ ${#programs[@]} -eq 0 ]; then
      cmake --build build-sanitize -j"$(nproc)"
      ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
    else
      cmake --build build-sanitize -j"$(nproc)" --target "${programs[@]}"
      # Each test carries its program's name as its label.
      labels="^($(IFS='|'; echo "${programs[*]}"))\$"
      ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" -L "$labels"
    fi
    ;;
  fuzz)
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${clang[@]}" -DRIX_FUZZ=ON >/dev/null
    cmake --build build-fuzz -j"$(nproc)" --target fuzz_all
    tests/fuzz/run_fuzzers.sh build-fuzz "$seconds"
    ;;
esac
