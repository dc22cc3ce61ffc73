#!/usr/bin/env bash
# The chart taken along from the real program in Xvfb with real keys: Ctrl+C on the chart puts
# its picture and its figures on the X clipboard, where another program (xclip) reads them as
# image/png and UTF8_STRING; then the chart's menu, opened with the Menu key, saves the picture
# through Qt's file dialog, typed into, and the file is the chart on the screen, pixel for pixel;
# saved once more by Ctrl+S under a name ending in .jpg, the file holds JPEG.
#   e2e_share_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR
set -euo pipefail

app=$1
checker=$2
out=$3
mkdir -p "$out"
test_name=e2e-share
source "$(dirname "$0")/x_session.sh"

start_xvfb
export LC_ALL=de_DE.UTF-8
unset LANGUAGE LC_MESSAGES LC_TIME LANG
# The file dialog starts in the user's folders; they are the test's own.
export HOME="$work/home"
mkdir -p "$HOME"

start_program "$app"
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool windowfocus --sync "$win"

# The birth date's picker has the keys; Tab takes them to the target date's, then to the chart.
xdotool type --delay 60 3.5.1980
xdotool key Tab
xdotool type --delay 60 1.6.2024
"$checker" chart "$X" "$Y" 1980-05-03 2024-06-01 15 "$out/share_chart.png" ||
    fail "the chart did not follow the typed dates 3 May 1980 and 1 June 2024"
convert "$out/share_chart.png" -crop "956x595+$X+$Y" +repage "$work/on_screen.png"

# The chart has the keys; the focus frame on Mercury is no part of what is copied.
xdotool key Tab
xdotool key ctrl+c

# xclip asks the program for each target as a pasting program does, and waits for its answer.
clipboard_targets() {
    local targets
    targets=$(timeout 5 xclip -selection clipboard -t TARGETS -o 2>/dev/null) || true
    printf '%s\n' "$targets"
    grep -qx 'image/png' <<<"$targets"
}
wait_for 10 "no image/png on the clipboard" clipboard_targets
targets=$waited
grep -qx 'UTF8_STRING' <<<"$targets" || fail "no UTF8_STRING on the clipboard; targets: $targets"

timeout 10 xclip -selection clipboard -t image/png -o >"$out/share_clipboard.png" ||
    fail "xclip could not read image/png"
differing=$(compare -metric AE "$out/share_clipboard.png" "$work/on_screen.png" null: 2>&1) ||
    fail "the clipboard's picture is not the chart on the screen: $differing pixels differ"

timeout 10 xclip -selection clipboard -t UTF8_STRING -o >"$out/share_clipboard.txt" ||
    fail "xclip could not read UTF8_STRING"
printf '%s\n' \
    $'03.05.1980\t01.06.2024' \
    $'Merkur\t183,02 Merkurjahre\t274,53 Merkurtage\tJahrestag am\t25.08.2024' \
    $'Venus\t71,65 Venusjahre\t66,25 Venustage\tJahrestag am\t18.08.2024' \
    $'Erde\t44,08 Erdjahre\t16100 Erdtage\tJahrestag am\t03.05.2025' \
    $'Mars\t23,44 Marsjahre\t15692,67 Marstage\tJahrestag am\t23.06.2025' \
    $'Jupiter\t3,72 Jupiterjahre\t38932,15 Jupitertage\tJahrestag am\t14.10.2027' \
    $'Saturn\t1,5 Saturnjahre\t36260,44 Saturntage\tJahrestag am\t25.03.2039' \
    $'Uranus\t0,52 Uranusjahre\t22413,1 Uranustage\tJahrestag am\t08.05.2064' \
    $'Neptun\t0,27 Neptunjahre\t23985,1 Neptuntage\tJahrestag am\t15.02.2145' \
    >"$work/expected.txt"
cmp -s "$work/expected.txt" "$out/share_clipboard.txt" ||
    fail "the clipboard's text differs: $(diff "$work/expected.txt" "$out/share_clipboard.txt" | head -n 6)"
echo "$test_name: Ctrl+C put the chart's picture and its nine lines on the clipboard"

# The menu by the Menu key, and its entry Save picture by its letter, S. Qt's file dialog opens
# with the suggested name selected in its name field, so typing replaces it.
xdotool key Menu
xdotool key s
wait_for 10 "no file dialog titled 'Bild speichern'" \
    xdotool search --onlyvisible --name '^Bild speichern$'
saved="$work/Bilder/umlaufuhr.png"
mkdir -p "$work/Bilder"
xdotool type --delay 30 "$saved"
xdotool key Return
wait_for 10 "no file $saved after the dialog" test -s "$saved"
cp "$saved" "$out/share_saved.png"

# Shift+Tab takes the keys back to the target date's picker, so the screen shows the chart
# without the focus frame, the dialog gone.
xdotool key shift+Tab
"$checker" chart "$X" "$Y" 1980-05-03 2024-06-01 15 "$out/share_after_save.png" ||
    fail "the chart is not on the screen after saving"
convert "$out/share_after_save.png" -crop "956x595+$X+$Y" +repage "$work/on_screen_after.png"
differing=$(compare -metric AE "$saved" "$work/on_screen_after.png" null: 2>&1) ||
    fail "the saved file is not the chart on the screen: $differing pixels differ"
leftovers=$(find "$work/Bilder" -mindepth 1 ! -name umlaufuhr.png)
[ -z "$leftovers" ] || fail "files besides the picture: $leftovers"

# Without a window manager nobody is sure to give the window the keys back; the target date's
# picker has them, Tab takes them to the chart, and Ctrl+S opens the dialog in the folder saved
# into.
xdotool windowfocus --sync "$win"
xdotool key Tab
xdotool key ctrl+s
wait_for 10 "no file dialog titled 'Bild speichern' after Ctrl+S" \
    xdotool search --onlyvisible --name '^Bild speichern$'
jpeg="$work/Bilder/umlaufuhr.jpg"
xdotool type --delay 30 "$jpeg"
xdotool key Return
wait_for 10 "no file $jpeg after the dialog" test -s "$jpeg"
type=$(file --brief --mime-type "$jpeg")
[ "$type" = image/jpeg ] || fail "the file saved as .jpg holds $type, not image/jpeg"
echo "$test_name: the picture saved as umlaufuhr.jpg is JPEG"

close_program "$checker"
[ ! -s "$work/app.log" ] || fail "the program wrote on the console: $(head -n 5 "$work/app.log")"
echo "$test_name: the picture saved through the file dialog is the chart on the screen"
