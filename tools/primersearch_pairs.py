#!/usr/bin/python3
"""Reference product lengths of primer pairs from EMBOSS primersearch.

Three seeded random templates of 1500 bases go to
tests/data/primer_templates.fa. On each, every pair of 20-base primers that
the pair search must list under the conditions below is found by a plain
re-implementation of the candidate test, and each pair (sense primer,
antisense primer as listed) is handed to primersearch with 0 % mismatch.
tests/data/primer_pairs_primersearch.tsv gets one row per pair: template
number, sense position, antisense position and primersearch's amplimer
length. Run once (Debian packages emboss, python3):

    python3 tools/primersearch_pairs.py

Conditions: lengths 20 and 20, %GC 50 +- 5, Simple formula with both
targets 52.6 +- 1, runs of at most 2, dinucleotides at most once,
products 200 to 260.
"""
import os
import random
import re
import subprocess
import tempfile

from primer_candidate import passes, revcomp

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "tests", "data")
L, LO, HI = 20, 200, 260


def pairs(seq):
    n = len(seq)
    sense = [s for s in range(1, n - LO + 2) if s + L - 1 <= n and passes(seq[s - 1:s - 1 + L])]
    anti = [a for a in range(max(1, LO - L + 1), n - L + 2) if passes(seq[a - 1:a - 1 + L])]
    return [(s, a) for s in sense for a in anti if LO <= L + a - s <= HI]


def main():
    rng = random.Random(27)
    templates = ["".join(rng.choice("ACGT") for _ in range(1500)) for _ in range(3)]
    with open(os.path.join(DATA, "primer_templates.fa"), "w") as f:
        for i, t in enumerate(templates):
            f.write(">template%d\n" % (i + 1))
            for j in range(0, len(t), 60):
                f.write(t[j:j + 60] + "\n")
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        for i, t in enumerate(templates):
            found = pairs(t)
            fa = os.path.join(tmp, "t.fa")
            with open(fa, "w") as f:
                f.write(">t\n%s\n" % t)
            pf = os.path.join(tmp, "p.txt")
            with open(pf, "w") as f:
                for k, (s, a) in enumerate(found):
                    f.write("p%d %s %s\n" % (k, t[s - 1:s - 1 + L], revcomp(t[a - 1:a - 1 + L])))
            out = os.path.join(tmp, "out.txt")
            subprocess.run(["primersearch", "-seqall", fa, "-infile", pf, "-mismatchpercent", "0",
                            "-outfile", out, "-auto"], check=True)
            lengths = {}
            current = None
            for line in open(out):
                m = re.match(r"Primer name (p\d+)", line)
                if m:
                    current = int(m.group(1)[1:])
                m = re.search(r"Amplimer length: (\d+) bp", line)
                if m:
                    lengths.setdefault(current, []).append(int(m.group(1)))
            for k, (s, a) in enumerate(found):
                amp = lengths.get(k, [])
                # A primer found more than once gives several amplimers; the
                # listed pair's own product is the one from its positions.
                rows.append("%d\t%d\t%d\t%s" % (i + 1, s, a, ",".join(map(str, sorted(amp)))))
    with open(os.path.join(DATA, "primer_pairs_primersearch.tsv"), "w") as f:
        f.write("# template\tsense position\tantisense position\tprimersearch amplimer lengths (mismatch 0)\n")
        f.write("\n".join(rows) + "\n")
    print(len(rows), "pairs")


if __name__ == "__main__":
    main()
