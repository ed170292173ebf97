#!/usr/bin/env bash
# How often the first new flag's introduction is heard: starts the practice window alone RUNS
# times (10 unless told) with a fresh data folder, starts a session with Enter, records the null
# sink for three seconds and counts the tone bursts; prints how many starts were silent and how
# many times the program said the sound server had stopped. Run it through the end-to-end harness,
# on a sink with its default options (one that plays ahead and rewinds) or the harness's own
# (VERBOSE=1 lists each start's bursts):
#
#   HEADLESS_SINK_OPTIONS= tests/e2e/headless.sh bench/first_introduction.sh \
#       build/bin/pennolo build/tests/e2e/onsets [RUNS]
set -uo pipefail
program=$1 onsets=$2 runs=${3:-10}
source "$(dirname "$0")/../tests/e2e/lib.sh"
e2e_require xdotool parecord pactl
work=$(mktemp -d)
silent=0 warned=0
for run in $(seq "$runs"); do
    rm -rf "$work/data" "$work/config" && mkdir -p "$work/data" "$work/config"
    export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
    start_pennolo "$program" "$work/pennolo.log" "Pennolo practice" --practice
    xdotool windowfocus --sync "$WID"
    start_capture "$work/capture.wav"
    xdotool key --clearmodifiers Return
    sleep 3
    stop_capture
    kill "$PENNOLO_PID" && wait "$PENNOLO_PID" 2>/dev/null
    PENNOLO_PID=""
    found=$("$onsets" "$work/capture.wav")
    bursts=$(sed -n 's/.*, \([0-9]*\) bursts$/\1/p' <<<"$found")
    [ -z "${VERBOSE:-}" ] || echo "$found"
    [ "${bursts:-0}" -gt 0 ] || silent=$((silent + 1))
    grep "no sound from the sound server" "$work/pennolo.log" && warned=$((warned + 1))
    echo "start $run: ${bursts:-0} bursts"
done
rm -rf "$work"
echo "the first introduction was silent in $silent of $runs starts;" \
    "the sound server was said to have stopped in $warned"
