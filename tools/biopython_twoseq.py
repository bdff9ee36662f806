#!/usr/bin/python3
"""Reference figures from Biopython for the sequence comparison tests.

Writes tests/data/biopython_twoseq.tsv: for 100 seeded random pairs of
texts (DNA or RNA letters in both cases, with a few blanks, digits and N),
Biopython's counts of A, G, C, T and U of each upper-cased text and its GC
fraction over those letters; and Biopython's single-nucleotide weights (DNA
A, G, C, T; RNA A, G, C, U) with the water a phosphodiester bond gives off.
Run once with Debian's python3-biopython:

    /usr/bin/python3 tools/biopython_twoseq.py
"""
import os
import random

import Bio
from Bio.Seq import Seq
from Bio.SeqUtils import gc_fraction, molecular_weight

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def text(rng, rna):
    letters = "ACGU" if rna else "ACGT"
    n = rng.choice([1, 3, 10, 57, 200, 1500])
    out = []
    for _ in range(n):
        r = rng.random()
        if r < 0.04:
            out.append(rng.choice(" 1N"))
        else:
            c = rng.choice(letters)
            out.append(c.lower() if r < 0.2 else c)
    return "".join(out)


def main():
    rng = random.Random(20261213)
    out = os.path.join(ROOT, "tests", "data", "biopython_twoseq.tsv")
    water = 2 * molecular_weight("A", seq_type="DNA") - molecular_weight("AA", seq_type="DNA")
    with open(out, "w") as f:
        f.write(f"# Biopython {Bio.__version__}: Seq.count on the upper-cased text; gc_fraction over A C G T U\n")
        f.write(f"water\t{water!r}\n")
        for kind, bases in (("DNA", "AGCT"), ("RNA", "AGCU")):
            f.write("weight\t%s\t%s\n" % (kind, "\t".join(repr(molecular_weight(b, seq_type=kind)) for b in bases)))
        for i in range(100):
            pair = [text(rng, rng.random() < 0.3), text(rng, rng.random() < 0.3)]
            cols = [f"pair{i}"]
            for s in pair:
                up = Seq(s.upper())
                counts = [up.count(x) for x in "AGCTU"]
                letters = "".join(c for c in str(up) if c in "AGCTU")
                gc = gc_fraction(letters, ambiguous="ignore") if letters else "-"
                cols += [s] + [str(c) for c in counts] + [repr(gc) if gc != "-" else "-"]
            f.write("\t".join(cols) + "\n")


if __name__ == "__main__":
    main()
