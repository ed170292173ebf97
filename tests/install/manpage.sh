#!/usr/bin/env bash
# The manual page renders without a warning from man and groff, and documents every option the
# program's --help prints (both the long and the short spelling).
#
#   manpage.sh PROGRAM MANPAGE.1.gz
set -uo pipefail
program=$1 page=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -s "$page" ] || fail "no manual page at $page"

export LC_ALL=C.UTF-8 MANWIDTH=100
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about the page: $warnings"
text=$(man -l "$page" 2>/dev/null | col -b)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES "EXIT STATUS" EXAMPLES; do
    grep -q "^$section\$" <<<"$text" || fail "no $section section"
done

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) ||
    fail "--help failed without a display"
options=$(grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]*' <<<"$help" | grep -oE -- '--?[a-zA-Z][a-z-]*')
[ "$(wc -l <<<"$options")" -ge 8 ] || fail "found too few options in --help: $options"
for option in $options; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$text" || fail "the page does not mention $option"
done
echo "the manual page renders cleanly and mentions all $(wc -l <<<"$options") options of --help"
