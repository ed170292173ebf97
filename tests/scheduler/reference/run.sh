#!/usr/bin/env bash
# Compares the scheduler with ts-fsrs: installs the pinned ts-fsrs into a cache folder (again only
# when the lock file changed), records random review histories with it and replays them through
# the scheduler's test program: COUNT histories with the default parameters, then half as many
# with short-term learning off.
#
#   run.sh CACHE_DIR TEST_PROGRAM [SEED [COUNT]]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="$1"
program="$2"
seed="${3:-20260101}"
count="${4:-2000}"

for tool in node npm; do
    command -v "$tool" >/dev/null || {
        echo "run.sh: $tool not found; the comparison with ts-fsrs needs node 20 or later" >&2
        exit 1
    }
done

mkdir -p "$cache"
if [ ! -f "$cache/node_modules/ts-fsrs/package.json" ] ||
    ! cmp -s "$here/package-lock.json" "$cache/package-lock.json" ||
    ! cmp -s "$here/package.json" "$cache/package.json"; then
    cp "$here/package.json" "$here/package-lock.json" "$cache/"
    (cd "$cache" && npm ci --no-audit --no-fund)
fi
# The script imports ts-fsrs, which node looks up beside the script.
cp "$here/histories.mjs" "$cache/"

compare() {
    local mode="$1" n="$2"
    local histories="$cache/histories-$seed-$n-$mode.txt"
    node "$cache/histories.mjs" "$seed" "$n" "$mode" >"$histories.tmp"
    mv "$histories.tmp" "$histories"
    FSRS_HISTORIES="$histories" "$program"
}
compare short-term "$count"
compare long-term "$(((count + 1) / 2))"
