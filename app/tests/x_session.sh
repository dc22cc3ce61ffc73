# Sourced by the tests that run the real program in a display server of their own, and by the
# start-up benchmark.
# Provides: work (a scratch folder), fail MESSAGE, start_xvfb [WIDTHxHEIGHT [OPTIONS...]],
# wait_for_window_manager, start_window_manager openbox|fluxbox|icewm|xfwm4 (with
# skip_without_window_manager set, a window manager that cannot start skips the test instead of
# failing it), read_frame WINDOW, frame_centred WINDOW, framed_and_centred, stays_unmaximised
# CHECKER,
# start_program BINARY [ARGUMENTS...] (sets app_pid, and win on X11), wait_for_wayland_socket
# NAME PID, switch_accessibility_on
# (inside a D-Bus session), client_geometry WINDOW, resize_barrier WINDOW LEFT TOP WHAT,
# wait_for_exit PID SECONDS, window_icon WINDOW (the icon property, once the window has one),
# close_program CHECKER | --by WHAT COMMAND... (ends the program, by default as a window manager's
# close button does, and waits for exit status 0), and wait_for [--steady] [--every SECONDS]
# [--or-return] SECONDS WHAT COMMAND..., the one way every test waits for what it expects to see,
# with running PID WHAT and ended PID among its conditions.
# On failure the program's output and every file in extra_logs are shown.
# With x_session_dbus set before sourcing, the sourcing script first runs itself again inside a
# private D-Bus session of its own, where Debian's at-spi2-core starts the accessibility bus on
# demand.

if [ -n "${x_session_dbus:-}" ] && [ -z "${UMLAUFUHR_IN_DBUS_SESSION:-}" ]; then
    export UMLAUFUHR_IN_DBUS_SESSION=1
    # The accessibility bus that the session's daemon starts puts its socket into the daemon's
    # runtime folder, or into ~/.cache where none is set: each session gets a folder of its own,
    # so that sessions side by side never take each other's bus.
    UMLAUFUHR_SESSION_RUNTIME=$(mktemp -d)
    export UMLAUFUHR_SESSION_RUNTIME XDG_RUNTIME_DIR=$UMLAUFUHR_SESSION_RUNTIME
    exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
# Only a sanitized build reads this: it keeps the leak checker to the program's own memory, and
# quiet about the suppressions it used, since the tests require a silent console.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan_suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
xvfb_pid=
extra_pids=()
extra_logs=()
app_log=
app_pid=
win=
# Whether PID runs: a process that has ended but is not yet reaped (a zombie) does not.
session_process_alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}
# What the session started ends last first: the program before the compositor or window manager
# it is a client of, and the display server last, so that no client is left talking to a server
# that has gone. A process that has not ended 5 s after being asked is killed.
x_session_cleanup() {
    local pids=($xvfb_pid "${extra_pids[@]}") i pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do
            session_process_alive "$pid" || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work" ${UMLAUFUHR_SESSION_RUNTIME:+"$UMLAUFUHR_SESSION_RUNTIME"}
}
trap x_session_cleanup EXIT

fail() {
    echo "${test_name:-test}: $*" >&2
    local log
    for log in $app_log "${extra_logs[@]}"; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log")" >&2
            tail -n 40 "$log" >&2
        fi
    done
    exit 1
}

# Runs COMMAND [ARGUMENT...] again and again, a tenth of a second apart (or --every SECONDS),
# until it succeeds; with --steady, until it succeeds twice in a row printing the same both times
# (a screenshot, or the part of one, that has stopped changing). Leaves what COMMAND printed the
# last time in waited; what it says on stderr is shown as it comes. COMMAND runs in this shell: it
# may fail the test itself, or set hopeless to say why waiting on is of no use (a server that has
# ended). Past SECONDS, or once hopeless, the test fails with WHAT and what COMMAND printed last;
# with --or-return, wait_for returns 1 instead, for a caller that has more to show or skips.
waited=
hopeless=
wait_for() {
    # The names are wait_for's own: COMMAND sees them, and a script's names such as out must
    # keep their meaning there.
    local wait_steady= wait_soft= wait_every=0.1
    while [[ ${1:-} == --* ]]; do
        case $1 in
        --steady) wait_steady=1 ;;
        --or-return) wait_soft=1 ;;
        --every)
            wait_every=$2
            shift
            ;;
        *) fail "wait_for: no option $1" ;;
        esac
        shift
    done
    local wait_seconds=$1 wait_what=$2 wait_file wait_previous= wait_held= wait_deadline wait_now
    shift 2
    wait_file=$(mktemp -p "$work" waited.XXXXXX)
    wait_now=${EPOCHREALTIME//[!0-9]/}
    wait_deadline=$((wait_now + wait_seconds * 1000000))
    hopeless=
    while :; do
        if "$@" >"$wait_file"; then
            waited=$(<"$wait_file")
            if [ -z "$wait_steady" ] ||
                { [ -n "$wait_held" ] && [ "$waited" = "$wait_previous" ]; }; then
                rm -f "$wait_file"
                return 0
            fi
            wait_previous=$waited wait_held=1
        else
            waited=$(<"$wait_file")
            wait_held=
        fi
        wait_now=${EPOCHREALTIME//[!0-9]/}
        [ -z "$hopeless" ] && [ "$wait_now" -lt "$wait_deadline" ] || break
        sleep "$wait_every"
    done
    rm -f "$wait_file"
    [ -z "$wait_soft" ] || return 1
    fail "$wait_what (${hopeless:-not within $wait_seconds s})${waited:+; last: $waited}"
}

# Starts the program with its output in app_log; on X11 waits for its window and sets win.
start_program() {
    app_log="$work/app.log"
    # A sanitized build names a library to preload into the program (keep_libraries_loaded.cpp);
    # it comes before the sanitizer's runtime, which is told not to mind.
    if [ -n "${UMLAUFUHR_TEST_PRELOAD:-}" ]; then
        set -- env LD_PRELOAD="$UMLAUFUHR_TEST_PRELOAD" \
            ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" "$@"
    fi
    "$@" </dev/null >"$app_log" 2>&1 &
    app_pid=$!
    extra_pids+=("$app_pid")
    [ -n "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-xcb}" = xcb ] || return 0
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Umlaufuhr$' | head -n1) || true
    [ -n "$win" ] || fail "no visible window titled Umlaufuhr"
}

# What a screen reader does when it starts: it switches accessibility on for the session, and
# toolkits that see the switch connect to the accessibility bus, which D-Bus starts on demand.
switch_accessibility_on() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || fail "could not switch accessibility on"
}

# True while the process PID runs; once it has ended, false, with hopeless saying that WHAT
# ended (for a COMMAND of wait_for).
running() {
    kill -0 "$1" 2>/dev/null && return 0
    hopeless="$2 ended"
    return 1
}

# True once the process PID, a child of this shell, has ended.
ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits for the Wayland compositor with process PID to open its socket NAME in XDG_RUNTIME_DIR;
# false if it has not within 10 s or has ended.
wait_for_wayland_socket() {
    wait_for --or-return 10 "no socket $1" socket_open "$1" "$2"
}
socket_open() {
    [ -S "$XDG_RUNTIME_DIR/$1" ] && return 0
    running "$2" "the compositor"
    return 1
}

# Xvfb picks a display nobody uses and writes its number once it accepts connections. The screen
# is 1280x1024 unless another size is given; further OPTIONS go to Xvfb (-auth FILE).
start_xvfb() {
    local size=${1:-1280x1024}
    shift $(($# > 0 ? 1 : 0))
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for 10 "Xvfb reported no display" xvfb_ready
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY XAUTHORITY
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}
# True once Xvfb has written its display's number; fails the test where Xvfb has ended.
xvfb_ready() {
    [ -s "$work/display" ] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    return 1
}

# The program gives its window the icon right after the first picture; prints the property as
# xprop shows it, or nothing after 10 s without one.
window_icon() {
    if wait_for --or-return 10 "no icon" icon_property "$1"; then
        printf '%s\n' "$waited"
    fi
}
# Prints the icon property of WINDOW where it holds an icon, and is false where not.
icon_property() {
    local icon
    icon=$(xprop -len 1000000 -id "$1" _NET_WM_ICON)
    [[ $icon == *"Icon ("* ]] && printf '%s\n' "$icon"
}

# Waits up to SECONDS for PID, a child of this shell, to end and sets exit_status to its exit
# status; fails if it is still running.
exit_status=
wait_for_exit() {
    local pid=$1 seconds=$2
    wait_for "$seconds" "still running after it was asked to end" ended "$pid"
    exit_status=0
    wait "$pid" || exit_status=$?
}

# Ends the program and waits for it to end with exit status 0: by default by asking the window
# win to close the way a window manager's close button does, through the chart checker CHECKER;
# with --by, by running COMMAND [ARGUMENT...], the user's or the session's way WHAT of ending it
# (a key, a menu entry, a signal).
#   close_program CHECKER
#   close_program --by WHAT COMMAND [ARGUMENT...]
close_program() {
    local how="closing the window"
    if [ "$1" = --by ]; then
        how=$2
        shift 2
        "$@" || fail "could not end the program by $how"
    else
        "$1" close "$win" || fail "could not ask the window to close"
    fi
    wait_for_exit "$app_pid" 10
    [ "$exit_status" = 0 ] || fail "exit status $exit_status after $how"
}

# An EWMH window manager announces itself on the root window once it manages the screen; true
# once it has, false if it has not within 10 s or its process PID has ended.
# (xprop's output is read whole before searching: grep -q would stop reading early and, under
# pipefail, xprop's broken pipe would count as a failure.)
wait_for_window_manager() {
    wait_for --or-return 10 "no window manager" window_manager_announced "${1:-}"
}
window_manager_announced() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
    grep -q 'window id' <<<"$check" && return 0
    [ -z "$1" ] || running "$1" "the window manager"
    return 1
}

# Starts a window manager on the display and waits until it manages the screen. Fluxbox writes
# its default configuration into a fresh home; the overlay keeps the style from setting a
# wallpaper, which would open a message box when no wallpaper tool is installed. IceWM starts with
# its taskbar, so the screen has an area taken by a panel. Xfwm4 reads its settings from the
# session's settings daemon and so needs a D-Bus session (x_session_dbus); its compositor stays off,
# as on a machine without one. A window manager that ends before it manages the screen is started
# again, twice at most: on a loaded machine Fluxbox and openbox have now and then failed to connect
# to a display that Xvfb had just reported ready, and the next attempt found it.
start_window_manager() {
    extra_logs+=("$work/$1.log")
    local attempt pid command=$1
    [ "$1" = xfwm4 ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && fail "xfwm4 needs a D-Bus session"
    command -v "$command" >/dev/null || window_manager_missing "$1" "it is not installed"
    for attempt in 1 2 3; do
        case $1 in
        openbox) openbox --sm-disable >>"$work/openbox.log" 2>&1 & ;;
        fluxbox)
            export HOME="$work/home"
            mkdir -p "$HOME/.fluxbox"
            echo 'background: none' >"$HOME/.fluxbox/overlay"
            fluxbox -no-slit >>"$work/fluxbox.log" 2>&1 &
            ;;
        icewm)
            export HOME="$work/home"
            mkdir -p "$HOME"
            icewm >>"$work/icewm.log" 2>&1 &
            ;;
        xfwm4)
            export HOME="$work/home"
            mkdir -p "$HOME"
            xfwm4 --compositor=off --sm-client-disable >>"$work/xfwm4.log" 2>&1 &
            ;;
        *) fail "no window manager named $1" ;;
        esac
        pid=$!
        extra_pids+=("$pid")
        wait_for_window_manager "$pid" && return 0
        echo "${test_name:-test}: $1 did not manage the screen (attempt $attempt)" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    window_manager_missing "$1" "it did not announce itself"
}

# Fails, or with skip_without_window_manager set skips the test (CTest's skip code 77), saying why
# the window manager NAME is not there.
window_manager_missing() {
    if [ -n "${skip_without_window_manager:-}" ]; then
        echo "${test_name:-test}: SKIPPED: no $1 to test under: $2" >&2
        tail -n 20 "$work/$1.log" >&2 2>/dev/null || true
        exit 77
    fi
    fail "no $1: $2"
}

# Sets fx fy fw fh to the frame the window manager drew round WINDOW (root coordinates, from the
# client area and the window's _NET_FRAME_EXTENTS) and left right top bottom to those extents.
read_frame() {
    local extents cx cy cw ch
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    read -r left right top bottom < <(sed 's/.*= *//; s/,/ /g' <<<"$extents")
    [[ $bottom =~ ^[0-9]+$ ]] || fail "no frame extents: $extents"
    read -r cx cy cw ch < <(client_geometry "$1")
    fx=$((cx - left)) fy=$((cy - top)) fw=$((cw + left + right)) fh=$((ch + top + bottom))
}

# True when the frame of WINDOW is centred on the screen's available area (_NET_WORKAREA, the
# whole screen without it); odd leftovers go to the right and bottom. Sets the frame's variables
# as read_frame does, and ax ay aw ah to the area.
frame_centred() {
    read_frame "$1"
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null || true)
    if [[ $area == *=* ]]; then
        read -r ax ay aw ah _ < <(sed 's/.*= *//; s/,/ /g' <<<"$area")
    else
        ax=0 ay=0
        read -r aw ah < <(xwininfo -root | awk '/Width:/ { w = $NF } /Height:/ { h = $NF }
            END { print w, h }')
    fi
    [ "$fx" = $((ax + (aw - fw) / 2)) ] && [ "$fy" = $((ay + (ah - fh) / 2)) ]
}

# The window win as a window manager shows it: sets cx cy cw ch to its client area, which must
# be 956 x 649, and the frame's variables as frame_centred does; the frame must have a title bar
# and be centred on the available area.
framed_and_centred() {
    read -r cx cy cw ch < <(client_geometry "$win")
    [ "$cw" = 956 ] && [ "$ch" = 649 ] || fail "client area ${cw}x$ch, not 956x649"
    frame_centred "$win" ||
        fail "frame ${fw}x$fh at $fx,$fy is not centred on the available area ${aw}x$ah at $ax,$ay"
    [ "$top" -gt 0 ] || fail "no title bar: frame extents $left $right $top $bottom"
}

# Asks the window win to maximise as a user does in the window managers' default bindings (a
# double click on its title bar, whose frame read_frame or frame_centred has read) and as a pager
# does (through the chart checker CHECKER); after each the window must be where it was, 956 x 649,
# and not maximised.
stays_unmaximised() {
    local cx cy state
    read -r cx cy _ _ < <(client_geometry "$win")
    xdotool mousemove $((fx + fw / 2)) $((fy + top / 2)) click --repeat 2 --delay 80 1
    resize_barrier "$win" "$cx" "$cy" "a double click on the title bar"
    "$1" maximize "$win" || fail "could not send the maximise request"
    resize_barrier "$win" "$cx" "$cy" "a request to maximise"
    state=$(xprop -id "$win" _NET_WM_STATE)
    ! grep -q MAXIMIZED <<<"$state" || fail "window is maximised: $state"
}

# Prints the client area of WINDOW in root coordinates: left top width height.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# Window managers handle requests in order, so once a move asked for after an attempt to
# resize, maximise or minimise has happened, the attempt has been dealt with too. The move goes
# back to where the window was (LEFT, TOP of its client area; the window has static gravity, so
# a move names where its client area goes), and the window must still be there, 956 x 649 and
# viewable.
resize_barrier() {
    local win=$1 left=$2 top=$3 what=$4 x y w h
    xdotool windowmove "$win" $((left + 40)) $((top + 30))
    wait_for 5 "window did not move after $what" placed_at "$win" $((left + 40)) $((top + 30))
    xdotool windowmove "$win" "$left" "$top"
    wait_for --or-return 5 "window did not move back" placed_at "$win" "$left" "$top" || true
    read -r x y w h < <(client_geometry "$win")
    [ "$w" = 956 ] && [ "$h" = 649 ] || fail "client area ${w}x$h after $what"
    [ "$x" = "$left" ] && [ "$y" = "$top" ] || fail "window at $x,$y after $what"
    local state
    state=$(xwininfo -id "$win")
    grep -q 'Map State: IsViewable' <<<"$state" || fail "window not viewable after $what"
}

# True where the client area of WINDOW has its top left corner at LEFT, TOP.
placed_at() {
    local x y
    read -r x y _ _ < <(client_geometry "$1")
    [ "$x" = "$2" ] && [ "$y" = "$3" ]
}
