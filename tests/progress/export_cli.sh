#!/usr/bin/env bash
# pennolo --export-progress DIR: two CSV files and exit 0, the progress file only read; no
# progress file yet, a folder that cannot be made, or a progress file of a newer version, gives
# a message and exit 1 and leaves the progress file as it was.
set -u
pennolo=$1
answerer=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*"; exit 1; }

progress=$work/data/pennolo/progress.sqlite
"$pennolo" --export-progress "$work/out" 2>"$work/err" && fail "export without a progress file"
grep -q "no progress file" "$work/err" || fail "message without a file: $(cat "$work/err")"
[ -e "$progress" ] && fail "the export made a progress file"
mkdir -p "$work/data/pennolo"
"$answerer" "$progress" 3 1 >/dev/null || fail "answerer"

"$pennolo" --export-progress "$work/out" || fail "export into a new folder"
head -n1 "$work/out/cards.csv" | grep -q $'^id,item,direction,.*\r$' || fail "cards.csv header"
head -n1 "$work/out/reviews.csv" | grep -q $'^id,card_id,.*\r$' || fail "reviews.csv header"

"$pennolo" --export-progress /proc/no-such-folder 2>"$work/err" && fail "export into /proc"
grep -q "cannot be made" "$work/err" || fail "message for /proc: $(cat "$work/err")"

[ "$(grep -c $'\r$' "$work/out/reviews.csv")" = 4 ] || fail "three answers in reviews.csv"
# Every kind of answer, and the drills, beside them.
[ "$(grep -c $'\r$' "$work/out/attempts.csv")" = 4 ] || fail "three answers in attempts.csv"
head -n1 "$work/out/drills.csv" | grep -q $'^id,taken_at,.*\r$' || fail "drills.csv header"

sqlite3 "$progress" "PRAGMA user_version = 99" || fail "sqlite3"
cp "$progress" "$work/newer"
"$pennolo" --export-progress "$work/out2" 2>"$work/err" && fail "export of a newer file"
grep -q "newer version" "$work/err" || fail "message for a newer file: $(cat "$work/err")"
cmp -s "$progress" "$work/newer" || fail "the newer file was changed"
echo "export checks passed"
