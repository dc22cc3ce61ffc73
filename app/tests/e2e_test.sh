#!/usr/bin/env bash
# The real program in a real X server, driven by real input events and judged by what the screen
# shows: the window centred and placed once, the first chart, a birth date typed on the keyboard,
# and a clean close.
#   e2e_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR [SCALE]
# With SCALE (a whole number) the program runs with QT_SCALE_FACTOR=SCALE on a screen SCALE times
# as large, as on a high-density screen: every size and place is then SCALE times as many device
# pixels, and the chart must be the one composed at that pixel ratio.
set -euo pipefail

app=$1
checker=$2
out=$3
scale=${4:-1}
if [ "$scale" != 1 ]; then
    export QT_SCALE_FACTOR=$scale
fi
mkdir -p "$out"

test_name=e2e
source "$(dirname "$0")/x_session.sh"
start_xvfb $((1280 * scale))x$((1024 * scale))
export LC_ALL=C.UTF-8
today=$(date +%F)

# The X server's record of every top-level window's creation, mapping and move, from before the
# program starts: xev listens once it reports a change of a property of the root window (on a
# loaded machine that has taken many seconds).
xev -root -event substructure -event property >"$work/xev.log" 2>&1 &
extra_pids+=("$!")
extra_logs+=("$work/xev.log")
xev_listening() {
    xprop -root -f UMLAUFUHR_E2E 8s -set UMLAUFUHR_E2E listening
    grep -q UMLAUFUHR_E2E "$work/xev.log"
}
wait_for 60 "xev did not start listening" xev_listening
start_program "$app"

# No window manager runs, so the window is its own frame: its client area sits where the
# program centred it on the 1280 x 1024 screen.
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = $((956 * scale)) ] && [ "$HEIGHT" = $((649 * scale)) ] ||
    fail "client area ${WIDTH}x${HEIGHT}, not 956x649 times $scale"
[ "$X" = $((162 * scale)) ] && [ "$Y" = $((187 * scale)) ] ||
    fail "window at $X,$Y, not centred at 162,187 times $scale"
# Placed once: where no window manager runs, the window is where it belongs when it is mapped,
# and nothing moves it after.
moved=$(awk -v w="$(printf '0x%x' "$win")" 'BEGIN { RS = "" }
    $0 ~ "window " w "," && /^MapNotify/ { mapped = 1 }
    $0 ~ "window " w "," && /^ConfigureNotify/ && mapped { print }' "$work/xev.log")
[ -z "$moved" ] || fail "the window moved after it was mapped: $moved"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q "minimum size: $((956 * scale)) by $((649 * scale))" <<<"$hints" || fail "resizable: $hints"
grep -q "maximum size: $((956 * scale)) by $((649 * scale))" <<<"$hints" || fail "resizable: $hints"
# The title bar offers close and the system menu, but neither minimise (0x8) nor maximise (0x10).
motif=$(xprop -id "$win" _MOTIF_WM_HINTS)
functions=$(sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p' <<<"$motif")
[ -n "$functions" ] && (((functions & 0x18) == 0 && (functions & 0x20) != 0)) ||
    fail "window functions: $motif"
# Read whole before searching: grep -q would stop reading early and, under pipefail, xprop's
# broken pipe would count as a failure.
icon=$(window_icon "$win")
grep -q 'Icon (64 x 64)' <<<"$icon" || fail "no 64 x 64 window icon: ${icon:0:200}"

"$checker" chart "$X" "$Y" 2011-08-08 "$today" 15 "$out/e2e_start.png" ||
    fail "first chart is not the one for 8 August 2011 and today"

# The birth-date picker has the keyboard from the start; under C.UTF-8 it reads MM/dd/yyyy and
# moves to the next field by itself once one is full.
xdotool windowfocus --sync "$win"
xdotool type --delay 60 05031980
"$checker" chart "$X" "$Y" 1980-05-03 "$today" 15 "$out/e2e_typed.png" ||
    fail "chart did not follow the typed birth date 3 May 1980"

close_program "$checker"
echo "e2e: window, first chart, typed birth date and close all as expected"

# The locales are the same at any density; they run on the ordinary screen.
if [ "$scale" = 1 ]; then
    source "$(dirname "$0")/e2e_locales.sh"
fi
