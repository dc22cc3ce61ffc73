#!/usr/bin/env bash
# Runs the accessibility widget tests the way a screen reader meets the program: in an X server
# of their own, with accessibility switched on for a private D-Bus session (x_session.sh).
#   accessibility_session.sh ACCESSIBILITY_TEST
set -euo pipefail

tests=$1
here=$(cd "$(dirname "$0")" && pwd)

test_name=accessibility
x_session_dbus=1
source "$here/x_session.sh"
start_xvfb
# The tests need the window to become active, which a window manager grants.
start_window_manager openbox
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
switch_accessibility_on
"$tests"
