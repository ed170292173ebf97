#!/usr/bin/env bash
# pennolo --export-progress DIR: two CSV files and exit 0; a folder that cannot be made, or a
# progress file of a newer version, gives a message and exit 1.
set -u
pennolo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*"; exit 1; }

"$pennolo" --export-progress "$work/out" || fail "export into a new folder"
head -n1 "$work/out/cards.csv" | grep -q $'^id,item,direction,.*\r$' || fail "cards.csv header"
head -n1 "$work/out/reviews.csv" | grep -q $'^id,card_id,.*\r$' || fail "reviews.csv header"

"$pennolo" --export-progress /proc/no-such-folder 2>"$work/err" && fail "export into /proc"
grep -q "cannot be made" "$work/err" || fail "message for /proc: $(cat "$work/err")"

sqlite3 "$work/data/pennolo/progress.sqlite" "PRAGMA user_version = 99" || fail "sqlite3"
"$pennolo" --export-progress "$work/out2" 2>"$work/err" && fail "export of a newer file"
grep -q "newer version" "$work/err" || fail "message for a newer file: $(cat "$work/err")"
echo "export checks passed"
