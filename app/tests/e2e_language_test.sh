#!/usr/bin/env bash
# The real program in one language, in a real X server with a real accessibility bus: both dates
# typed on the keyboard as a user of that locale types them, Earth's block read through AT-SPI
# in that language with that locale's dates, and Qt's context menu of a picker read off the
# screenshot (Qt keeps popup menus out of the accessibility tree).
#   e2e_language_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR NAME "ENV=VALUE ..." BIRTH_KEYS TARGET_KEYS \
#                        EXPECTED_EARTH_LINES OCR_LANGUAGE MENU_WORD
# EXPECTED_EARTH_LINES holds the name and the four lines separated by '|'; the dates are always
# 3 May 1980 and 1 June 2024.
set -euo pipefail

app=$1
checker=$2
out=$3
name=$4
environment=$5
birth_keys=$6
target_keys=$7
expected=$8
ocr_language=$9
menu_word=${10}
here=$(cd "$(dirname "$0")" && pwd)
reader=(/usr/bin/python3 "$here/atspi_check.py")
test_name="e2e-language-$name"

x_session_dbus=1
# shellcheck source=x_session.sh
source "$here/x_session.sh"
mkdir -p "$out"
start_xvfb
unset LANGUAGE LC_ALL LC_MESSAGES LC_TIME LANG QT_LINUX_ACCESSIBILITY_ALWAYS_ON
for setting in $environment; do
    export "${setting?}"
done

switch_accessibility_on

start_program "$app"
eval "$(xdotool getwindowgeometry --shell "$win")"

IFS='|' read -r planet years days caption date <<<"$expected"
printf '%s\n%s\n%s\n%s' "$years" "$days" "$caption" "$date" >"$work/earth.txt"
xdotool windowfocus --sync "$win"
# The birth date picker has the focus; Tab takes the keys to the target date's.
"${reader[@]}" 20 announced "$planet" "$work/earth.txt" \
    bash -c "xdotool type --delay 60 '$birth_keys' && xdotool key Tab &&
             xdotool type --delay 60 '$target_keys'" ||
    fail "Earth's block did not read '$expected' after typing $birth_keys and $target_keys"

# The birth date picker's context menu, opened where a user opens it, read off the screen. The
# menu opens at the pointer, downwards or, near the screen's bottom, upwards.
click_x=$((X + 200))
click_y=$((Y + 620))
xdotool mousemove "$click_x" "$click_y" click 3
sleep 1
import -window root "$out/$name.png"
# Disabled entries are grey: a high threshold turns them black for the reader, a lower one keeps
# the enabled entries' strokes apart. The menu is read below the pointer, then above it, so that
# the chart's texts beside it do not confuse the reader.
read_menu() {
    convert "$out/$name.png" -crop "300x380+$((click_x - 5))+$1" -resize 300% \
        -colorspace Gray -threshold "$2" "$work/menu.png"
    tesseract "$work/menu.png" "$work/menu" -l "$ocr_language" >/dev/null 2>&1 ||
        fail "tesseract could not read the screenshot"
    grep -q "$menu_word" "$work/menu.txt"
}
read_menu $((click_y - 5)) 80% || read_menu $((click_y - 375)) 80% ||
    read_menu $((click_y - 5)) 60% || read_menu $((click_y - 375)) 60% ||
    fail "the context menu does not say '$menu_word'; read: $(tr '\n' ' ' <"$work/menu.txt")"
xdotool key Escape

"$checker" close "$win" || fail "could not ask the window to close"
wait_for_exit "$app_pid" 10
[ "$exit_status" = 0 ] || fail "exit status $exit_status after closing the window"
echo "$test_name: Earth reads '$expected'; the menu says '$menu_word'"
