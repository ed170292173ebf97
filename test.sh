#!/usr/bin/env bash
# Installs what is needed, builds pennolo and runs every test. The run is the same every time:
# the fuzz targets replay their seed corpus and every saved failure, and fuzzing for minutes on
# new random inputs is fuzz/run.sh's job.
#
# Two build trees, each test run once where it means most:
# - build, the program as it is shipped (g++, a release build), and the checks that run it as a
#   learner does: the end-to-end checks that measure its sound's timing in a virtual display with
#   a sound server, its command line, its package and installed files, a whole session under
#   valgrind. Its test classes are not built (PENNOLO_TEST_CLASSES=OFF: ctest lists them as
#   disabled there), and the end-to-end checks labelled untimed, which follow paths between
#   windows, are left to the other tree.
# - build-asan, everything built by clang with the address and undefined-behaviour sanitizers
#   (scripts/sanitized-tests.sh), and every test: the test classes and every end-to-end check,
#   so that the paths between windows run under the sanitizers.
# The tests spend most of their time waiting (for virtual displays, sound and timeouts), so the
# sanitizer tree compiles, at the lowest priority so that the checks' timing does not suffer,
# while they run: first its program while the normal tree's checks run, then its test classes
# while its own end-to-end checks run, then the rest of its tests. Its build output goes to
# build-asan/build.log and is shown if it fails. The time each step took is printed at the end.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh

steps=()
started=$SECONDS
step_done() {
    steps+=("$(printf '%-44s %4d s' "$1" $((SECONDS - started)))")
    started=$SECONDS
}

# Builds the sanitizer tree's targets "$@" in the background, at the lowest priority.
build_asan() {
    nice -n 19 cmake --build build-asan -j"$(nproc)" "$@" >>build-asan/build.log 2>&1 &
    builder=$!
}
finish_asan_build() {
    local built=0
    wait "$builder" || built=$?
    if [ "$built" -ne 0 ]; then
        tail -n 100 build-asan/build.log >&2
        echo "the sanitizer build failed" >&2
        exit "$built"
    fi
}

mkdir -p build-asan
: >build-asan/build.log
scripts/sanitized-tests.sh --configure >build-asan/configure.log 2>&1 &
configurer=$!
cmake -S . -B build -G Ninja -DPENNOLO_TEST_CLASSES=OFF
configured=0
wait "$configurer" || configured=$?
if [ "$configured" -ne 0 ]; then
    cat build-asan/configure.log >&2
    echo "configuring the sanitizer build failed" >&2
    exit "$configured"
fi
step_done "configure both trees"

cmake --build build -j"$(nproc)"
step_done "build the program"

echo "building the sanitized program in the background (build-asan/build.log)"
build_asan --target pennolo_e2e_programs
tested=0
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE untimed "$@" || tested=$?
step_done "check the program (and build it sanitized)"
finish_asan_build
step_done "finish the sanitized program"
[ "$tested" -eq 0 ] || exit "$tested"

echo "building the sanitizer tree's test classes in the background (build-asan/build.log)"
build_asan
scripts/sanitized-tests.sh --run -L e2e "$@" || tested=$?
step_done "sanitized end-to-end checks (and build)"
finish_asan_build
step_done "finish the sanitizer build"
[ "$tested" -eq 0 ] || exit "$tested"

scripts/sanitized-tests.sh --run -LE e2e "$@"
step_done "the sanitizer tree's other tests"
printf '%s\n' "${steps[@]}"
