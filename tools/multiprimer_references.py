#!/usr/bin/python3
"""Reference data for the multi-sequence primer searches.

Run once from the repository root (Debian packages emboss, python3):

    /usr/bin/python3 tools/multiprimer_references.py

1. Word classes. Two seeded sets of random records (set1: four records,
   set2: three) with planted words shared by two records, by all, and by
   three of four, go to tests/data/multiprimer_words.fa. EMBOSS wordcount
   lists the 12-letter words of each record; a word found in one record is
   unique, in two shared, in every record (three or more) shared by all.
   tests/data/multiprimer_wordcount.tsv gets set, class ("1", "2", "all"),
   word and the records holding it, one row per word of those classes.
   The search runs with conditions every window passes.

2. Length polymorphism. Three related records (an insertion of 7 bases in
   the second, a deletion of 4 in the third, both between the same two
   stretches) go to tests/data/multiprimer_indels.fa. The pairs the search
   must list (20-mers, %GC 50 +- 5, Simple Tm 52.6 +- 1, runs of two at
   most, no dinucleotide twice) are found by a plain model here, and each
   (sense primer, antisense primer) is handed to EMBOSS primersearch over
   the records with 0 % mismatch. tests/data/multiprimer_primersearch.tsv
   gets the first and second record, both primers and the amplimer length
   primersearch reports in each of the two records.
"""
import os
import random
import re
import subprocess
import tempfile

from primer_candidate import passes, revcomp

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "tests", "data")


def write_fasta(path, records):
    with open(path, "w") as f:
        for name, seq in records:
            f.write(">%s\n" % name)
            for j in range(0, len(seq), 60):
                f.write(seq[j:j + 60] + "\n")


def random_bases(rng, n):
    return "".join(rng.choice("ACGT") for _ in range(n))


def plant(rng, seqs, word, which):
    for k in which:
        at = rng.randrange(0, len(seqs[k]))
        seqs[k] = seqs[k][:at] + word + seqs[k][at:]


def word_sets(tmp, name, seq, size):
    fa = os.path.join(tmp, "w.fa")
    write_fasta(fa, [(name, seq)])
    out = os.path.join(tmp, "w.out")
    subprocess.run(["wordcount", "-sequence", fa, "-wordsize", str(size), "-outfile", out, "-auto"],
                   check=True)
    return {line.split()[0].upper() for line in open(out) if line.strip()}


def words_part(tmp):
    rng = random.Random(2911)
    records = []
    rows = []
    for set_name, n in (("set1", 4), ("set2", 3)):
        seqs = [random_bases(rng, rng.randrange(300, 600)) for _ in range(n)]
        for _ in range(6):
            plant(rng, seqs, random_bases(rng, 20), rng.sample(range(n), 2))
        for _ in range(4):
            plant(rng, seqs, random_bases(rng, 20), range(n))
        if n == 4:
            for _ in range(3):
                plant(rng, seqs, random_bases(rng, 20), rng.sample(range(n), 3))
        names = ["%s_R%d" % (set_name, k + 1) for k in range(n)]
        records += list(zip(names, seqs))
        sets = [word_sets(tmp, nm, s, 12) for nm, s in zip(names, seqs)]
        for w in sorted(set().union(*sets)):
            holders = [names[k] for k in range(n) if w in sets[k]]
            cls = {1: "1", 2: "2"}.get(len(holders), "all" if len(holders) == n and n >= 3 else None)
            if cls:
                rows.append("%s\t%s\t%s\t%s" % (set_name, cls, w, ",".join(holders)))
    write_fasta(os.path.join(DATA, "multiprimer_words.fa"), records)
    with open(os.path.join(DATA, "multiprimer_wordcount.tsv"), "w") as f:
        f.write("# set\tclass\tword (EMBOSS wordcount, size 12)\trecords holding it\n")
        f.write("\n".join(rows) + "\n")
    print(len(rows), "words")


def length_pairs(records, length):
    firsts = []
    for s in records:
        f = {}
        for p in range(len(s) - length + 1):
            f.setdefault(s[p:p + length], p + 1)
        firsts.append(f)
    out = []
    for s, seq in enumerate(records):
        cand = [seq[p:p + length] for p in range(len(seq) - length + 1)
                if any(seq[p:p + length] in firsts[o] for o in range(len(records)) if o != s)
                and passes(seq[p:p + length])]
        for u in cand:
            for v in cand:
                d1 = firsts[s][v] - firsts[s][u]
                if d1 <= 0:
                    continue
                for t in range(s + 1, len(records)):
                    if u in firsts[t] and v in firsts[t]:
                        d2 = firsts[t][v] - firsts[t][u]
                        if d2 > 0 and d2 != d1:
                            out.append((s, t, u, revcomp(v)))
    return out


def indel_part(tmp):
    rng = random.Random(1351)
    base = random_bases(rng, 900)
    ins = base[:450] + random_bases(rng, 7) + base[450:]
    dele = base[:500] + base[504:]
    names = ["base", "insertion", "deletion"]
    records = [base, ins, dele]
    fa = os.path.join(DATA, "multiprimer_indels.fa")
    write_fasta(fa, list(zip(names, records)))
    pairs = length_pairs(records, 20)
    # One primersearch run over every distinct primer pair.
    distinct = sorted({(u, a) for _, _, u, a in pairs})
    pf = os.path.join(tmp, "p.txt")
    with open(pf, "w") as f:
        for k, (u, a) in enumerate(distinct):
            f.write("p%d %s %s\n" % (k, u, a))
    out = os.path.join(tmp, "ps.out")
    subprocess.run(["primersearch", "-seqall", fa, "-infile", pf, "-mismatchpercent", "0",
                    "-outfile", out, "-auto"], check=True)
    lengths = {}
    current = seq = None
    for line in open(out):
        m = re.match(r"Primer name p(\d+)", line)
        if m:
            current = int(m.group(1))
        m = re.search(r"Sequence: (\S+)", line)
        if m:
            seq = m.group(1)
        m = re.search(r"Amplimer length: (\d+) bp", line)
        if m:
            lengths.setdefault((current, seq), []).append(int(m.group(1)))
    index = {p: k for k, p in enumerate(distinct)}
    rows = []
    for s, t, u, a in pairs:
        k = index[(u, a)]
        one = lengths.get((k, names[s]), [])
        two = lengths.get((k, names[t]), [])
        assert len(one) == 1 and len(two) == 1, (u, a, one, two)
        rows.append("%s\t%s\t%s\t%s\t%d\t%d" % (names[s], names[t], u, a, one[0], two[0]))
    with open(os.path.join(DATA, "multiprimer_primersearch.tsv"), "w") as f:
        f.write("# first\tsecond\tsense\tantisense\tprimersearch amplimer length in first\tin second\n")
        f.write("\n".join(rows) + "\n")
    print(len(rows), "pairs")


def main():
    with tempfile.TemporaryDirectory() as tmp:
        words_part(tmp)
        indel_part(tmp)


if __name__ == "__main__":
    main()
