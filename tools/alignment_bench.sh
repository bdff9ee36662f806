#!/bin/sh
# Times the global alignment on 1, 10 and 30 kb pairs beside EMBOSS needle
# and Biopython's PairwiseAligner (score and one traceback) on the very same
# pairs, with each program's peak resident memory (GNU time), and shows the
# refusal above the cell limit. Writes the table to stdout.
#   apt-get install -y emboss python3-biopython time
#   sh tools/alignment_bench.sh build/bench/bench_alignment
set -eu
bench=${1:-build/bench/bench_alignment}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)

YARWICK_BENCH_FASTA_DIR=$work "$bench" --benchmark_format=console 2>&1 | grep -E "BM_|Benchmark"
echo
# Our own peak memory per size, one process each so the sizes do not mix.
for n in 1000 10000 30000; do
    /usr/bin/time -f "yarwick $n: %e s, peak %M KB" "$bench" --benchmark_filter="GlobalAlignment/$n/" \
        >/dev/null 2>"$work/t" || true
    tail -1 "$work/t"
done
cat >"$work/EDNA21" <<'M'
   A  C  G  T  N
A  2 -1 -1 -1 -1
C -1  2 -1 -1 -1
G -1 -1  2 -1 -1
T -1 -1 -1  2 -1
N -1 -1 -1 -1 -1
M
for n in 1000 10000 30000; do
    a=$work/pair_${n}_a.fa
    b=$work/pair_${n}_b.fa
    if [ "$n" -le 10000 ]; then
        /usr/bin/time -f "needle $n: %e s, peak %M KB" needle -asequence "$a" -bsequence "$b" \
            -datafile "$work/EDNA21" -gapopen 2 -gapextend 2 -endweight -endopen 2 -endextend 2 \
            -outfile "$work/out_$n.needle" -auto 2>"$work/t" || echo "needle $n: failed"
    else
        # needle keeps full matrices: 14 GB at 30 kb. stretcher is EMBOSS's
        # linear-space global aligner with the same scores.
        /usr/bin/time -f "stretcher $n: %e s, peak %M KB" stretcher -asequence "$a" -bsequence "$b" \
            -datafile "$work/EDNA21" -gapopen 2 -gapextend 2 \
            -outfile "$work/out_$n.needle" -auto 2>"$work/t" || echo "stretcher $n: failed"
    fi
    tail -1 "$work/t"
    grep -m1 "# Score" "$work/out_$n.needle" || true
    /usr/bin/time -f "biopython $n: %e s, peak %M KB" /usr/bin/python3 - "$a" "$b" 2>"$work/t" <<'P' || echo "biopython $n: failed"
import sys
from Bio import SeqIO
from Bio.Align import PairwiseAligner
a = str(next(SeqIO.parse(sys.argv[1], "fasta")).seq)
b = str(next(SeqIO.parse(sys.argv[2], "fasta")).seq)
al = PairwiseAligner(mode="global", match_score=2, mismatch_score=-1, open_gap_score=-2, extend_gap_score=-2)
alignments = al.align(a, b)
first = next(iter(alignments))
print("  biopython score", alignments.score, "rows", len(first[0]))
P
    tail -1 "$work/t"
done
