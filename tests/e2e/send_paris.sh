#!/usr/bin/env bash
# The sending page of the real program reads what the space bar keys on a real display: "PARIS"
# keyed at 8 words a minute (a dit of 150 ms) with xdotool's key down and up, the key's times taken
# from the X server's events, is read as PARIS and kept with the figures of the keying.
#
#   headless.sh send_paris.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool sqlite3
mkdir -p "$work"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# A letter gap is three dits: the dit after the last element and two more.
readonly DIT=0.15 DAH=0.45 REST_OF_LETTER_GAP=0.3
# PARIS, "0" a dah and "1" a dit.
readonly PATTERNS=(1001 10 101 11 111)

start_pennolo "$program" "$work/pennolo.log" "Pennolo sending" --send --wpm 8
xdotool windowfocus --sync "$WID" || e2e_fail "cannot give the window the keyboard"
xdotool key Return
sleep 1

# One xdotool command keys the whole word, so that its own start-up does not stretch the gaps.
keys=()
for pattern in "${PATTERNS[@]}"; do
    for ((i = 0; i < ${#pattern}; i++)); do
        [ "${pattern:i:1}" = 0 ] && length=$DAH || length=$DIT
        keys+=(keydown space sleep "$length" keyup space sleep "$DIT")
    done
    keys+=(sleep "$REST_OF_LETTER_GAP")
done
xdotool "${keys[@]}"
xdotool key Return
sleep 1
kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the program ended while the key was used"

progress=$XDG_DATA_HOME/pennolo/progress.sqlite
for _ in $(seq 50); do
    read_as=$(sqlite3 "$progress" "SELECT given FROM attempts WHERE kind = 'send'" 2>/dev/null)
    [ -n "$read_as" ] && break
    sleep 0.2
done
[ "$read_as" = PARIS ] || e2e_fail "PARIS keyed was read as '$read_as'"
figures=$(sqlite3 "$progress" "SELECT figures FROM attempts WHERE kind = 'send'")
grep -q "^wpm=" <<<"$figures" || e2e_fail "no figures kept: '$figures'"
echo "PARIS keyed at 8 words a minute read as $read_as ($figures)"
