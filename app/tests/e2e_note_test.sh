#!/usr/bin/env bash
# The refusal note on the real screen, in every language of the program: a text that cannot be
# read is typed into each picker and Tab pressed; the note, found on the screenshot by its pale
# red ground, must lie inside the window's client area, and the screenshot taken before it showed
# must have no ink where it lies: it covers no text of the chart or of the bar.
#   e2e_note_test.sh UMLAUFUHR E2E_CHART_CHECK OUTPUT_DIR SCREEN PIXELS_PER_INCH LOCALE...
# SCREEN is WIDTHxHEIGHT; each LOCALE (de_DE, en_US …) gives the language the program speaks and
# the dates it writes.
set -euo pipefail

app=$1
checker=$2
out=$3
screen=$4
ppi=$5
languages=("${@:6}")
mkdir -p "$out"
test_name="e2e-note ($screen, $ppi ppi)"
source "$(dirname "$0")/x_session.sh"

start_xvfb "$screen"
start_window_manager openbox
unset LANGUAGE LC_MESSAGES LC_TIME LANG
# The density the desktop's font settings give (Xft.dpi), which the chart's text follows.
export QT_FONT_DPI=$ppi

# The note's bounding box on a screenshot, as WxH+X+Y, by its ground (#fff4f4) and its 1-pixel
# frame; fails where there is none.
note_box() {
    local box
    box=$(convert "$1" -fill black +opaque '#fff4f4' -fill white -opaque '#fff4f4' \
        -format '%@' info: 2>/dev/null) || return 1
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    [ "${BASH_REMATCH[1]}" -gt 20 ] || return 1
    echo "$((BASH_REMATCH[1] + 2))x$((BASH_REMATCH[2] + 2))+$((BASH_REMATCH[3] - 1))+$((BASH_REMATCH[4] - 1))"
}
note_shown() {
    import -window root "$work/after.png"
    note_box "$work/after.png" >"$work/box"
}

# One start for each picker: a note shows for seconds, and two at once would make one box.
for language in "${languages[@]}"; do
    for picker in birth target; do
        test_name="e2e-note ($screen, $ppi ppi, $language, $picker)"
        start_program env LC_ALL="$language.UTF-8" "$app"
        read -r cx cy cw ch < <(client_geometry "$win")
        xdotool windowfocus --sync "$win"
        import -window root "$work/before.png"
        # The birth picker has the focus; Tab takes it to the target picker.
        [ "$picker" = birth ] || xdotool key Tab
        xdotool type --delay 20 'Geboren am dritten Mai 1980 in Bonn'
        xdotool key Tab
        wait_for 10 "no note after a text refused" note_shown
        cp "$work/after.png" "$out/$language-$picker.png"
        box=$(cat "$work/box")
        [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]
        w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
        [ "$x" -ge "$cx" ] && [ "$y" -ge "$cy" ] && [ $((x + w)) -le $((cx + cw)) ] &&
            [ $((y + h)) -le $((cy + ch)) ] ||
            fail "the note $box is not inside the window ${cw}x$ch+$cx+$cy"
        # Ink is anything darker than the bar's grey (240 of 255).
        darkest=$(convert "$work/before.png" -crop "$box" -colorspace Gray \
            -format '%[fx:int(255*minima)]' info:)
        [ "$darkest" -ge 230 ] || fail "the note $box covers text (a pixel of $darkest under it)"
        echo "$test_name: the note $box lies inside the window ${cw}x$ch+$cx+$cy, over no text"
        close_program "$checker"
    done
done
