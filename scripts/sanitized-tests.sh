#!/usr/bin/env bash
# Builds pennolo and its tests once more, with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-asan), and runs every test there. Any invalid memory
# access, undefined behaviour or leak of the program's own makes its test fail; memory that
# system libraries keep for the life of the process is listed in tests/robustness/lsan.supp. The
# valgrind session is left out of this build: valgrind cannot run a program built with the
# sanitizers.
#   scripts/sanitized-tests.sh [CTEST ARGUMENTS]   configure, build and test
#   scripts/sanitized-tests.sh --configure         configure only
#   scripts/sanitized-tests.sh --run [CTEST ...]   test what is built
set -euo pipefail
cd "$(dirname "$0")/.."
mode=all
case "${1:-}" in
--configure | --run) mode=${1#--}; shift ;;
esac
if [ "$mode" != run ]; then
    cmake -S . -B build-asan -G Ninja -DPENNOLO_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
    [ "$mode" = configure ] && exit 0
    cmake --build build-asan -j"$(nproc)"
fi
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/robustness/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec ctest --test-dir build-asan --output-on-failure -j"$(nproc)" "$@"
