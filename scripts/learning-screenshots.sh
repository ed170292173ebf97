#!/usr/bin/env bash
# Takes every page of each kind of round in the study window (practice: the home, a new flag's
# introduction, a question, the feedback after an answer, the summary; the card exam: setup,
# question, the question before ending it, result; the hoist drill: a hoist to make, its
# feedback, a hoist to read; the exam "Substitutes": a question, its result; the lamp drill: its
# setup, a group being read, the question before leaving it; the flashing-light exam: sending,
# the question before stopping it, the meanings to choose once the lamp has finished, and the
# result) and the progress window, on screens of 800x600 and 1600x1000
# in a light and a dark palette, and at a scale factor of 2 on a 1600x1200 screen, into
# docs/screens/, named PAGE-WIDTHxHEIGHT-PALETTE-xSCALE.png. The dark palette is the "darker"
# colour scheme of qt6ct, as a desktop without its own theme would set it.
# The lamp sends a whole exam before its meanings are asked, about 4½ minutes at the exam's usual
# 4 words a minute: the end of the exam is taken at 8 words a minute, the fastest the exam allows
# (as `pennolo --lamp-exam --wpm 8` sits it), on a display of its own for each screen, all at once
# once the other pages are taken; the pages are the same at every speed the exam allows.
# Usage: scripts/learning-screenshots.sh   (builds nothing: build the program first)
set -uo pipefail
cd "$(dirname "$0")/.."
out=$PWD/docs/screens
program=$PWD/build/bin/pennolo

if [ -z "${PENNOLO_SHOT_CONFIG:-}" ]; then
    mkdir -p "$out"
    status=0
    configs=("800x600 light 1" "800x600 dark 1" "1600x1000 light 1" "1600x1000 dark 1"
        "1600x1200 light 2" "1600x1200 dark 2")
    for config in "${configs[@]}"; do
        read -r size _ _ <<<"$config"
        PENNOLO_SHOT_CONFIG=$config HEADLESS_SCREEN="${size}x24" tests/e2e/headless.sh "$0" ||
            status=1
    done
    ends=()
    for config in "${configs[@]}"; do
        read -r size _ _ <<<"$config"
        PENNOLO_SHOT_CONFIG=$config PENNOLO_SHOT_PART=lamp-exam-end \
            HEADLESS_SCREEN="${size}x24" tests/e2e/headless.sh "$0" &
        ends+=($!)
    done
    for pid in "${ends[@]}"; do
        wait "$pid" || status=1
    done
    exit $status
fi

mkdir -p "$out"
# shellcheck source=screenshot-setup.sh
. scripts/screenshot-setup.sh
# Shows a page of the study window from the home by its button's mnemonic, and waits for the
# window's title to name it; where two buttons share the mnemonic, the key only moves the focus
# to one, and Space presses it.
open_by_key() {
    local mnemonic=$1 title=$2 id
    key "$mnemonic"
    id=$(wait_window "$title" 3 2>/dev/null) || {
        key space
        id=$(wait_window "$title" 10)
    } || return 1
    echo "$id"
}
if [ "${PENNOLO_SHOT_PART:-}" = lamp-exam-end ]; then
    # Exam 4242 each time (2 min 23 s at 8 words a minute), read as the lamp sends it, with one
    # character wrong: the identity, five groups and five code groups, each field left with Enter.
    start_pennolo "$program" "$work/lamp.log" "Pennolo signal-lamp drill" --lamp-exam --wpm 8 \
        --seed 4242
    drill=$WID
    xdotool windowfocus --sync "$drill"
    key Return
    sleep 20
    for field in TBRL AST90 41UK7 UPSMJ 73J1G Q4BKM ZM PP IX ZD2 CS; do
        xdotool type --delay 150 "$field"
        key Return
    done
    # Until well after the lamp has finished.
    sleep 150
    # The first meaning has the focus: a choice in each, Tab going past the next code group to
    # its meaning, and from the last meaning to Finish.
    key Down
    for _ in 2 3 4 5; do
        key Tab
        key Tab
        key Down
    done
    key Tab
    shoot "$drill" lamp-exam-answers
    key Return # Finish
    sleep 1
    shoot "$drill" lamp-exam-result
    e2e_cleanup
    rm -rf "$work"
    exit 0
fi

start_pennolo "$program" "$work/practice.log" "Pennolo practice" --practice
practice=$WID
xdotool windowfocus --sync "$practice"
shoot "$practice" practice-start
key Return
shoot "$practice" practice-introduction
key Return
shoot "$practice" practice-question
# The first choice; taken back, its card waits for the end of the session, and the next new
# card is introduced and asked.
key 1
shoot "$practice" practice-feedback-first
key ctrl+z
key Return
key 2
shoot "$practice" practice-feedback-second
key Return
key Escape
shoot "$practice" practice-summary
key Return

exam=$(open_by_key alt+e "Pennolo exam") || exit 1
sleep 0.5
shoot "$exam" exam-setup
key Return
shoot "$exam" exam-question
key 1
key Escape
shoot root exam-confirm
key shift+Tab space # "End the exam", before the default "Go on"
# Without a window manager the focus does not come back from a closed message box by itself.
xdotool windowfocus --sync "$exam"
shoot "$exam" exam-result
key Escape # back to the home

hoists=$(open_by_key alt+d "Pennolo hoist drill") || exit 1
shoot "$hoists" hoist-make
xdotool type 1
key Return
shoot "$hoists" hoist-feedback
key Return
shoot "$hoists" hoist-read
key Escape # back to the home

# The exam "Substitutes", chosen on the exam's setup, is asked on the hoist drill's page.
open_by_key alt+e "Pennolo exam" >/dev/null || exit 1
key End # the last set, "Substitutes", in the list that has the focus
key Return
wait_window "Pennolo hoist drill" 10 >/dev/null || exit 1
shoot "$hoists" hoist-exam-question
key Escape # nothing answered yet: the exam ends with its result
shoot "$hoists" hoist-exam-result
key Escape

drill=$(open_by_key alt+l "Pennolo signal-lamp drill") || exit 1
sleep 0.5
shoot "$drill" lamp-setup
key alt+s # the flashing-light exam, the preset the page opens with
sleep 3
shoot "$drill" lamp-exam-sending
key Escape
shoot root lamp-exam-confirm
key alt+s # "Stop the exam"; "Go on with the exam" is the default
xdotool windowfocus --sync "$drill"
key alt+p Down # the practice preset: groups at the Morse settings' speed
key alt+s
sleep 3
shoot "$drill" lamp-drill-group
key Escape # nothing read yet: the drill stops
key Escape # back to the home
shoot "$practice" home-again
e2e_cleanup

start_pennolo "$program" "$work/progress.log" "Pennolo progress" --progress
shoot "$WID" progress
e2e_cleanup
rm -rf "$work"
