#!/bin/sh
# Start-up to the main window shown and idle, beside a bare Qt main window
# (tools/bare_window), whole processes in interleaved rounds, the order
# alternating from round to round: wall time and peak resident memory (GNU
# time), then the medians and their ratio.
#   xvfb-run -a sh tools/startup_bench.sh build [rounds] [cpu]
set -eu
build=${1:-build}
rounds=${2:-15}
cpu=${3:-}
pin=""
[ -n "$cpu" ] && pin="taskset -c $cpu"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fresh home: no settings, file types or earlier state carried in.
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

run() {
    if YARWICK_QUIT_WHEN_IDLE=1 /usr/bin/time -f "%e %M" -o "$work/t" $pin "$2" >/dev/null 2>&1; then
        echo "$1 $(cat "$work/t")" >>"$work/runs"
    else
        echo "$1 failed" >>"$work/runs"
    fi
}
# One of each first, untimed, so both start with warm caches.
YARWICK_QUIT_WHEN_IDLE=1 "$build/tools/bare_window" >/dev/null 2>&1 || true
YARWICK_QUIT_WHEN_IDLE=1 "$build/yarwick" >/dev/null 2>&1 || true
round=1
while [ "$round" -le "$rounds" ]; do
    if [ $((round % 2)) -eq 1 ]; then
        run bare "$build/tools/bare_window"
        run yarwick "$build/yarwick"
    else
        run yarwick "$build/yarwick"
        run bare "$build/tools/bare_window"
    fi
    round=$((round + 1))
done
python3 - "$work/runs" <<'P'
import collections, statistics, sys
runs = collections.defaultdict(list)
for line in open(sys.argv[1]):
    name, *rest = line.split()
    if rest != ["failed"]:
        runs[name].append((float(rest[0]), int(rest[1]) / 1024))
for name in ("bare", "yarwick"):
    v = runs[name]
    print(f"{name:8} median {statistics.median(t for t, _ in v):.3f} s, {statistics.median(m for _, m in v):.1f} MB"
          f"  ({len(v)} runs: {' '.join(f'{t:.2f}' for t, _ in v)})")
b = statistics.median(t for t, _ in runs["bare"])
y = statistics.median(t for t, _ in runs["yarwick"])
print(f"ratio {y / b:.2f}")
P
