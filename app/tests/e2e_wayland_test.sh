#!/usr/bin/env bash
# The real program on Wayland: Debian's weston compositor with its headless backend and Qt's
# wayland platform plugin. There is no input device, so the test judges what weston shows:
# weston's own screenshot client grabs the output until the first chart appears somewhere on it
# (the compositor, not the program, places the window). weston's protocol log shows what the
# window told the compositor: its title, its fixed size and the app id that matches it to its
# desktop entry. The session then ends the program as a logout does, with SIGTERM, and the
# program must close its window and exit with status 0.
#   e2e_wayland_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR APP_ID
set -euo pipefail

app=$1
checker=$2
out=$3
id=$4
mkdir -p "$out"

test_name=e2e-wayland
source "$(dirname "$0")/x_session.sh"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
export LC_ALL=de_DE.UTF-8
today=$(date +%F)

# Pixman renders for real, so screenshots show what a screen would; --debug lets a client
# that weston did not start itself take them.
extra_logs+=("$work/weston.log")
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket=umlaufuhr-test --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
extra_pids+=("$weston_pid")
wait_for_wayland_socket umlaufuhr-test "$weston_pid" || fail "weston opened no socket"
export WAYLAND_DISPLAY=umlaufuhr-test
weston-debug -o "$work/protocol.log" proto >"$work/weston-debug.log" 2>&1 &
extra_pids+=($!)
wait_for 10 "weston-debug opened no protocol log" test -e "$work/protocol.log"

export QT_QPA_PLATFORM=wayland
start_program "$app"

# Prints where on a screenshot of weston's output, left in shot, the first chart is, and is false
# while it is not there.
mkdir "$work/shots"
shot=
chart_shown() {
    running "$app_pid" "the program" || return 1
    rm -f "$work"/shots/*.png
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
    shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n1)
    [ -n "$shot" ] &&
        QT_QPA_PLATFORM=offscreen "$checker" find "$shot" 2011-08-08 "$today" 2>/dev/null
}
wait_for --or-return 20 "no chart" chart_shown || {
    [ -n "$shot" ] && cp "$shot" "$out/e2e_wayland_last.png"
    fail "the chart for 8 August 2011 and today never appeared (${hopeless:-last screenshot: $out/e2e_wayland_last.png})"
}
found=$waited
cp "$shot" "$out/e2e_wayland_start.png"

# The window's requests are logged before its first frame can be shown.
requests=$(grep -F "xdg_toplevel@" "$work/protocol.log" || true)
[ -n "$requests" ] || fail "weston logged no xdg_toplevel requests"
for request in "set_app_id(\"$id\")" 'set_title("Umlaufuhr")' 'set_min_size(956, 649)' \
    'set_max_size(956, 649)'; do
    grep -qF ".$request" <<<"$requests" || fail "the window never sent $request"
done

close_program --by SIGTERM kill -TERM "$app_pid"
echo "e2e-wayland: first chart at $found on weston's output, SIGTERM closes with 0"
