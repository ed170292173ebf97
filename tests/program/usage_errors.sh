#!/usr/bin/env bash
# Usage errors through the real program: a value with control characters is quoted with them
# written out, never sent raw to the terminal, and the wrong character is named with its place;
# an option given twice is refused rather than one of its values silently dropped. Exit 2 each.
set -u
pennolo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config LANG=C.UTF-8 LANGUAGE= LC_ALL=
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# refused WANTED ARGUMENT...: exit 2, nothing on standard output, WANTED (fixed text) on standard
# error and no control character there but the line ends.
refused() {
    local wanted=$1
    shift
    local out err status
    out=$("$pennolo" "$@" 2>"$work/err")
    status=$?
    err=$(cat "$work/err")
    [ "$status" = 2 ] || fail "$(printf '%q ' "$@")exited $status, not 2: $err"
    [ -z "$out" ] || fail "$(printf '%q ' "$@")printed on standard output: $out"
    grep -qF -- "$wanted" <<<"$err" || fail "$(printf '%q ' "$@")did not say \"$wanted\": $err"
    if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err"; then
        fail "$(printf '%q ' "$@")wrote a control character: $(od -c "$work/err" | head -5)"
    fi
}

# The wrong character, written out, at its place counted in characters.
red=$'AB\e[31mC'
refused "'\\e', character 3 of 'AB\\e[31mC'" --hoist "$red"
refused "'\\e', character 3 of 'AB\\e[31mC'" --print-hoist "$work/h.pdf" --group "$red"
refused "'\\e', character 2 of 'a\\e[31m'" --read-hoist $'a\e[31m'
refused "'\\n', character 2 of 'A\\nB'" --hoist $'A\nB'
refused "'\\x7f', character 2 of 'a\\x7f'" --read-hoist $'a\x7f'
refused "'\\u202e', character 2 of 'A\\u202eB'" --hoist $'A\u202eB'
refused "'-', character 2 of 'A-B'" --hoist A-B
refused "'ß', character 2 of 'Aß'" --group Aß --print-hoist "$work/h.pdf"
refused "'\\\\', character 1 of '\\\\x'" --read-hoist '\x'
refused "needs at least one character" --hoist ""
[ ! -e "$work/h.pdf" ] || fail "a PDF was written for a wrong group"
# Other quoted values too.
refused "'\\e[2J'" --print-cards "$work/c.pdf" --cards $'\e[2J'
refused "'\\e[2J'" $'\e[2J'

# Every option that takes a value, given twice (the same value or another).
refused "--wpm is given more than once" --lamp-exam --wpm 9 --wpm 5
refused "--wpm is given more than once" --lamp-exam --wpm 5 --wpm 5
refused "--seed is given more than once" --lamp-exam --seed 1 --seed 2
refused "--cards is given more than once" --print-cards "$work/c.pdf" --cards flags --cards all
refused "--paper is given more than once" --print-cards "$work/c.pdf" --paper a4 --paper letter
refused "--vision is given more than once" --print-cards "$work/c.pdf" --vision protan --vision tritan
refused "--vision takes protan, deutan or tritan, not 'purple'" --print-cards "$work/c.pdf" --vision purple
refused "--cards, --course, --paper and --vision go with --print-cards" --vision protan
refused "--print-cards is given more than once" --print-cards "$work/c.pdf" --print-cards "$work/d.pdf"
refused "--print-sheet is given more than once" --print-sheet "$work/s.pdf" --print-sheet "$work/t.pdf"
refused "--export-progress is given more than once" --export-progress "$work/e" --export-progress "$work/f"
refused "--hoist is given more than once" --hoist VV --hoist 11
refused "--read-hoist is given more than once" --read-hoist v, --read-hoist 1,
refused "--print-hoist is given more than once" --print-hoist "$work/h.pdf" --print-hoist "$work/i.pdf" --group VV
refused "--group is given more than once" --print-hoist "$work/h.pdf" --group VV --group 11
ls "$work"/*.pdf >/dev/null 2>&1 && fail "a PDF was written for a refused command line"

[ "$failures" = 0 ] || exit 1
echo "usage error checks passed"
