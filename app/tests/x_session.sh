# Sourced by the tests that run the real program on an X server of their own.
# Provides: work (a scratch folder), fail MESSAGE, start_xvfb, wait_for_exit PID SECONDS.
# The caller sets app_log to the file that holds the program's output, if any.

work=$(mktemp -d)
xvfb_pid=
extra_pids=()
app_log=
x_session_cleanup() {
    for pid in "${extra_pids[@]}" $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap x_session_cleanup EXIT

fail() {
    echo "${test_name:-test}: $*" >&2
    if [ -n "$app_log" ] && [ -s "$app_log" ]; then
        echo "--- program output" >&2
        cat "$app_log" >&2
    fi
    exit 1
}

# Xvfb picks a display nobody uses and writes its number once it accepts connections.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb reported no display"
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY XAUTHORITY
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Waits up to SECONDS for PID, a child of this shell, to end and sets exit_status to its exit
# status; fails if it is still running.
exit_status=
wait_for_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running $seconds s after the window was closed"
    exit_status=0
    wait "$pid" || exit_status=$?
}
