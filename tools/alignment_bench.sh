#!/bin/sh
# Times the global alignment on 1, 10 and 30 kb pairs beside EMBOSS stretcher
# and needle and Biopython's PairwiseAligner (score and one traceback) on the
# very same pairs: whole processes, each program's wall time and peak
# resident memory (GNU time), in interleaved rounds, with the median of each.
# needle keeps full matrices (14 GB at 30 kb), so it runs up to 10 kb only.
#   apt-get install -y emboss python3-biopython time
#   sh tools/alignment_bench.sh build/bench/bench_alignment [rounds] [cpu]
set -eu
bench=${1:-build/bench/bench_alignment}
rounds=${2:-3}
cpu=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pin=""
[ -n "$cpu" ] && pin="taskset -c $cpu"

# The pairs, as FASTA, from the benchmark's own generator.
YARWICK_BENCH_FASTA_DIR=$work "$bench" --benchmark_filter='BM_GlobalAlignment/1000/' >/dev/null 2>&1
YARWICK_BENCH_FASTA_DIR=$work "$bench" --benchmark_filter='BM_GlobalAlignment/(10000|30000)/' >/dev/null 2>&1

cat >"$work/EDNA21" <<'M'
   A  C  G  T  N
A  2 -1 -1 -1 -1
C -1  2 -1 -1 -1
G -1 -1  2 -1 -1
T -1 -1 -1  2 -1
N -1 -1 -1 -1 -1
M
cat >"$work/bio.py" <<'P'
import sys
from Bio import SeqIO
from Bio.Align import PairwiseAligner
a = str(next(SeqIO.parse(sys.argv[1], "fasta")).seq)
b = str(next(SeqIO.parse(sys.argv[2], "fasta")).seq)
al = PairwiseAligner(mode="global", match_score=2, mismatch_score=-1, open_gap_score=-2, extend_gap_score=-2)
alignments = al.align(a, b)
first = next(iter(alignments))
print("score", alignments.score, "columns", first.shape[1])
P

# One line per run: round program size seconds peak_kb
measure() {
    label=$1 size=$2
    shift 2
    if /usr/bin/time -f "%e %M" -o "$work/t" $pin "$@" >"$work/out" 2>"$work/err"; then
        echo "$round $label $size $(cat "$work/t")" >>"$work/runs"
    else
        echo "$round $label $size failed" >>"$work/runs"
    fi
}

round=1
while [ "$round" -le "$rounds" ]; do
    for n in 1000 10000 30000; do
        a=$work/pair_${n}_a.fa
        b=$work/pair_${n}_b.fa
        measure yarwick "$n" "$bench" --benchmark_filter="BM_GlobalAlignment/$n/"
        measure stretcher "$n" stretcher -asequence "$a" -bsequence "$b" -datafile "$work/EDNA21" \
            -gapopen 2 -gapextend 2 -outfile "$work/s_$n.txt" -auto
        if [ "$n" -le 10000 ]; then
            measure needle "$n" needle -asequence "$a" -bsequence "$b" -datafile "$work/EDNA21" \
                -gapopen 2 -gapextend 2 -endweight -endopen 2 -endextend 2 -outfile "$work/n_$n.txt" -auto
        fi
        measure biopython "$n" /usr/bin/python3 "$work/bio.py" "$a" "$b"
    done
    round=$((round + 1))
done

python3 - "$work/runs" <<'P'
import collections, statistics, sys
runs = collections.defaultdict(list)
for line in open(sys.argv[1]):
    r, prog, size, *rest = line.split()
    runs[(prog, int(size))].append(None if rest == ["failed"] else (float(rest[0]), int(rest[1]) / 1024))
print(f"{'program':10} {'size':>6} {'median s':>9} {'median MB':>10}  rounds (s)")
for (prog, size), values in sorted(runs.items(), key=lambda kv: (kv[0][1], kv[0][0])):
    ok = [v for v in values if v]
    if not ok:
        print(f"{prog:10} {size:>6} failed")
        continue
    t = statistics.median(v[0] for v in ok)
    m = statistics.median(v[1] for v in ok)
    print(f"{prog:10} {size:>6} {t:>9.2f} {m:>10.1f}  " + " ".join(f"{v[0]:.2f}" for v in ok))
P
for n in 1000 10000 30000; do
    printf '%s: stretcher %s; yarwick score %s\n' "$n" "$(grep -m1 '# Score' "$work/s_$n.txt" || true)" \
        "$("$bench" --benchmark_filter="BM_GlobalAlignment/$n/" 2>/dev/null | grep -o 'score=[0-9.k]*' || true)"
done
