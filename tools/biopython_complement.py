#!/usr/bin/python3
"""Reference complements from Biopython for the sequence model's tests.

Writes tests/data/biopython_complement.tsv: one random ACGT text a line with
Biopython's complement and reverse complement. Run once with Debian's
python3-biopython:  /usr/bin/python3 tools/biopython_complement.py
"""
import os
import random

from Bio.Seq import Seq

random.seed(20261213)
out = os.path.join(os.path.dirname(__file__), "..", "tests", "data", "biopython_complement.tsv")
with open(out, "w") as f:
    f.write("# sequence\tcomplement\treverse_complement (Bio.Seq, Biopython)\n")
    for n in [0, 1, 2, 3, 7, 10, 59, 60, 61, 100, 997, 4096]:
        for _ in range(4):
            s = "".join(random.choice("ACGT") for _ in range(n))
            q = Seq(s)
            f.write(f"{s}\t{q.complement()}\t{q.reverse_complement()}\n")
