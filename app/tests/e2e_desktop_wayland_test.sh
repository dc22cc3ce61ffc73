#!/usr/bin/env bash
# The real program on the Wayland compositors of the GNOME and KDE desktops, mutter and KWin, on
# a screen of the size and at the scale given (2 on 1366x768: 683x384 logical pixels, on
# 1920x1080: 960x540, both smaller than the window).
# Each compositor runs nested in an X window on Xvfb, which takes xdotool's keys and clicks and
# ImageMagick's screenshots; the program speaks Wayland only. mutter lays its screen out as
# GNOME ships it (default: in device pixels, the monitor's scale applied to each window) or in
# logical pixels (logical: the experimental feature scale-monitor-framebuffer), and shows it in
# the pixels of that layout; KWin lays out in logical pixels and shows device pixels, with
# Breeze's title bar in the font of Plasma's default (default) or in a larger title-bar font
# (large-title), which only KWin knows.
# The window, frame included, must lie inside the screen: all of it is on the screenshot, with
# a title bar above the client area. Both pickers take typed dates and each commit redraws the
# chart; typed back to the dates of the start, the chart is the one of the start again, pixel
# for pixel. KWin, with the desktop entry and icons installed where it looks, shows the
# program's icon in its title bar through the window's app id. Under mutter, Maximise in Qt's
# own title bar leaves the window where and as it was. The close button in the title bar ends
# the program with exit status 0, and the program prints nothing.
# A compositor that is not installed or cannot start here makes the test skip (status 77).
#   e2e_desktop_wayland_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR APP_ID mutter|kwin SCALE
#       WIDTHxHEIGHT default|logical|large-title
set -euo pipefail

app=$1
checker=$2
out=$3
id=$4
compositor=$5
scale=$6
screen=$7
setting=$8
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
# Where the screenshots of this case go.
shots="$out/e2e_${compositor}_scale${scale}_${screen}_${setting}_"
test_name="e2e-desktop-wayland ($compositor, scale $scale, $screen, $setting)"
x_session_dbus=1
source "$here/x_session.sh"

skip() {
    echo "$test_name: SKIPPED: $*"
    exit 77
}

read -r screen_width screen_height < <(tr x ' ' <<<"$screen")
start_xvfb "$screen"
export LC_ALL=de_DE.UTF-8
today=$(date +%F)
export HOME="$work/home"
mkdir -p "$HOME"
# The desktop entry and the theme icons as the package installs them, where both compositors
# look for the entry named by the window's app id.
mkdir -p "$work/share/applications" "$work/share/icons"
cp "$here/../../dist/$id.desktop" "$work/share/applications/"
cp -r "$here/../../assets/hicolor" "$work/share/icons/"
export XDG_DATA_DIRS="$work/share:/usr/share"

socket=umlaufuhr-wayland
log="$work/$compositor.log"
extra_logs+=("$log")
case $compositor in
mutter)
    command -v mutter >/dev/null || skip "mutter is not installed"
    # One dummy monitor of the screen's size at the scale, laid out as GNOME ships it or in
    # logical pixels (the setting read through a private keyfile, not the user's).
    export GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$work/config"
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    case $setting in
    default) features="[]" ;;
    logical) features="['scale-monitor-framebuffer']" ;;
    *) fail "mutter has no setting $setting" ;;
    esac
    printf '[org/gnome/mutter]\nexperimental-features=%s\n' "$features" \
        >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
    MUTTER_DEBUG_DUMMY_MODE_SPECS=$screen MUTTER_DEBUG_DUMMY_MONITOR_SCALES=$scale \
        mutter --nested --wayland --no-x11 --wayland-display="$socket" >"$log" 2>&1 &
    ;;
kwin)
    command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed"
    case $setting in
    default) ;;
    large-title)
        # KWin takes the title bar's font from Plasma's settings, as the desktop's settings
        # page for fonts writes it.
        mkdir -p "$HOME/.config"
        printf '[WM]\nactiveFont=DejaVu Sans,18,-1,5,50,0,0,0,0,0\n' >"$HOME/.config/kdeglobals"
        ;;
    *) fail "KWin has no setting $setting" ;;
    esac
    # Debian's binary carries a file capability (cap_sys_resource) that a session of root may
    # not take up, so that it does not start at all; a copy has none. The QPainter compositor
    # needs no OpenGL from Xvfb.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    KWIN_COMPOSE=Q "$work/kwin_wayland" --x11-display "$DISPLAY" --socket "$socket" \
        --width $((screen_width / scale)) --height $((screen_height / scale)) --scale "$scale" \
        --no-lockscreen --no-global-shortcuts --no-kactivities >"$log" 2>&1 &
    ;;
*) fail "no compositor named $compositor" ;;
esac
compositor_pid=$!
extra_pids+=("$compositor_pid")
wait_for_wayland_socket "$socket" "$compositor_pid" || {
    tail -n 20 "$log"
    skip "$compositor did not start"
}

# The compositor's X window shows its screen: in logical pixels (mutter) or device pixels (KWin).
# It is the one that is mapped: the compositor may create windows of its own before it, and maps
# it a moment after creating it, when it cannot take the focus yet.
mapped_window() {
    local window
    for window in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        if xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
            echo "$window"
            return
        fi
    done
    return 1
}
wait_for 10 "$compositor showed no window on the X screen" mapped_window
output=$waited
read -r _ _ shown_width shown_height < <(client_geometry "$output")
# Pixels on the screenshot per logical pixel.
ratio=$((shown_width * scale / screen_width))
xdotool windowfocus "$output"

# Screenshots of the compositor's screen.
shot() {
    import -window "$output" "$1"
}
# Takes a screenshot into PICTURE and prints a digest of its pixels, so that wait_for --steady
# can tell when the screen has stopped changing. The waits take them a quarter of a second
# apart: a compositor may take a frame or two to show a change.
shot_pixels() {
    shot "$1" && identify -format '%#' "$1"
}
# True where two pictures have the same pixels (their files differ in the time they were made).
same_picture() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
# Prints the box of the pixels in which two pictures differ as WIDTH HEIGHT LEFT TOP. mutter's
# background is dithered anew whenever it is drawn, a level or two up or down.
differing_box() {
    convert "$1" "$2" -compose difference -composite -threshold 5% -trim \
        -format '%w %h %X %Y\n' info: | tr -d +
}

# The empty desktop, once two screenshots in a row agree. The compositor draws the pointer,
# which is put in the corner, away from the window, and always brought back there.
park_pointer() {
    xdotool mousemove --window "$output" $((shown_width - 1)) $((shown_height - 1))
}
park_pointer
wait_for --steady --every 0.25 30 "the empty desktop did not settle" \
    shot_pixels "$work/desktop.png"
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client
start_program env -u DISPLAY "$app"

# The window once it is drawn: whatever differs from the empty desktop, the same in two
# screenshots in a row (the text cursor blinks inside it).
window_box() {
    running "$app_pid" "the program" || return 1
    shot "$work/start.png"
    ! same_picture "$work/start.png" "$work/desktop.png" || return 1
    differing_box "$work/desktop.png" "$work/start.png"
}
wait_for --steady --every 0.25 40 "no window settled on the screen" window_box
box=$waited
cp "$work/start.png" "${shots}start.png"
read -r box_width box_height box_left box_top <<<"$box"

# What the window asked for: its client area (min == max size) and, where Qt draws the frame
# itself, the window with its frame; and the app id that names its desktop entry.
protocol=$(grep -F 'xdg_' "$app_log" || true)
read -r client_width client_height < <(grep -oP 'set_min_size\(\K\d+, \d+' <<<"$protocol" |
    tail -n1 | tr -d ,)
grep -qF "set_max_size($client_width, $client_height)" <<<"$protocol" ||
    fail "the window's maximum size is not its minimum size ${client_width}x$client_height"
grep -qF "set_app_id(\"$id\")" <<<"$protocol" || fail "the window never sent its app id $id"
read -r outer_width outer_height < <(grep -oP 'set_window_geometry\(\d+, \d+, \K\d+, \d+' \
    <<<"$protocol" | tail -n1 | tr -d ,)
if [ "$outer_width" = "$client_width" ] && [ "$outer_height" = "$client_height" ]; then
    # The compositor draws the frame: the box holds the client area and a title bar above it,
    # and it is cut off by neither the top nor the bottom edge of the screen.
    [ "$box_width" = $((client_width * ratio)) ] && [ "$box_height" -gt $((client_height * ratio)) ] &&
        { [ "$box_top" -gt 0 ] || [ $((box_top + box_height)) -lt "$shown_height" ]; } ||
        fail "window ${box_width}x$box_height at $box_left,$box_top for a client area of ${client_width}x$client_height"
else
    # Qt draws the frame: all of the window with its frame is on the screen.
    [ "$box_width" = $((outer_width * ratio)) ] && [ "$box_height" = $((outer_height * ratio)) ] ||
        fail "window ${box_width}x$box_height at $box_left,$box_top is not all of the ${outer_width}x$outer_height window with its frame"
fi
[ $((box_left + box_width)) -le "$shown_width" ] && [ $((box_top + box_height)) -le "$shown_height" ] ||
    fail "window ${box_width}x$box_height at $box_left,$box_top is not inside the screen"
# Smaller than it is laid out where 956 x 649 and a frame do not fit into the logical screen.
if [ "$scale" != 1 ]; then
    [ "$client_width" -lt 956 ] || fail "client area ${client_width}x$client_height on a screen of $((screen_width / scale))x$((screen_height / scale))"
fi

# At scale 1 the chart is on the screen as the program composes it.
if [ "$scale" = 1 ]; then
    QT_QPA_PLATFORM=offscreen "$checker" find "$work/start.png" 2011-08-08 "$today" >/dev/null ||
        fail "the chart for 8 August 2011 and today is not on the screen"
fi

# The chart: the window above the bar (54 of the window's 649 rows) and the frame's lower border.
chart_height=$((box_height - (54 * client_height / 649 + 4) * ratio))
chart_crop() {
    convert "$1" -crop "${box_width}x$chart_height+$box_left+$box_top" +repage "$2"
}
# Takes a screenshot into typed.png, crops its chart into CHART and prints a digest of the chart's
# pixels; with BEFORE, false while the chart is the one in BEFORE.
chart_pixels() {
    shot "$work/typed.png"
    chart_crop "$work/typed.png" "$1"
    identify -format '%#' "$1"
    [ -z "${2:-}" ] || ! same_picture "$1" "$2"
}
# The chart once two screenshots in a row show the same one, saved to CHART; the screenshot is
# left in typed.png.
settled_chart() {
    wait_for --steady --every 0.25 15 "the chart did not settle" chart_pixels "$1"
}
settled_chart "$work/start_chart.png"
# Types a date into the picker that has the keyboard and commits it with Tab; the chart must
# then differ from the one in BEFORE, and is saved to CHART once it has settled.
type_date() {
    local digits=$1 before=$2 chart=$3
    xdotool type --delay 100 "$digits"
    xdotool key Tab
    wait_for --or-return --steady --every 0.25 30 "no new chart" \
        chart_pixels "$chart" "$before" || {
        cp "$work/typed.png" "${shots}typed.png"
        fail "the chart did not change after typing $digits (screenshot in $out)"
    }
}
type_date 03051980 "$work/start_chart.png" "$work/birth.png"
type_date 01062024 "$work/birth.png" "$work/target.png"
# Tab went on to the chart, which draws a focus frame while it has the keys; once more, and the
# keys are with the birth date again.
xdotool key Tab
settled_chart "$work/target.png"
cp "$work/typed.png" "${shots}typed.png"
if [ "$scale" = 1 ]; then
    QT_QPA_PLATFORM=offscreen "$checker" find "$work/typed.png" 1980-05-03 2024-06-01 >/dev/null ||
        fail "the chart for 3 May 1980 and 1 June 2024 is not on the screen"
fi
type_date 08082011 "$work/target.png" "$work/back_birth.png"
type_date "$(date +%d%m%Y)" "$work/back_birth.png" "$work/back.png"
# And on from the chart: the chart is the one of the start again.
xdotool key Tab
settled_chart "$work/back.png"
differing=$(compare -metric AE "$work/start_chart.png" "$work/back.png" null: 2>&1 || true)
[ "$differing" = 0 ] || {
    cp "$work/typed.png" "${shots}back.png"
    fail "typed back to 8 August 2011 and today, $differing pixels of the chart differ from the start (screenshot in $out)"
}

# KWin draws the icon of the desktop entry the app id names, 24 logical pixels square, at the
# left of its title bar.
if [ "$compositor" = kwin ]; then
    size=$((24 * ratio))
    convert "$here/../../assets/hicolor/${size}x$size/apps/$id.png" \
        -background "$(convert "$work/start.png" -format "%[pixel:p{$((box_left + box_width / 2)),$((box_top + 2 * ratio))}]" info:)" \
        -flatten "$work/icon.png"
    convert "$work/start.png" -crop "$((60 * ratio))x$((36 * ratio))+$box_left+$box_top" +repage \
        "$work/title.png"
    match=$(compare -metric RMSE -subimage-search "$work/title.png" "$work/icon.png" null: 2>&1 || true)
    LC_ALL=C awk -v m="$match" 'BEGIN { sub(/.*\(/, "", m); exit !(m + 0 < 0.02) }' ||
        fail "KWin's title bar does not show the program's icon ($match)"
fi

# Qt's own title bar under mutter offers Maximise whatever the window's flags and size say;
# clicked, the window stays where and as it was.
if [ "$compositor" = mutter ]; then
    xdotool mousemove --window "$output" $((box_left + box_width - 40 * ratio)) $((box_top + 15 * ratio)) click 1
    park_pointer
    # Prints where the window is on a new screenshot, and is false unless it is at BOX.
    window_at() {
        local moved
        shot "$work/maximised.png"
        moved=$(differing_box "$work/desktop.png" "$work/maximised.png")
        echo "$moved"
        [ "$moved" = "$1" ]
    }
    wait_for --or-return --steady --every 0.25 15 "moved" window_at "$box" || {
        cp "$work/maximised.png" "${shots}maximised.png"
        fail "after Maximise the window is at ${waited:-nowhere}, not at $box (screenshot in $out)"
    }
fi

# The close button at the right of the title bar.
case $compositor in
mutter) read -r close_x close_y < <(echo $((box_left + box_width - 17 * ratio)) $((box_top + 15 * ratio))) ;;
kwin) read -r close_x close_y < <(echo $((box_left + box_width - 18 * ratio)) $((box_top + 18 * ratio))) ;;
esac
close_program --by "the close button" xdotool mousemove --window "$output" "$close_x" "$close_y" click 1
printed=$(grep -v '^\[ *[0-9.]*\] ' "$app_log" || true)
[ -z "$printed" ] || fail "the program printed: $printed"
echo "$test_name: window ${box_width}x$box_height at $box_left,$box_top of ${shown_width}x$shown_height, client ${client_width}x$client_height; pickers typed, chart redrawn, closed with 0"
