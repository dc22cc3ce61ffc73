#!/usr/bin/env bash
# The real program under a light and under a dark theme (Qt's qt6ct platform theme with its
# "darker" colour scheme and the Fusion style, as a user sets it up), judged on a screenshot:
# every text of the window, the bar's captions and description, the dates in the pickers and the
# chart's, must reach a contrast of 4.5:1 (WCAG AA) against the ground it is drawn on.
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
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

for theme in light dark; do
    if [ "$theme" = dark ]; then
        export QT_QPA_PLATFORMTHEME=qt6ct
    else
        unset QT_QPA_PLATFORMTHEME
    fi
    start_program "$app"
    # The program's own checker only answers once the first chart is on the screen.
    "$checker" chart 162 187 2011-08-08 "$today" 15 "$work/$theme.png" ||
        fail "no first chart under the $theme theme"
    cp "$work/$theme.png" "$out/e2e_theme_$theme.png"
    "$contrast" "$work/$theme.png" 162 187 1 "$theme" >"$work/$theme.txt" 2>&1 || {
        cat "$work/$theme.txt" >&2
        fail "a text below 4.5:1 under the $theme theme (screenshot: $out/e2e_theme_$theme.png)"
    }
    sed "s/^/$theme: /" "$work/$theme.txt"
    "$checker" close "$win" || fail "could not ask the window to close"
    wait_for_exit "$app_pid" 10
    [ "$exit_status" = 0 ] || fail "exit status $exit_status under the $theme theme"
done
echo "e2e-theme: every text at 4.5:1 or more under a light and a dark theme"
