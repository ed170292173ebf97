#!/usr/bin/env bash
# A whole session of the real program under valgrind's memcheck: ten flags presented by typed
# keys, every window opened and closed (the two-flag window with each of its panels, help, About
# and the legal notice; each closed once with its own close button and once as by the title
# bar's close box), and the program ended with its exit button. It passes when memcheck finds no
# error and no memory definitely lost outside the system libraries listed in valgrind.supp.
#
#   headless.sh valgrind_session.sh PROGRAM WMCLOSE SUPPRESSIONS WORKDIR
set -uo pipefail
program=$1 wmclose=$2 suppressions=$3 work=$4
source "$(dirname "$0")/../e2e/lib.sh"
e2e_require xdotool valgrind
mkdir -p "$work"
rm -f "$work"/valgrind.log

# Waits until no visible window is titled `title`.
wait_closed() {
    local title=$1
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    e2e_fail "window \"$title\" still open after 60 s"
}

# Clicks the centre of a control given by its client-area rectangle's top-left corner and size.
click_in() {
    local window=$1 left=$2 top=$3 size=$4
    xdotool mousemove --window "$window" $((left + size / 2)) $((top + size / 2)) click 1
    sleep 1
}

# The title bar's close box, as a window manager would send it.
close_box() {
    "$wmclose" "$1" || e2e_fail "cannot send the close message"
    sleep 1
}

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --num-callers=40 --error-exitcode=99 --child-silent-after-fork=yes -v \
    --suppressions="$suppressions" --gen-suppressions=all --log-file="$work/valgrind.log" \
    "$program" >"$work/pennolo.log" 2>&1 </dev/null &
PENNOLO_PID=$!
started=$(date +%s)
WID=$(wait_window "$MAIN_TITLE" 180) || exit 1
echo "main window up after $(($(date +%s) - started)) s under valgrind"
sleep 2
xdotool windowfocus --sync "$WID" || e2e_fail "cannot give the window the keyboard"

# Ten flags, each typed when the one before has had time to play.
for key in b 0 e , 5 t . z / '#'; do
    xdotool type "$key"
    sleep 3
done

# Help: its flag P button, then its close box.
for how in button box; do
    click_in "$WID" 210 410 32
    help=$(wait_window "Flags Help" 60) || exit 1
    if [ "$how" = button ]; then click_in "$help" 420 220 42; else close_box "$help"; fi
    wait_closed "Flags Help"
done

# Two-flag signals: every panel by its letter button (fifteen in the first row, four and the
# wide emergency button in the second), then its flag P button; again, closed by its close box.
for how in button box; do
    click_in "$WID" 320 410 36
    twoflag=$(wait_window "Pennolo Two-Flag Signals" 60) || exit 1
    if [ "$how" = button ]; then
        for k in $(seq 0 14); do click_in "$twoflag" $((10 + 30 * k)) 60 21; done
        for k in $(seq 0 3); do click_in "$twoflag" $((10 + 30 * k)) 90 21; done
        xdotool mousemove --window "$twoflag" 375 100 click 1
        sleep 1
        click_in "$twoflag" 420 10 36
    else
        close_box "$twoflag"
    fi
    wait_closed "Pennolo Two-Flag Signals"
done

# About and, from it, the legal notice: each closed by its flag P button, then by its close box.
for how in button box; do
    click_in "$WID" 420 10 32
    about=$(wait_window "Tarnwick Software" 60) || exit 1
    click_in "$about" 430 310 32
    legals=$(wait_window "Tarnwick Legal Matters" 60) || exit 1
    if [ "$how" = button ]; then
        click_in "$legals" 430 310 32
        wait_closed "Tarnwick Legal Matters"
        click_in "$about" 430 350 32
    else
        close_box "$legals"
        wait_closed "Tarnwick Legal Matters"
        close_box "$about"
    fi
    wait_closed "Tarnwick Software"
done

# The exit button ends the program; memcheck then looks for leaks, which takes a while.
click_in "$WID" 420 410 32
wait_for_end 180 "the program still runs 3 minutes after the exit button"
status=$EXIT_STATUS
echo "session of $(($(date +%s) - started)) s; exit status $status"
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:" "$work/valgrind.log"
if [ "$status" -ne 0 ]; then
    grep -v "^==[0-9]*== *$" "$work/valgrind.log" | head -n 300 >&2
    e2e_fail "memcheck found errors or definite leaks (exit status $status); see $work/valgrind.log"
fi
