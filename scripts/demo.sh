#!/usr/bin/env bash
# Starts pennolo on the current X display, presents flag B, saves a screenshot and ends it.
# Usage: demo.sh PROGRAM SCREENSHOT.png
set -euo pipefail
program=$1
shot=$2
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
wid=""
for _ in $(seq 100); do
    wid=$(xdotool search --name '^Tarnwick Pennolo$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
done
if [ -z "$wid" ]; then
    echo "pennolo did not show its window" >&2
    exit 1
fi
sleep 0.5
xdotool windowfocus --sync "$wid"
xdotool type --delay 100 b
sleep 2
import -window root "$shot"
echo "Screenshot of pennolo presenting flag B: $shot"
