#!/usr/bin/env bash
# The practice window alone, with a fresh data folder: Enter starts a session, ten questions are
# answered by key (a choice, then Enter to go on; a new flag's introduction ignores the choice and
# Enter goes on to its question), Escape ends the session and returns to the home, whose Close
# button (Alt+C) closes the window.
# The progress file then holds ten answers, and the program has ended.
#
#   headless.sh practice_keys.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool sqlite3 import
rm -rf "$work"
mkdir -p "$work/data" "$work/config"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
database="$work/data/pennolo/progress.sqlite"

start_pennolo "$program" "$work/pennolo.log" "Pennolo practice" --practice
xdotool windowfocus --sync "$WID"
xdotool key --clearmodifiers Return
sleep 0.5
answer_practice "$database" 10 1
import -window root "$work/after.png" || true
answers=$(stored_answers "$database")
echo "answers stored: $answers"
[ "$answers" = 10 ] || e2e_fail "the progress file holds $answers answers, not 10"

# Escape ends the session, Escape again goes back to the home, and Close ends the program.
xdotool key --clearmodifiers Escape
sleep 0.3
xdotool key --clearmodifiers Escape
sleep 0.3
xdotool key --clearmodifiers alt+c
wait_for_end 5 "the program goes on after its only window closed"
status=$EXIT_STATUS
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"
echo "PASS: ten answers stored, the program ended with its window"
