#!/usr/bin/env bash
# The real program in a real X server with a real accessibility bus, read through AT-SPI the way a
# screen reader reads it: the names of both date pickers, and after a birth date typed on the
# keyboard, Earth's four lines exactly as the chart draws them, announced as a change.
#   e2e_atspi_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR
# Runs itself again inside a private D-Bus session, where the accessibility bus is started on
# demand by Debian's at-spi2-core.
set -euo pipefail

app=$1
checker=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
reader=(/usr/bin/python3 "$here/atspi_check.py")

if [ -z "${UMLAUFUHR_IN_DBUS_SESSION:-}" ]; then
    export UMLAUFUHR_IN_DBUS_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi

mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "e2e-atspi: $*" >&2
    if [ -s "$work/app.log" ]; then
        echo "--- program output" >&2
        cat "$work/app.log" >&2
    fi
    exit 1
}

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
export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY XAUTHORITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export LSAN_OPTIONS="suppressions=$here/lsan_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
today=$(date +%F)

# What a screen reader does when it starts: it switches accessibility on for the session, and
# toolkits that see the switch connect to the accessibility bus. This also starts that bus.
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "could not switch accessibility on"

"$app" </dev/null >"$work/app.log" 2>&1 &
app_pid=$!

win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Umlaufuhr$' | head -n1) ||
    fail "no visible window titled Umlaufuhr"
[ -n "$win" ] || fail "no visible window titled Umlaufuhr"
eval "$(xdotool getwindowgeometry --shell "$win")"

"${reader[@]}" 20 pickers Geburtsdatum Zieldatum || fail "pickers not named for a screen reader"
"${reader[@]}" 20 value Geburtsdatum 40763 || fail "the birth-date picker's value is not its date"

"$checker" lines 2011-08-08 "$today" Erde "$work/earth_start.txt" || fail "no lines for Earth"
"${reader[@]}" 20 planet Erde "$work/earth_start.txt" || fail "Earth's first lines not readable"

# Typed as a user types it, with the keys going to the birth-date picker that has the focus.
"$checker" lines 1980-05-03 "$today" Erde "$work/earth_typed.txt" || fail "no lines for Earth"
xdotool windowfocus --sync "$win"
"${reader[@]}" 20 announced Erde "$work/earth_typed.txt" xdotool type --delay 60 05031980 ||
    fail "Earth's lines for the typed birth date were not announced"
# The picker's value follows: 3 May 1980 is day 29344 after 30 December 1899.
"${reader[@]}" 20 value Geburtsdatum 29344 || fail "the birth-date picker's value is not the date"
# And what was read is what the screen shows.
"$checker" chart "$X" "$Y" 1980-05-03 "$today" 15 "$out/e2e_atspi_typed.png" ||
    fail "chart did not follow the typed birth date 3 May 1980"

"$checker" close "$win" || fail "could not ask the window to close"
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "still running 10 s after the window was closed"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || fail "exit status $status after closing the window"
echo "e2e-atspi: pickers named, Earth's lines read and announced as drawn"
