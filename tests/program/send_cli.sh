#!/usr/bin/env bash
# pennolo --send [--wpm N]: a speed outside 4 to 20, or the lamp exam's own options with it, are a
# bad command line (exit 2, before any window) whose message names both --send and --lamp-exam
# where --wpm is at fault; --help tells both speeds; a good one opens the page and keeps running.
set -u
pennolo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
fail() { echo "FAIL: $*"; exit 1; }

refused() {
    # shellcheck disable=SC2086 # the words of each case are its arguments
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$pennolo" $1 >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "pennolo $1: exit $status, not 2"
    grep -q -- "$2" "$work/err" || fail "pennolo $1: '$2' not said: $(cat "$work/err")"
}
refused "--send --wpm 3" "--lamp-exam"
refused "--send --wpm 21" "--send"
refused "--send --wpm fast" "4 to 20"
refused "--lamp-exam --wpm 12" "--send"
refused "--send --seed 4" "--lamp-exam"
refused "--send --sound" "--lamp-exam"
refused "--send --lamp-exam" "--send"
refused "--print-sheet x.pdf --wpm 4" "--send"

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$pennolo" --help) || fail "--help"
grep -q -- "--send" <<<"$help" || fail "--help does not list --send"
grep -q -- "With --send" <<<"$help" || fail "--help does not say what --wpm does with --send"

QT_QPA_PLATFORM=offscreen timeout 5 "$pennolo" --send --wpm 20 >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 124 ] || fail "--send ended by itself (exit $status): $(cat "$work/err")"
echo "send command line checks passed"
