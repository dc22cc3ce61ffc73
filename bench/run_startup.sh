#!/bin/bash
# Runs the start-up benchmark in an X server of its own: startup RUNS PROGRAM BARE_WINDOW.
set -euo pipefail
build=${1:?build folder}
runs=${2:-12}
test_name=run_startup
source "$(dirname "$0")/../app/tests/x_session.sh"
start_xvfb
export LC_ALL=de_DE.UTF-8
"$build/bench/startup" "$runs" "$build/app/umlaufuhr" "$build/bench/bare_window"
