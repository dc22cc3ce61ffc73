#!/usr/bin/env bash
# The real program with a real screen reader, Orca, on a private D-Bus session in Xvfb: what a
# blind user hears. An impossible date typed is refused aloud, once, and tells no summary. A birth
# date typed on the keyboard, with a pause after its first digit, is told only once Tab commits it;
# a year stepped with Up and a day picked in the calendar (each day read as a full date) are
# followed by the spoken summary of the new result; Tab leads into the chart, where the arrow keys
# read one planet after another with its lines; Orca's review of the window reads the chart line
# by line; the chart's menu, opened with the Menu key, is read entry by entry.
#   e2e_orca_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR
# What Orca said is left in OUTPUT_DIR/orca_speech.txt. Exits 77 (skipped) where Orca is not
# installed; tools/install-deps installs it.
set -euo pipefail

app=$1
checker=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
speech=(/usr/bin/python3 "$here/orca_speech.py")

if ! command -v orca >/dev/null 2>&1; then
    echo "e2e-orca: skipped: the Orca screen reader is not installed (tools/install-deps installs it)"
    exit 77
fi
test_name=e2e-orca
x_session_dbus=1
# shellcheck source=app/tests/x_session.sh
source "$here/x_session.sh"
mkdir -p "$out"
log="$work/orca.log"
extra_logs+=("$work/orca.out")

# Orca's settings, its speech server's and the sound's go to a home of the test's own. On a
# machine without a sound card the speech server would wait for one, and Orca, waiting on the
# speech server, would hold back every key it listens to: sound goes to ALSA's null device.
export HOME="$work/home"
mkdir -p "$HOME"
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$HOME/.asoundrc"
export LC_ALL=de_DE.UTF-8
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
today=$(date +%F)

start_xvfb
# Without braille, which needs a braille display's daemon.
"${speech[@]}" run "$log" --disable braille >"$work/orca.out" 2>&1 &
extra_pids+=("$!")
"${speech[@]}" wait 30 "$log" 0 "" >/dev/null || fail "Orca did not start speaking"

start_program "$app"
xdotool windowfocus --sync "$win"
# Orca reads the picker that has the focus once it knows the window.
"${speech[@]}" wait 30 "$log" 0 "Geburtsdatum 08.08.2011" >/dev/null ||
    fail "Orca did not read the birth-date picker"

# The summary a date change must be followed by, from the lines the chart draws.
summary() {
    local birth=$1 lines
    "$checker" lines "$birth" "$today" Erde "$work/earth.txt" || fail "no lines for Earth"
    mapfile -t lines <"$work/earth.txt"
    echo "Erde: ${lines[0]}, ${lines[1]}, Geburtstag am ${lines[3]}"
}
# A planet's four lines as Orca speaks them, one after the other.
planet_lines() {
    "$checker" lines 1981-05-04 "$today" "$1" "$work/planet.txt" || fail "no lines for $1"
    tr '\n' ' ' <"$work/planet.txt"
}

hear() {
    local what=$1
    shift
    "${speech[@]}" wait 30 "$log" "$mark" "$@" >"$work/heard.txt" ||
        { cat "$work/heard.txt" >&2; fail "$what"; }
    mark=$("${speech[@]}" count "$log")
}

# How many utterances since FROM hold TEXT.
holding() {
    "${speech[@]}" holding "$log" "$1" "$2"
}

# An impossible date, right after the start: the refusal is told with the note's words, and no
# summary, neither of the old date nor of the dates the chart followed on the way.
refusal="„31.02.2011“: diesen Tag gibt es nicht. Es bleibt beim 08.08.2011."
start=$("${speech[@]}" count "$log")
mark=$start
xdotool type --delay 120 31.02.2011
xdotool key Tab
hear "the refusal of 31.02.2011 was not spoken" "$refusal"
xdotool key shift+Tab
hear "Shift+Tab did not lead back to the birth date" "Geburtsdatum"

# A pause after the first digit, longer than the second after which a typed date is held, is no
# commit: only Tab tells the summary, of the date typed. The pause is what is tested, and nothing
# on the screen marks its end (Shift+Tab chose the year, which "3" does not make a date), so it
# is timed.
typed=$mark
xdotool type 3
sleep 1.5 # the user's pause
xdotool type --delay 120 .5.1980
xdotool key Tab
hear "no summary after typing 3.5.1980 and Tab" "$(summary 1980-05-03)"
[ "$(holding "$typed" "Erde:")" = 1 ] ||
    fail "a summary was spoken before Tab: $("${speech[@]}" wait 0 "$log" "$typed")"
xdotool key shift+Tab
hear "Shift+Tab did not lead back to the birth date" "Geburtsdatum"

# Up steps the year the cursor is in: the picker's new text, then the new summary.
xdotool key Up
hear "no summary after Up on the year" "03.05.1981" "$(summary 1981-05-03)"

# The calendar: F4 opens it, each arrow key tells the day it reaches by its full date and holds
# it, which is followed by the summary; Enter picks the day and closes it.
xdotool key F4
hear "F4 did not open the named calendar" "Kalender"
xdotool key Right
hear "Right in the calendar did not tell the full date and the summary" \
    "Montag, 4. Mai 1981" "$(summary 1981-05-04)"
xdotool key Return
hear "Enter did not pick the day" "Geburtsdatum 04.05.1981"

# Into the chart: Mercury first, then Venus and Earth with the arrow keys, each with its lines.
xdotool key Tab
xdotool key Tab
hear "Tab did not lead into the chart" "Merkur" "$(planet_lines Merkur)"
xdotool key Right
hear "Right did not read Venus" "Venus" "$(planet_lines Venus)"
xdotool key Down
hear "Down did not read Earth" "Erde" "$(planet_lines Erde)"

# Orca's review of the window (the keypad's 7 and 9 step up and down its lines) meets the names
# and each line of the planets' blocks.
for _ in $(seq 12); do xdotool key KP_Home; done
for _ in $(seq 6); do xdotool key KP_Prior; done
hear "the review of the window did not read the chart's lines" \
    "Merkur Venus Erde Mars" \
    "$(head -n1 "$work/planet.txt")"

# The chart's menu, opened with the Menu key on the chart: Orca reads each entry the keys reach.
xdotool key Menu
xdotool key Down
hear "the chart's menu did not read its first entry" "Kopieren"
xdotool key Down
hear "the chart's menu did not read its second entry" "Als Text kopieren"
xdotool key Escape

# Ctrl+C on the chart: the copy is confirmed in words, once.
copied=$("${speech[@]}" count "$log")
xdotool key ctrl+c
hear "the copy was not confirmed" "In die Zwischenablage kopiert"

"${speech[@]}" wait 0 "$log" 0 >"$out/orca_speech.txt" || true
[ "$(holding "$start" "$refusal")" = 1 ] || fail "the refusal was not spoken exactly once"
[ "$(holding "$copied" "In die Zwischenablage kopiert")" = 1 ] ||
    fail "the copy's confirmation was not spoken exactly once"
echo "e2e-orca: a refusal spoken once; summaries spoken after Tab, Up and in the calendar, none" \
    "for a half-typed date; the chart read planet by planet and line by line, its menu entry by entry;" \
    "a copy confirmed once"
