#!/usr/bin/env bash
# The exit button ends the real program at once, even in the middle of a playback: numeral 0
# (five dahs, 2.2 s) is typed, the exit button is clicked during its first elements, and the
# program must be gone well before the five dahs could have finished, with no further sound.
#
#   headless.sh exit_during_playback.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 onsets=$2 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool parecord pactl
mkdir -p "$work"
rm -f "$work"/capture.wav

# The exit button's centre in the client area.
readonly EXIT_X=$((420 + 16)) EXIT_Y=$((410 + 16))

start_pennolo "$program" "$work/pennolo.log"
xdotool windowfocus --sync "$WID" || e2e_fail "cannot give the window the keyboard"
start_capture "$work/capture.wav"
xdotool type 0
sleep 0.3
xdotool mousemove --window "$WID" "$EXIT_X" "$EXIT_Y" click 1
clicked=$(date +%s%N)

# The click waits for the first pause at most; then the program must end.
ended=""
for _ in $(seq 30); do
    if ! kill -0 "$PENNOLO_PID" 2>/dev/null; then
        ended=$(date +%s%N)
        break
    fi
    sleep 0.05
done
[ -n "$ended" ] || e2e_fail "the program still runs 1.5 s after the exit button was clicked"
wait "$PENNOLO_PID"
status=$?
PENNOLO_PID=""
echo "the program ended $(((ended - clicked) / 1000000)) ms after the click, status $status"
# Whatever it would still have played would be in the capture by now.
sleep 2.5
stop_capture

output=$("$onsets" "$work/capture.wav") || e2e_fail "cannot read the capture"
echo "$output"
count=$(echo "$output" | sed -n 's/.*, \([0-9]*\) bursts$/\1/p')
[ "$status" -eq 0 ] || e2e_fail "the program ended with status $status"
[ "$count" -ge 1 ] && [ "$count" -le 2 ] ||
    e2e_fail "$count tone bursts; the playback should stop after its first or second dah"
