#!/usr/bin/env bash
# The real program in a real X server with a real accessibility bus, read through AT-SPI the way a
# screen reader reads it: the names of both date pickers, and after a birth date typed on the
# keyboard, Earth's four lines exactly as the chart draws them, announced as a change; the
# calendar's days, each by its full date, and the day the arrow keys move to.
#   e2e_atspi_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR
# Runs itself again inside a private D-Bus session (x_session.sh), where the accessibility bus is
# started on demand by Debian's at-spi2-core.
set -euo pipefail

app=$1
checker=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
reader=(/usr/bin/python3 "$here/atspi_check.py")

test_name=e2e-atspi
x_session_dbus=1
source "$here/x_session.sh"
mkdir -p "$out"
start_xvfb
export LC_ALL=C.UTF-8
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
today=$(date +%F)

# What a screen reader does when it starts: it switches accessibility on for the session, and
# toolkits that see the switch connect to the accessibility bus. This also starts that bus.
switch_accessibility_on

start_program "$app"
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

# The calendar, opened on 3 May 1980: a list of the six weeks shown, each day named by its full
# date (the C locale's weeks begin on Monday), and the day the keys move to has them.
xdotool key F4
"${reader[@]}" 20 day "Sunday, 4 May 1980" 42 "Monday, 28 April 1980" "Sunday, 8 June 1980" \
    xdotool key Right || fail "Right in the calendar did not give the keys to the next day"
xdotool key Escape

close_program "$checker"
echo "e2e-atspi: pickers named, Earth's lines read and announced as drawn, the calendar's days" \
    "listed and focused by their dates"
