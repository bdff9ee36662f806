#!/usr/bin/python3
"""Reference figures of oligonucleotides from Biopython.

Writes tests/data/oligo_biopython.tsv: 500 seeded random oligos of 8 to 40
bases (some without G or C) with

  Weight = molecular_weight(seq, "DNA")        (average masses, 5'-OH)
  Basic  = Tm_GC(seq, userset=(64.9, 0.41, 672.4, 0), saltcorr=0)
           (64.9 + 41 (nGC - 16.4) / N)
  Salt   = Tm_GC(seq, userset=(100.5, 0.41, 820, 0), saltcorr=1, Na=50)
           (100.5 + 41 nGC / N - 820 / N + 16.6 log10(0.05))
  Short  = Tm_Wallace(seq)                     (4 per G/C, 2 per A/T)

Our weight adds 79 for a 5' phosphate to its residue weights, so it stands
about 61 above Biopython's; the test allows 0.01 per base around that.

Run once with Debian's python3-biopython:

    /usr/bin/python3 tools/biopython_oligo.py
"""
import os
import random

import Bio
from Bio.SeqUtils import molecular_weight
from Bio.SeqUtils import MeltingTemp as mt

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "data", "oligo_biopython.tsv")


def main():
    rng = random.Random(26)
    rows = []
    for i in range(500):
        length = rng.randint(8, 40)
        alphabet = "AT" if i % 25 == 0 else "ACGT"
        seq = "".join(rng.choice(alphabet) for _ in range(length))
        weight = molecular_weight(seq, "DNA")
        basic = mt.Tm_GC(seq, userset=(64.9, 0.41, 672.4, 0), saltcorr=0, mismatch=False)
        salt = mt.Tm_GC(seq, userset=(100.5, 0.41, 820, 0), saltcorr=1, Na=50, mismatch=False)
        short = mt.Tm_Wallace(seq)
        rows.append("%s\t%.6f\t%.10f\t%.10f\t%.1f" % (seq, weight, basic, salt, short))
    with open(OUT, "w") as f:
        f.write("# Biopython %s: sequence, molecular_weight DNA, Tm_GC basic, Tm_GC salt 50 mM Na, "
                "Tm_Wallace (tools/biopython_oligo.py)\n" % Bio.__version__)
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
