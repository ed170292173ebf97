#!/usr/bin/env bash
# An argument of any length is quoted in the error cut to a readable length, with the exit
# status of a usage error.
set -u
pennolo=$1
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

long=$(head -c 131000 /dev/zero | tr '\0' x)
for case in "--print-cards $work/c.pdf --cards $long" "--print-cards $work/c.pdf --paper $long" \
            "$long" "--$long"; do
    # shellcheck disable=SC2086 # each case is a list of words without spaces in them
    err=$("$pennolo" $case 2>&1 >/dev/null)
    status=$?
    [ "$status" = 2 ] || fail "exit status $status for '${case:0:40}…'"
    [ "${#err}" -lt 400 ] || fail "${#err} characters of error for '${case:0:40}…'"
    grep -q "xxxxxxxxxxxxxxxxxxxx" <<<"$err" || fail "the start of the argument is not shown: $err"
done
echo "long argument checks passed"
