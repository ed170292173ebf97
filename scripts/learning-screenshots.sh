#!/usr/bin/env bash
# Takes every page of each kind of round in the study window (practice: the home, a new flag's
# introduction, a question, the feedback after an answer, the summary; the card exam: setup,
# question, the question before ending it, result; the hoist drill: a hoist to make, its
# feedback, a hoist to read; the exam "Substitutes": a question, its result; the lamp drill: its
# setup, a group being read, the question before leaving it; the flashing-light exam: sending,
# the question before stopping it) and the progress window, on screens of 800x600 and 1600x1000
# in a light and a dark palette, and at a scale factor of 2 on a 1600x1200 screen, into
# docs/screens/, named PAGE-WIDTHxHEIGHT-PALETTE-xSCALE.png. The dark palette is the "darker"
# colour scheme of qt6ct, as a desktop without its own theme would set it.
# Usage: scripts/learning-screenshots.sh   (builds nothing: build the program first)
set -uo pipefail
cd "$(dirname "$0")/.."
out=$PWD/docs/screens
program=$PWD/build/bin/pennolo

if [ -z "${PENNOLO_SHOT_CONFIG:-}" ]; then
    mkdir -p "$out"
    status=0
    for config in "800x600 light 1" "800x600 dark 1" "1600x1000 light 1" "1600x1000 dark 1" \
        "1600x1200 light 2" "1600x1200 dark 2"; do
        read -r size _ _ <<<"$config"
        PENNOLO_SHOT_CONFIG=$config HEADLESS_SCREEN="${size}x24" tests/e2e/headless.sh "$0" ||
            status=1
    done
    exit $status
fi

mkdir -p "$out"
read -r size palette scale <<<"$PENNOLO_SHOT_CONFIG"
tag="$size-$palette-x$scale"
# shellcheck source=../tests/e2e/lib.sh
. tests/e2e/lib.sh
work=$(mktemp -d)
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_SCALE_FACTOR=$scale
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
if [ "$palette" = dark ]; then
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
EOF
    export QT_QPA_PLATFORMTHEME=qt6ct
fi

shoot() { import -window "$1" "$out/$2-$tag.png" && echo "docs/screens/$2-$tag.png"; }
key() { xdotool key --clearmodifiers "$@"; sleep "${PAUSE:-0.6}"; }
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
start_pennolo "$program" "$work/practice.log" "Pennolo practice" --practice
practice=$WID
xdotool windowfocus --sync "$practice"
shoot "$practice" practice-start
key Return
shoot "$practice" practice-introduction
key Return
shoot "$practice" practice-question
# One of two choices is wrong: the first answer, then the second after taking it back.
key 1
shoot "$practice" practice-feedback-first
key ctrl+z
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
key alt+e # "End the exam"; "Go on" is the default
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
