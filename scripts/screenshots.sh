#!/usr/bin/env bash
# Takes the screenshots of every window that the README shows, into docs/, and the main window
# and the home in French and in German.
# Usage: scripts/screenshots.sh   (builds nothing: run ./run.sh or ./test.sh first)
set -uo pipefail
cd "$(dirname "$0")/.."
if [ -z "${PENNOLO_HEADLESS:-}" ]; then
    # A screen large enough for the home at 1600x1000.
    exec env PENNOLO_HEADLESS=1 HEADLESS_SCREEN=1700x1100x24 tests/e2e/headless.sh "$0" "$@"
fi
program=$PWD/build/bin/pennolo
docs=$PWD/docs
mkdir -p "$docs"
# shellcheck source=../tests/e2e/lib.sh
. tests/e2e/lib.sh
start_pennolo "$program" /tmp/pennolo-screenshots.log
xdotool windowfocus --sync "$WID"

click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.8}"; }
shoot() { import -window "$1" "$docs/$2"; echo "docs/$2"; }

xdotool type --delay 100 b
sleep 2.5
shoot "$WID" main.png

click_in "$WID" 338 428                     # flag K: the two-flag signals
two=$(wait_window "Pennolo Two-Flag Signals" 10) || exit 1
click_in "$two" 40 70                       # "C"
shoot "$two" twoflag.png
click_in "$two" 385 100                     # "Emergency Codes "
shoot "$two" emergency.png
click_in "$two" 438 28                      # flag P closes it

click_in "$WID" 226 426                     # the lifebuoy: help
help=$(wait_window "Flags Help" 10) || exit 1
shoot "$help" help.png
click_in "$help" 441 241                    # flag P closes it

click_in "$WID" 436 26                      # the boat: About
about=$(wait_window "Tarnwick Software" 10) || exit 1
shoot "$about" about.png
click_in "$about" 446 326                   # the warning triangle: legal notice
legals=$(wait_window "Tarnwick Legal Matters" 10) || exit 1
shoot "$legals" legals.png

# The practice window alone, over a fresh progress file: a question answered, with its feedback.
e2e_cleanup
export XDG_DATA_HOME XDG_CONFIG_HOME
XDG_DATA_HOME=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d)
start_pennolo "$program" /tmp/pennolo-screenshots-practice.log "Pennolo practice" --practice
practice=$WID
xdotool windowfocus --sync "$practice"
xdotool key Return; sleep 0.5
xdotool key 1; sleep 0.3
xdotool key Return; sleep 0.4
xdotool key 2; sleep 0.8
shoot "$practice" practice.png

# The home after that first session, at its first size, then at 800x600 and 1600x1000.
xdotool key Escape; sleep 0.5               # the session ends: its summary
xdotool key alt+d; sleep 0.8                # "Done": the home
shoot "$practice" home.png
home_sizes() {
    local suffix=$1
    xdotool windowsize --sync "$practice" 800 600; sleep 0.8
    shoot "$practice" "home-800x600$suffix.png"
    xdotool windowsize --sync "$practice" 1600 1000; sleep 0.8
    shoot "$practice" "home-1600x1000$suffix.png"
}
home_sizes ""

# Preferences and the guide, opened by their buttons' keys on the home.
xdotool windowsize --sync "$practice" 1000 720; sleep 0.5
xdotool windowfocus --sync "$practice"
xdotool key alt+n
preferences=$(wait_window "Preferences" 10) || exit 1
sleep 0.8
shoot "$preferences" preferences.png
xdotool key Escape; sleep 0.5
xdotool windowfocus --sync "$practice"
xdotool key alt+g
guide=$(wait_window "Welcome – Pennolo guide" 10) || exit 1
xdotool windowfocus --sync "$guide"
xdotool key Down Down; sleep 0.8            # the page on the home and courses
shoot "$guide" guide.png
e2e_cleanup

# The home again in a dark palette (qt6ct's "darker" colours), over the same progress file.
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
QT_QPA_PLATFORMTHEME=qt6ct start_pennolo "$program" /tmp/pennolo-screenshots-dark.log "Pennolo practice" --practice
practice=$WID
home_sizes "-dark"
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# The Hoists window alone: a group with two substitutes typed by keys.
e2e_cleanup
XDG_DATA_HOME=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d)
start_pennolo "$program" /tmp/pennolo-screenshots-hoists.log "Pennolo hoists" --hoists
hoists=$WID
xdotool windowfocus --sync "$hoists"
xdotool type --delay 120 l2330
sleep 0.8
shoot "$hoists" hoists.png
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# The main window and the home in French and in German, as the system's language makes them.
for lang in fr_FR de_DE; do
    code=${lang%%_*}
    e2e_cleanup
    XDG_DATA_HOME=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d)
    LANG=$lang.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' \
        start_pennolo "$program" "/tmp/pennolo-screenshots-$lang.log"
    xdotool windowfocus --sync "$WID"
    xdotool type --delay 100 b
    sleep 2.5
    shoot "$WID" "main-$code.png"
    e2e_cleanup
    # Matched byte for byte whatever the locale's idea of the dash and the accents.
    case $code in
        fr) title="Pennolo.*entra.*nement" ;;
        de) title="Pennolo.*Training" ;;
    esac
    LANG=$lang.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' \
        start_pennolo "$program" "/tmp/pennolo-screenshots-home-$lang.log" "$title" --practice
    xdotool windowsize --sync "$WID" 1000 720; sleep 0.8
    shoot "$WID" "home-$code.png"
    rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
done
