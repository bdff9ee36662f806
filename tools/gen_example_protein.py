#!/usr/bin/env python3
"""Generates the example protein of protein window 1 once.

Only its start ("MSVEDGGMPG") and its size (324 residues and a final stop)
are fixed; the rest is drawn from a fixed seed with a composition close to
that of average proteins, without stops, so that the whole protein is one
open reading frame. Prints the C++ string literal lines to paste into
core/protein/example.cpp.

    python3 tools/gen_example_protein.py
"""
import random

START = "MSVEDGGMPG"
RESIDUES = 324
# Approximate residue frequencies (per cent) of proteins in public databases.
FREQ = {
    "A": 8.3, "R": 5.5, "N": 4.1, "D": 5.5, "C": 1.4, "Q": 3.9, "E": 6.7,
    "G": 7.1, "H": 2.3, "I": 5.9, "L": 9.7, "K": 5.8, "M": 2.4, "F": 3.9,
    "P": 4.7, "S": 6.6, "T": 5.3, "W": 1.1, "Y": 2.9, "V": 6.9,
}

rng = random.Random(20240229)
letters = sorted(FREQ)
weights = [FREQ[c] for c in letters]
body = "".join(rng.choices(letters, weights=weights, k=RESIDUES - len(START)))
protein = START + body
assert len(protein) == RESIDUES and "*" not in protein
assert set(protein) <= set(letters)
protein += "*"
for i in range(0, len(protein), 60):
    print('    "%s"' % protein[i:i + 60])
