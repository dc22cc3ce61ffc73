#!/usr/bin/env bash
# The real program where there is no display to open: an X display nobody serves, no display
# named at all, and Wayland asked for without a compositor. Each time it must print one line
# naming what is missing, in the user's language, and exit with status 1: no abort, no core
# dump.
#   e2e_no_display_test.sh UMLAUFUHR
set -euo pipefail

app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8
# A display number no server uses: past the ones Xvfb -displayfd hands out in these tests.
display=:$((900 + RANDOM % 99))

failures=0
check() {
    local name=$1 expected=$2
    shift 2
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$app" \
        </dev/null >"$work/out" 2>"$work/err" || status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [ "$status" != 1 ] || [ "$lines" != 1 ] || ! grep -qF "$expected" "$work/err" ||
        [ -s "$work/out" ]; then
        echo "no-display ($name): exit status $status, $lines lines on stderr, expected 1 and one line with '$expected':" >&2
        cat "$work/err" "$work/out" >&2
        failures=$((failures + 1))
    else
        echo "no-display ($name): $(cat "$work/err")"
    fi
}

check "X display without a server" "Die Anzeige \"$display\" lässt sich nicht öffnen" \
    DISPLAY="$display"
check "no display named" "Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"
check "Wayland without a compositor" "Die Wayland-Anzeige \"wayland-0\" lässt sich nicht öffnen" \
    QT_QPA_PLATFORM=wayland
# The line comes in the first of the user's languages the program has (LANGUAGE before the
# locale), in English where it has none of them, and in German, the original, for German even
# where a language the program has follows.
check "Swedish is not ours: English" "No display given: neither DISPLAY nor WAYLAND_DISPLAY" \
    LC_ALL=sv_SE.UTF-8
check "Swedish, then Dutch" "Geen beeldscherm opgegeven: DISPLAY noch WAYLAND_DISPLAY" \
    LANGUAGE=sv:nl LC_ALL=sv_SE.UTF-8
check "German before French" "Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt" \
    LANGUAGE=de:fr LC_ALL=fr_FR.UTF-8
check "Quebec French" "ni DISPLAY ni WAYLAND_DISPLAY n’est défini" \
    LC_ALL=fr_CA.UTF-8
[ "$failures" = 0 ]
