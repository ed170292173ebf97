#!/usr/bin/env bash
# Clicks on the thumbnail of flag B in the real program: each time the sound server hears dah,
# dit, dit, dit with their onsets where the element timeline puts them, and the large picture
# turns red. B is played twice so that every kind of interval is heard more than once.
#
#   headless.sh click_bravo.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 onsets=$2 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool parecord pactl import convert
mkdir -p "$work"
rm -f "$work"/capture.wav "$work"/before.png "$work"/after.png

readonly BRAVO=11
# The large picture's client rectangle, and the part of it that Bravo fills with red whatever the
# margin around the flag: the hoist side, away from the swallowtail.
readonly BIG_LEFT=210 BIG_TOP=50 BIG_WIDTH=241 BIG_HEIGHT=201
readonly RED_LEFT=$((BIG_LEFT + BIG_WIDTH * 15 / 100)) RED_TOP=$((BIG_TOP + BIG_HEIGHT * 25 / 100))
readonly RED_WIDTH=$((BIG_WIDTH * 40 / 100)) RED_HEIGHT=$((BIG_HEIGHT * 50 / 100))

start_pennolo "$program" "$work/pennolo.log"
import -window root "$work/before.png" || e2e_fail "no screenshot"
start_capture "$work/capture.wav"
# Each playback takes 0.92 s; a loaded machine may handle a click late.
for _ in 1 2; do
    click_thumbnail "$BRAVO"
    sleep 2
done
sleep 1
stop_capture
import -window root "$work/after.png" || e2e_fail "no screenshot"
kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the program ended during the playback"

status=0
"$onsets" "$work/capture.wav" --expect "0111 0111" || status=1

before=$(red_percent "$work/before.png" $RED_LEFT $RED_TOP $RED_WIDTH $RED_HEIGHT)
after=$(red_percent "$work/after.png" $RED_LEFT $RED_TOP $RED_WIDTH $RED_HEIGHT)
echo "red in the large picture's hoist side: ${before}% before the click, ${after}% after"
if [ "$after" -lt 90 ] || [ "$before" -ge 90 ]; then
    echo "FAIL: the large picture does not turn to Bravo's red (screenshots in $work)"
    status=1
fi
exit $status
