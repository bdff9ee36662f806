#!/usr/bin/python3
"""Compares the restriction window's cut lists and text map with Biopython
and EMBOSS.

Run once, from the repository root, after building the digest tool:

  /usr/bin/python3 tools/restriction_cut_reference.py build/tools/digest \\
      > tests/data/restriction_cut_reference_report.txt

Needs python3-biopython, emboss and emboss-test (for EMBOSS's own REBASE
test files, extracted into a temporary folder; nothing is downloaded).

1. Fragments: every catalogue entry without a note is cut, linearly and
   circularly, on lambda phage (tests/data/lambda_phage.fa) and on random
   plasmids (written to tests/data/random_plasmids.fa), and its linear result
   list and circular list are compared with Bio.Restriction's
   Enzyme.catalyse(sequence, linear=True / False). Bio.Restriction lists the
   fragment through the origin first; the circular list has it last, so the
   comparison turns Biopython's tuple round by one. Every difference is
   explained. Written to tests/data/restriction_catalyse.tsv.
2. Map: the cut columns of the text map (the "|" of each block's mark line)
   against the "\\" columns of EMBOSS remap -width 60 -noreverse, per entry
   that EMBOSS's REBASE test data holds with the same site and cut, on lambda.
   Written to tests/data/restriction_remap_cuts.tsv.
"""
import os
import random
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from Bio.Seq import Seq
import Bio
import Bio.Restriction as Restriction

sys.path.insert(0, str(Path(__file__).resolve().parent))
import biopython_restriction as earlier  # noqa: E402  (catalogue reader, cause finder)

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "tests" / "data"
PLASMIDS = DATA / "random_plasmids.fa"
CATALYSE = DATA / "restriction_catalyse.tsv"
REMAP = DATA / "restriction_remap_cuts.tsv"
EMBOSS_TEST = Path("/usr/share/EMBOSS/test/data")
SEED = 13
PLASMID_COUNT = 5
PLASMID_LENGTH = 5000
ORIGIN = "site across the origin"


def run(digest, option, sequence, indices):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(sequence + "\n")
        path = f.name
    args = [digest] + ([option] if option else []) + [path] + [str(i) for i in indices]
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    Path(path).unlink()
    return out


def digest_groups(text):
    """The groups of a result list printed by digest, as (name, numbers), and
    the indices of the entries that cut."""
    lines = text.split("\n")
    cut = next(l for l in lines if l.startswith("cut:"))
    entries = [int(x) for x in cut[4:].split()]
    found, current = [], None
    for line in lines[: lines.index(cut)]:
        if line == " ":
            found.append(current)
            current = None
        elif current is None:
            current = (line, [])
        elif not line.startswith("or "):
            current[1].append(int(line))
    return found, entries


def groups(text):
    """Numbers per entry of a result list printed by digest: one group per
    entry, but for BcgI, which has one per orientation (its second is left out)."""
    found, entries = digest_groups(text)
    result, g = {}, 0
    for index in entries:
        name, numbers = found[g]
        result[index] = numbers
        g += 1
        while g < len(found) and name == "BcgI" and found[g][0] == name:
            g += 1
    assert g == len(found), "groups left over"
    return result


def cut_points(lengths):
    points, total = [], 0
    for n in lengths[:-1]:
        total += n
        points.append(total)
    return points


class Named:
    """Stands in for a Bio.Restriction enzyme in the earlier cause texts."""

    def __init__(self, enzyme):
        self.enzyme = enzyme

    def __str__(self):
        return str(self.enzyme)

    def elucidate(self):
        return self.enzyme.elucidate()


class RemapName(str):
    def elucidate(self):
        return "remap's site"


def fragments_part(digest, catalogue, enzymes, out, rows):
    lam = earlier.read_fasta(earlier.LAMBDA)
    rng = random.Random(SEED)
    plasmids = ["".join(rng.choice("ACGT") for _ in range(PLASMID_LENGTH)) for _ in range(PLASMID_COUNT)]
    with PLASMIDS.open("w") as f:
        for i, p in enumerate(plasmids):
            f.write(">random plasmid %d (Python random, seed %d)\n" % (i + 1, SEED))
            for k in range(0, len(p), 60):
                f.write(p[k:k + 60] + "\n")
    sequences = [("lambda", lam)] + [("plasmid %d" % (i + 1), p) for i, p in enumerate(plasmids)]
    compared = [e for e in catalogue if not e.note]
    w = out.append
    w("1. Fragments against Bio.Restriction catalyse (Biopython %s)" % Bio.__version__)
    w("   Sequences: lambda phage (%d bases); %d random plasmids of %d bases (tests/data/random_plasmids.fa)."
      % (len(lam), PLASMID_COUNT, PLASMID_LENGTH))
    w("   Entries: the %d catalogue entries without a note." % len(compared))
    same = {"linear": 0, "circular": 0}
    total = {"linear": 0, "circular": 0}
    causes = {}
    lines = []
    for label, seq in sequences:
        linear = groups(run(digest, None, seq, ["all"]))
        circular = groups(run(digest, "--circular", seq, ["all"]))
        for entry in compared:
            enzyme, _ = earlier.bio_enzyme(entry, enzymes)
            if enzyme is None:
                continue
            bio_linear = [len(f) for f in enzyme.catalyse(Seq(seq), linear=True)]
            bio_circ_raw = [len(f) for f in enzyme.catalyse(Seq(seq), linear=False)]
            bio_cuts_lin = [p - 1 for p in enzyme.search(Seq(seq), linear=True)]
            bio_cuts_circ = [p - 1 for p in enzyme.search(Seq(seq), linear=False)]
            ours_lin = linear.get(entry.index, [len(seq)])
            # No cut: the window writes no group, Biopython one whole fragment.
            bio_circ = bio_circ_raw[1:] + bio_circ_raw[:1] if bio_cuts_circ else []
            ours_circ = circular.get(entry.index, [])
            for kind, ours, bio in (("linear", ours_lin, bio_linear), ("circular", ours_circ, bio_circ)):
                total[kind] += 1
                cause = ""
                if ours == bio:
                    same[kind] += 1
                else:
                    mine = cut_points(ours_lin)
                    found, _, _ = earlier.explain(entry, seq, mine, bio_cuts_lin, Named(enzyme))
                    reasons = sorted({c for _, c, _ in found})
                    if kind == "circular" and sorted(set(bio_cuts_circ) - set(bio_cuts_lin)):
                        reasons.append(ORIGIN)
                    cause = "; ".join(reasons) or earlier.UNEXPLAINED
                    for r in reasons or [earlier.UNEXPLAINED]:
                        causes[r] = causes.get(r, 0) + 1
                    lines.append("   %-9s %3d %-9s %-8s %s" % (label, entry.index, entry.name, kind, cause))
                    for c, _, text in found:
                        lines.append("        cut %d: %s" % (c, text))
                    if kind == "circular" and ORIGIN in reasons:
                        for c in sorted(set(bio_cuts_circ) - set(bio_cuts_lin)):
                            lines.append("        cut %d: only Bio.Restriction cuts here: a site that runs from the "
                                         "end of the sequence into its start, which a linear search cannot see" % c)
                rows.append((label, entry.index, str(enzyme), kind, bio, ours, cause))
    for kind in ("linear", "circular"):
        w("   %s: %d of %d entry-sequence pairs give the same fragments, in the same order"
          % (kind, same[kind], total[kind]))
    w("   Differences by cause:")
    for cause, n in sorted(causes.items(), key=lambda x: -x[1]):
        w("     %5d  %s" % (n, cause))
    if earlier.UNEXPLAINED not in causes:
        w("   Every difference has one of these causes; none is unexplained.")
    w("   Differences (sequence, index, entry, list, cause; then each differing cut point):")
    out.extend(lines)
    return sequences


def rebase(tmp):
    (tmp / "REBASE").mkdir()
    env = dict(os.environ, EMBOSS_DATA=str(tmp))
    subprocess.run(["rebaseextract", "-infile", str(EMBOSS_TEST / "withrefm"), "-protofile",
                    str(EMBOSS_TEST / "proto"), "-equivalences", "-auto"], env=env, check=True,
                   capture_output=True)
    enzymes = {}
    for line in (tmp / "REBASE" / "embossre.enz").read_text().splitlines():
        if line.startswith("#") or not line.strip():
            continue
        cells = line.split("\t")
        name, site, ncuts, cut1 = cells[0], cells[1].upper(), int(cells[3]), int(cells[5])
        if ncuts == 2 and cut1 > 0:
            enzymes[name] = (site, cut1)
    return env, enzymes


def remap_cuts(env, enzyme, path):
    out = subprocess.run(["remap", "-sequence", path, "-enzymes", enzyme, "-sitelen", "4", "-width", "60",
                          "-notranslation", "-noreverse", "-outfile", "stdout", "-auto"],
                         env=env, capture_output=True, text=True, check=True).stdout
    cuts, above, block = [], [], 0
    for line in out.split("\n"):
        if re.fullmatch(r" {10}[ACGTNacgtn]+ *", line):
            for l in above:
                cuts += [block * 60 + (i - 10) + 1 for i, ch in enumerate(l) if ch == "\\"]
            block += 1
            above = []
        elif line.startswith("# Enzymes"):
            break
        else:
            above.append(line)
    return sorted(cuts)


def map_cuts(digest, seq, index):
    """The bases under which a "|" stands in the text map's mark lines."""
    text = run(digest, "--map", seq, [index])
    cuts, block, lines = [], 0, text.split("\n")
    for i, line in enumerate(lines):
        # A mark line is followed by its bases.
        if line and set(line) <= {"*", "|"} and i + 1 < len(lines) and re.fullmatch(r"[ACGT]+", lines[i + 1]):
            cuts += [block * 60 + k + 1 for k, ch in enumerate(line) if ch == "|"]
            block += 1
    return cuts


def map_part(digest, catalogue, out):
    w = out.append
    lam = earlier.read_fasta(earlier.LAMBDA)
    rows = []
    with tempfile.TemporaryDirectory() as d:
        tmp = Path(d)
        env, emboss = rebase(tmp)
        fasta = tmp / "lambda.fa"
        fasta.write_text(">lambda\n" + lam + "\n")
        w("")
        w("2. Text map cut columns against EMBOSS remap (EMBOSS REBASE test data, remap -width 60 -noreverse)")
        w("   Sequence: lambda phage. A column is the base under which the map's mark line has \"|\" and")
        w("   under which remap writes \"\\\"; the map's blocks and remap's lines are both 60 bases wide.")
        for entry in catalogue:
            if entry.note or len(entry.search) != 1 or "N" in entry.search[0][0]:
                continue
            letters, boundary = entry.search[0]
            names = [n for n in [entry.name] + entry.isoschizomers if emboss.get(n) == (letters, boundary)]
            if not names:
                continue
            theirs = remap_cuts(env, names[0], str(fasta))
            ours = map_cuts(digest, lam, entry.index)
            mine_points = ours
            found, _, _ = earlier.explain(entry, lam, mine_points, theirs, RemapName(names[0]))
            cause = "; ".join(sorted({c for _, c, _ in found})) if ours != theirs else ""
            rows.append((entry.index, names[0], theirs, ours, cause))
            w("   %3d %-9s remap %-8s %4d cuts, map %4d cuts: %s" % (entry.index, entry.name, names[0], len(theirs),
                                                                      len(ours), cause or "same columns"))
            for c, _, text in found:
                w("        cut %d: %s" % (c, text))
    with REMAP.open("w") as f:
        f.write("# Text map cut columns on lambda phage against EMBOSS remap -width 60 -noreverse\n")
        f.write("# (tools/restriction_cut_reference.py). Cuts as the base left of each cut, 1 = the first base.\n")
        f.write("# index\tremap enzyme\tremap cuts\tmap cuts\tcause when they differ\n")
        for index, name, theirs, ours, cause in rows:
            f.write("%d\t%s\t%s\t%s\t%s\n" % (index, name, ",".join(map(str, theirs)), ",".join(map(str, ours)),
                                             cause))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    digest = sys.argv[1]
    catalogue = earlier.load_catalogue()
    enzymes = {str(e): e for e in Restriction.AllEnzymes}
    out = ["Restriction cut lists and text map compared with Bio.Restriction and EMBOSS remap",
           "Made by: /usr/bin/python3 tools/restriction_cut_reference.py build/tools/digest",
           "Fragments are lengths in bases; cut points the number of bases left of the cut.", ""]
    rows = []
    fragments_part(digest, catalogue, enzymes, out, rows)
    with CATALYSE.open("w") as f:
        f.write("# Fragments of Bio.Restriction catalyse (Biopython %s) and of the restriction window,\n"
                % Bio.__version__)
        f.write("# written by tools/restriction_cut_reference.py; circular fragments in the window's order\n")
        f.write("# (through the origin last). The window's own column is filled only where they differ.\n")
        f.write("# sequence\tindex\tenzyme\tlist\tBio.Restriction\twindow when different\tcause\n")
        for label, index, name, kind, bio, ours, cause in rows:
            f.write("%s\t%d\t%s\t%s\t%s\t%s\t%s\n" % (label, index, name, kind, ",".join(map(str, bio)),
                                                      ",".join(map(str, ours)) if cause else "", cause))
    map_part(digest, catalogue, out)
    print("\n".join(out))


if __name__ == "__main__":
    main()
