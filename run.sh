#!/usr/bin/env bash
# Installs what is needed, builds pennolo and starts it. Without a display it runs on a virtual
# one, presents a flag and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)" --target pennolo
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/bin/pennolo
fi
exec tests/e2e/headless.sh scripts/demo.sh "$PWD/build/bin/pennolo" "$PWD/build/screenshot.png"
