#!/usr/bin/python3
"""Reference scores of the global alignment from Biopython and EMBOSS.

Writes tests/data/alignment/biopython_scores.tsv: 300 pairs of DNA up to
2 kb (half unrelated, half a text and a mutated copy of it) with the score
of Biopython's PairwiseAligner, global, match 2, mismatch -1, gap -2 linear,
end gaps scored alike. With --needle it also runs EMBOSS needle on the
first pairs (custom 2/-1 matrix, gap open and extend 2, end gaps scored) and
writes tests/data/alignment/needle_scores.tsv beside it.

    /usr/bin/python3 tools/alignment_reference.py [--needle]
"""
import os
import random
import re
import subprocess
import sys
import tempfile

from Bio.Align import PairwiseAligner

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "data", "alignment")


def aligner():
    al = PairwiseAligner()
    al.mode = "global"
    al.match_score = 2
    al.mismatch_score = -1
    al.open_gap_score = -2
    al.extend_gap_score = -2
    return al


def mutate(rng, text):
    out = []
    for c in text:
        r = rng.random()
        if r < 0.05:
            continue  # deletion
        if r < 0.10:
            out.append(rng.choice("ACGT"))  # substitution
        else:
            out.append(c)
        if rng.random() < 0.04:
            out.append(rng.choice("ACGT"))  # insertion
    return "".join(out)


def pairs():
    rng = random.Random(6102)
    for k in range(300):
        la = rng.randint(1, 2000)
        a = "".join(rng.choice("ACGT") for _ in range(la))
        if k % 2 == 0:
            b = "".join(rng.choice("ACGT") for _ in range(rng.randint(1, 2000)))
        else:
            b = mutate(rng, a)[:2000] or "A"
        yield a, b


MATRIX = """#  2/-1 nucleotide matrix
   A  C  G  T  N
A  2 -1 -1 -1 -1
C -1  2 -1 -1 -1
G -1 -1  2 -1 -1
T -1 -1 -1  2 -1
N -1 -1 -1 -1 -1
"""


def needle_score(a, b, workdir):
    fa, fb, mat, out = (os.path.join(workdir, n) for n in ("a.fa", "b.fa", "EDNA21", "out.needle"))
    open(fa, "w").write(">a\n%s\n" % a)
    open(fb, "w").write(">b\n%s\n" % b)
    open(mat, "w").write(MATRIX)
    subprocess.run(["needle", "-asequence", fa, "-bsequence", fb, "-datafile", mat,
                    "-gapopen", "2", "-gapextend", "2", "-endweight", "-endopen", "2",
                    "-endextend", "2", "-outfile", out, "-auto"], check=True, cwd=workdir)
    text = open(out).read()
    return float(re.search(r"# Score: (-?[0-9.]+)", text).group(1))


def main():
    os.makedirs(OUT, exist_ok=True)
    al = aligner()
    rows = list(pairs())
    with open(os.path.join(OUT, "biopython_scores.tsv"), "w") as f:
        f.write("# A\tB\tBiopython PairwiseAligner score (global, 2/-1/-2 linear)\n")
        for a, b in rows:
            f.write("%s\t%s\t%d\n" % (a, b, int(al.score(a, b))))
    if "--needle" in sys.argv:
        with tempfile.TemporaryDirectory() as wd, open(os.path.join(OUT, "needle_scores.tsv"), "w") as f:
            f.write("# pair\tlength A\tlength B\tBiopython\tneedle\n")
            for k, (a, b) in enumerate(rows[:12]):
                f.write("%d\t%d\t%d\t%d\t%g\n" % (k, len(a), len(b), int(al.score(a, b)), needle_score(a, b, wd)))


if __name__ == "__main__":
    main()
