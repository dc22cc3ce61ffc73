#!/usr/bin/env bash
# The real program under Fluxbox on Xvfb, a window manager that takes the Motif hints at their
# word for its title bar. The frame is centred; the window's allowed actions, from which Fluxbox
# draws its buttons, hold neither minimise nor maximise nor resize, and dragging with Alt and the
# right button, Fluxbox's way to resize, leaves the window as it is. A pager's request to
# maximise, which Fluxbox carries out whatever the window's fixed size says, is undone by the
# window: it is back where and as it was. Alt+F4 closes it with exit status 0. (Fluxbox's own
# Alt+F9 and a pager's request still minimise it and another program's resize request resizes
# it: like openbox's minimise button, that is the window manager's choice, not the window's.)
#   e2e_fluxbox_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR
set -euo pipefail

app=$1
checker=$2
out=$3
mkdir -p "$out"
test_name=e2e-fluxbox
source "$(dirname "$0")/x_session.sh"

start_xvfb
export LC_ALL=C.UTF-8
today=$(date +%F)

start_window_manager fluxbox

start_program "$app"

framed_and_centred
"$checker" chart "$cx" "$cy" 2011-08-08 "$today" 15 "$work/start.png" ||
    fail "first chart is not the one for 8 August 2011 and today"

allowed=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
for action in CLOSE MOVE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$allowed" || fail "cannot $action: $allowed"
done
for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$allowed" && fail "fluxbox offers $action: $allowed"
done

xdotool mousemove $((cx + 900)) $((cy + 600)) keydown alt mousedown 3 \
    mousemove $((cx + 700)) $((cy + 450)) mousemove $((cx + 500)) $((cy + 300)) mouseup 3 keyup alt
resize_barrier "$win" "$cx" "$cy" "an Alt+right-button drag"
# Fluxbox maximises the window on a pager's request, and makes it larger too; the window goes
# back to its normal state as soon as it learns of it. Every change of its state is recorded, so
# that the maximised state is seen to come and go however briefly it lasts.
xprop -id "$win" -spy _NET_WM_STATE >"$work/state.log" 2>&1 &
extra_pids+=("$!")
wait_for 10 "xprop to report the window's state" test -s "$work/state.log"
"$checker" maximize "$win" || fail "could not send the maximise request"
# Prints where the window is and the states it went through, which wait_for shows on failure.
back_to_normal() {
    local now
    now=$(client_geometry "$win")
    echo "at $now; states: $(tr '\n' ';' <"$work/state.log")"
    grep -q MAXIMIZED "$work/state.log" && ! tail -n1 "$work/state.log" | grep -q MAXIMIZED &&
        [ "$now" = "$cx $cy 956 649" ]
}
wait_for 10 "the window back at $cx,$cy, 956x649 and unmaximised after a pager's maximise" \
    back_to_normal
state=$(xprop -id "$win" WM_STATE _NET_WM_STATE)
grep -q 'window state: Normal' <<<"$state" || fail "window not in its normal state: $state"
grep -Eq 'MAXIMIZED|HIDDEN' <<<"$state" && fail "window maximised or hidden: $state"

xdotool windowactivate --sync "$win"
close_program --by Alt+F4 xdotool key alt+F4
echo "e2e-fluxbox: no minimise, maximise or resize, a pager's maximise undone; chart drawn;" \
    "Alt+F4 closes with 0"
