#!/usr/bin/env bash
# Takes the screenshots of every window that the README shows, into docs/, and the main window
# in French and in German.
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

click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.8}"; }
shoot() { import -window "$1" "$docs/$2"; echo "docs/$2"; }

xdotool type --delay 100 b
sleep 2.5
shoot "$WID" main.png

click_in "$WID" 338 428                     # flag K: the two-flag signals
two=$(wait_window "Pennolo Two-Flag Signals" 10) || exit 1
click_in "$two" 40 70                       # "C"
shoot "$two" twoflag.png
click_in "$two" 385 100                     # "Emergency Codes "
shoot "$two" emergency.png
click_in "$two" 438 28                      # flag P closes it

click_in "$WID" 226 426                     # the lifebuoy: help
help=$(wait_window "Flags Help" 10) || exit 1
shoot "$help" help.png
click_in "$help" 441 241                    # flag P closes it

click_in "$WID" 436 26                      # the boat: About
about=$(wait_window "Tarnwick Software" 10) || exit 1
shoot "$about" about.png
click_in "$about" 446 326                   # the warning triangle: legal notice
legals=$(wait_window "Tarnwick Legal Matters" 10) || exit 1
shoot "$legals" legals.png

# The practice window alone, over a fresh progress file: a question answered, with its feedback.
e2e_cleanup
export XDG_DATA_HOME XDG_CONFIG_HOME
XDG_DATA_HOME=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d)
start_pennolo "$program" /tmp/pennolo-screenshots-practice.log "Pennolo practice" --practice
practice=$WID
xdotool windowfocus --sync "$practice"
xdotool key Return; sleep 0.5
xdotool key 1; sleep 0.3
xdotool key Return; sleep 0.4
xdotool key 2; sleep 0.8
shoot "$practice" practice.png
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# The main window (the home) in French and in German, as the system's language makes it.
for lang in fr_FR de_DE; do
    e2e_cleanup
    XDG_DATA_HOME=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d)
    LANG=$lang.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' \
        start_pennolo "$program" "/tmp/pennolo-screenshots-$lang.log"
    xdotool windowfocus --sync "$WID"
    xdotool type --delay 100 b
    sleep 2.5
    shoot "$WID" "main-${lang%%_*}.png"
    rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
done
