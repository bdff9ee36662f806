#!/usr/bin/python3
"""Reference scores of the RFLP window's global alignment from Biopython.

Writes tests/data/rflp_alignment_scores.tsv: 20 pairs of DNA of 1-3 kb (a
text and a mutated copy, so that the pairs align as related clones do) with
the score of Biopython's PairwiseAligner in global mode with the RFLP scores:
equal +2, A/T and C/G mismatch -1, other mismatch 0, every gap column -2
(end gaps scored alike). Lines: sequence A, sequence B, score.

    /usr/bin/python3 tools/rflp_alignment_reference.py
"""
import os
import random

from Bio.Align import PairwiseAligner, substitution_matrices

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "data", "rflp_alignment_scores.tsv")
rng = random.Random(39)

matrix = substitution_matrices.Array("ACGT", dims=2)
for x in "ACGT":
    for y in "ACGT":
        matrix[x, y] = 2 if x == y else (-1 if {x, y} in ({"A", "T"}, {"C", "G"}) else 0)
al = PairwiseAligner()
al.mode = "global"
al.substitution_matrix = matrix
al.open_gap_score = -2
al.extend_gap_score = -2


def mutate(seq):
    s = list(seq)
    for _ in range(rng.randint(5, 60)):
        i = rng.randrange(len(s))
        kind = rng.random()
        if kind < 0.6:
            s[i] = rng.choice("ACGT")
        elif kind < 0.8:
            del s[i:i + rng.randint(1, 6)]
        else:
            s[i:i] = [rng.choice("ACGT") for _ in range(rng.randint(1, 6))]
    return "".join(s)


with open(OUT, "w") as out:
    for _ in range(20):
        a = "".join(rng.choice("ACGT") for _ in range(rng.randint(1000, 3000)))
        b = mutate(a)
        out.write("%s\t%s\t%d\n" % (a, b, int(al.score(a, b))))
