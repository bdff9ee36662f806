#!/usr/bin/python3
"""Generates core/primers/multiexampledata.cpp, the records of the four
example sets of the multi-sequence primer window, from fixed seeds.

Run from the repository root: /usr/bin/python3 tools/gen_multiprimer_examples.py

- InsertionDeletion: Seq1 is the primer window's 1054-base example with
  bases 529-530 set to GG; Del drops one of those G, Ins has a T between
  bases 537 and 538. Under the set's conditions (20-mers, 12 G+C, Basic Tm
  64 +- 2, runs of two, no dinucleotide twice) primers flank the change.
- SNP Alleles: CLRPA, 2642 bases; CLRPB has A for the G at 1592 and T for
  the C at 1605. The 18-mer ending at 1592 passes the set's test (9 to 12
  G+C, runs of two) in both alleles, and so does the 18-mer starting at
  1605, so both strands give a pair of primers differing in their 3' base.
- Triplet expansion: Huntingtin1288 with 21 CAG from base 197 and
  Huntingtin1351 with 42, otherwise equal; primers (18-mers, 9 G+C, no
  dinucleotide twice) on both sides of the repeat.
- Species: Rat_CLRP and CHO_CLRP are close copies of one ancestor (Rat_CLRP
  one base longer at its start, CHO_CLRP ending in 17 A), Human_CLRP is
  CLRPA, a more distant copy; primers unique to each, shared by two and
  shared by all three.

The script retries seeds until every stated property holds, so the output
is the same on every run.
"""
import random
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "core" / "primers" / "multiexampledata.cpp"


def template_1054():
    src = (ROOT / "core" / "primers" / "examplesequence.cpp").read_text()
    return "".join(re.findall(r'"([ACGT]+)"', src))


def passes(w, gc_counts, runs, dint):
    """The candidate test for Basic-formula windows: allowed G+C counts,
    no run of runs+1 equal bases, no dinucleotide repeated dint+1 times
    (dint None: not looked at)."""
    if re.search(r"A{%d}|C{%d}|G{%d}|T{%d}" % ((runs + 1,) * 4), w):
        return False
    if dint is not None:
        for x in "ACGT":
            for y in "ACGT":
                if x != y and (x + y) * (dint + 1) in w:
                    return False
    return (w.count("G") + w.count("C")) in gc_counts


def revcomp(s):
    return s[::-1].translate(str.maketrans("ACGT", "TGCA"))


def first_positions(seq, length):
    out = {}
    for p in range(len(seq) - length + 1):
        out.setdefault(seq[p:p + length], p + 1)
    return out


def length_pairs(records, length, ok):
    """Length-polymorphism pairs (first, second, d1 + L, d2 + L)."""
    firsts = [first_positions(s, length) for s in records]
    out = []
    for s, seq in enumerate(records):
        cand = []
        for p in range(len(seq) - length + 1):
            w = seq[p:p + length]
            if any(w in firsts[o] for o in range(len(records)) if o != s) and ok(w):
                cand.append(w)
        for u in cand:
            for v in cand:
                d1 = firsts[s][v] - firsts[s][u]
                if d1 <= 0:
                    continue
                for t in range(s + 1, len(records)):
                    if u in firsts[t] and v in firsts[t]:
                        d2 = firsts[t][v] - firsts[t][u]
                        if d2 > 0 and d2 != d1:
                            out.append((s, t, d1 + length, d2 + length))
    return out


def classes(records, length, ok):
    """Counts of sense windows found in one record, two, and all."""
    firsts = [first_positions(s, length) for s in records]
    pool = []
    seen = set()
    for seq in records:
        for p in range(len(seq) - length + 1):
            w = seq[p:p + length]
            if w not in seen and ok(w):
                seen.add(w)
                pool.append(w)
    counts = [sum(w in f for f in firsts) for w in pool]
    return counts.count(1), counts.count(2), counts.count(len(records))


def random_bases(rng, n):
    return "".join(rng.choice("ACGT") for _ in range(n))


def mutate(rng, seq, rate):
    out = list(seq)
    for i in range(len(out)):
        if rng.random() < rate:
            out[i] = rng.choice([c for c in "ACGT" if c != out[i]])
    return "".join(out)


def insertion_deletion():
    seq1 = template_1054()
    seq1 = seq1[:528] + "GG" + seq1[530:]
    dele = seq1[:528] + seq1[529:]
    ins = seq1[:537] + "T" + seq1[537:]
    ok = lambda w: passes(w, {12}, 2, 1)
    pairs = length_pairs([seq1, dele, ins], 20, ok)
    assert {(a, b) for a, b, _, _ in pairs} == {(0, 1), (0, 2), (1, 2)}, pairs[:5]
    assert all(y - x == {(0, 1): -1, (0, 2): 1, (1, 2): 2}[(a, b)] for a, b, x, y in pairs)
    return [("Seq1", seq1), ("Del", dele), ("Ins", ins)]


SNP_OK = lambda w: passes(w, {9, 10, 11, 12}, 2, None)


def snp_alleles(seed):
    rng = random.Random(seed)
    head, tail = "CGCCCGGGCAGGTCAAGGAT", "AGGGTGGTTCCTACAACCGC"
    while True:
        a = head + random_bases(rng, 2642 - 40) + tail
        a = a[:1591] + "G" + a[1592:1604] + "C" + a[1605:]
        b = a[:1591] + "A" + a[1592:1604] + "T" + a[1605:]
        # Sense: the 18-mer ending at 1592; antisense: the one starting at 1605.
        if not all(SNP_OK(s[1574:1592]) and SNP_OK(s[1604:1622]) for s in (a, b)):
            continue
        return a, b


def triplet(rng):
    head, tail = "GCTGCCGGGACGGGTCCAAG", "TGACCGGAGCCCTGGAGCTG"
    ok = lambda w: passes(w, {9}, 2, 1)
    while True:
        before = head + random_bases(rng, 196 - 20)
        after = random_bases(rng, 1288 - 196 - 63 - 20) + tail
        if before.endswith("CAG") or after.startswith("CAG"):
            continue  # the repeat would be longer than stated
        short = before + "CAG" * 21 + after
        long = before + "CAG" * 42 + after
        pairs = length_pairs([short, long], 18, ok)
        if pairs and all(y - x == 63 for _, _, x, y in pairs):
            return [("Huntingtin1288", short), ("Huntingtin1351", long)]


def species(rng, clrpa):
    ok = lambda w: passes(w, {9}, 2, 2)
    while True:
        # Rat_CLRP from its second base and CHO_CLRP are close copies of one
        # stretch; CLRPA (Human_CLRP) is a more distant copy of it.
        start = "GGGCATCAGCAGTATTGGGC"
        core = start + mutate(rng, clrpa[20:2300], 0.10)
        rat = "A" + core[:20] + mutate(rng, core[20:2240], 0.02) + "TGCTTCCTACAACCATTTAC"
        cho = core[:20] + mutate(rng, core[20:2289], 0.03)
        cho = cho[:-3] + "GTC" + "A" * 17
        if len(rat) != 2261 or len(cho) != 2306:
            raise AssertionError((len(rat), len(cho)))
        recs = [rat, cho, clrpa]
        one, two, all3 = classes(recs, 18, ok)
        if one and two and all3:
            return [("Rat_CLRP", rat), ("CHO_CLRP", cho), ("Human_CLRP", clrpa)]


def chunks(seq, width=100):
    return [seq[i:i + width] for i in range(0, len(seq), width)]


def main():
    sets = insertion_deletion()
    a, b = snp_alleles(1592)
    sets += [("CLRPA", a), ("CLRPB", b)]
    rng = random.Random(1288)
    sets += triplet(rng)
    sets += species(random.Random(2261), a)

    lines = ["// Generated by tools/gen_multiprimer_examples.py; do not edit.",
             '#include "core/primers/multiexampledata.h"', "",
             "namespace yarwick::primers {", "",
             "const MultiExampleData kMultiExampleData[kMultiExampleRecords] = {"]
    # The table holds each set's first record only where the others are
    # that record with the stated changes (core/primers/multiexamples.cpp
    # makes them); check that they are.
    d = dict(sets)
    seq1, clrpa, h1288 = d["Seq1"], d["CLRPA"], d["Huntingtin1288"]
    assert d["Del"] == seq1[:528] + seq1[529:]
    assert d["Ins"] == seq1[:537] + "T" + seq1[537:]
    assert d["CLRPB"] == clrpa[:1591] + "A" + clrpa[1592:1604] + "T" + clrpa[1605:]
    assert d["Huntingtin1351"] == h1288[:196] + "CAG" * 21 + h1288[196:]
    assert d["Human_CLRP"] == clrpa
    stored = [(n, q) for n, q in sets if n in ("Seq1", "CLRPA", "Huntingtin1288", "Rat_CLRP", "CHO_CLRP")]
    for name, seq in stored:
        lines.append('    { "%s",' % name)
        body = chunks(seq)
        for i, c in enumerate(body):
            lines.append('        "%s"%s' % (c, " }," if i == len(body) - 1 else ""))
    lines += ["};", "", "} // namespace yarwick::primers", ""]
    OUT.write_text("\n".join(lines))
    for name, seq in sets:
        print(name, len(seq), seq[:20], seq[-20:])


if __name__ == "__main__":
    main()
