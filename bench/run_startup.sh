#!/bin/bash
# Runs the start-up benchmark in an X server of its own, with no window manager or under the one
# named: run_startup.sh BUILD [RUNS] [openbox|fluxbox].
set -euo pipefail
build=${1:?build folder}
runs=${2:-12}
manager=${3:-}
test_name=run_startup
source "$(dirname "$0")/../app/tests/x_session.sh"
start_xvfb
export LC_ALL=de_DE.UTF-8
if [ -n "$manager" ]; then
    start_window_manager "$manager" >/dev/null
fi
"$build/bench/startup" "$runs" "$build/app/umlaufuhr" "$build/bench/floor_window"
