#!/usr/bin/python3
"""Compares the site search with Biopython's Bio.Restriction.

Run once, from the repository root, after building the digest tool:

  /usr/bin/python3 tools/biopython_restriction.py build-restriction/tools/digest \\
      > tests/data/restriction_biopython_report.txt

It also writes tests/data/lambda_biopython_cuts.tsv, the lambda phage part
of the comparison, which tests/core_restriction checks without Biopython.

Every plain, variant and spacer entry of tools/data/catalogue.tsv without a
note is compared, on the lambda phage genome (tests/data/lambda_phage.fa)
and on random sequences, with the Bio.Restriction enzyme of the same site
(the entry's own name or an isoschizomer when Biopython has one with that
site, else any enzyme with that site). Every difference is listed with its
cause. Entries with a note (sites cut outside the recognition sequence,
AciI's two sites, BcgI's two passes and the like) are only summarised: their
notes already say where they part from the enzymes.
"""
import random
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

import Bio
import Bio.Restriction as Restriction
from Bio.Seq import Seq

ROOT = Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / "tools" / "data" / "catalogue.tsv"
LAMBDA = ROOT / "tests" / "data" / "lambda_phage.fa"
LAMBDA_CUTS = ROOT / "tests" / "data" / "lambda_biopython_cuts.tsv"
RANDOM_SEED = 2024
RANDOM_COUNT = 10
RANDOM_LENGTH = 10_000

IUPAC = {"A": "A", "C": "C", "G": "G", "T": "T", "R": "AG", "Y": "CT", "M": "AC", "K": "GT",
         "S": "CG", "W": "AT", "B": "CGT", "D": "AGT", "H": "ACT", "V": "ACG", "N": "ACGT"}
COMPLEMENT = str.maketrans("ACGTRYMKSWBDHVN", "TGCAYRKMSWVHDBN")


def reverse_complement(site):
    return site.translate(COMPLEMENT)[::-1]


class Entry:
    def __init__(self, cells):
        index, text, name, isos, kind, search, note = cells
        self.index = int(index)
        self.text = text[1:-1]
        self.name = name
        self.isoschizomers = [i[3:] for i in isos.split(";") if i]
        self.kind = kind
        self.search = [(s.replace("/", ""), s.index("/")) for s in search.split(",")]
        self.note = note
        self.text_name = self.text.split("  ")[0].strip()

    def text_sites(self):
        """The IUPAC sites the entry text writes, N's at the ends left out."""
        sites, run = [], ""
        for ch in self.text + " ":
            if ch in IUPAC or ch == "/":
                run += ch
                continue
            # Names and remarks give shorter runs of these letters.
            letters = run.replace("/", "").strip("N")
            if len(letters) >= 4:
                sites.append(letters)
            run = ""
        return sites


def load_catalogue():
    return [Entry(line.rstrip("\n").split("\t")) for line in CATALOGUE.read_text().splitlines()
            if not line.startswith("#")]


def bio_enzyme(entry, enzymes):
    """The Bio.Restriction enzyme to compare with, and how it was chosen."""
    sites = set(entry.text_sites())
    wanted = sites | {reverse_complement(s) for s in sites}
    for name in [entry.name, entry.text_name] + entry.isoschizomers:
        enzyme = enzymes.get(name)
        if enzyme is not None and str(enzyme.site) in wanted:
            return enzyme, "by name"
    same_site = sorted(str(e) for e in enzymes.values() if str(e.site) in wanted)
    if same_site:
        return enzymes[same_site[0]], "same site"
    return None, None


def read_fasta(path):
    return "".join(l.strip() for l in Path(path).read_text().splitlines() if not l.startswith(">"))


def run_digest(digest, sequence):
    """Cut points (letters left of the cut) per entry index, from digest all."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(sequence + "\n")
        path = f.name
    out = subprocess.run([digest, path, "all"], capture_output=True, text=True, check=True).stdout
    Path(path).unlink()
    lines = out.split("\n")
    cut_line = next(l for l in lines if l.startswith("cut:"))
    cut_entries = [int(x) for x in cut_line[4:].split()]
    groups, current = [], None
    for line in lines[: lines.index(cut_line)]:
        if line == " ":
            groups.append(current)
            current = None
        elif current is None:
            current = (line, [])
        elif not line.startswith("or "):
            current[1].append(int(line))
    cuts, g = {}, 0
    for index in cut_entries:
        # BcgI may add one group per orientation; no other entry does.
        name = groups[g][0]
        per_entry = []
        while g < len(groups) and groups[g][0] == name and (not per_entry or name == "BcgI"):
            fragments = groups[g][1]
            points, total = [], 0
            for length in fragments[:-1]:
                total += length
                points.append(total)
            per_entry.append(points)
            g += 1
        cuts[index] = sorted(p for points in per_entry for p in points)
    assert g == len(groups), "groups left over"
    return cuts


def occurrences(sequence, entry):
    """Every occurrence (overlapping ones too) of the entry's search strings,
    as (start, string, boundary)."""
    found = []
    for letters, boundary in entry.search:
        k = len(letters)
        for s in range(len(sequence) - k + 1):
            window = sequence[s:s + k]
            if all(p == "N" or p == c for p, c in zip(letters, window)):
                found.append((s, letters, boundary))
    return found


OVERLAP = "overlapping sites"
END = "cut at an end"
SAME_POINT = "two cuts at one point"
MOVED = "cut placed as the entry text writes it"
UNEXPLAINED = "UNEXPLAINED"


def written(letters, boundary):
    return letters[:boundary] + "/" + letters[boundary:]


def explain(entry, sequence, ours, bio, enzyme):
    """Each difference between the two lists of cut points, with its cause,
    as (cut point, cause, text); and the cut points only Bio.Restriction
    has (missing) and only the site search has (extra)."""
    n = len(sequence)
    o, b = Counter(ours), Counter(bio)
    extra = sorted((o - b).elements())
    missing = sorted((b - o).elements())
    if not extra and not missing:
        return [], extra, missing
    occ = occurrences(sequence, entry)
    by_cut = {}
    for s, letters, boundary in occ:
        by_cut.setdefault(s + boundary, []).append((s, letters, boundary))
    made = sorted(set(ours))
    found = []
    unpaired = list(missing)
    for c in extra:
        if c == 0 or c == n:
            found.append((c, END, "extra: the recipe cuts at the %s end and reports a fragment of length 0; "
                          "Bio.Restriction leaves cuts outside a linear sequence out" %
                          ("left" if c == 0 else "right")))
            continue
        if b[c] and o[c] > b[c]:
            found.append((c, SAME_POINT, "extra: two occurrences cut at the same point (a fragment of length 0); "
                          "Bio.Restriction lists the point once"))
            continue
        # The same occurrence cut at another point by Bio.Restriction.
        pair = None
        for s, letters, boundary in by_cut.get(c, []):
            for c2 in unpaired:
                if s <= c2 <= s + len(letters):
                    pair = (s, letters, boundary, c2)
                    break
            if pair:
                break
        if pair:
            s, letters, boundary, c2 = pair
            unpaired.remove(c2)
            found.append((c, MOVED, "extra: the site search cuts %s at letters %d-%d here, as the entry "
                          "text %r writes it; Bio.Restriction's %s (%s) cuts that occurrence at %d" %
                          (written(letters, boundary), s + 1, s + len(letters), entry.text.strip(), enzyme,
                           enzyme.elucidate(), c2)))
        else:
            found.append((c, UNEXPLAINED, "extra"))
    for c in unpaired:
        sites = by_cut.get(c, [])
        if not sites:
            found.append((c, UNEXPLAINED, "missing"))
            continue
        s, letters, boundary = sites[0]
        if entry.kind == "variant":
            blocker = [(s2, l2, b2) for s2, l2, b2 in occ if (s2, l2) != (s, letters) and s2 + b2 in made
                       and s2 < s + len(letters) and s < s2 + len(l2)]
            text = ", ".join("%s at letters %d-%d" % (written(l2, b2), s2 + 1, s2 + len(l2))
                             for s2, l2, b2 in blocker)
            found.append((c, OVERLAP, "missing: %s at letters %d-%d shares letters with %s, marked before "
                          "it, so the recipe does not cut it" %
                          (written(letters, boundary), s + 1, s + len(letters),
                           text or "an occurrence marked before it")))
        else:
            previous = min(x for x in made if x > s)
            found.append((c, OVERLAP, "missing: %s at letters %d-%d begins left of the cut at %d, and the "
                          "recipe searches on from that cut" %
                          (written(letters, boundary), s + 1, s + len(letters), previous)))
    return sorted(found), extra, missing


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    digest = sys.argv[1]
    catalogue = load_catalogue()
    enzymes = {str(e): e for e in Restriction.AllEnzymes}

    sequences = [("lambda", read_fasta(LAMBDA))]
    rng = random.Random(RANDOM_SEED)
    for i in range(RANDOM_COUNT):
        sequences.append(("random %d" % (i + 1), "".join(rng.choice("ACGT") for _ in range(RANDOM_LENGTH))))
    ours = {label: run_digest(digest, seq) for label, seq in sequences}

    # Per entry, one of its sites at each end of a short random sequence:
    # where the recipes cut before the first or after the last letter.
    def edge_sequence(entry):
        letters = [rng.choice(entry.search)[0] for _ in range(2)]
        fill = lambda site: "".join(rng.choice("ACGT") if ch == "N" else ch for ch in site)
        return fill(letters[0]) + "".join(rng.choice("ACGT") for _ in range(30)) + fill(letters[1])

    compared = [e for e in catalogue if not e.note]
    noted = [e for e in catalogue if e.note]
    out = []
    w = out.append
    w("Site search compared with Bio.Restriction (Biopython %s)" % Bio.__version__)
    w("Made by: /usr/bin/python3 tools/biopython_restriction.py build-restriction/tools/digest")
    w("Sequences: lambda phage NC_001416 (tests/data/lambda_phage.fa, %d bases); %d random sequences of "
      "%d bases (Python random, seed %d)." % (len(sequences[0][1]), RANDOM_COUNT, RANDOM_LENGTH, RANDOM_SEED))
    w("Per entry also one \"ends\" sequence: one of its sites, 30 random letters, one of its sites.")
    w("Cut points are the number of letters left of the cut (0 = before the first letter);")
    w("occurrences by the positions of their first and last letters (1 = the first letter).")
    w("Bio.Restriction positions are taken from Enzyme.search(sequence, linear=True) less 1.")
    w("")

    details, same, no_enzyme, causes = [], [], [], Counter()
    lambda_rows = []
    for entry in compared:
        enzyme, how = bio_enzyme(entry, enzymes)
        head = "%3d %s (%s: %s)" % (entry.index, entry.name, entry.kind,
                                     ", ".join(l[:b] + "/" + l[b:] for l, b in entry.search))
        if enzyme is None:
            no_enzyme.append(head)
            continue
        head += "; compared with %s %s (%s)" % (enzyme, enzyme.elucidate(), how)
        entry_lines = []
        edges = edge_sequence(entry)
        for label, seq in sequences + [("ends", edges)]:
            if label == "ends":
                mine = run_digest(digest, seq).get(entry.index, [])
            else:
                mine = ours[label].get(entry.index, [])
            theirs = [p - 1 for p in enzyme.search(Seq(seq), linear=True)]
            found, extra, missing = explain(entry, seq, mine, theirs, enzyme)
            if label == "lambda":
                lambda_rows.append((entry.index, str(enzyme), theirs, missing, extra))
            for c, cause, text in found:
                entry_lines.append("      %-9s %6d  %s: %s" % (label, c, cause, text))
                causes[cause] += 1
        if entry_lines:
            details.append([head] + entry_lines)
        else:
            same.append(entry)

    w("Summary")
    w("  Entries compared (plain, variant and spacer entries without a note): %d" % len(compared))
    w("  Without a Bio.Restriction enzyme of the same site: %d" % len(no_enzyme))
    w("  Same cut points as Bio.Restriction on every sequence: %d" % len(same))
    w("  With differences: %d" % len(details))
    w("  Differences by cause:")
    for cause, count in causes.most_common():
        w("    %5d  %s" % (count, cause))
    if not causes[UNEXPLAINED]:
        w("  Every difference has one of the causes above; none is unexplained.")
    w("")
    w("Entries without a Bio.Restriction enzyme of the same site (not compared)")
    for head in no_enzyme:
        w("  " + head)
    w("")
    w("Differences, every one with its cause (sequence, cut point, cause; extra: only the site search")
    w("cuts there; missing: only Bio.Restriction cuts there)")
    for block in details:
        w("  " + block[0])
        out.extend(block[1:])
    w("")
    w("Entries with the same cut points as Bio.Restriction on every sequence")
    for i in range(0, len(same), 8):
        w("  " + ", ".join("%d %s" % (e.index, e.name) for e in same[i:i + 8]))
    w("")
    w("Entries with a note (not compared; the note says where they part from the enzyme)")
    for entry in noted:
        w("  %3d %-9s %s" % (entry.index, entry.name, entry.note))
    print("\n".join(out))

    with LAMBDA_CUTS.open("w") as f:
        f.write("# Lambda phage cut points of Bio.Restriction (Biopython %s) for the catalogue entries compared\n"
                % Bio.__version__)
        f.write("# in tests/data/restriction_biopython_report.txt, written by tools/biopython_restriction.py.\n")
        f.write("# index\tenzyme\tBio.Restriction cut points\tmissing from the site search\textra in the site search\n")
        for index, name, theirs, missing, extra in lambda_rows:
            f.write("%d\t%s\t%s\t%s\t%s\n" % (index, name, ",".join(map(str, theirs)),
                                              ",".join(map(str, missing)), ",".join(map(str, extra))))


if __name__ == "__main__":
    main()
