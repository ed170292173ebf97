#!/usr/bin/env bash
# Takes the screenshots of every window that the README shows, into docs/.
# Usage: scripts/screenshots.sh   (builds nothing: run ./run.sh or ./test.sh first)
set -uo pipefail
cd "$(dirname "$0")/.."
if [ -z "${PENNOLO_HEADLESS:-}" ]; then
    exec env PENNOLO_HEADLESS=1 tests/e2e/headless.sh "$0" "$@"
fi
program=$PWD/build/bin/pennolo
docs=$PWD/docs
mkdir -p "$docs"
# shellcheck source=../tests/e2e/lib.sh
. tests/e2e/lib.sh
start_pennolo "$program" /tmp/pennolo-screenshots.log
xdotool windowfocus --sync "$WID"

window_named() {
    local name=$1 id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || e2e_fail "no window \"$name\""
    echo "$id"
}
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.8}"; }
shoot() { import -window "$1" "$docs/$2"; echo "docs/$2"; }

xdotool type --delay 100 b
sleep 2.5
shoot "$WID" main.png

click_in "$WID" 338 428                     # flag K: the two-flag signals
two=$(window_named "Pennolo Two-Flag Signals")
click_in "$two" 40 70                       # "C"
shoot "$two" twoflag.png
click_in "$two" 385 100                     # "Emergency Codes "
shoot "$two" emergency.png
click_in "$two" 438 28                      # flag P closes it

click_in "$WID" 226 426                     # the lifebuoy: help
help=$(window_named "Flags Help")
shoot "$help" help.png
click_in "$help" 441 241                    # flag P closes it

click_in "$WID" 436 26                      # the boat: About
about=$(window_named "Tarnwick Software")
shoot "$about" about.png
click_in "$about" 446 326                   # the warning triangle: legal notice
legals=$(window_named "Tarnwick Legal Matters")
shoot "$legals" legals.png

# The practice window alone, over a fresh progress file: a question answered, with its feedback.
e2e_cleanup
export XDG_DATA_HOME XDG_CONFIG_HOME
XDG_DATA_HOME=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d)
"$program" --practice >/tmp/pennolo-screenshots-practice.log 2>&1 </dev/null &
PENNOLO_PID=$!
practice=$(window_named "Pennolo practice")
xdotool windowfocus --sync "$practice"
sleep 0.5
xdotool key Return; sleep 0.5
xdotool key 1; sleep 0.3
xdotool key Return; sleep 0.4
xdotool key 2; sleep 0.8
shoot "$practice" practice.png
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
