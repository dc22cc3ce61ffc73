#!/bin/bash
# Runs the start-up benchmark in an X server of its own: startup RUNS PROGRAM BARE_WINDOW.
set -euo pipefail
build=${1:?build folder}
runs=${2:-12}
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb LC_ALL=de_DE.UTF-8
unset WAYLAND_DISPLAY XAUTHORITY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
"$build/bench/startup" "$runs" "$build/app/umlaufuhr" "$build/bench/bare_window"
