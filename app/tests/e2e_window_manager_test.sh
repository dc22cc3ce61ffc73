#!/usr/bin/env bash
# The real program under a window manager of another family than openbox and Fluxbox on Xvfb:
# IceWM, with its taskbar taking a strip of the screen, or Xfce's xfwm4. The frame is centred on
# the screen's available area, the client area is 956 x 649 and stays so when the window manager
# is asked to maximise it (by the title bar and by a pager's request), the window's allowed
# actions hold no maximise, a typed date redraws the chart, and Close in the window manager's
# window menu (Alt+Space) ends the program with exit status 0. Skipped where the window manager
# cannot start.
#   e2e_window_manager_test.sh UMLAUFUHR E2E_CHART_CHECK icewm|xfwm4
set -euo pipefail

app=$1
checker=$2
manager=$3
test_name="e2e-$manager"
skip_without_window_manager=1
if [ "$manager" = xfwm4 ]; then
    x_session_dbus=1
fi
source "$(dirname "$0")/x_session.sh"

start_xvfb
# The window manager speaks English, so that its menu's Close has the mnemonic C; the program
# writes German dates (dd.MM.yyyy).
export LC_ALL=C.UTF-8
start_window_manager "$manager"
export LC_ALL=de_DE.UTF-8
today=$(date +%F)

start_program "$app"

framed_and_centred

allowed=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
for action in CLOSE MOVE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$allowed" || fail "cannot $action: $allowed"
done
for action in MAXIMIZE_HORZ MAXIMIZE_VERT; do
    grep -q "_NET_WM_ACTION_$action" <<<"$allowed" && fail "$manager offers $action: $allowed"
done

"$checker" chart "$cx" "$cy" 2011-08-08 "$today" 15 "$work/start.png" ||
    fail "first chart is not the one for 8 August 2011 and today"

stays_unmaximised "$checker"

# The birth date picker has the keyboard; digits fill the fields of dd.MM.yyyy one after the
# other.
xdotool mousemove 0 0
xdotool windowactivate --sync "$win"
xdotool type --delay 60 03051980
"$checker" chart "$cx" "$cy" 1980-05-03 "$today" 15 "$work/typed.png" ||
    fail "chart did not follow the typed birth date 3 May 1980"

# The window menu opens on the active window as a pop-up of the window manager's own (a window
# that bypasses it); the key for Close goes to the menu only once the menu is there.
shown_windows() { xdotool search --onlyvisible --name '' | sort; }
before=$(shown_windows)
# Prints the window menu, a window shown since before that bypasses the window manager, and is
# false while there is none.
window_menu() {
    local w
    for w in $(comm -13 <(echo "$before") <(shown_windows)); do
        if xwininfo -id "$w" | grep -q 'Override Redirect State: yes'; then
            echo "$w"
            return
        fi
    done
    return 1
}
xdotool key alt+space
wait_for 10 "Alt+Space opened no window menu" window_menu
kill -0 "$app_pid" 2>/dev/null || fail "the program ended when the window menu opened"
close_program --by "Close in the window menu" xdotool key c
echo "$test_name: frame centred on the available area, no maximise, chart drawn and redrawn," \
    "Close in the window menu ends with 0"
