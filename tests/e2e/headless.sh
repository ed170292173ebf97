#!/usr/bin/env bash
# Runs a command with a private virtual X display (Xvfb) and a private PulseAudio server whose
# only sink is a null sink named "nullsink" (record its sound from "nullsink.monitor").
#
#   tests/e2e/headless.sh COMMAND [ARGS...]
#
# The command sees DISPLAY, PULSE_SERVER and XDG_RUNTIME_DIR pointing at the private servers,
# and a session bus address that leads nowhere unless one is set.
# HEADLESS_SINK_OPTIONS gives the null sink's options: "norewinds=1" unless it is set; set it
# empty for the sink's defaults, as a desktop's sound server has them (it plays two seconds ahead
# and rewinds, and its monitor loses whatever is cut off before its time).
# Both servers are started here, without any system service, and stopped by their process ids
# when the command ends, however it ends; the exit status is the command's.
set -uo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGS...]" >&2
    exit 2
fi

for tool in Xvfb pulseaudio pactl; do
    if ! command -v "$tool" >/dev/null; then
        echo "headless: $tool is not installed (scripts/deps.sh installs it)" >&2
        exit 1
    fi
done

runtime=$(mktemp -d "${TMPDIR:-/tmp}/pennolo-headless.XXXXXX")
xvfb_pid=""
pulse_pid=""
watchdog_pid=""

stop_servers() {
    local pid
    for pid in $pulse_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
    done
    for pid in $pulse_pid $xvfb_pid; do
        # Give each a second to go, then insist.
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap stop_servers EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "headless: $*" >&2
    [ -f "$runtime/xvfb.log" ] && sed 's/^/headless: xvfb: /' "$runtime/xvfb.log" >&2
    [ -f "$runtime/pulse.log" ] && tail -n 20 "$runtime/pulse.log" | sed 's/^/headless: pulse: /' >&2
    exit 1
}

# Polls `$@` every 0.1 s until it succeeds or `seconds` have passed.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# X: Xvfb picks a free display itself and writes its number once it accepts connections. The
# screen is 1024x768 unless HEADLESS_SCREEN says otherwise (WIDTHxHEIGHTxDEPTH).
Xvfb -displayfd 3 -screen 0 "${HEADLESS_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
display_written() { grep -q '^[0-9]\+$' "$runtime/display"; }
wait_for 20 display_written || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$runtime/display")"

# Sound: a PulseAudio server of our own, run in the foreground of a background job so that its
# process id is ours to stop. The null sink is told not to rewind unless asked otherwise: a sink
# that rewinds loses the first milliseconds of every sound from the monitor.
export XDG_RUNTIME_DIR="$runtime"
mkdir -p "$runtime/pulse" "$runtime/home"
printf 'autospawn = no\n' >"$runtime/client.conf"
export PULSE_CLIENTCONFIG="$runtime/client.conf"
export PULSE_SERVER="unix:$runtime/pulse/native"
# Without a session bus, the D-Bus library would start one by forking dbus-launch from the
# program's D-Bus thread; a sanitized program's child can hang there for good in the allocator's
# lock, and its parent waits for it without a window. A bus address that leads nowhere fails at
# once instead. A command that brings its own bus (dbus-run-session) sets its own address.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=$runtime/no-session-bus}"
HOME="$runtime/home" pulseaudio --daemonize=no --exit-idle-time=-1 -n --disallow-exit \
    --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=nullsink ${HEADLESS_SINK_OPTIONS-norewinds=1}" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$runtime/pulse/native" \
    >"$runtime/pulse.log" 2>&1 </dev/null &
pulse_pid=$!
sink_ready() { pactl list short sinks | grep -q nullsink; }
wait_for 20 sink_ready || fail "PulseAudio did not start"
pactl set-default-sink nullsink >/dev/null 2>&1

# If this script is killed outright (a test runner's timeout), the servers go with it.
(
    parent=$$
    while kill -0 "$parent" 2>/dev/null; do sleep 1; done
    kill "$pulse_pid" "$xvfb_pid" 2>/dev/null
    rm -rf "$runtime"
) >/dev/null 2>&1 </dev/null &
watchdog_pid=$!

"$@"
