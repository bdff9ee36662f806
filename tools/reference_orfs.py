#!/usr/bin/python3
"""Reference open reading frames for the ORF tests.

For random ACGT texts, the built-in example (read from
core/app/examplesequence.cpp) and lambda phage (tests/data/lambda_phage.fa),
writes:
  tests/data/orf_getorf.tsv   per forward frame, the largest ORF that EMBOSS
      getorf -find 1 -table 0 (ATG starts only) reports and a stop codon
      ends: name, frame, start base, amino acids (first of equal lengths);
  tests/data/orf_nested.tsv   per forward frame, every ORF of the nested
      listing by the regular expression (?=(M[^*]*)\\*) over Biopython's
      translation of the frame: name, frame, "base:amino acids" pairs.
The sequences themselves go to tests/data/orf_sequences.fa.
Run once:  /usr/bin/python3 tools/reference_orfs.py
"""
import os
import random
import re
import subprocess
import tempfile

from Bio.Seq import Seq

random.seed(20260118)
here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, "..", "tests", "data")

seqs = []
for n in [30, 300, 1000, 3000]:
    for i in range(3):
        seqs.append((f"random{n}_{i}", "".join(random.choice("ACGT") for _ in range(n))))
src = open(os.path.join(here, "..", "core", "app", "examplesequence.cpp")).read()
seqs.append(("example", "".join(re.findall(r'"([ACGT]+)"', src))))
lam = open(os.path.join(data, "lambda_phage.fa")).read().splitlines()
seqs.append(("lambda", "".join(l.strip() for l in lam if not l.startswith(">")).upper()))

with open(os.path.join(data, "orf_sequences.fa"), "w") as f:
    for name, s in seqs:
        f.write(f">{name}\n")
        for i in range(0, len(s), 60):
            f.write(s[i:i + 60] + "\n")

stops = {"TAA", "TAG", "TGA"}
with tempfile.TemporaryDirectory() as tmp:
    out = subprocess.run(["getorf", "-sequence", os.path.join(data, "orf_sequences.fa"), "-outseq", "stdout",
                          "-find", "1", "-table", "0", "-minsize", "3", "-reverse", "N", "-auto"],
                         check=True, capture_output=True, text=True).stdout
found = {}
for line in out.splitlines():
    m = re.match(r">(\S+)_\d+ \[(\d+) - (\d+)\]", line)
    if m:
        found.setdefault(m.group(1), []).append((int(m.group(2)), int(m.group(3))))

with open(os.path.join(data, "orf_getorf.tsv"), "w") as f:
    f.write("# name\tframe\tstart base\tamino acids (EMBOSS getorf -find 1 -table 0 -minsize 3 -reverse N,"
            " ORFs ended by a stop, largest per frame, first of equal)\n")
    for name, s in seqs:
        for k in (1, 2, 3):
            best = None
            for start, end in sorted(found.get(name, [])):
                if (start - 1) % 3 != k - 1 or s[end:end + 3] not in stops:
                    continue
                aa = (end - start + 1) // 3
                if best is None or aa > best[1]:
                    best = (start, aa)
            f.write(f"{name}\t{k}\t{best[0] if best else 0}\t{best[1] if best else 0}\n")

with open(os.path.join(data, "orf_nested.tsv"), "w") as f:
    f.write("# name\tframe\tbase:amino acids ... (regex (?=(M[^*]*)\\*) over Bio.Seq.translate)\n")
    for name, s in seqs:
        for k in (1, 2, 3):
            part = s[k - 1:]
            p = str(Seq(part[: len(part) - len(part) % 3]).translate(table=1))
            hits = [f"{k + 3 * m.start()}:{len(m.group(1))}" for m in re.finditer(r"(?=(M[^*]*)\*)", p)]
            f.write(f"{name}\t{k}\t{' '.join(hits)}\n")
