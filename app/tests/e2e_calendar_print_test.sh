#!/usr/bin/env bash
# The anniversaries and the printed page from the real program in Xvfb with real keys: the
# chart's menu, opened with the Menu key, saves the anniversaries through Qt's file dialog,
# typed into, and a calendar program (khal) imports the file and lists the eight days the chart
# shows; then Ctrl+P and Return print the chart through Qt's print dialog to the PDF file it
# offers, whose page, turned into a picture by poppler, reads the eight dates by OCR.
#   e2e_calendar_print_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR
set -euo pipefail

app=$1
checker=$2
out=$3
mkdir -p "$out"
test_name=e2e-calendar-print
source "$(dirname "$0")/x_session.sh"

start_xvfb
export LC_ALL=de_DE.UTF-8
unset LANGUAGE LC_MESSAGES LC_TIME LANG
# The dialogs start in the user's folders; they are the test's own.
export HOME="$work/home"
mkdir -p "$HOME"

start_program "$app"
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool windowfocus --sync "$win"
xdotool type --delay 60 3.5.1980
xdotool key Tab
xdotool type --delay 60 1.6.2024
"$checker" chart "$X" "$Y" 1980-05-03 2024-06-01 15 "$out/calendar_chart.png" ||
    fail "the chart did not follow the typed dates 3 May 1980 and 1 June 2024"

# The chart's days as it shows them, and what each completes.
expected_days=(
    "18.08.2024 72. Venusjahr"
    "25.08.2024 184. Merkurjahr"
    "03.05.2025 45. Geburtstag"
    "23.06.2025 24. Marsjahr"
    "14.10.2027 4. Jupiterjahr"
    "25.03.2039 2. Saturnjahr"
    "08.05.2064 1. Uranusjahr"
    "15.02.2145 1. Neptunjahr"
)

# The menu by the Menu key, and its entry by its letter, J. The file dialog offers the name, which
# typing replaces.
xdotool key Tab
xdotool key Menu
xdotool key j
wait_for 10 "no file dialog titled 'Jahrestage in den Kalender'" \
    xdotool search --onlyvisible --name '^Jahrestage in den Kalender$'
saved="$work/Kalender/jahrestage.ics"
mkdir -p "$work/Kalender"
xdotool type --delay 30 "$saved"
xdotool key Return
wait_for 10 "no file $saved after the dialog" test -s "$saved"
cp "$saved" "$out/calendar_saved.ics"

# A calendar program imports the file, as a user does, and lists its days.
mkdir -p "$work/khal/calendar"
cat >"$work/khal/config" <<KHAL
[calendars]
[[jahrestage]]
path = $work/khal/calendar
type = calendar
[locale]
dateformat = %d.%m.%Y
longdateformat = %d.%m.%Y
datetimeformat = %d.%m.%Y %H:%M
longdatetimeformat = %d.%m.%Y %H:%M
timeformat = %H:%M
KHAL
khal -c "$work/khal/config" import --batch "$saved" >"$work/khal.log" 2>&1 ||
    fail "khal did not import the calendar: $(head -n 5 "$work/khal.log")"
listed=$(khal -c "$work/khal/config" list --format '{start-date} {title}' --day-format '' \
    01.01.2024 01.01.2150 2>&1)
[ "$listed" = "$(printf '%s\n' "${expected_days[@]}")" ] ||
    fail "khal lists other days than the chart: $listed"
echo "$test_name: the anniversaries saved through the dialog are the chart's eight days in khal"

# Without a window manager nobody is sure to give the window the keys back; Shift+Tab and Tab
# take them from the chart to the target date's picker and back, as in the picture's test.
xdotool key shift+Tab
xdotool windowfocus --sync "$win"
xdotool key Tab
xdotool key ctrl+p
wait_for 10 "no print dialog" xdotool search --onlyvisible --name '^Drucken'
# With no printer installed, Qt's dialog prints to a PDF file named after the dates in the
# user's folder; Return prints.
xdotool key Return
pdf="$HOME/umlaufuhr-1980-05-03-2024-06-01.pdf"
# poppler reads a PDF only once it is whole, with its table at the end.
pdf_whole() {
    pdfinfo "$1" >/dev/null 2>&1
}
wait_for 20 "no whole PDF file $pdf after the print dialog" pdf_whole "$pdf"
cp "$pdf" "$out/calendar_printed.pdf"

# The page's only text is the heading; the chart is a picture. pdftotext ends the page with a
# form feed.
heading=$(pdftotext "$pdf" - | tr -d '\f' | tr -s ' \n' '  ' | sed 's/ *$//')
[ "$heading" = "Geburtsdatum: 03.05.1980 Zieldatum: 01.06.2024" ] ||
    fail "the page's heading is not the two dates: '$heading'"
pdftoppm -r 300 -png -singlefile "$pdf" "$work/page"
cp "$work/page.png" "$out/calendar_page.png"
tesseract "$work/page.png" "$work/page" -l deu >/dev/null 2>&1 || fail "tesseract could not read the page"
for day in "${expected_days[@]}"; do
    grep -qF "${day%% *}" "$work/page.txt" ||
        fail "the printed page does not show ${day%% *}: $(tr '\n' ' ' <"$work/page.txt")"
done
echo "$test_name: the printed page shows the two dates and the chart's eight days"

close_program "$checker"
[ ! -s "$work/app.log" ] || fail "the program wrote on the console: $(head -n 5 "$work/app.log")"
