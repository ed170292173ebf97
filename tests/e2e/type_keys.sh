#!/usr/bin/env bash
# Characters typed into the real program's window sound their flags' Morse: "e" a dit, "t" a
# dah, "5" five dits; an upper-case letter and a space sound nothing. Each character is typed
# after the previous one has finished playing.
#
#   headless.sh type_keys.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 onsets=$2 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool parecord pactl
mkdir -p "$work"
rm -f "$work"/capture.wav

# What is typed, one character at a time, and the Morse it must give (a space between flags).
readonly TYPED=(e A " " t 5)
readonly EXPECTED="1 0 11111"

start_pennolo "$program" "$work/pennolo.log"
xdotool windowfocus --sync "$WID" || e2e_fail "cannot give the window the keyboard"
start_capture "$work/capture.wav"
for character in "${TYPED[@]}"; do
    xdotool type "$character"
    # The longest playback here ("5") takes 0.8 s.
    sleep 1.5
done
sleep 1
stop_capture
kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the program ended while keys were typed"

"$onsets" "$work/capture.wav" --expect "$EXPECTED"
