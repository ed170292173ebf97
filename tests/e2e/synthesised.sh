#!/usr/bin/env bash
# Synthesised Morse in the real program: with a settings file asking for 10 words a minute at
# 600 Hz, a click on flag B must sound dah, dit, dit, dit as tones of 360 and 120 ms at 600 Hz,
# a dit length (120 ms) apart, as heard by the sound server.
#
#   headless.sh synthesised.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 onsets=$2 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool parecord pactl
mkdir -p "$work"
rm -rf "$work"/capture.wav "$work"/config

readonly BRAVO=11 WPM=10 PITCH_HZ=600
readonly DIT_MS=$((1200 / WPM)) DAH_MS=$((3600 / WPM))
# A tone's measured length loses a little of its rise and fall below the detection threshold.
readonly LENGTH_SLACK_MS=15
# Gaps may come out late on a busy machine. Each tone has its time on the timeline from the
# first tone's onset: after a tone that came late the next one comes on time, so the gap between
# them is short by as much; what no tone may do is come clearly before its time (the first tone
# may come some 35 ms late on a loaded machine, half a gap is 60 ms).
readonly EARLY_MS=50 LATE_MS=250

export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/pennolo"
cat >"$XDG_CONFIG_HOME/pennolo/pennolo.conf" <<CONF
[morse]
recorded=false
wpm=$WPM
effectiveWpm=$WPM
toneHz=$PITCH_HZ
volume=100
CONF

start_pennolo "$program" "$work/pennolo.log"
start_capture "$work/capture.wav"
click_thumbnail "$BRAVO"
# B takes 1.08 s of tones and gaps and a character gap after them.
sleep 3
stop_capture
kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the program ended during the playback"

"$onsets" "$work/capture.wav" --pitch >"$work/bursts.txt" || e2e_fail "cannot read the capture"
cat "$work/bursts.txt"
awk -v dit="$DIT_MS" -v dah="$DAH_MS" -v pitch="$PITCH_HZ" -v slack="$LENGTH_SLACK_MS" \
    -v early="$EARLY_MS" -v late="$LATE_MS" '
    function abs(x) { return x < 0 ? -x : x }
    $1 ~ /^[0-9]+$/ && NF == 4 { n++; onset[n] = $2; length_[n] = $3; hz[n] = $4 }
    END {
        if (n != 4) { printf "FAIL: %d tones, expected 4 (dah dit dit dit)\n", n; exit 1 }
        bad = 0; offset = 0
        for (i = 1; i <= n; i++) {
            want = i == 1 ? dah : dit
            if (abs(length_[i] - want) > slack) {
                printf "FAIL: tone %d lasts %.1f ms, expected %d\n", i, length_[i], want; bad = 1
            }
            if (abs(hz[i] - pitch) > pitch / 100) {
                printf "FAIL: tone %d at %.1f Hz, expected %d\n", i, hz[i], pitch; bad = 1
            }
            # How late this tone is on the timeline from the first onset.
            error = onset[i] - onset[1] - offset
            if (i > 1) {
                gap = onset[i] - (onset[i - 1] + length_[i - 1])
                if (gap > dit + late) {
                    printf "FAIL: gap before tone %d is %.1f ms, expected %d\n", i, gap, dit; bad = 1
                }
                if (-error > early) {
                    printf "FAIL: tone %d comes %.1f ms before its time (gap %.1f ms, expected %d)\n",
                           i, -error, gap, dit; bad = 1
                }
            }
            offset += want + dit
        }
        printf "dah %.1f ms, dits %.1f %.1f %.1f ms, pitch %.1f Hz\n", length_[1], length_[2],
               length_[3], length_[4], hz[1]
        exit bad
    }' "$work/bursts.txt"
