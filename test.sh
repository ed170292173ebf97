#!/usr/bin/env bash
# Installs what is needed, builds pennolo and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh
# Every test built with the address and undefined-behaviour sanitizers, and each fuzz target
# for a minute; then the normal build and all of its tests.
scripts/sanitized-tests.sh
fuzz/run.sh 60
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j2 "$@"
