#!/usr/bin/env bash
# Installs what is needed, builds pennolo and runs every test. The run is the same every time:
# the fuzz targets replay their seed corpus and every saved failure, and fuzzing for minutes on
# new random inputs is fuzz/run.sh's job.
#
# Two build trees: build, the normal build and all of its tests, and build-asan, every test built
# with the address and undefined-behaviour sanitizers (scripts/sanitized-tests.sh). The sanitizer
# tree is configured while the normal one is, and the tests spend most of their time waiting (for
# virtual displays, sound and timeouts), so the sanitizer build compiles while the normal build's
# tests run, at the lowest priority so that the tests' timing does not suffer; its output goes to
# build-asan/build.log and is shown if it fails. The time each step took is printed at the end.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh

steps=()
started=$SECONDS
step_done() {
    steps+=("$(printf '%-34s %4d s' "$1" $((SECONDS - started)))")
    started=$SECONDS
}

mkdir -p build-asan
cmake -S . -B build-asan -G Ninja -DPENNOLO_SANITIZE=ON >build-asan/configure.log 2>&1 &
configurer=$!
cmake -S . -B build -G Ninja
configured=0
wait "$configurer" || configured=$?
if [ "$configured" -ne 0 ]; then
    cat build-asan/configure.log >&2
    echo "configuring the sanitizer build failed" >&2
    exit "$configured"
fi
step_done "configure both trees"

cmake --build build -j"$(nproc)"
step_done "build the normal tree"

echo "building build-asan in the background while the normal build's tests run (build-asan/build.log)"
nice -n 19 cmake --build build-asan -j"$(nproc)" >build-asan/build.log 2>&1 &
builder=$!
tested=0
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@" || tested=$?
step_done "test the normal tree"
built=0
wait "$builder" || built=$?
step_done "finish the sanitizer build"
if [ "$built" -ne 0 ]; then
    tail -n 100 build-asan/build.log >&2
    echo "the sanitizer build failed" >&2
    exit "$built"
fi
[ "$tested" -eq 0 ] || exit "$tested"

scripts/sanitized-tests.sh "$@"
step_done "test the sanitizer tree"
printf '%s\n' "${steps[@]}"
