#!/usr/bin/env bash
# Dates typed into the real program in Xvfb with real key and mouse events, however the cursor
# got where it is: a whole date typed is that date, in several locales, also with a two-digit
# year, in ISO 8601's order, with a month's name, with a time of day after it or with a year of
# the Buddhist era where the locale writes those; what is no date (a weekday that is not the
# date's too) leaves the date before, whole, with a note under the picker; text from the compose
# key, and a paste with tabs or line breaks, follow the same rules. The program starts once per
# locale, at 8 August 2011; before each further case in that locale the birth date is typed back
# to that day and the keys come back into its picker by Tab, as they are there at the start.
#   e2e_typing_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR
set -euo pipefail

app=$1
checker=$2
out=$3
mkdir -p "$out"
test_name=e2e-typing
source "$(dirname "$0")/x_session.sh"

start_xvfb
today=$(date +%F)

# The compose key turns Multi_key d m into one commit string, as an input method would.
cat >"$work/Compose" <<'COMPOSE'
<Multi_key> <d> <m> : "3.5."
COMPOSE
export XCOMPOSEFILE="$work/Compose"

# Where the birth-date picker's text is, in root coordinates: the picker is 169 x 22 at 128, 16
# of the 54-pixel bar under the 595-pixel chart.
picker_x= picker_y=

# The ways of putting the cursor somewhere before typing.
place() {
    case $1 in
    start) ;;
    click-after) xdotool mousemove $((picker_x + 110)) "$picker_y" click 1 ;;
    click-month) xdotool mousemove $((picker_x + 30)) "$picker_y" click 1 ;;
    end) xdotool key End ;;
    shift-tab-back) xdotool key Tab && xdotool key shift+Tab ;;
    drag)
        xdotool mousemove $((picker_x + 6)) "$picker_y" mousedown 1
        xdotool mousemove $((picker_x + 60)) "$picker_y" mouseup 1
        ;;
    *) fail "no way of placing the cursor called $1" ;;
    esac
}

# True where the refusal note's pale red ground is above the birth date's picker, on the chart's
# bottom edge, on SCREENSHOT: in its margin below the text, above its frame, where no letter is.
note_shown() {
    local pixel
    pixel=$(convert "$1" -format '%[hex:p{'$((X + 128 + 10))','$((Y + 595 - 2))'}]' info:)
    [ "${pixel:0:6}" = FFF4F4 ]
}
# Takes a screenshot as SHOT and is true where it shows the note.
note_on_screen() {
    import -window root "$1" && note_shown "$1"
}

# Starts the program in LOCALE, unless it runs there already: then the birth date is typed back
# to 8 August 2011 in ISO 8601's order (read in every locale), and Tab leads round the window
# (target date, chart) into the birth date's picker again. Either way the chart must be the one
# for 8 August 2011, with no note.
running_locale=
start_in() {
    local locale=$1 name=$2
    if [ "$running_locale" = "$locale" ]; then
        xdotool key shift+Tab ctrl+a
        xdotool type --delay 60 2011-08-08
        xdotool key Tab Tab Tab
    else
        [ -z "$running_locale" ] || close_program "$checker"
        running_locale=$locale
        LC_ALL=$locale start_program "$app"
        eval "$(xdotool getwindowgeometry --shell "$win")"
        picker_x=$((X + 128 + 4))
        picker_y=$((Y + 595 + 16 + 11))
        xdotool windowfocus --sync "$win"
    fi
    local shot="$out/typing_${name}_start.png"
    LC_ALL=$locale "$checker" chart "$X" "$Y" 2011-08-08 "$today" 15 "$shot" ||
        fail "$locale: the chart before \"$name\" is not the one for 8 August 2011"
    ! note_shown "$shot" || fail "$locale: a note is still under the picker before \"$name\""
}

# LOCALE PLACE KEYS BIRTH [NOTE]: with the program in LOCALE at 8 August 2011, places the
# cursor, types KEYS (xdotool key names where they start with "key:"), leaves with Tab and waits
# for the chart of BIRTH. With NOTE set, the refusal note must be under the picker.
typed_case() {
    local locale=$1 how=$2 keys=$3 birth=$4 note=${5:-}
    case_number=$((case_number + 1))
    local name
    name=$(printf '%02d_%s_%s' "$case_number" "${locale%%.*}" "$how")
    start_in "$locale" "$name"
    place "$how"
    local part
    for part in $keys; do
        case $part in
        key:*) xdotool key --delay 60 ${part#key:} ;;
        paste:*)
            # What follows is put on the clipboard, with \t and \n as tab and line break, and
            # pasted with Ctrl+V; xclip serves it until the display ends.
            printf '%b' "${part#paste:}" | xclip -selection clipboard
            xdotool key --delay 60 ctrl+v
            ;;
        *) xdotool type --delay 60 "${part//_/ }" ;;
        esac
    done
    xdotool key Tab
    local shot="$out/typing_${name}.png"
    # The note lies on the chart's bottom edge for seconds: it is looked for first, and the chart
    # once it has gone.
    if [ -n "$note" ]; then
        wait_for --or-return 10 "no note" note_on_screen "$out/typing_${name}_note.png" ||
            fail "$locale: no note by the picker after \"$keys\""
    fi
    LC_ALL=$locale "$checker" chart "$X" "$Y" "$birth" "$today" 15 "$shot" ||
        fail "$locale, $how: \"$keys\" did not give the chart for $birth"
    echo "e2e-typing: $locale, $how: \"$keys\" gave $birth${note:+ with the note}"
}

case_number=0
# Keys are separated by spaces; an underscore in typed text is a space. The cases come locale by
# locale.
for how in start click-after click-month end shift-tab-back drag; do
    typed_case de_DE.UTF-8 "$how" 3.5.1980 1980-05-03
done
typed_case de_DE.UTF-8 click-month 03051980 1980-05-03
typed_case de_DE.UTF-8 start "3.6. key:BackSpace key:BackSpace 5.1980" 1980-05-03
typed_case de_DE.UTF-8 start "key:Multi_key key:d key:m 1980" 1980-05-03
# A two-digit year in the birth date is the latest such year not after this one.
typed_case de_DE.UTF-8 start 3.5.68 1968-05-03
# ISO 8601's order, the year first, in every locale.
typed_case de_DE.UTF-8 start 1980-05-23 1980-05-23
# Tabs and line breaks in a paste separate numbers, as between a spreadsheet's cells.
typed_case de_DE.UTF-8 start 'paste:3\t5\t1980' 1980-05-03
typed_case de_DE.UTF-8 start 'paste:1\n2.3.1980' 2011-08-08 note
# A time of day after a whole date is left out, as the program's dates have none.
typed_case de_DE.UTF-8 start 03.05.1980_14:30:00 1980-05-03
# A month's name in place of its number; a weekday that is not the date's refuses it.
typed_case de_DE.UTF-8 start 3._Mai_1980 1980-05-03
typed_case de_DE.UTF-8 click-after Montag,_3._Mai_1980 2011-08-08 note
# One number in the field clicked on.
typed_case de_DE.UTF-8 click-month 12 2011-12-08
for keys in 29.02.1900 31.12.1600 1.1.198 31.02.2011; do
    typed_case de_DE.UTF-8 start "$keys" 2011-08-08 note
done
typed_case de_DE.UTF-8 start "03.05.2019 key:Left key:Left key:Left key:Left key:Delete" 2011-08-08 note

typed_case en_US.UTF-8 click-after 5/3/1980 1980-05-03
typed_case en_US.UTF-8 click-after 5/3/68 1968-05-03
typed_case en_US.UTF-8 start 1980-05-23 1980-05-23
typed_case en_US.UTF-8 start 'paste:5\t3\t1980' 1980-05-03
# A spreadsheet's date-time cell pasted; \x20 is its space.
typed_case en_US.UTF-8 click-after 'paste:05/03/1980\x2000:00:00' 1980-05-03
typed_case en_US.UTF-8 start 05/03/1980_2:30_PM 1980-05-03
typed_case en_US.UTF-8 start Saturday,_May_3,_1980 1980-05-03

typed_case en_GB.UTF-8 click-month 1980-05-03 1980-05-03
typed_case en_GB.UTF-8 start 'paste:3\r\n5\r\n1980' 1980-05-03

# The very text the chart writes for the date in Norwegian.
typed_case nb_NO.UTF-8 start 03._mai_1980 1980-05-03
typed_case sv_SE.UTF-8 click-after 1980-05-03 1980-05-03
typed_case cs_CZ.UTF-8 start 3._5._1980 1980-05-03
typed_case ko_KR.UTF-8 end 1980년_5월_3일 1980-05-03

# Thai and Lao write the years of the Buddhist era, 543 ahead, and so do their pickers: 2523 is
# 1980, and a four-digit year below 2144, the era's year of 1601, stays Gregorian.
typed_case th_TH.UTF-8 start 3/5/2523 1980-05-03
typed_case th_TH.UTF-8 click-after 3/5/1980 1980-05-03
typed_case lo_LA.UTF-8 start 03/05/2523 1980-05-03

# The captions' letters: Alt+Z brings the keys into the target date's picker and Alt+G back, and
# no Alt key types into a picker, with or without a caption for it; Ctrl+Q then ends the program.
start_in de_DE.UTF-8 captions
xdotool key alt+z
xdotool type --delay 60 1.6.2024
xdotool key alt+g
xdotool key --delay 60 alt+b alt+1 alt+shift+z
xdotool key Tab
shot="$out/typing_captions.png"
# A note would lie on the chart for six seconds: the chart must be whole before that.
LC_ALL=de_DE.UTF-8 "$checker" chart "$X" "$Y" 2011-08-08 2024-06-01 4 "$shot" ||
    fail "Alt+Z and a typed date did not give the target date 1 June 2024, birth date kept"
! note_shown "$shot" || fail "an Alt key typed into the birth date's picker"
echo "e2e-typing: Alt+Z, 1.6.2024, Alt+G and Alt keys without a caption gave 2011-08-08 to 2024-06-01"
close_program --by "Ctrl+Q" xdotool key ctrl+q
