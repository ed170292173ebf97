#!/usr/bin/env bash
# The exit button ends the real program in the middle of a playback: numeral 0 (five dahs,
# 2.2 s) is typed, the exit button is clicked once its first dah is heard, and the program must
# end, cleanly, with the five dahs cut short. Nothing here bets on how fast the machine is: the
# click waits for the program's sound stream, and the capture ends once the stream is gone.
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
# Generous bounds for a busy machine; the program itself takes a pause (210 ms) at most.
readonly WAIT_SECONDS=20

# The program's playback streams on the sound server (parecord's recording is not one), and
# those of them that play: the program opens its stream corked before its first sound.
streams() { pactl list short sink-inputs 2>/dev/null | grep -c .; }
uncorked() { LC_ALL=C pactl list sink-inputs 2>/dev/null | grep -c '^[[:space:]]*Corked: no'; }

# Polls `$@` every 0.05 s for up to WAIT_SECONDS.
wait_until() {
    local tries=$((WAIT_SECONDS * 20))
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}
playing() { [ "$(uncorked)" -gt 0 ]; }
ended() { ! kill -0 "$PENNOLO_PID" 2>/dev/null; }
silent() { [ "$(streams)" -eq 0 ]; }

start_pennolo "$program" "$work/pennolo.log"
xdotool windowfocus --sync "$WID" || e2e_fail "cannot give the window the keyboard"
[ "$(uncorked)" -eq 0 ] || e2e_fail "the program plays a sound stream before any sound"
start_capture "$work/capture.wav"
xdotool type 0
wait_until playing || e2e_fail "no sound stream $WAIT_SECONDS s after 0 was typed"
xdotool mousemove --window "$WID" "$EXIT_X" "$EXIT_Y" click 1
clicked=$(date +%s%N)

wait_until ended || e2e_fail "the program still runs $WAIT_SECONDS s after the exit button was clicked"
ended_at=$(date +%s%N)
wait "$PENNOLO_PID"
status=$?
PENNOLO_PID=""
echo "the program ended $(((ended_at - clicked) / 1000000)) ms after the click, status $status"
# Its stream goes with it; whatever the server still held has reached the recording once the
# stream is gone and the recorder has had a moment to write it down.
wait_until silent || e2e_fail "the program's sound stream outlives it"
sleep 0.3
stop_capture

output=$("$onsets" "$work/capture.wav") || e2e_fail "cannot read the capture"
echo "$output"
count=$(echo "$output" | sed -n 's/.*, \([0-9]*\) bursts$/\1/p')
[ "$status" -eq 0 ] || e2e_fail "the program ended with status $status"
# A server slow to say a sound is played has not stopped answering.
grep "no sound from the sound server" "$work/pennolo.log" && e2e_fail "a working server was taken for a dead one"
[ "$count" -ge 1 ] && [ "$count" -lt 5 ] ||
    e2e_fail "$count tone bursts; the playback should stop before its five dahs are over"
