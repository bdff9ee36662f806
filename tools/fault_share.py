#!/usr/bin/env python3
"""How much of a command's time goes to fresh memory pages and to growing
buffers by reallocation, at two sizes, and the command's time ratio with and
without them.

    QT_QPA_PLATFORM=offscreen python3 tools/fault_share.py build/bench/bench_gui_translation \
        BM_WindowOneLetterCode Btn1LetterCodeClick [cpu] [small] [large]

Each size runs alone in its own process under `perf record` (DWARF call
stacks). Of the samples whose stack holds the marker (the command's own
function), those that also hold a page fault (or the kernel clearing a page
for one) are the fault share, and those inside a reallocation of a Qt
container (its copy and its faults) the growth share. The benchmark's median
CPU time a run, times one minus the share of either, is the command's time
outside them.
"""
import json
import os
import subprocess
import sys
import tempfile

program, benchmark, marker = sys.argv[1:4]
cpu = sys.argv[4] if len(sys.argv) > 4 else "0"
sizes = [int(s) for s in sys.argv[5:7]] or [1_000_000, 5_000_000]
FAULT_FRAMES = ("asm_exc_page_fault", "clear_page")
GROWTH_FRAME = "QArrayData::reallocateUnaligned"


def share(data):
    """Samples under the marker; of them those in a page fault, in a growth,
    and in either."""
    script = subprocess.run(["perf", "script", "-i", data, "-F", "ip,sym"], capture_output=True, text=True).stdout
    inside = faults = growth = either = 0
    for stack in script.split("\n\n"):
        if marker not in stack:
            continue
        inside += 1
        fault = any(frame in stack for frame in FAULT_FRAMES)
        grows = GROWTH_FRAME in stack
        faults += fault
        growth += grows
        either += fault or grows
    return inside, faults, growth, either


rows = []
with tempfile.TemporaryDirectory() as work:
    for n in sizes:
        data = os.path.join(work, f"{n}.data")
        command = ["taskset", "-c", cpu, "perf", "record", "-q", "-o", data, "-F", "2000",
                   "--call-graph", "dwarf,16384", program, f"--benchmark_filter={benchmark}/{n}($|/)",
                   "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                   "--benchmark_format=json"]
        done = subprocess.run(command, capture_output=True, text=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        report = json.loads(done.stdout[done.stdout.index("{"):])
        median = next(b for b in report["benchmarks"] if b.get("aggregate_name") == "median")
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[median["time_unit"]]
        ms = median["cpu_time"] * scale
        inside, faults, growth, either = share(data)
        part = (lambda k: k / inside) if inside else (lambda k: 0.0)
        rows.append((n, ms, part(faults), part(growth), ms * (1 - part(either))))

print(f"{'size':>10} {'ms a run':>10} {'faults':>8} {'growth':>8} {'ms outside':>11}")
for n, ms, faults, growth, rest in rows:
    print(f"{n:>10} {ms:>10.1f} {100 * faults:>7.0f}% {100 * growth:>7.0f}% {rest:>11.1f}")
(n0, ms0, *_, rest0), (n1, ms1, *_, rest1) = rows[0], rows[-1]
print(f"size x{n1 / n0:.1f}: time x{ms1 / ms0:.1f}, outside faults and growth x{rest1 / rest0:.1f}")
