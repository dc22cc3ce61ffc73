#!/usr/bin/env bash
# The real program where there is no display to open: an X display nobody serves, no display
# named at all, Wayland asked for without a compositor, and an X server that refuses the
# program for want of the right cookie. Each time it must print one line naming what is missing
# or what the server said, in the user's language, and exit with status 1: no abort, no core
# dump.
#   e2e_no_display_test.sh UMLAUFUHR
set -euo pipefail

app=$1
test_name=e2e-no-display
source "$(dirname "$0")/x_session.sh"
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

# An X server that lets in only the clients with its cookie, from the authority file it was
# started with: a client that has it gets in, the program without it or with another one is
# refused, and its line says so with what Qt and the server said. The server reads every cookie
# of the file, whatever display it names; a client looks its cookie up by the display's name,
# which Xvfb chooses as it starts. (xauth warns about a file that is not there yet.)
cookie=$(mcookie)
for file in server right wrong empty; do
    : >"$work/$file.auth"
done
xauth -f "$work/server.auth" add :0 . "$cookie"
start_xvfb 1280x1024 -auth "$work/server.auth"
xauth -f "$work/right.auth" add "$DISPLAY" . "$cookie"
XAUTHORITY="$work/right.auth" xwininfo -root >/dev/null ||
    fail "the X server at $DISPLAY refuses its own cookie"
check "X server refuses a program without a cookie" \
    "Die Anzeige \"$DISPLAY\" lässt sich nicht öffnen: Der X-Server dort verweigert die Verbindung (could not connect to display $DISPLAY: Authorization required, but no authorization protocol specified)." \
    DISPLAY="$DISPLAY" XAUTHORITY="$work/empty.auth"
xauth -f "$work/wrong.auth" add "$DISPLAY" . "$(mcookie)"
check "X server refuses another cookie, in English" \
    "The display \"$DISPLAY\" cannot be opened: the X server there refuses the connection (could not connect to display $DISPLAY: Invalid MIT-MAGIC-COOKIE-1 key)." \
    DISPLAY="$DISPLAY" XAUTHORITY="$work/wrong.auth" LC_ALL=en_US.UTF-8
[ "$failures" = 0 ]
