#!/usr/bin/python3
"""Generates the alignment window's example pair T001/T005 once.

T001: 2598 bases (684 A, 617 C, 711 G, 586 T), beginning GCGCCTGCGCCTTTCTCTTC
and ending TTGCAGTGCT. T005: 18 further bases, the first 40 bases of T001,
150 further bases and the rest of T001, so 2766 bases (721 A, 683 C, 738 G,
624 T). The bases between the fixed ends are a fixed-seed shuffle of the
remaining composition. Prints the C++ string literal lines of both texts.

    python3 tools/gen_alignment_example.py
"""
import random
from collections import Counter

START, END = "GCGCCTGCGCCTTTCTCTTC", "TTGCAGTGCT"
T001_COUNTS = {"A": 684, "C": 617, "G": 711, "T": 586}
T005_COUNTS = {"A": 721, "C": 683, "G": 738, "T": 624}

rng = random.Random(20261213)
fixed = Counter(START + END)
middle = [c for c in "ACGT" for _ in range(T001_COUNTS[c] - fixed[c])]
rng.shuffle(middle)
t001 = START + "".join(middle) + END
inserts = [c for c in "ACGT" for _ in range(T005_COUNTS[c] - T001_COUNTS[c])]
rng.shuffle(inserts)
t005 = "".join(inserts[:18]) + t001[:40] + "".join(inserts[18:]) + t001[40:]

assert len(t001) == 2598 and Counter(t001) == Counter(T001_COUNTS)
assert len(t005) == 2766 and Counter(t005) == Counter(T005_COUNTS)
assert t005.endswith(END) and t001.startswith(START)

for name, text in (("T001", t001), ("T005", t005)):
    print("// %s" % name)
    for i in range(0, len(text), 70):
        print('    u"%s"' % text[i:i + 70])
