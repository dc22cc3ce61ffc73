#!/usr/bin/env bash
# The real program on a screen too small for its window at the scale it runs with, under a real
# window manager: the whole window, frame included, must be inside the screen's available area,
# drawn smaller as one picture (the client area keeps the window's proportions), with both
# pickers on the screen; a birth date typed on the keyboard must give its chart, composed at the
# screen's ratio and scaled down as the program's view scales it. The calendar, opened with a
# click on the picker's button and closed with Escape, leaves the keys with the birth date: Up
# steps its day and Tab goes on to the target date.
#   e2e_small_screen_test.sh UMLAUFUHR E2E_CHART_CHECK E2E_CONTRAST_CHECK OUTPUT_DIR
#                            WINDOW_MANAGER SCREEN SCALE
# SCREEN is WIDTHxHEIGHT, SCALE the QT_SCALE_FACTOR the user set (1 for none).
set -euo pipefail

app=$1
checker=$2
contrast=$3
out=$4
manager=$5
screen=$6
scale=$7
mkdir -p "$out"
test_name="e2e-small-screen ($manager, $screen, scale $scale)"
source "$(dirname "$0")/x_session.sh"

start_xvfb "$screen"
# German dates (dd.MM.yyyy) for the program and the checker; awk computes in the C locale.
export LC_ALL=de_DE.UTF-8
today=$(date +%F)
start_window_manager "$manager"
if [ "$scale" != 1 ]; then
    export QT_SCALE_FACTOR=$scale
fi
start_program "$app"

read -r cx cy cw ch < <(client_geometry "$win")
# The window's device pixels per pixel of its layout: the screen's ratio times the view's scale,
# which the window chooses in hundredths, so the width tells it.
ratio=$(LC_ALL=C awk -v w="$cw" 'BEGIN { printf "%.4f", w / 956 }')
picture=$(LC_ALL=C awk -v w="$cw" -v s="$scale" 'BEGIN { printf "%.2f", w / 956 / s }')
LC_ALL=C awk -v p="$picture" 'BEGIN { exit !(p < 1) }' ||
    fail "client area ${cw}x$ch is not smaller than at scale $scale"
LC_ALL=C awk -v w="$cw" -v h="$ch" 'BEGIN { d = h - 649 * w / 956; exit !(d > -2 && d < 2) }' ||
    fail "client area ${cw}x$ch does not keep the proportions of 956x649"

# The frame as the window manager drew it, and the area it leaves free of panels.
extents=$(xprop -id "$win" _NET_FRAME_EXTENTS)
read -r left right top bottom < <(sed 's/.*= *//; s/,/ /g' <<<"$extents")
[ -n "$bottom" ] || fail "no frame extents: $extents"
read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,/ /g')
[ $((cx - left)) -ge "$ax" ] && [ $((cy - top)) -ge "$ay" ] &&
    [ $((cx + cw + right)) -le $((ax + aw)) ] && [ $((cy + ch + bottom)) -le $((ay + ah)) ] ||
    fail "frame $((cw + left + right))x$((ch + top + bottom)) at $((cx - left)),$((cy - top)) is not inside the available area ${aw}x$ah at $ax,$ay"

# The pickers at 128 and 400 in the bar, which starts at 595; 169 x 22 each.
read -r sw sh < <(tr x ' ' <<<"$screen")
for picker in 128 400; do
    read -r px py pw ph < <(LC_ALL=C awk -v r="$ratio" -v x="$picker" -v cx="$cx" -v cy="$cy" \
        'BEGIN { printf "%d %d %d %d\n", cx + x * r, cy + 611 * r, 169 * r, 22 * r }')
    [ "$px" -ge 0 ] && [ "$py" -ge 0 ] && [ $((px + pw)) -le "$sw" ] && [ $((py + ph)) -le "$sh" ] ||
        fail "picker at ${pw}x$ph+$px+$py is not on the ${screen} screen"
done

# The program's first chart, and the one for a date typed into the birth date picker, which has
# the keyboard; the checker composes them at the screen's ratio and scales them with the same
# painter settings as the program's view: no pixel may differ.
chart() {
    QT_SCALE_FACTOR=$scale E2E_PICTURE_SCALE=$picture \
        "$checker" chart "$cx" "$cy" "$1" "$2" "$3" "$work/$4.png"
}
chart 2011-08-08 "$today" 15 start || {
    cp "$work/start.png" "$out/e2e_small_${manager}_${screen}_start.png"
    cp "$work/start.png.expected.png" "$out/e2e_small_${manager}_${screen}_expected.png"
    fail "first chart at scale $picture is not the one for 8 August 2011 and today (screen and expected chart in $out)"
}
chart 1980-05-03 "$today" 0 wrong >/dev/null 2>&1 &&
    fail "the chart for 8 August 2011 passes for the one for 3 May 1980"
xdotool windowfocus --sync "$win"
xdotool type --delay 60 03051980
chart 1980-05-03 "$today" 15 typed || {
    cp "$work/typed.png" "$out/e2e_small_${manager}_$screen.png"
    fail "chart did not follow the typed birth date 3 May 1980 (screen: $out/e2e_small_${manager}_$screen.png)"
}
cp "$work/typed.png" "$out/e2e_small_${manager}_$screen.png"
# The bar is drawn too, its texts legible, at the window's ratio.
"$contrast" "$work/typed.png" "$cx" "$cy" "$ratio" light >"$work/contrast.txt" 2>&1 || {
    cat "$work/contrast.txt" >&2
    fail "the bar is not drawn legibly at ratio $ratio (screen: $out/e2e_small_${manager}_$screen.png)"
}

# The calendar opens from the button at the birth date picker's right end, over the chart, and
# Escape closes it; the keys are with the birth date again.
read -r bx by < <(LC_ALL=C awk -v r="$ratio" -v cx="$cx" -v cy="$cy" \
    'BEGIN { printf "%d %d\n", cx + (128 + 160) * r, cy + (611 + 11) * r }')
xdotool mousemove "$bx" "$by" click 1
covered() {
    ! chart 1980-05-03 "$today" 0 calendar >/dev/null 2>&1
}
wait_for 10 "a click on the picker's button opened no calendar over the chart" covered
cp "$work/calendar.png" "$out/e2e_small_${manager}_${screen}_calendar.png"
xdotool key Escape
chart 1980-05-03 "$today" 15 closed || fail "the chart is not whole again after Escape closed the calendar"
# Up steps the day, the field a date chosen in the calendar leaves the cursor in: the 4th.
xdotool key Up
chart 1980-05-04 "$today" 15 up ||
    fail "Up after the calendar did not step the birth date to 4 May 1980 (focus lost?)"
xdotool key Tab
xdotool type --delay 60 01062024
chart 1980-05-04 2024-06-01 15 tab ||
    fail "Tab after the calendar did not go on to the target date: 1 June 2024 typed there not drawn"

close_program "$checker"
echo "$test_name: window at ratio $ratio inside the available area, pickers on screen, typed date drawn"
