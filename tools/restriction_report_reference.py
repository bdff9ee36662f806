#!/usr/bin/python3
"""Site counts behind the enzyme report, against Bio.Restriction.

The enzyme report puts every cutting entry under its number of sites (1 to
10, more than 10). This script records, for every catalogue entry, the
number of sites Bio.Restriction's Enzyme.search finds (linear) and the
number of cuts of the site search (the digest tool), on two sequences:

  - the cloning vector pMG103 (EMBL AB031077, 5,680 bases, complete
    sequence), taken from EMBOSS's test data (package emboss-test,
    /usr/share/EMBOSS/test/embl/syn.dat) and written to
    tests/data/pmg103_plasmid.fa;
  - the restriction window's example sequence (core/app/examplesequence.cpp).

Run once, from the repository root, after building the digest tool:

  /usr/bin/python3 tools/restriction_report_reference.py build/tools/digest

Writes tests/data/restriction_report_sites.tsv, one row per sequence and
entry: sequence, index, Biopython enzyme ("-" when none has the entry's
site), Biopython's site count ("-" likewise), the site search's cuts per
result group (comma-separated; empty when the entry does not cut), and the
cause when the two counts differ (the causes of tools/biopython_restriction.py).
"""
import re
import sys
from pathlib import Path

from Bio import SeqIO
from Bio.Seq import Seq
import Bio
import Bio.Restriction as Restriction

sys.path.insert(0, str(Path(__file__).resolve().parent))
import biopython_restriction as earlier  # noqa: E402
from restriction_cut_reference import Named, digest_groups, run  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "tests" / "data"
PLASMID = DATA / "pmg103_plasmid.fa"
OUT = DATA / "restriction_report_sites.tsv"
SYN = Path("/usr/share/EMBOSS/test/embl/syn.dat")
# Entries whose catalogue note says where they part from the enzyme (sites
# cut outside the recognition sequence, orientations searched one by one).
NOTED = "entry with a note"


def plasmid():
    record = next(r for r in SeqIO.parse(str(SYN), "embl") if r.id.startswith("AB031077"))
    seq = str(record.seq).upper()
    with PLASMID.open("w") as f:
        f.write(">%s %s (from EMBOSS test data embl/syn.dat)\n" % (record.id, record.description))
        for k in range(0, len(seq), 60):
            f.write(seq[k:k + 60] + "\n")
    return seq


def example():
    text = (ROOT / "core" / "app" / "examplesequence.cpp").read_text()
    body = text[text.index("ExampleSequence"):text.index(";")]
    return "".join(re.findall(r'"([ACGT]+)"', body))


def cuts_per_group(digest, seq):
    """Per entry index, the number of cuts of each of its result groups."""
    found, entries = digest_groups(run(digest, None, seq, ["all"]))
    result, g = {}, 0
    for index in entries:
        name = found[g][0]
        counts = []
        while g < len(found) and found[g][0] == name and (not counts or name == "BcgI"):
            counts.append(len(found[g][1]) - 1)
            g += 1
        result[index] = counts
    assert g == len(found), "groups left over"
    return result


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    digest = sys.argv[1]
    catalogue = earlier.load_catalogue()
    enzymes = {str(e): e for e in Restriction.AllEnzymes}
    rows = []
    summary = []
    for label, seq in (("pMG103", plasmid()), ("example", example())):
        ours = cuts_per_group(digest, seq)
        cuts = earlier.run_digest(digest, seq)
        same = compared = 0
        for entry in catalogue:
            counts = ours.get(entry.index, [])
            enzyme, _ = earlier.bio_enzyme(entry, enzymes)
            cause = ""
            if enzyme is None:
                bio_name, bio_count = "-", "-"
            else:
                bio_cuts = [p - 1 for p in enzyme.search(Seq(seq), linear=True)]
                bio_name, bio_count = str(enzyme), len(bio_cuts)
                compared += 1
                if sum(counts) == bio_count:
                    same += 1
                elif entry.note:
                    cause = NOTED
                else:
                    found, _, _ = earlier.explain(entry, seq, cuts.get(entry.index, []), bio_cuts, Named(enzyme))
                    cause = "; ".join(sorted({c for _, c, _ in found})) or earlier.UNEXPLAINED
            rows.append((label, entry.index, bio_name, bio_count, ",".join(map(str, counts)), cause))
        summary.append("# %s (%d bases): %d of %d entries with a Biopython enzyme give the same site count"
                       % (label, len(seq), same, compared))
    with OUT.open("w") as f:
        f.write("# Site counts: Bio.Restriction %s Enzyme.search(linear=True) against the site search\n"
                % Bio.__version__)
        f.write("# Made by: /usr/bin/python3 tools/restriction_report_reference.py build/tools/digest\n")
        for line in summary:
            f.write(line + "\n")
        f.write("# sequence\tindex\tbiopython enzyme\tbiopython sites\tsite search cuts per group\tcause\n")
        for row in rows:
            f.write("\t".join(str(x) for x in row) + "\n")
    print("\n".join(summary))
    if any(r[5] == earlier.UNEXPLAINED for r in rows):
        sys.exit("unexplained differences")


if __name__ == "__main__":
    main()
