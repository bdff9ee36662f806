#!/usr/bin/python3
"""Reference scores of the method panel's fill from Biopython.

Writes tests/data/alignment/panel_scores.tsv: 200 pairs of DNA up to 400
bases (half unrelated, half a text and a mutated copy of it) with the score
of Biopython's PairwiseAligner, global, match 1, mismatch -1, gap -2 linear,
end gaps scored alike. The panel alignment's last cell must equal it.

    /usr/bin/python3 tools/panel_score_reference.py
"""
import os
import random

from Bio.Align import PairwiseAligner

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "data", "alignment", "panel_scores.tsv")


def aligner():
    al = PairwiseAligner()
    al.mode = "global"
    al.match_score = 1
    al.mismatch_score = -1
    al.open_gap_score = -2
    al.extend_gap_score = -2
    return al


def mutate(rng, text):
    out = []
    for c in text:
        r = rng.random()
        if r < 0.06:
            continue
        out.append(rng.choice("ACGT") if r < 0.12 else c)
        if rng.random() < 0.05:
            out.append(rng.choice("ACGT"))
    return "".join(out)


def main():
    rng = random.Random(6105)
    al = aligner()
    with open(OUT, "w") as f:
        f.write("# A\tB\tBiopython PairwiseAligner score (global, 1/-1/-2 linear)\n")
        for k in range(200):
            a = "".join(rng.choice("ACGT") for _ in range(rng.randint(1, 400)))
            if k % 2 == 0:
                b = "".join(rng.choice("ACGT") for _ in range(rng.randint(1, 400)))
            else:
                b = mutate(rng, a) or "A"
            f.write("%s\t%s\t%d\n" % (a, b, int(al.score(a, b))))


if __name__ == "__main__":
    main()
