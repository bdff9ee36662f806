#!/usr/bin/python3
"""Reference figures for the protein analysis tests.

Writes three fixtures under tests/data/:
  protein_composition_reference.tsv: 200 random proteins (fixed seed) with
    Biopython ProteinAnalysis counts and Mole%, EMBOSS pepstats Number and
    Mole%, and Biopython molecular_weight(seq, "protein");
  protein_residue_masses.tsv: Biopython's average mass of each residue in a
    chain (molecular_weight of the residue less that of water);
  protein_seq1_reference.tsv: clean three-letter texts and Bio.SeqUtils.seq1.

Needs python3-biopython and emboss (pepstats). CI reads the fixtures only.

    /usr/bin/python3 tools/protein_analysis_reference.py
"""
import os
import random
import re
import subprocess
import tempfile

from Bio.SeqUtils import molecular_weight, seq1
from Bio.SeqUtils.ProtParam import ProteinAnalysis

ORDER = "ARNDCQEGHILKMFPSTWYV"
DATA = os.path.join(os.path.dirname(__file__), "..", "tests", "data")
rng = random.Random(3434)


def pepstats(proteins):
    with tempfile.TemporaryDirectory() as tmp:
        fasta = os.path.join(tmp, "in.fa")
        with open(fasta, "w") as f:
            for i, p in enumerate(proteins):
                f.write(">p%d\n%s\n" % (i, p))
        out = os.path.join(tmp, "out.pepstats")
        subprocess.run(["pepstats", "-sequence", fasta, "-outfile", out, "-auto"], check=True)
        text = open(out).read()
    results = []
    for block in text.split("PEPSTATS of ")[1:]:
        counts, mole = {}, {}
        for m in re.finditer(r"^([A-Z]) = \w+\s+(\d+)\s+([\d.]+)", block, re.M):
            counts[m.group(1)] = int(m.group(2))
            mole[m.group(1)] = float(m.group(3))
        results.append((counts, mole))
    return results


proteins = []
for i in range(200):
    n = rng.randint(1, 600)
    proteins.append("".join(rng.choice(ORDER) for _ in range(n)))
stats = pepstats(proteins)
assert len(stats) == len(proteins)

with open(os.path.join(DATA, "protein_composition_reference.tsv"), "w") as f:
    f.write("# sequence\tbiopython counts\tbiopython mole%\tpepstats counts\tpepstats mole%\tbiopython mw\n")
    for p, (pc, pm) in zip(proteins, stats):
        pa = ProteinAnalysis(p)
        counts = pa.count_amino_acids()
        percent = pa.get_amino_acids_percent() if hasattr(pa, "get_amino_acids_percent") else pa.amino_acids_percent
        f.write("\t".join([
            p,
            ",".join(str(counts[c]) for c in ORDER),
            ",".join("%.6f" % (100.0 * percent[c]) for c in ORDER),
            ",".join(str(pc.get(c, 0)) for c in ORDER),
            ",".join("%.3f" % pm.get(c, 0.0) for c in ORDER),
            "%.4f" % molecular_weight(p, "protein"),
        ]) + "\n")

water = molecular_weight("A", "protein") - molecular_weight("AA", "protein") + molecular_weight("A", "protein")
with open(os.path.join(DATA, "protein_residue_masses.tsv"), "w") as f:
    f.write("# residue\tbiopython average mass in a chain\twater\n")
    for c in ORDER:
        f.write("%s\t%.5f\t%.5f\n" % (c, molecular_weight(c + c, "protein") - molecular_weight(c, "protein"), water))

three = ["Ala", "Arg", "Asn", "Asp", "Cys", "Gln", "Glu", "Gly", "His", "Ile", "Leu", "Lys", "Met", "Phe",
         "Pro", "Ser", "Thr", "Trp", "Tyr", "Val", "***"]
with open(os.path.join(DATA, "protein_seq1_reference.tsv"), "w") as f:
    f.write("# three-letter text\tBio.SeqUtils.seq1\n")
    for i in range(100):
        n = rng.randint(1, 80)
        words = [rng.choice(three) for _ in range(n)]
        case = rng.choice(["title", "upper", "lower"]) if i % 3 == 0 else "title"
        words = [w.upper() if case == "upper" else w.lower() if case == "lower" else w for w in words]
        text = "".join(words)
        f.write("%s\t%s\n" % (text, seq1(text, custom_map={"***": "*"})))
