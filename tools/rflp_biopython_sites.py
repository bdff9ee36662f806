#!/usr/bin/python3
"""Recognition sites of the catalogue entries that Biopython also knows.

Run once from the repository root:

  /usr/bin/python3 tools/rflp_biopython_sites.py > tests/data/rflp_biopython_sites.tsv

For every catalogue entry whose name (the first word of its entry text) is
a Bio.Restriction enzyme, one line: catalogue index, name, Biopython's
site as REBASE writes it (IUPAC codes, one strand). tests/core_rflp checks
that the site tables add exactly the variants of that site or of its reverse
complement, apart from the N that some entries write for the letter after a
site cut outside it.
"""
import sys
from pathlib import Path

import Bio
import Bio.Restriction as Restriction

ROOT = Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / "tools" / "data" / "catalogue.tsv"


def main():
    print(f"# Biopython {Bio.__version__}: index, name, site")
    for line in CATALOGUE.read_text(encoding="utf-8").splitlines():
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split("\t")
        index = int(fields[0])
        name = fields[1].strip('"').split()[0]
        enzyme = getattr(Restriction, name, None)
        if enzyme is None or not hasattr(enzyme, "site"):
            continue
        print(f"{index}\t{name}\t{enzyme.site}")


if __name__ == "__main__":
    sys.exit(main())
