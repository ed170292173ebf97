#!/usr/bin/env bash
# pennolo --hoist, --read-hoist and --print-hoist through the real program, without a display:
# the rules of one set on groups whose hoists are known, and the exit codes (0 done, 1 a group
# or hoist that breaks a rule, 2 a wrong command line).
set -u
pennolo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS STDOUT ARGUMENT...: the program's exit status and standard output.
expect() {
    local status=$1 wanted=$2
    shift 2
    local out
    out=$("$pennolo" "$@" 2>"$work/err")
    local got=$?
    [ "$got" = "$status" ] || fail "$* exited $got, not $status ($(cat "$work/err"))"
    [ "$out" = "$wanted" ] || fail "$* printed '$out', not '$wanted'"
    if [ "$status" != 0 ] && [ ! -s "$work/err" ]; then fail "$* said nothing on standard error"; fi
}

# Group, hoist: made one way and read the other.
while read -r group hoist; do
    expect 0 "$hoist" --hoist "$group"
    expect 0 "$group" --read-hoist "$hoist"
done <<'TABLE'
VV v,
1100 1,0/
L2330 l23.0
AABA a,b.
9777 97./
1.1 1#,
TABLE
expect 0 "v," --hoist vv
expect 0 "VV" --read-hoist V,

# Groups that one set cannot make, and hoists that break a rule: the reason, exit 1.
expect 1 "" --hoist HH77
grep -q "first substitute" "$work/err" || fail "HH77: $(cat "$work/err")"
expect 1 "" --hoist A1A
grep -q "numerals" "$work/err" || fail "A1A: $(cat "$work/err")"
expect 1 "" --hoist 1..2
expect 1 "" --read-hoist ",a"
expect 1 "" --read-hoist "a#1"

# Wrong values and modes that do not go together: exit 2.
expect 2 "" --hoist "A-B"
expect 2 "" --hoist ""
expect 2 "" --hoist "Aß"
expect 2 "" --read-hoist "a!"
expect 2 "" --hoist VV --read-hoist v,
expect 2 "" --hoist VV --hoists
expect 2 "" --hoist VV --print-sheet "$work/s.pdf"
expect 2 "" --hoist VV --cards flags
expect 2 "" --group VV
expect 2 "" --hoist VV --group VV
expect 2 "" --print-hoist "$work/h.pdf"
expect 2 "" --print-hoist "$work/h.pdf" --group "V V"

# The printed page: one page, the group and the labels as text.
expect 0 "" --print-hoist "$work/hoist.pdf" --group l2330
[ "$(pdfinfo "$work/hoist.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "pages of the PDF"
text=$(pdftotext "$work/hoist.pdf" - | tr -s ' \n' ' ')
grep -q "L2330" <<<"$text" || fail "the group is not on the page: $text"
grep -q "2nd substitute: repeats 3, the second numeral from the top" <<<"$text" ||
    fail "the label is not on the page: $text"
[ "$(pdfimages -list "$work/hoist.pdf" | tail -n +3 | wc -l)" = 0 ] || fail "the flags are not vectors"
expect 1 "" --print-hoist "$work/no.pdf" --group HH77
[ ! -e "$work/no.pdf" ] || fail "a PDF was written for a group that cannot be made"
expect 1 "" --print-hoist /proc/no-such/h.pdf --group VV

[ "$failures" = 0 ] || exit 1
echo "hoist command line checks passed"
