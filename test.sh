#!/usr/bin/env bash
# Installs what is needed, builds pennolo and runs every test. The run is the same every time:
# the fuzz targets replay their seed corpus and every saved failure, and fuzzing for minutes on
# new random inputs is fuzz/run.sh's job.
#
# Two build trees: build-asan, every test built with the address and undefined-behaviour
# sanitizers (scripts/sanitized-tests.sh), and build, the normal build and all of its tests.
# The sanitizer build's tests spend most of their time waiting (for virtual displays, sound and
# timeouts), so the normal build compiles meanwhile, at the lowest priority so that the tests'
# timing does not suffer; its output goes to build/build.log and is shown if it fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh

cmake -S . -B build-asan -G Ninja -DPENNOLO_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
cmake -S . -B build -G Ninja
echo "building build in the background while the sanitizer build's tests run (build/build.log)"
nice -n 19 cmake --build build -j"$(nproc)" >build/build.log 2>&1 &
builder=$!
sanitized=0
scripts/sanitized-tests.sh || sanitized=$?
built=0
wait "$builder" || built=$?
if [ "$built" -ne 0 ]; then
    tail -n 100 build/build.log >&2
    echo "the normal build failed" >&2
    exit "$built"
fi
[ "$sanitized" -eq 0 ] || exit "$sanitized"

ctest --test-dir build --output-on-failure -j2 "$@"
