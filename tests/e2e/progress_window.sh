#!/usr/bin/env bash
# The progress window alone over a month of practice written by the program's own store: it
# opens, its mastery map shows flags in the tints of several recall bands and grey for those
# never practised, a screenshot is kept, and Escape closes it and ends the program.
#
#   headless.sh progress_window.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 work=$3
fixture="$(dirname "$2")/progress_fixture"
source "$(dirname "$0")/lib.sh"
e2e_require xdotool import convert
[ -x "$fixture" ] || e2e_fail "$fixture is not built"
rm -rf "$work"
mkdir -p "$work/data/pennolo" "$work/config"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
"$fixture" "$work/data/pennolo/progress.sqlite" || e2e_fail "the fixture could not be written"

start_pennolo "$program" "$work/pennolo.log" "Pennolo progress" --progress
sleep 0.3
xdotool windowfocus --sync "$WID"
import -window "$WID" "$work/progress.png" || e2e_fail "no screenshot"

# Pixels of exactly one tint colour in the window.
pixels() {
    convert "$work/progress.png" -alpha off -fill black +opaque "$1" -fill white -opaque "$1" \
        -format "%[fx:round(mean*w*h)]" info:
}
bands=0
for colour in "#d9534f" "#ef8a3c" "#f2c94c" "#9ccc65" "#43a047"; do
    n=$(pixels "$colour")
    echo "tint $colour: $n pixels"
    [ "$n" -gt 200 ] && bands=$((bands + 1))
done
grey=$(pixels "#a0a0a0")
echo "never practised: $grey pixels"
[ "$bands" -ge 2 ] || e2e_fail "the map shows $bands recall tints, not at least two"
[ "$grey" -gt 1000 ] || e2e_fail "no cell is grey, though most signals were never practised"

xdotool key --clearmodifiers Escape
wait_for_end 5 "the program goes on after its only window closed"
status=$EXIT_STATUS
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"
echo "PASS: the progress window showed $bands recall tints and grey, and closed with Escape"
