#!/usr/bin/env bash
# Installs what is needed, builds pennolo and runs every test. The run is the same every time:
# the fuzz targets replay their seed corpus and every saved failure, and fuzzing for minutes on
# new random inputs is fuzz/run.sh's job.
#
# Two build trees: build, the normal build and all of its tests, and build-asan, every test built
# with the address and undefined-behaviour sanitizers (scripts/sanitized-tests.sh). The tests
# spend most of their time waiting (for virtual displays, sound and timeouts), so the sanitizer
# build compiles while the normal build's tests run, at the lowest priority so that the tests'
# timing does not suffer; its output goes to build-asan/build.log and is shown if it fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh

cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)"
cmake -S . -B build-asan -G Ninja -DPENNOLO_SANITIZE=ON
echo "building build-asan in the background while the normal build's tests run (build-asan/build.log)"
nice -n 19 cmake --build build-asan -j"$(nproc)" >build-asan/build.log 2>&1 &
builder=$!
tested=0
ctest --test-dir build --output-on-failure -j2 "$@" || tested=$?
built=0
wait "$builder" || built=$?
if [ "$built" -ne 0 ]; then
    tail -n 100 build-asan/build.log >&2
    echo "the sanitizer build failed" >&2
    exit "$built"
fi
[ "$tested" -eq 0 ] || exit "$tested"

scripts/sanitized-tests.sh "$@"
