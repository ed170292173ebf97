#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build-fuzz) and runs each one for a bounded time from a
# seed corpus generated afresh. An input that crashes a target, leaks, runs out of memory or time
# is copied into fuzz/regressions/<target>/, where the tests replay it from then on, and the run
# fails so that it is seen and fixed.
#
#   fuzz/run.sh [SECONDS]      (60 seconds a target unless told)
#
# Not part of ./test.sh, whose result must not depend on what random inputs turn up: the tests
# replay the seeds and fuzz/regressions/ in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
work=$build/run

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)"

rm -rf "$work"
mkdir -p "$work"
QT_QPA_PLATFORM=offscreen "$build/make_seeds" "$work/seeds"

# Plugins and fonts the Qt libraries keep for the life of the process are not leaks of ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/robustness/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

status=0
for target in wave bitmap log; do
    corpus=$work/corpus-$target
    artifacts=$work/artifacts-$target
    mkdir -p "$corpus" "$artifacts"
    echo "fuzzing the $target reader for $seconds s"
    set +e
    "$build/${target}_fuzzer" "$corpus" "$work/seeds/$target" fuzz/regressions/$target \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=32768 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" >"$work/$target.log" 2>&1
    result=$?
    set -e
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$work/$target.log" |
        sed "s/^/$target: /"
    found=$(find "$artifacts" -type f | wc -l)
    if [ "$result" -ne 0 ] || [ "$found" -gt 0 ]; then
        tail -n 60 "$work/$target.log" >&2
        cp "$artifacts"/* fuzz/regressions/$target/ 2>/dev/null || true
        echo "the $target target failed; its inputs are now in fuzz/regressions/$target" >&2
        status=1
    fi
done
exit "$status"
