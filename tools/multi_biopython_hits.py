#!/usr/bin/python3
"""Site hits per record for the multi-sequence comparison, from Biopython.

Run once from the repository root:

  /usr/bin/python3 tools/multi_biopython_hits.py > tests/data/multi_biopython_hits.tsv

Five random records of 20 kb. For every catalogue entry that Biopython knows
under the same name and whose site it writes with the same length (entries
that add an N for the letter after an outside cut are left out), the site
starts (1-based) where Bio.Restriction's site pattern, either strand, lies
in the record, found with Biopython's own compiled site search
(Enzyme.compsite). The multi-sequence scan finds a short site without
overlaps, so for sites of up to 8 letters each concrete site string keeps
only the starts that do not overlap its previous kept start; spacer sites
keep every start.

Lines: "record<TAB>sequence", then "entry<TAB>index<TAB>name<TAB>starts".
"""
import random
import sys
from pathlib import Path

import Bio
import Bio.Restriction as Restriction

ROOT = Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / "tools" / "data" / "catalogue.tsv"
SEED = 3737
RECORDS = 5
LENGTH = 20_000
# Catalogue names that REBASE gives to other enzymes.
OTHER_ENZYMES = {"BinI", "DrdII"}


def catalogue_sites():
    """Catalogue index, name and the lengths of the catalogue's own sites."""
    for line in CATALOGUE.read_text(encoding="utf-8").splitlines():
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split("\t")
        sites = [s.replace("/", "") for s in fields[5].split(",")]
        yield int(fields[0]), fields[1].strip('"').split()[0], sites


def starts(enzyme, seq):
    """Site starts on either strand, overlapping ones included."""
    found = {}
    size = enzyme.size
    for m in enzyme.compsite.finditer(seq):
        found.setdefault(seq[m.start():m.start() + size], []).append(m.start() + 1)
    return found


def thinned(by_string, spacer):
    out = set()
    for text, positions in by_string.items():
        nxt = 0
        for p in sorted(positions):
            if spacer or p >= nxt:
                out.add(p)
                nxt = p + len(text)
    return sorted(out)


def main():
    rng = random.Random(SEED)
    print(f"# Biopython {Bio.__version__}, seed {SEED}")
    enzymes = []
    for index, name, sites in catalogue_sites():
        enzyme = getattr(Restriction, name, None)
        if enzyme is None or not hasattr(enzyme, "compsite") or name in OTHER_ENZYMES:
            continue
        if any(len(s) != enzyme.size for s in sites):
            continue
        enzymes.append((index, name, enzyme))
    for _ in range(RECORDS):
        seq = "".join(rng.choice("ACGT") for _ in range(LENGTH))
        print(f"record\t{seq}")
        for index, name, enzyme in enzymes:
            hits = thinned(starts(enzyme, seq), enzyme.size > 8)
            print(f"entry\t{index}\t{name}\t{','.join(map(str, hits))}")


if __name__ == "__main__":
    sys.exit(main())
