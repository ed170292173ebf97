#!/usr/bin/env bash
# Installs what is needed, builds pennolo and runs every test. The run is the same every time:
# the fuzz targets replay their seed corpus and every saved failure, and fuzzing for minutes on
# new random inputs is fuzz/run.sh's job.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh
# Every test built with the address and undefined-behaviour sanitizers; then the normal build and
# all of its tests.
scripts/sanitized-tests.sh
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j2 "$@"
