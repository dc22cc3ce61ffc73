#!/usr/bin/env bash
# The real program under a real window manager (openbox) on Xvfb, driven by real input events:
# the frame is centred by its outer size, the window can be neither maximised nor resized (by
# the title bar, the window manager's mouse bindings or a pager's request), it draws its charts,
# and Alt+F4 closes it with exit status 0. Also leaves the README's screenshot in OUTPUT_DIR.
#   e2e_openbox_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR
set -euo pipefail

app=$1
checker=$2
out=$3
mkdir -p "$out"
test_name=e2e-openbox
source "$(dirname "$0")/x_session.sh"

start_xvfb
# German dates, as the program's users see them: dd.MM.yyyy.
export LC_ALL=de_DE.UTF-8
today=$(date +%F)

start_window_manager openbox

start_program "$app"

# The client area and the frame openbox put around it, in root coordinates: the extents it
# announces are those of the frame window it drew, and that frame is centred.
framed_and_centred
parent=$(xwininfo -tree -id "$win" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
read -r px py pw ph < <(client_geometry "$parent")
[ "$px $py $pw $ph" = "$fx $fy $fw $fh" ] ||
    fail "openbox's frame ${pw}x$ph at $px,$py is not the one its extents give: ${fw}x$fh at $fx,$fy"

# What openbox lets the user do with the window, decided from Qt's hints: the window flags and
# the fixed size.
allowed=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
for action in CLOSE MOVE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$allowed" || fail "cannot $action: $allowed"
done
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$allowed" && fail "openbox offers $action: $allowed"
done

# Taskbars match the window to its desktop entry by the class (StartupWMClass=Umlaufuhr) and
# show the icon the window carries: the star at every size of the icon theme.
class=$(xprop -id "$win" WM_CLASS)
grep -q ', "Umlaufuhr"$' <<<"$class" || fail "window class is not Umlaufuhr: $class"
icons=$(window_icon "$win" | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
for size in 16 24 32 48 64 128 256; do
    grep -qx "Icon ($size x $size)" <<<"$icons" || fail "no $size x $size window icon: $icons"
done

"$checker" chart "$cx" "$cy" 2011-08-08 "$today" 15 "$work/start.png" ||
    fail "first chart is not the one for 8 August 2011 and today"

stays_unmaximised "$checker"
# Alt and the right button drag a resize in openbox's default bindings.
xdotool mousemove $((cx + 300)) $((cy + 300)) keydown alt mousedown 3 \
    mousemove $((cx + 200)) $((cy + 150)) mousemove $((cx + 100)) $((cy + 50)) mouseup 3 keyup alt
resize_barrier "$win" "$cx" "$cy" "an Alt+right-button drag"
xdotool windowsize "$win" 500 300
resize_barrier "$win" "$cx" "$cy" "a request to resize to 500x300"

# The birth date picker has the keyboard; Tab goes on to the target date. Digits fill the
# fields of dd.MM.yyyy one after the other.
xdotool mousemove 0 0
xdotool windowfocus --sync "$win"
xdotool type --delay 60 03051980
xdotool key Tab
xdotool type --delay 60 01062024
"$checker" chart "$cx" "$cy" 1980-05-03 2024-06-01 15 "$work/typed.png" ||
    fail "chart did not follow the typed dates 3 May 1980 and 1 June 2024"
# The window with its frame, for the README.
import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$out/screenshot.png"

close_program --by Alt+F4 xdotool key alt+F4
echo "e2e-openbox: frame centred, no maximise or resize, charts drawn, Alt+F4 closes with 0"
