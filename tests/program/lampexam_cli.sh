#!/usr/bin/env bash
# pennolo --lamp-exam [--wpm N] [--seed N] [--sound]: the exam's options alone, out of range or
# with another mode are a bad command line (exit 2, before any window); --help lists them; a
# good one opens the drill and keeps running.
set -u
pennolo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
fail() { echo "FAIL: $*"; exit 1; }

bad=(
    "--wpm 5"
    "--seed 12"
    "--sound"
    "--lamp-exam --practice"
    "--lamp-exam --progress"
    "--lamp-exam --wpm 3"
    "--lamp-exam --wpm 9"
    "--lamp-exam --wpm six"
    "--lamp-exam --seed -1"
    "--lamp-exam --seed 1000000"
    "--lamp-exam --seed 12x"
    "--print-sheet x.pdf --wpm 4"
)
for args in "${bad[@]}"; do
    # shellcheck disable=SC2086 # the words of each case are its arguments
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$pennolo" $args >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "pennolo $args: exit $status, not 2"
    [ -s "$work/err" ] || fail "pennolo $args: no message"
done

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$pennolo" --help) || fail "--help"
for option in --lamp-exam --wpm --seed --sound; do
    grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done

# A good command line opens the drill and waits for the learner.
QT_QPA_PLATFORM=offscreen timeout 5 "$pennolo" --lamp-exam --wpm 8 --seed 999999 --sound \
    >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 124 ] || fail "--lamp-exam ended by itself (exit $status): $(cat "$work/err")"
echo "lamp exam command line checks passed"
