#!/usr/bin/python3
"""Reference melting temperatures of primers from Biopython.

Writes tests/data/primer_tm_biopython.tsv: 500 seeded random primers of 12
to 36 bases (some without G or C) with Biopython's MeltingTemp values for
the three formulas of the primer window:

  Basic  = Tm_Wallace(seq)                     (4 per G/C, 2 per A/T)
  Simple = Tm_GC(seq, userset=(64.9, 0.41, 672.4, 0), saltcorr=0)
           (64.9 + 41 (nGC - 16.4) / N)
  Salt   = Tm_GC(seq, valueset=2) - 21.58
           (81.5 + 0.41 %GC - 675 / N, with -21.58 for 16.6 log10(0.05))

Run once with Debian's python3-biopython:

    /usr/bin/python3 tools/biopython_primer_tm.py
"""
import os
import random

import Bio
from Bio.SeqUtils import MeltingTemp as mt

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "data", "primer_tm_biopython.tsv")


def main():
    rng = random.Random(500)
    rows = []
    for i in range(500):
        length = rng.randint(12, 36)
        alphabet = "AT" if i % 25 == 0 else "ACGT"
        seq = "".join(rng.choice(alphabet) for _ in range(length))
        basic = mt.Tm_Wallace(seq)
        simple = mt.Tm_GC(seq, userset=(64.9, 0.41, 672.4, 0), saltcorr=0, mismatch=False)
        salt = mt.Tm_GC(seq, valueset=2, mismatch=False) - 21.58
        rows.append("%s\t%.10f\t%.10f\t%.10f" % (seq, basic, simple, salt))
    with open(OUT, "w") as f:
        f.write("# Biopython %s MeltingTemp: sequence, Tm_Wallace, Tm_GC(userset 64.9/0.41/672.4), "
                "Tm_GC(valueset=2) - 21.58\n" % Bio.__version__)
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
