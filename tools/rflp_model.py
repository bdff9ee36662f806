#!/usr/bin/python3
"""An independent model of the RFLP site differences, for tests/core_rflp.

Run once from the repository root:

  /usr/bin/python3 tools/rflp_model.py > tests/data/rflp_model_pairs.tsv

It writes 500 random aligned pairs of equal length without gaps: row A is
random, sites of the enzymes below are planted in it (or in row B) and row B
carries a single-base change inside each planted site, plus a few changes
elsewhere. For every pair the model lists each site difference by plain
string search of each row on its own, with the enzyme's site as Biopython
(REBASE) gives it, both strands:

- a site of 4 to 8 bases that row X holds at column c counts when the other
  row's letters at those columns differ (another variant of the same site in
  the other row is still a different site);
- an interrupted site (head, any letters, tail) counts when the other row
  does not hold it at that column;
- SfiI and XcmI are reported at their cut, eight columns into the site.

Lines: "pair<TAB>A<TAB>B", then "hit<TAB>row<TAB>column<TAB>enzyme" for that
pair, and "planted<TAB>count" with the number of planted differences.
"""
import random
import re
import sys

import Bio
import Bio.Restriction as Restriction

SEED = 3636
PAIRS = 500

# Catalogue index and name; each label of these rows names exactly one of them.
ENZYMES = [(14, "AluI"), (226, "TaqI"), (169, "NlaIII"), (125, "HaeIII"), (151, "MnlI"), (96, "DdeI"),
           (132, "HinfI"), (114, "EcoRI"), (131, "HindIII"), (38, "BamHI"), (188, "PstI"), (223, "StyI"),
           (186, "PpuMI"), (194, "RsrII"), (171, "NotI"), (209, "SgrAI"), (17, "AlwNI"), (48, "BglI"),
           (112, "EcoNI"), (207, "SfiI"), (235, "XcmI"), (44, "BcgI"), (241, "XmnI")]
SHIFTED = {"SfiI", "XcmI"}
IUPAC = {"A": "A", "C": "C", "G": "G", "T": "T", "R": "AG", "Y": "CT", "W": "AT", "S": "CG", "M": "AC",
         "K": "GT", "B": "CGT", "D": "AGT", "H": "ACT", "V": "ACG", "N": "ACGT"}
COMPLEMENT = str.maketrans("ACGTRYWSMKBDHVN", "TGCAYRWSKMVHDBN")


def revcomp(site):
    return site.translate(COMPLEMENT)[::-1]


def regex(site):
    return "".join(f"[{IUPAC[c]}]" for c in site)


def patterns(name):
    site = getattr(Restriction, name).site
    return sorted({site, revcomp(site)})


def interrupted(site):
    return len(site) > 8


def model(a, b):
    hits = set()
    for _, name in ENZYMES:
        for site in patterns(name):
            pattern = re.compile(f"(?=({regex(site)}))")
            n = len(site)
            for row, (x, y) in (("A", (a, b)), ("B", (b, a))):
                for m in pattern.finditer(x):
                    c = m.start()
                    if interrupted(site):
                        differs = not re.fullmatch(regex(site), y[c:c + n])
                    else:
                        differs = x[c:c + n] != y[c:c + n]
                    if differs:
                        hits.add((row, c + 1 + (8 if name in SHIFTED else 0), name))
    return hits


def variant(site, rng):
    return "".join(rng.choice(IUPAC[c]) for c in site)


def main():
    rng = random.Random(SEED)
    print(f"# Biopython {Bio.__version__}, seed {SEED}")
    planted_total = 0
    for _ in range(PAIRS):
        length = rng.randint(200, 600)
        a = [rng.choice("ACGT") for _ in range(length)]
        b = list(a)
        for _ in range(rng.randint(1, 5)):
            _, name = rng.choice(ENZYMES)
            site = rng.choice(patterns(name))
            at = rng.randrange(0, length - len(site))
            concrete = variant(site, rng)
            # A fixed letter of the site changes, so the other row loses it.
            fixed = [k for k, c in enumerate(site) if c in "ACGT"]
            k = rng.choice(fixed)
            other = rng.choice([c for c in "ACGT" if c != concrete[k]])
            target, source = (a, b) if rng.random() < 0.5 else (b, a)
            target[at:at + len(site)] = concrete
            source[at:at + len(site)] = concrete
            source[at + k] = other
            planted_total += 1
        for _ in range(rng.randint(0, 3)):
            k = rng.randrange(length)
            b[k] = rng.choice("ACGT")
        a, b = "".join(a), "".join(b)
        print(f"pair\t{a}\t{b}")
        for row, column, name in sorted(model(a, b)):
            print(f"hit\t{row}\t{column}\t{name}")
    print(f"planted\t{planted_total}")


if __name__ == "__main__":
    sys.exit(main())
