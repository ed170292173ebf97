#!/usr/bin/env bash
# The program as a screen reader on a Linux desktop meets it: through the AT-SPI bus, read by a
# small pyatspi client (atspi_client.py). In the main window every showing control has a role
# and a name, the forty flags and the five buttons are push buttons with a press action, and
# pressing "Flag B, Bravo" through AT-SPI sounds dah-di-di-dit and the labels announce it; the context menu opens with the
# Menu key and with Shift+F10 and its entries act. The practice window alone is read the same
# way: every button of its home is found by its name, and pressing "Start practice" through
# AT-SPI starts a session.
#
#   headless.sh dbus-run-session -- screen_reader.sh PROGRAM ONSETS WORKDIR
set -uo pipefail
program=$1 onsets=$2 work=$3
source "$(dirname "$0")/lib.sh"
e2e_require xdotool parecord pactl dbus-send
readonly PYTHON=/usr/bin/python3
client() { "$PYTHON" "$(dirname "$0")/atspi_client.py" "$@"; }
"$PYTHON" -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is not installed (scripts/deps.sh installs it)"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || e2e_fail "run me through dbus-run-session"
rm -rf "$work"
mkdir -p "$work/data" "$work/config"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"

# The accessibility bus is started by asking the session bus for its address; Qt then speaks
# AT-SPI whatever the desktop's settings say.
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || e2e_fail "the accessibility bus did not start (at-spi2-core)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

status=0
check() {
    echo "== $*"
    client "$@" || status=1
}

start_pennolo "$program" "$work/pennolo.log"
check controls "$MAIN_TITLE"
check flagboard "$MAIN_TITLE"

start_capture "$work/capture.wav"
check announce "$MAIN_TITLE" "Flag B, Bravo" Bravo
# The client listened for three seconds after the press; the playback takes 0.92 s.
sleep 1
stop_capture
"$onsets" "$work/capture.wav" --expect "0111" || status=1

# The context menu from the keyboard: the Menu key, then Shift+F10; "t" opens the two-flag window.
xdotool windowfocus --sync "$WID"
check menu "Pennolo menu" Menu
xdotool key --clearmodifiers Escape
sleep 0.3
check menu "Pennolo menu" shift+F10
xdotool key --clearmodifiers t
readonly TWO_FLAG_TITLE="Pennolo Two-Flag Signals"
check controls "$TWO_FLAG_TITLE"
check press "$TWO_FLAG_TITLE" "Show the emergency codes"
check wait "$TWO_FLAG_TITLE" "Flag N, November"
check press "$TWO_FLAG_TITLE" "Close"
sleep 1
if xdotool search --onlyvisible --name "^$TWO_FLAG_TITLE\$" >/dev/null 2>&1; then
    echo "FAIL: the two-flag window stayed open after its close button was pressed" >&2
    status=1
fi
kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the program ended"
e2e_cleanup

# The practice window alone.
"$program" --practice >"$work/practice.log" 2>&1 </dev/null &
PENNOLO_PID=$!
readonly PRACTICE_TITLE="Pennolo practice"
check controls "$PRACTICE_TITLE"
check buttons "$PRACTICE_TITLE" "Start practice" "Sit an exam" "Signal-lamp drill" "Hoist drill" \
    "Show progress" "Print flashcards" "Open the flag board" "Two-flag signals" "Morse settings" \
    "Preferences" "Guide" "Close"
check press "$PRACTICE_TITLE" "Start practice"
check wait "$PRACTICE_TITLE" "Question 1 of"
check controls "$PRACTICE_TITLE"
kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the practice window ended"
exit $status
