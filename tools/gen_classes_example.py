#!/usr/bin/env python3
"""Generates the example peptide of the amino-acid classes window once.

Fixed: its start "MSVEDGGMPG", its end "GSP" and a final stop, 324 residues
with the composition below; the middle is a fixed-seed shuffle of what the
composition leaves. Prints the C++ string literal lines for
core/protein/classesexample.cpp.

    python3 tools/gen_classes_example.py
"""
import random
from collections import Counter

COMPOSITION = {
    "A": 34, "C": 10, "D": 3, "E": 5, "F": 13, "G": 31, "H": 6, "I": 11,
    "K": 5, "L": 67, "M": 10, "N": 10, "P": 20, "Q": 12, "R": 12, "S": 23,
    "T": 15, "V": 20, "W": 5, "Y": 12,
}
START, END = "MSVEDGGMPG", "GSP"

left = Counter(COMPOSITION)
left.subtract(Counter(START + END))
assert all(v >= 0 for v in left.values())
middle = list(left.elements())
random.Random(20261213).shuffle(middle)
protein = START + "".join(middle) + END
assert len(protein) == 324 and Counter(protein) == Counter(COMPOSITION)
protein += "*"
for i in range(0, len(protein), 60):
    print('    u"%s"' % protein[i:i + 60])
