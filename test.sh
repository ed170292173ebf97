#!/usr/bin/env bash
# Installs what is needed, builds pennolo and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j2 "$@"
# Every test again with the address and undefined-behaviour sanitizers, then each fuzz target
# for a minute.
scripts/sanitized-tests.sh
fuzz/run.sh 60
