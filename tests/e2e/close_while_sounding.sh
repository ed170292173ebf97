#!/usr/bin/env bash
# The study window, which deletes itself on close, is closed while the main window's Morse
# plays: at the practice feedback's Morse, with a flag clicked in the main window, and with the
# flashing-light exam stopped in the middle. The program goes on playing, ends cleanly when
# asked, and (in the sanitized build) reports no invalid memory access.
#
#   headless.sh close_while_sounding.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool
rm -rf "$work"
mkdir -p "$work/data" "$work/config"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
log="$work/pennolo.log"

alive() { kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the program ended: $1 ($(cat "$log"))"; }
# Opens the practice window from the main window's menu; sets PRACTICE.
open_practice() {
    xdotool windowfocus --sync "$MAIN"
    xdotool key --clearmodifiers shift+F10
    sleep 0.5
    xdotool key --clearmodifiers r
    PRACTICE=$(wait_window "Pennolo practice" 60 "$log") || exit 1
    sleep 0.5
    xdotool windowfocus --sync "$PRACTICE"
}

start_pennolo "$program" "$log"
MAIN=$WID

# The practice feedback plays Morse; B is clicked in the main window; the practice window closes.
open_practice
xdotool key --clearmodifiers Return
sleep 0.5
xdotool key --clearmodifiers 1
sleep 0.2
click_thumbnail 11
sleep 0.2
xdotool windowfocus --sync "$PRACTICE"
# Escape ends the session, Escape goes back to the home, and its Close button closes the window.
xdotool key --clearmodifiers Escape Escape alt+c
sleep 1.5
alive "after the practice window closed during the Morse"

# The study window closes in the middle of the flashing-light exam while the main window plays.
open_practice
xdotool key --clearmodifiers alt+l
drill=$(wait_window "Pennolo signal-lamp drill" 60 "$log") || exit 1
xdotool windowfocus --sync "$drill"
xdotool key --clearmodifiers alt+s
sleep 1.5
click_thumbnail 16
sleep 0.1
xdotool windowfocus --sync "$drill"
# The page opens at the flashing-light exam: Escape asks before it stops the exam, "Stop the
# exam" stops it, Escape goes back to the home, and its Close button closes the study window.
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool key --clearmodifiers alt+s
sleep 0.5
# Without a window manager the focus does not come back from a closed message box by itself.
xdotool windowfocus --sync "$drill"
xdotool key --clearmodifiers Escape alt+c
sleep 1.5
alive "after the study window closed in the middle of the exam"

# The main window still presents and plays, and the program ends cleanly from its menu.
WID=$MAIN
xdotool windowfocus --sync "$MAIN"
xdotool type e
sleep 0.5
xdotool key --clearmodifiers shift+F10
sleep 0.5
xdotool key --clearmodifiers x
wait_for_end 20 "the program still runs 20 s after Exit"
cat "$log"
grep -q "AddressSanitizer\|runtime error" "$log" && e2e_fail "the sanitizer reported a fault"
[ "$EXIT_STATUS" -eq 0 ] || e2e_fail "the program ended with status $EXIT_STATUS"
# A server slow to say a sound is played has not stopped answering.
grep -q "no sound from the sound server" "$log" && e2e_fail "a working server was taken for a dead one"
echo "PASS: closed while sounding, twice; the program ended cleanly"
