#!/usr/bin/env python3
"""Runs every benchmark program of bench/ and, for each benchmark, compares
its time at its smallest and largest size: the time ratio beside the size
ratio, flagged when the time grows more than 1.3 times faster than the size.

    QT_QPA_PLATFORM=offscreen python3 tools/bench_scaling.py build/bench [cpu] [filter]

Each benchmark runs three times in one process and the median is kept; the
CPU time is compared, the wall time shown beside it.
"""
import glob
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

bench_dir = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
cpu = sys.argv[2] if len(sys.argv) > 2 else ""
only = sys.argv[3] if len(sys.argv) > 3 else ""

print(f"{'benchmark':58} {'sizes':>18} {'ms small':>10} {'ms large':>10} {'time x':>8} {'size x':>8}")
for program in sorted(glob.glob(os.path.join(bench_dir, "bench_*"))):
    if not os.access(program, os.X_OK) or os.path.isdir(program) or (only and only not in program):
        continue
    command = ([ "taskset", "-c", cpu ] if cpu else []) + [
        program, "--benchmark_format=json", "--benchmark_repetitions=3",
        "--benchmark_report_aggregates_only=true"]
    done = subprocess.run(command, capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    try:
        report = json.loads(done.stdout[done.stdout.index("{"):])
    except ValueError:
        print(f"{os.path.basename(program)}: no report ({done.returncode})")
        continue
    families = defaultdict(list)
    for b in report["benchmarks"]:
        if b.get("aggregate_name") != "median" or b.get("error_occurred"):
            continue
        name = b["run_name"]
        parts = name.split("/")
        sizes = [p for p in parts[1:] if re.fullmatch(r"\d+", p)]
        if not sizes:
            continue
        key = "/".join([parts[0]] + [p for p in parts[1:] if p not in sizes[:1]])
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        families[key].append((int(sizes[0]), b["cpu_time"] * scale, b["real_time"] * scale))
    for key, runs in families.items():
        runs.sort()
        if len(runs) < 2:
            print(f"{os.path.basename(program)}:{key}: one size only")
            continue
        pairs = [(runs[0], runs[-1])]
        if len(runs) > 2:
            pairs.append((runs[-2], runs[-1]))
        for (n0, c0, w0), (n1, c1, w1) in pairs:
            time_ratio = c1 / c0 if c0 > 0 else float("inf")
            size_ratio = n1 / n0
            if "bench_alignment" in program:
                size_ratio *= size_ratio  # the input of an alignment is its cells
            flag = "  <-- grows faster than its input" if time_ratio > 1.3 * size_ratio else ""
            print(f"{os.path.basename(program) + ':' + key:58} {f'{n0}..{n1}':>18} {c0:>10.3f} {c1:>10.3f} "
                  f"{time_ratio:>8.1f} {size_ratio:>8.1f}{flag}")
    sys.stdout.flush()
