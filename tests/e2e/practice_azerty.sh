#!/usr/bin/env bash
# The answer keys on a French AZERTY keyboard, where the top row types & é " ' without Shift:
# those keys answer the choices 1 to 4 by their place, as the digits do on other layouts. Three
# questions are answered with & é and ", each stored before its feedback shows.
#
#   headless.sh practice_azerty.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool sqlite3 setxkbmap
rm -rf "$work"
mkdir -p "$work/data" "$work/config"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
database="$work/data/pennolo/progress.sqlite"

setxkbmap -layout fr || e2e_fail "the French layout cannot be set"
start_pennolo "$program" "$work/pennolo.log" "Pennolo practice" --practice
xdotool windowfocus --sync "$WID"
xdotool key --clearmodifiers Return
sleep 0.5
# The keysyms of the top row's first three keys on AZERTY, typed without Shift.
# A new flag's introduction ignores the key and Enter goes on to its question, so the three keys
# are pressed in turn until three answers are stored.
answer_practice "$database" 3 ampersand eacute quotedbl
answers=$(stored_answers "$database")
echo "answers stored: $answers"
[ "$answers" = 3 ] || e2e_fail "the progress file holds $answers answers, not 3"

# Escape ends the session, Escape again goes back to the home, and Close ends the program.
xdotool key --clearmodifiers Escape
sleep 0.3
xdotool key --clearmodifiers Escape
sleep 0.3
xdotool key --clearmodifiers alt+c
wait_for_end 5 "the program goes on after its only window closed"
[ "$EXIT_STATUS" = 0 ] || e2e_fail "the program ended with status $EXIT_STATUS"
echo "PASS: & é \" answered three questions on an AZERTY layout"
