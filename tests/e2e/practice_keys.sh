#!/usr/bin/env bash
# The practice window alone, with a fresh data folder: Enter starts a session, ten questions are
# answered by key (a choice, then Enter to go on), Escape ends the session and closes the window.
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

"$program" --practice >"$work/pennolo.log" 2>&1 </dev/null &
PENNOLO_PID=$!
tries=200
while :; do
    WID=$(xdotool search --onlyvisible --name "^Pennolo practice\$" 2>/dev/null | head -n 1)
    [ -n "$WID" ] && break
    kill -0 "$PENNOLO_PID" 2>/dev/null || { cat "$work/pennolo.log" >&2; e2e_fail "the program ended at start"; }
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "no practice window after 20 s"
    sleep 0.1
done
sleep 0.7
xdotool windowfocus --sync "$WID"
xdotool key --clearmodifiers Return
sleep 0.5
for n in $(seq 1 10); do
    xdotool key --clearmodifiers 1
    # Each answer is stored before its feedback shows; the Morse of the answer may still sound.
    sleep 0.4
    xdotool key --clearmodifiers Return
    sleep 0.4
done
import -window root "$work/after.png" || true
answers=$(sqlite3 "$database" "SELECT count(*) FROM reviews WHERE undone = 0")
echo "answers stored: $answers"
[ "$answers" = 10 ] || e2e_fail "the progress file holds $answers answers, not 10"

xdotool key --clearmodifiers Escape
sleep 0.3
xdotool key --clearmodifiers Escape
for _ in $(seq 1 50); do
    kill -0 "$PENNOLO_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$PENNOLO_PID" 2>/dev/null && e2e_fail "the program goes on after its only window closed"
wait "$PENNOLO_PID"
status=$?
PENNOLO_PID=""
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"
echo "PASS: ten answers stored, the program ended with its window"
