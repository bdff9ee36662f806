"""The primer candidate test the reference scripts share: a plain model of
the conditions both primer searches run with in their fixtures (%GC 50 +- 5,
Simple Tm 52.6 +- 1, runs of two at most, no dinucleotide twice)."""
import re


def passes(w):
    if re.search(r"AAA|CCC|GGG|TTT", w):
        return False
    for x in "ACGT":
        for y in "ACGT":
            if x != y and (x + y) * 2 in w:
                return False
    n = w.count("G") + w.count("C")
    if not 45 * len(w) <= 100 * n <= 55 * len(w):
        return False
    tm = 64.9 + 41 * (n - 16.4) / len(w)
    return 52.6 - 1 <= tm <= 52.6 + 1


def revcomp(s):
    return s[::-1].translate(str.maketrans("ACGT", "TGCA"))
