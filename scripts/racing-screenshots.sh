#!/usr/bin/env bash
# Takes the racing course's pages: the start drill (its setup, a question of the sequence, the
# feedback to an answer, the end of the sequence) and the progress window with the race signals'
# map after a few racing cards, on an 800x600 screen in the dark palette and at a scale factor of
# 2 on a 1600x1200 screen, into docs/screens/, named PAGE-WIDTHxHEIGHT-PALETTE-xSCALE.png. The
# dark palette is the "darker" colour scheme of qt6ct (scripts/screenshot-setup.sh).
# Usage: scripts/racing-screenshots.sh   (builds nothing: build the program first)
set -uo pipefail
cd "$(dirname "$0")/.."
out=$PWD/docs/screens
program=$PWD/build/bin/pennolo

if [ -z "${PENNOLO_SHOT_CONFIG:-}" ]; then
    mkdir -p "$out"
    status=0
    for config in "800x600 dark 1" "1600x1200 dark 2"; do
        read -r size _ _ <<<"$config"
        PENNOLO_SHOT_CONFIG=$config HEADLESS_SCREEN="${size}x24" tests/e2e/headless.sh "$0" ||
            status=1
    done
    exit $status
fi

# shellcheck source=screenshot-setup.sh
. scripts/screenshot-setup.sh
# The racing course is the one chosen.
mkdir -p "$XDG_CONFIG_HOME/pennolo"
printf '[practice]\ncourses=racing\n' >"$XDG_CONFIG_HOME/pennolo/pennolo.conf"

start_pennolo "$program" "$work/practice.log" "Pennolo practice" --practice
practice=$WID
xdotool windowfocus --sync "$practice"
# A few racing cards: each new signal introduced, then asked; the first choice taken each time.
key Return
for _ in 1 2 3 4 5 6 7 8; do
    key Return
    key 1
done
key Escape
key Return

# The start drill, in compressed time, with a general recall after the start.
key alt+q
drill=$(wait_window "Start sequence" 10) || exit 1
key alt+w Down Down # "Too many boats are over the line"
shoot "$drill" start-drill-setup
key Return
sleep 7
shoot "$drill" start-drill-question
key 1
shoot "$drill" start-drill-feedback
# Answered with the first choice until the sequence is over, about a minute and a half.
for _ in $(seq 120); do
    key 1
    sleep 0.4
done
shoot "$drill" start-drill-end
e2e_cleanup

start_pennolo "$program" "$work/progress.log" "Pennolo progress" --progress
shoot "$WID" progress-racing
e2e_cleanup
rm -rf "$work"
