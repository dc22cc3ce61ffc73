#!/usr/bin/env bash
# The real program in other languages, one after another in one X server with one accessibility
# bus: for each, both dates typed on the keyboard as a user of that locale types them, Earth's
# block read through AT-SPI in that language with that locale's dates, and Qt's context menu of
# a picker read off the screenshot (Qt keeps popup menus out of the accessibility tree).
#   e2e_language_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR CASE...
# Each CASE is one text of fields separated by '|':
#   NAME|ENV=VALUE ...|BIRTH_KEYS|TARGET_KEYS|PLANET|YEARS|DAYS|CAPTION|DATE|OCR_LANGUAGE|MENU_WORD
# where PLANET to DATE are Earth's name and four lines; the dates are always 3 May 1980 and
# 1 June 2024.
set -euo pipefail

app=$1
checker=$2
out=$3
cases=("${@:4}")
here=$(cd "$(dirname "$0")" && pwd)
reader=(/usr/bin/python3 "$here/atspi_check.py")
test_name=e2e-language

x_session_dbus=1
# shellcheck source=x_session.sh
source "$here/x_session.sh"
mkdir -p "$out"
start_xvfb
unset LANGUAGE LC_ALL LC_MESSAGES LC_TIME LANG QT_LINUX_ACCESSIBILITY_ALWAYS_ON
switch_accessibility_on

# NAME ENVIRONMENT ...: the case's fields, as above.
language_case() {
    local name=$1 environment=$2 birth_keys=$3 target_keys=$4 ocr_language=${10} menu_word=${11}
    local planet=$5 expected
    test_name="e2e-language-$name"
    printf '%s\n%s\n%s\n%s' "$6" "$7" "$8" "$9" >"$work/earth.txt"
    expected="$5|$6|$7|$8|$9"
    local settings
    read -r -a settings <<<"$environment"
    start_program env "${settings[@]}" "$app"
    eval "$(xdotool getwindowgeometry --shell "$win")"

    xdotool windowfocus --sync "$win"
    # The birth date picker has the focus; Tab takes the keys to the target date's.
    "${reader[@]}" 20 announced "$planet" "$work/earth.txt" \
        bash -c "xdotool type --delay 60 '$birth_keys' && xdotool key Tab &&
                 xdotool type --delay 60 '$target_keys'" ||
        fail "Earth's block did not read '$expected' after typing $birth_keys and $target_keys"

    # The birth date picker's context menu, opened where a user opens it, read off the screen
    # until it says the word (it is drawn a moment after the click). The menu opens at the
    # pointer, downwards or, near the screen's bottom, upwards.
    local click_x=$((X + 200)) click_y=$((Y + 620))
    xdotool mousemove "$click_x" "$click_y" click 3
    # Disabled entries are grey: a high threshold turns them black for the reader, a lower one
    # keeps the enabled entries' strokes apart. The menu is read below the pointer, then above
    # it, so that the chart's texts beside it do not confuse the reader.
    read_menu() {
        convert "$out/$name.png" -crop "300x380+$((click_x - 5))+$1" -resize 300% \
            -colorspace Gray -threshold "$2" "$work/menu.png"
        tesseract "$work/menu.png" "$work/menu" -l "$ocr_language" >/dev/null 2>&1 ||
            fail "tesseract could not read the screenshot"
        grep -q "$menu_word" "$work/menu.txt"
    }
    menu_says_word() {
        import -window root "$out/$name.png"
        read_menu $((click_y - 5)) 80% || read_menu $((click_y - 375)) 80% ||
            read_menu $((click_y - 5)) 60% || read_menu $((click_y - 375)) 60%
    }
    wait_for --or-return 30 "no menu" menu_says_word ||
        fail "the context menu does not say '$menu_word'; read: $(tr '\n' ' ' <"$work/menu.txt")"
    xdotool key Escape

    close_program "$checker"
    echo "$test_name: Earth reads '$expected'; the menu says '$menu_word'"
}

for case in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$case"
    [ ${#fields[@]} = 11 ] || fail "a case needs 11 fields: $case"
    language_case "${fields[@]}"
done
