#!/usr/bin/env bash
# Takes the flash round's pages (its setup, a hoist flying shown, the mask over it, the answer
# told, and the result of a whole round of sixty hoists answered at random), on a
# screen of 800x600 in a light and a dark palette and at a scale factor of 2 on a 1600x1200
# screen, into docs/screens/, named flash-PAGE-WIDTHxHEIGHT-PALETTE-xSCALE.png as the other
# pages' screenshots are. About a minute a screen.
# Usage: scripts/flash-screenshots.sh   (builds nothing: build the program first)
set -uo pipefail
cd "$(dirname "$0")/.."
out=$PWD/docs/screens
program=$PWD/build/bin/pennolo

if [ -z "${PENNOLO_SHOT_CONFIG:-}" ]; then
    mkdir -p "$out"
    status=0
    for config in "800x600 dark 1" "800x600 light 1" "1600x1200 dark 2"; do
        read -r size _ _ <<<"$config"
        PENNOLO_SHOT_CONFIG=$config HEADLESS_SCREEN="${size}x24" tests/e2e/headless.sh "$0" ||
            status=1
    done
    exit $status
fi

# shellcheck source=screenshot-setup.sh
. scripts/screenshot-setup.sh
flash_shot() { shoot "$1" "flash-$2"; }

start_pennolo "$program" "$work/flash.log" "Pennolo practice" --practice
home=$WID
xdotool windowfocus --sync "$home"
key alt+a
flash=$(wait_window "Pennolo flash round" 10) || exit 1
sleep 0.5
flash_shot "$flash" setup
key alt+h
key Down # two-flag hoists
key alt+e
key Down # flying in the wind
key Return
# The first picture shows for a second: taken at once, then under its mask.
flash_shot "$flash" shown
sleep 1.2
flash_shot "$flash" masked
key q
key r
flash_shot "$flash" told
key Return
# The other 59 answers at random, each hoist's two letters typed while it shows, and Enter going
# on at once; the last Enter shows the result.
letters=abcdhnrsy
for _ in $(seq 59); do
    xdotool key --clearmodifiers "${letters:RANDOM%9:1}" "${letters:RANDOM%9:1}"
    sleep 0.3
    xdotool key --clearmodifiers Return
    sleep 0.4
done
sleep 1
flash_shot "$flash" result
e2e_cleanup
rm -rf "$work"
