#!/usr/bin/env bash
# The real program under a light, a dark and a high-contrast theme (the default palette; Qt's
# qt6ct platform theme with its "darker" colour scheme and the Fusion style, as a user sets it
# up; the same with black, white and a yellow highlight, high_contrast.conf), judged on
# screenshots: every text of the window, the bar's captions and description, the dates in the
# pickers and the chart's, and every text of the drop-down calendar must reach a contrast of
# 4.5:1 (WCAG AA) against the ground it is drawn on, and the chart's focus frame 3:1 against
# what it covers.
#   e2e_theme_test.sh UMLAUFUHR E2E_CHART_CHECK E2E_CONTRAST_CHECK OUTPUT_DIR
set -euo pipefail

app=$1
checker=$2
contrast=$3
out=$4
mkdir -p "$out"
test_name=e2e-theme
source "$(dirname "$0")/x_session.sh"

start_xvfb
export LC_ALL=de_DE.UTF-8
today=$(date +%F)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/qt6ct"

# Prints the geometry (left top width height) of the program's visible window other than its
# main window, the drop-down calendar, and is false while there is none.
popup_geometry() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
        if [ "$w" != "$win" ]; then
            client_geometry "$w"
            return
        fi
    done
    return 1
}
# True once the program shows no window but its main window.
no_popup() {
    ! popup_geometry
}

# Takes a screenshot into PICTURE and runs the contrast checker with ARGUMENTS on it: prints the
# checker's output, also left in PICTURE.txt, and passes where the checker passes. The program
# may not have drawn yet: wait_for takes screenshots until one passes.
screen_legible() {
    local picture=$1 status=0
    shift
    import -window root "$picture"
    "$contrast" "$@" >"$picture.txt" 2>&1 || status=$?
    cat "$picture.txt"
    return "$status"
}

for theme in light dark contrast; do
    case $theme in
    light) unset QT_QPA_PLATFORMTHEME ;;
    dark | contrast)
        export QT_QPA_PLATFORMTHEME=qt6ct
        scheme=/usr/share/qt6ct/colors/darker.conf
        [ "$theme" = contrast ] && scheme="$(cd "$(dirname "$0")" && pwd)/high_contrast.conf"
        cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF
        ;;
    esac
    ground=light
    [ "$theme" = light ] || ground=dark
    test_name="e2e-theme ($theme)"
    start_program "$app"
    # The program's own checker only answers once the first chart is on the screen.
    "$checker" chart 162 187 2011-08-08 "$today" 15 "$work/$theme.png" ||
        fail "no first chart under the $theme theme"
    cp "$work/$theme.png" "$out/e2e_theme_$theme.png"
    "$contrast" "$work/$theme.png" 162 187 1 "$ground" >"$work/$theme.txt" 2>&1 || {
        cat "$work/$theme.txt" >&2
        fail "a text below 4.5:1 under the $theme theme (screenshot: $out/e2e_theme_$theme.png)"
    }
    sed "s/^/$theme: /" "$work/$theme.txt"

    # The birth date's picker has the keys; F4 opens its calendar on August 2011, whose first
    # and last weeks show days of July and September.
    xdotool key F4
    wait_for 10 "no calendar opened under the $theme theme" popup_geometry
    read -r px py pw ph <<<"$waited"
    calendar="$out/e2e_theme_${theme}_calendar.png"
    wait_for 20 \
        "a text of the calendar below 4.5:1 under the $theme theme (screenshot: $calendar)" \
        screen_legible "$calendar" calendar "$calendar" "$px" "$py" "$pw" "$ph"
    sed "s/^/$theme calendar: /" "$calendar.txt"
    xdotool key Escape
    wait_for 10 "the calendar did not close" no_popup
    # Without a window manager nobody hands the keys back to the window once the calendar, which
    # held them, has closed.
    xdotool windowfocus --sync "$win"

    # Tab, Tab: past the target date's picker to the chart, which frames Mercury.
    xdotool key Tab Tab
    frame="$out/e2e_theme_${theme}_frame.png"
    wait_for 20 "no focus frame of 3:1 under the $theme theme (screenshot: $frame)" \
        screen_legible "$frame" frame "$work/$theme.png" "$frame" 162 187
    sed "s/^/$theme: /" "$frame.txt"

    close_program "$checker"
done
echo "e2e-theme: every text at 4.5:1 or more and the focus frame at 3:1 or more under a light," \
    "a dark and a high-contrast theme"
