#!/usr/bin/python3
"""Reference base compositions from Biopython for the composition tests.

Writes tests/data/biopython_composition.tsv: for the built-in example
sequence (read from core/app/examplesequence.cpp) and for seeded random DNA
and RNA texts, Biopython's counts of A, G, C, T and U, its GC fraction and
its molecular weights (average masses: single strand, and for DNA double
strand). Run once with Debian's python3-biopython:

    /usr/bin/python3 tools/biopython_composition.py
"""
import os
import random
import re

import Bio
from Bio.SeqUtils import gc_fraction, molecular_weight

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")


def example_sequence():
    with open(os.path.join(ROOT, "core", "app", "examplesequence.cpp")) as f:
        source = f.read()
    body = source.split("ExampleSequence =", 1)[1].split(";", 1)[0]
    return "".join(re.findall(r'"([ACGT]*)"', body))


def cases():
    yield "example", "DNA", example_sequence()
    rng = random.Random(20261214)
    for n in [1, 2, 3, 7, 10, 59, 81, 100, 997, 4096, 25000]:
        for i in range(3):
            yield f"dna{n}_{i}", "DNA", "".join(rng.choice("ACGT") for _ in range(n))
            yield f"rna{n}_{i}", "RNA", "".join(rng.choice("ACGU") for _ in range(n))
    # Skewed texts, where single- and double-strand weights part most.
    yield "dna_gc_rich", "DNA", "".join(rng.choice("GGGGCCA") for _ in range(3000))
    yield "dna_at_rich", "DNA", "".join(rng.choice("AAAATTG") for _ in range(3000))


def main():
    out = os.path.join(ROOT, "tests", "data", "biopython_composition.tsv")
    with open(out, "w") as f:
        f.write(f"# Biopython {Bio.__version__}: Seq counts, gc_fraction(ambiguous='ignore'), "
                "molecular_weight (average masses; ds only for DNA)\n")
        # The water each phosphodiester bond gives off, as Biopython takes it.
        water = 2 * molecular_weight("A", seq_type="DNA") - molecular_weight("AA", seq_type="DNA")
        f.write(f"# water\t{water!r}\n")
        f.write("# name\tkind\tA\tG\tC\tT\tU\tgc_fraction\tmw_single\tmw_double\tsequence\n")
        for name, kind, s in cases():
            counts = [s.count(x) for x in "AGCTU"]
            gc = gc_fraction(s, ambiguous="ignore")
            single = molecular_weight(s, seq_type=kind)
            double = molecular_weight(s, seq_type=kind, double_stranded=True) if kind == "DNA" else ""
            f.write("\t".join([name, kind] + [str(c) for c in counts]
                              + [repr(gc), repr(single), repr(double) if double != "" else "-", s]) + "\n")


if __name__ == "__main__":
    main()
