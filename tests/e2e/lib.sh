# Helpers for the end-to-end checks, sourced by them. They drive the real program in the X server
# and sound server that headless.sh started: start it and find its window, record the null
# sink, click a thumbnail, take a screenshot, and stop everything they started by its pid.

readonly MAIN_TITLE="Tarnwick Pennolo"
PENNOLO_PID=""
PARECORD_PID=""
WID=""

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_cleanup() {
    local pid
    for pid in $PARECORD_PID $PENNOLO_PID; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    PARECORD_PID=""
    PENNOLO_PID=""
}
trap e2e_cleanup EXIT

e2e_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/deps.sh installs it)"
    done
    [ -n "${DISPLAY:-}" ] && [ -n "${PULSE_SERVER:-}" ] || e2e_fail "run me through headless.sh"
}

# Prints the id of the visible window titled `title` once there is one, waiting up to `seconds`
# (120 unless told: an unoptimised sanitized build on a busy machine can take long to start).
# Fails, saying why on standard error, when there is none by then or when the program has ended
# meanwhile (its log, if named, goes to standard error too).
wait_window() {
    local title=$1 seconds=${2:-120} log=${3:-} id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        if ! kill -0 "$PENNOLO_PID" 2>/dev/null; then
            [ -z "$log" ] || cat "$log" >&2
            echo "FAIL: the program ended while waiting for \"$title\"" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "FAIL: no window \"$title\" after $seconds s" >&2
    e2e_describe_stuck "$log"
    return 1
}

# Says on standard error what a program that shows no window is doing: the windows the X server
# has, the program's log and, where gdb is installed, where each of its threads is.
e2e_describe_stuck() {
    local log=$1
    echo "windows on the display:" >&2
    xdotool search --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  /' >&2
    [ -z "$log" ] || { echo "the program's log:" >&2; sed 's/^/  /' "$log" >&2; }
    if [ -n "$PENNOLO_PID" ] && command -v gdb >/dev/null; then
        echo "the program's threads:" >&2
        timeout 60 gdb -batch -p "$PENNOLO_PID" -ex 'thread apply all bt 25' 2>/dev/null |
            grep -E '^(Thread|#)' | sed 's/^/  /' >&2
    fi
}

# Starts the program (with any further arguments) and waits until its window is on the screen:
# the main window, or the one titled `title`; sets WID.
#   start_pennolo PROGRAM LOG [TITLE [ARGUMENT...]]
start_pennolo() {
    local program=$1 log=$2 title=${3:-$MAIN_TITLE}
    shift $(($# < 3 ? $# : 3))
    "$program" "$@" >"$log" 2>&1 </dev/null &
    PENNOLO_PID=$!
    WID=$(wait_window "$title" 120 "$log") || exit 1
    # Mapped is not yet painted; give the first frame time on a busy machine.
    sleep 0.7
}

# Waits up to `seconds` for the program to end, failing with `message` if it goes on; sets
# EXIT_STATUS to its exit status.
wait_for_end() {
    local seconds=$1 message=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$PENNOLO_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PENNOLO_PID" 2>/dev/null && e2e_fail "$message"
    wait "$PENNOLO_PID"
    EXIT_STATUS=$?
    PENNOLO_PID=""
}

# The window's top-left corner on the screen, as "X Y".
window_origin() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    echo "$X $Y"
}

# Records the null sink into `file` with a low latency, and waits until the recording runs.
start_capture() {
    local file=$1
    parecord -d nullsink.monitor --latency-msec=10 --rate=44100 --channels=1 --format=s16le \
        --file-format=wav "$file" &
    PARECORD_PID=$!
    local tries=100
    until pactl list short source-outputs 2>/dev/null | grep -q .; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "parecord did not start recording"
        sleep 0.1
    done
    sleep 0.3
}

stop_capture() {
    kill -INT "$PARECORD_PID" 2>/dev/null
    wait "$PARECORD_PID" 2>/dev/null
    PARECORD_PID=""
}

# Clicks thumbnail `index` (column index div 10, row index mod 10, 32 x 32 px each).
click_thumbnail() {
    local index=$1
    local x=$((10 + 50 * (index / 10) + 16)) y=$((50 + 40 * (index % 10) + 16))
    xdotool mousemove --window "$WID" "$x" "$y" click 1
}

# Percentage of pixels of a client-area rectangle of the screen that are strongly red.
red_percent() {
    local shot=$1 left=$2 top=$3 width=$4 height=$5
    local origin ox oy
    origin=$(window_origin)
    ox=${origin% *}
    oy=${origin#* }
    convert "$shot" -crop "${width}x${height}+$((ox + left))+$((oy + top))" +repage \
        -scale 20x20! -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 { n++; if ($3 > 170 && $4 < 90 && $5 < 90) red++ }
                       END { printf "%d\n", n ? 100 * red / n : 0 }'
}

# answer_practice DATABASE COUNT KEY... : in the practice window, presses the keys in turn, each
# followed by Enter, until the progress file holds COUNT answers (a new flag's introduction ignores
# the key, and Enter goes on to its question), at most 3 * COUNT + 20 rounds.
answer_practice() {
    local database=$1 count=$2
    shift 2
    local keys=("$@") n
    for n in $(seq 0 $((3 * count + 20))); do
        [ "$(stored_answers "$database")" = "$count" ] && return 0
        xdotool key --clearmodifiers "${keys[n % ${#keys[@]}]}"
        # Each answer is stored before its feedback shows; the Morse of the answer may still sound.
        sleep 0.4
        xdotool key --clearmodifiers Return
        sleep 0.4
    done
}

# stored_answers DATABASE : how many answers, not taken back, the progress file holds.
stored_answers() {
    sqlite3 "$1" "SELECT count(*) FROM reviews WHERE undone = 0" 2>/dev/null
}

