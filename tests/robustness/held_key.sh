#!/usr/bin/env bash
# Flag B's key held down again and again in the real program, with the X server's own auto-repeat
# on (300 ms delay, 30 a second): each hold lasts three seconds and presents B over and over,
# always whole: the capture must hold nothing but complete dah-dit-dit-dits, with at least one for
# every hold. Afterwards the program must still answer at once (another key presents its flag:
# its Morse is heard and its picture shown) and its peak memory must have grown by no more than
# MAX_GROWTH_MB ("-": not checked, for builds whose memory checker keeps freed memory aside).
# Prints the figures: presentations heard, memory before, during and after, and how long the
# program took to fall quiet after the key was let go the last time.
#
#   headless.sh held_key.sh PROGRAM ONSETS WORKDIR [HOLDS [MAX_GROWTH_MB]]
set -uo pipefail
program=$1 onsets=$2 work=$3 holds=${4:-12} max_growth_mb=${5:-32}
source "$(dirname "$0")/../e2e/lib.sh"
e2e_require xdotool xset parecord pactl import convert
mkdir -p "$work"
rm -f "$work"/capture.wav "$work"/*.png

readonly HOLD_SECONDS=3
# Long enough for the presentation under way at the key's release (0.92 s) to end, with room
# for a busy machine: a new hold must start a presentation of its own, not cut one short.
readonly QUIET_SECONDS=2.5
# A tone longer than this is a dah (210 ms), a shorter one a dit (70 ms).
readonly DAH_AT_LEAST_MS=140
# The hoist side of the large picture: all red for Bravo, a third red for Tango.
readonly RED_LEFT=$((210 + 241 * 15 / 100)) RED_TOP=$((50 + 201 * 25 / 100))
readonly RED_WIDTH=$((241 * 40 / 100)) RED_HEIGHT=$((201 * 50 / 100))

kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$PENNOLO_PID/status"; }
ms_now() { echo $(($(date +%s%N) / 1000000)); }

xset r on && xset r rate 300 30 || e2e_fail "cannot switch the keyboard's auto-repeat on"
start_pennolo "$program" "$work/pennolo.log"
xdotool windowfocus --sync "$WID" || e2e_fail "cannot give the window the keyboard"
hwm_before=$(kb VmHWM)
start_capture "$work/capture.wav"
capture_start=$(ms_now)

rss_max=0
for _ in $(seq "$holds"); do
    xdotool keydown b
    sleep "$HOLD_SECONDS"
    xdotool keyup b
    released=$(($(ms_now) - capture_start))
    kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the program ended while the key was held"
    rss=$(kb VmRSS)
    [ "$rss" -gt "$rss_max" ] && rss_max=$rss
    sleep "$QUIET_SECONDS"
done

# Then the window must follow a new key at once.
import -window root "$work/held.png" || e2e_fail "no screenshot"
typed=$(($(ms_now) - capture_start))
xdotool type t
sleep 1.5
stop_capture
import -window root "$work/after.png" || e2e_fail "no screenshot"
kill -0 "$PENNOLO_PID" 2>/dev/null || e2e_fail "the program ended after the key was let go"
hwm_after=$(kb VmHWM)

"$onsets" "$work/capture.wav" >"$work/bursts.txt" || e2e_fail "cannot read the capture"
# Bursts as "onset length" in ms.
bursts=$(awk '$1 ~ /^[0-9]+$/ && NF == 3 { print $2, $3 }' "$work/bursts.txt")
# The held bursts as "-" (dah) and "." (dit), in the order heard.
heard=$(echo "$bursts" | awk -v t="$typed" -v dah="$DAH_AT_LEAST_MS" \
    '$1 < t { printf "%s", ($2 >= dah ? "-" : ".") }')
presentations=$(echo "$heard" | grep -o -- '-\.\.\.' | wc -l)
last_end=$(echo "$bursts" | awk -v t="$typed" '$1 < t { end = $1 + $2 } END { printf "%d", end }')
answer=$(echo "$bursts" | awk -v t="$typed" '$1 >= t { print; exit }')
answer_onset=${answer% *}
answer_length=${answer#* }
red_held=$(red_percent "$work/held.png" $RED_LEFT $RED_TOP $RED_WIDTH $RED_HEIGHT)
red_after=$(red_percent "$work/after.png" $RED_LEFT $RED_TOP $RED_WIDTH $RED_HEIGHT)

echo "key held $holds times for $HOLD_SECONDS s: $presentations presentations of B heard"
echo "heard: $heard"
echo "peak memory (VmHWM) $hwm_before kB before, $hwm_after kB after; resident at most $rss_max kB while held"
echo "quiet $((last_end - released)) ms after the key was let go the last time"
echo "the next key (t) heard after $((${answer_onset%.*} - typed)) ms as a ${answer_length} ms tone; red in the picture ${red_held}% held, ${red_after}% after"

status=0
fail() { echo "FAIL: $*"; status=1; }
[[ "$heard" =~ ^(-\.\.\.)+$ ]] || fail "not only whole presentations of B (dah-dit-dit-dit) were heard"
[ "$presentations" -ge "$holds" ] || fail "fewer presentations than holds: the key did not sound"
[ -n "$answer" ] || fail "no sound after the next key"
[ -n "$answer" ] && [ "${answer_length%.*}" -ge 150 ] || fail "the next key did not sound T's dah"
[ "$red_held" -ge 90 ] && [ "$red_after" -lt 70 ] || fail "the picture did not turn from B to T"
[ "$max_growth_mb" = - ] || [ $((hwm_after - hwm_before)) -le $((max_growth_mb * 1024)) ] ||
    fail "peak memory grew by $((hwm_after - hwm_before)) kB"
exit $status
