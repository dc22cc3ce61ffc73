#!/usr/bin/env python3
"""Runs the chart benchmarks and the start-up benchmark (with no window manager, then under
openbox and under Fluxbox) and prints one table: each figure, its floor and the ratio, all from
one run. Usage: report.py BUILD_DIR [START_UP_RUNS]"""
import json
import os
import subprocess
import sys
import tempfile

build = sys.argv[1]
runs = sys.argv[2] if len(sys.argv) > 2 else "12"
here = os.path.dirname(os.path.abspath(__file__))

env = dict(os.environ)
env.setdefault("QT_QPA_PLATFORM", "offscreen")
with tempfile.NamedTemporaryFile(suffix=".json") as out:
    # One binary, so that every figure and its floor are measured on the same machine in the
    # same minute; repetitions give medians.
    subprocess.run([os.path.join(build, "bench", "chart_bench"),
                    "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                    "--benchmark_out=" + out.name, "--benchmark_out_format=json"],
                   env=env, check=True)
    results = json.load(open(out.name))["benchmarks"]

def median(name, key="cpu_time"):
    for r in results:
        if r.get("run_name") == name and r.get("aggregate_name") == "median":
            return r[key]
    raise SystemExit("no median for " + name)

def startup_under(manager=""):
    command = [os.path.join(here, "run_startup.sh"), build, runs] + ([manager] if manager else [])
    return json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)

startup = startup_under()
openbox = startup_under("openbox")
fluxbox = startup_under("fluxbox")

floor = median("BM_Floor")
compose = median("BM_Compose")
key = median("BM_KeyToScreen")

def startup_row(name, figures):
    return (f"{name} (Xvfb, median of {figures['runs']})", f"{figures['startup_ms']:.1f} ms",
            f"floor window {figures['floor_startup_ms']:.1f} ms",
            f"{figures['startup_ms'] / figures['floor_startup_ms']:.2f}x", "<= 1.10x")

rows = [
    ("one chart composed (ComposeChart), CPU", f"{compose:.0f} us", f"floor {floor:.0f} us",
     f"{compose / floor:.2f}x", "<= 3.5x"),
    ("key on the birth date until the chart is in the backing store, CPU", f"{key:.0f} us",
     f"floor {floor:.0f} us", f"{key / floor:.2f}x", "<= 7x"),
    startup_row("start-up, exec to first complete picture", startup),
    ("  the same, the process's own CPU time",
     f"{startup['startup_cpu_ms']:.1f} ms",
     f"floor window {startup['floor_startup_cpu_ms']:.1f} ms",
     f"{startup['startup_cpu_ms'] / startup['floor_startup_cpu_ms']:.2f}x", ""),
    ("peak resident memory at the first picture", f"{startup['peak_rss_kb'] / 1024:.1f} MB",
     f"floor window {startup['floor_peak_rss_kb'] / 1024:.1f} MB",
     f"+{(startup['peak_rss_kb'] - startup['floor_peak_rss_kb']) / 1024:.1f} MB", "<= +2.0 MB"),
    startup_row("start-up under openbox", openbox),
    startup_row("start-up under Fluxbox", fluxbox),
    ("  Fluxbox against openbox", f"{fluxbox['startup_ms']:.1f} ms",
     f"openbox {openbox['startup_ms']:.1f} ms",
     f"{fluxbox['startup_ms'] / openbox['startup_ms']:.2f}x", "no slower"),
]
widths = [max(len(r[i]) for r in rows + [("figure", "now", "baseline", "ratio", "goal")])
          for i in range(5)]
print()
for row in [("figure", "now", "baseline", "ratio", "goal")] + rows:
    print(" | ".join(cell.ljust(widths[i]) for i, cell in enumerate(row)))
