#!/usr/bin/env python3
"""Builds the enzyme catalogue table of the core library.

Two steps, both run by hand when the catalogue changes:

  tools/gen_catalogue.py extract CATALOGUE.md > tools/data/catalogue.tsv
      Pulls the catalogue source table (the Markdown table whose header is
      "| # | Entry text | Name line | Isoschizomer lines | Kind | Search | Notes |")
      out of a Markdown document into a plain data file.

  tools/gen_catalogue.py generate
      Reads tools/data/catalogue.tsv and writes
      core/restriction/catalogue_table.cpp; prints the SHA-256 of the entry
      texts (joined by "\\n", UTF-8) that tests/core_restriction pins.

catalogue.tsv has one line per entry, tab-separated:
  index, entry text in double quotes (every blank kept), name line,
  isoschizomer lines joined by ";", kind, search strings joined by ",",
  note.  Lines starting with "#" are comments.
"""
import hashlib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TSV = ROOT / "tools" / "data" / "catalogue.tsv"
CPP = ROOT / "core" / "restriction" / "catalogue_table.cpp"
HEADER = "| # | Entry text | Name line | Isoschizomer lines | Kind | Search | Notes |"
SIZE = 242
KINDS = {"plain": "Plain", "variant": "Variant", "spacer": "Spacer"}


def fail(message):
    sys.exit(f"gen_catalogue: {message}")


def check_entry(index, text, name, isos, kind, search):
    """The rules every entry obeys; a violation stops the script."""
    if kind not in KINDS:
        fail(f"entry {index}: unknown kind {kind!r}")
    if not text or '"' in text or "\t" in text:
        fail(f"entry {index}: bad entry text")
    for line in [name] + isos:
        if "I" not in line and "V" not in line:
            fail(f"entry {index}: line {line!r} holds neither I nor V")
    for iso in isos:
        if not iso.startswith("or "):
            fail(f"entry {index}: isoschizomer line {iso!r}")
    letters = "ACGTN" if kind == "spacer" else "ACGT"
    if not search:
        fail(f"entry {index}: nothing to search")
    for s in search:
        if s.count("/") != 1 or not re.fullmatch(f"[{letters}/]+", s):
            fail(f"entry {index}: bad search string {s!r}")
        # Plain and spacer loops delete at least one letter per step only
        # because their cut never falls before the first letter.
        if kind != "variant" and s.index("/") < 1:
            fail(f"entry {index}: cut before the first letter of {s!r}")
        if kind == "spacer" and not re.fullmatch(r"[ACGT]+N+[ACGT]+", s.replace("/", "")):
            fail(f"entry {index}: spacer {s!r} is not head, run and tail")
        # A variant shorter than four letters could match inside a cut marker.
        if kind == "variant" and len(s) - 1 < 4:
            fail(f"entry {index}: variant {s!r} shorter than four letters")


def extract(document):
    lines = Path(document).read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index(HEADER)
    except ValueError:
        fail("no catalogue table in " + document)
    rows = []
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        cells = line.split("|")[1:-1]
        if len(cells) != 7:
            fail("row with %d cells: %s" % (len(cells), line))
        index = int(cells[0].strip())
        text_cell = cells[1].strip()
        if not (text_cell.startswith('"') and text_cell.endswith('"')):
            fail(f"entry {index}: entry text not quoted")
        text = text_cell[1:-1]
        name = cells[2].strip()
        if not (name.startswith('"') and name.endswith('"')):
            fail(f"entry {index}: name line not quoted")
        name = name[1:-1]
        iso_cell = cells[3].strip()
        isos = [] if iso_cell == "none" else re.findall(r'"([^"]*)"', iso_cell)
        kind = cells[4].strip()
        search = [s.strip() for s in cells[5].split(",")]
        note = cells[6].strip()
        check_entry(index, text, name, isos, kind, search)
        rows.append((index, text, name, isos, kind, search, note))
    if [r[0] for r in rows] != list(range(SIZE)):
        fail("the table does not hold entries 0 to %d in order" % (SIZE - 1))
    out = sys.stdout
    out.write("# The restriction enzyme catalogue, one entry per line in index order.\n")
    out.write("# index\t\"entry text\"\tname line\tisoschizomer lines (;)\tkind\tsearch (,)\tnote\n")
    for index, text, name, isos, kind, search, note in rows:
        out.write("\t".join([str(index), f'"{text}"', name, ";".join(isos), kind,
                             ",".join(search), note]) + "\n")


def read_tsv():
    rows = []
    for line in TSV.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 7:
            fail("bad line in catalogue.tsv: " + line)
        index, text, name, isos, kind, search, note = cells
        if not (text.startswith('"') and text.endswith('"')):
            fail(f"entry {index}: entry text not quoted")
        isos = isos.split(";") if isos else []
        search = search.split(",")
        check_entry(int(index), text[1:-1], name, isos, kind, search)
        rows.append((int(index), text[1:-1], name, isos, kind, search, note))
    if [r[0] for r in rows] != list(range(SIZE)):
        fail("catalogue.tsv does not hold entries 0 to %d in order" % (SIZE - 1))
    texts = [r[1] for r in rows]
    if len(set(texts)) != len(texts):
        fail("two entries share one text")
    return rows


def checksum(rows):
    return hashlib.sha256("\n".join(r[1] for r in rows).encode("utf-8")).hexdigest()


def c_string(s, prefix=""):
    return prefix + '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def generate():
    rows = read_tsv()
    out = []
    out.append("// Generated by tools/gen_catalogue.py from tools/data/catalogue.tsv.")
    out.append("// Do not edit: change the data file and run the script again.")
    out.append("")
    out.append('#include "restriction/catalogue.h"')
    out.append("")
    out.append("namespace yarwick::restriction {")
    out.append("namespace {")
    out.append("")
    for index, text, name, isos, kind, search, note in rows:
        if isos:
            items = ", ".join(c_string(i, "u") for i in isos)
            out.append(f"constexpr QStringView kIsoschizomers{index}[] = {{{items}}};")
        parts = []
        for s in search:
            cut = s.index("/")
            parts.append("{%s, %d}" % (c_string(s.replace("/", "")), cut))
        out.append(f"constexpr SearchString kSearch{index}[] = {{{', '.join(parts)}}};")
    out.append("")
    out.append("constexpr CatalogueEntry kEntries[kCatalogueSize] = {")
    for index, text, name, isos, kind, search, note in rows:
        iso = f"kIsoschizomers{index}" if isos else "{}"
        out.append(f"    {{{c_string(text, 'u')}, {c_string(name, 'u')}, {iso}, "
                   f"EntryKind::{KINDS[kind]}, kSearch{index},")
        out.append(f"     {c_string(note)}}},")
    out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("std::span<const CatalogueEntry, kCatalogueSize> catalogue()")
    out.append("{")
    out.append("    return kEntries;")
    out.append("}")
    out.append("")
    out.append("}  // namespace yarwick::restriction")
    CPP.write_text("\n".join(out) + "\n", encoding="utf-8")
    print(f"wrote {CPP.relative_to(ROOT)}; entry text SHA-256 {checksum(rows)}")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "extract":
        extract(sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] == "generate":
        generate()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
