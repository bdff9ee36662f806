#!/usr/bin/python3
"""Reference placement scores of the contig search, from a per-letter
cross-correlation in NumPy (independent of our direct pass and transform).

For each random pair, S(D) for D = 1 .. |A|+|B|-1 is the sum over letters c of
numpy.correlate(A == c, B == c, "full"), re-indexed so that D = 1 faces A's
last letter with B's first; the winner is the first strict maximum from 0.
Small alphabets and repeats are mixed in so that ties are common.

    /usr/bin/python3 tools/numpy_contig_scores.py > tests/data/contig_numpy_scores.txt

Each output line: A, B, winning D (0 for none), then S(1),S(2),... .
"""
import random

import numpy as np

rng = random.Random(31)


def scores(a, b):
    la, lb = len(a), len(b)
    total = np.zeros(la + lb - 1, dtype=np.int64)
    for c in set(a) & set(b):
        x = np.frombuffer(a.encode(), dtype=np.uint8) == ord(c)
        y = np.frombuffer(b.encode(), dtype=np.uint8) == ord(c)
        # correlate(x, y, full)[m] pairs x[i] with y[j] where i - j = m - (lb - 1)
        total += np.correlate(x.astype(np.int64), y.astype(np.int64), "full")
    # shift k = i - j runs from -(lb-1) to la-1; D = la - k, so reverse.
    return total[::-1].tolist()


def winner(s):
    best, d = 0, 0
    for i, v in enumerate(s):
        if v > best:
            best, d = v, i + 1
    return d


print("# A B D S(1),S(2),... from numpy.correlate per letter; numpy", np.__version__)
for n in range(300):
    alphabet = rng.choice(["ACGT", "AC", "A", "ACGTN", "GT"])
    la = rng.randint(1, 90)
    lb = rng.randint(1, 90)
    a = "".join(rng.choice(alphabet) for _ in range(la))
    if n % 5 == 0:
        # B starts with an end of A: a real overlap.
        k = rng.randint(1, la)
        b = a[-k:] + "".join(rng.choice(alphabet) for _ in range(lb))
    else:
        b = "".join(rng.choice(alphabet) for _ in range(lb))
    s = scores(a, b)
    print(a, b, winner(s), ",".join(map(str, s)))
