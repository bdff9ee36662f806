#!/usr/bin/python3
"""Reference translations for the translation tests.

Writes two fixtures for the same random ACGT texts of several lengths:
  tests/data/translation_biopython.tsv  Bio.Seq.translate of frames 1 to 3
      (whole codons only) under table 1 (standard) and table 2 (vertebrate
      mitochondrial), from Debian's python3-biopython;
  tests/data/translation_transeq.tsv    EMBOSS transeq -frame 1,2,3 -table 0
      output as it stands (transeq writes a residue for a partial final
      codon: X, or the residue every completion gives, as L for CT);
and the 64 codons of Biopython's tables 1 and 2 in DNA and RNA letters:
  tests/data/genetic_code_biopython.tsv
Run once:  /usr/bin/python3 tools/reference_translation.py
"""
import os
import random
import subprocess
import tempfile

from Bio.Data import CodonTable
from Bio.Seq import Seq

random.seed(20260117)
here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, "..", "tests", "data")

texts = []
for n in [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 59, 60, 61, 62, 100, 299, 1000, 2999, 5000]:
    for _ in range(3):
        texts.append("".join(random.choice("ACGT") for _ in range(n)))


def frame(s, k, table):
    part = s[k - 1:]
    part = part[: len(part) - len(part) % 3]
    return str(Seq(part).translate(table=table))


with open(os.path.join(data, "translation_biopython.tsv"), "w") as f:
    f.write("# sequence\ttable1 frame1\tframe2\tframe3\ttable2 frame1\tframe2\tframe3"
            " (Bio.Seq.translate, Biopython)\n")
    for s in texts:
        cols = [frame(s, k, 1) for k in (1, 2, 3)] + [frame(s, k, 2) for k in (1, 2, 3)]
        f.write(s + "\t" + "\t".join(cols) + "\n")

with tempfile.TemporaryDirectory() as tmp:
    fasta = os.path.join(tmp, "in.fa")
    with open(fasta, "w") as f:
        for i, s in enumerate(texts):
            f.write(f">s{i}\n{s}\n")
    out = subprocess.run(["transeq", "-sequence", fasta, "-outseq", "stdout", "-frame", "1,2,3",
                          "-table", "0", "-auto"], check=True, capture_output=True, text=True).stdout
peptides = {}
name = None
for line in out.splitlines():
    if line.startswith(">"):
        name = line[1:].split()[0]
        peptides[name] = ""
    else:
        peptides[name] += line.strip()

with open(os.path.join(data, "translation_transeq.tsv"), "w") as f:
    f.write("# sequence\tframe1\tframe2\tframe3 (EMBOSS transeq -frame 1,2,3 -table 0)\n")
    for i, s in enumerate(texts):
        f.write(s + "\t" + "\t".join(peptides.get(f"s{i}_{k}", "") for k in (1, 2, 3)) + "\n")

with open(os.path.join(data, "genetic_code_biopython.tsv"), "w") as f:
    f.write("# DNA codon\tRNA codon\ttable1\ttable2 (Bio.Data.CodonTable, * = stop)\n")
    t1 = CodonTable.unambiguous_dna_by_id[1]
    t2 = CodonTable.unambiguous_dna_by_id[2]
    for a in "TCAG":
        for b in "TCAG":
            for c in "TCAG":
                codon = a + b + c
                r1 = "*" if codon in t1.stop_codons else t1.forward_table[codon]
                r2 = "*" if codon in t2.stop_codons else t2.forward_table[codon]
                f.write(f"{codon}\t{codon.replace('T', 'U')}\t{r1}\t{r2}\n")
