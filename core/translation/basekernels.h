#pragma once
// The translation kernels on bytes, for long sequences: one pass over the
// bases with a 64-entry codon table, one byte per residue, and the ORF scans
// on those residues. They give what the frame-text functions give (the same
// residues, positions and counts) without building three characters per
// codon; the cell texts are built only where a window shows them.

#include "core/translation/geneticcode.h"
#include "core/translation/orf.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace yarwick::translation::bases {

/// The bases a standard translation reads, from 8-bit text: decoration
/// removed as CleanSequence does (digits, blanks, line breaks, tabs, "|",
/// "·" as byte 0xB7), U and u read as T and t.
QByteArray prepare(QByteArrayView text);
/// The same in place over n bytes; returns the length kept.
qsizetype prepareInPlace(char *text, qsizetype n);

/// Frame k (1, 2 or 3) under a code, one byte per whole codon: the residue
/// letter, "*" for a stop, "?" where the three characters are no codon.
/// Letter case does not matter; U is no base here, as in standardFrame.
QByteArray frameResidues(QByteArrayView bases, int k, GeneticCode code = GeneticCode::Standard);

/// The largest ORF of a frame: its start position in the loaded frame text
/// (0 when none), its base and amino-acid count, as largestOrf gives them.
using kernels::LargestSummary;

/// Both searches of frame k straight from the bases in one pass, without
/// the residues: the nested listing and the largest ORF, as nestedOrfs and
/// largestOrf give them on the frame's loaded text.
struct FrameOrfs {
    NestedListing nested;
    LargestSummary largest;
};
FrameOrfs frameOrfs(QByteArrayView bases, int k);

/// The ORFs of frame k that begin with an alternative start codon, straight
/// from the bases in one pass: the starts and lengths alternativeStartOrfs
/// gives on the frame text translated under the same code (a start counts
/// only where the code reads the codon as its standard amino acid; each ends
/// at the frame's first stop after it). The cell texts are left empty: a
/// window that lists them takes them from the frame text it shows.
std::vector<AlternativeStartOrf> alternativeStarts(
    QByteArrayView bases, int k, StartCodon codon, GeneticCode code = GeneticCode::Standard);

} // namespace yarwick::translation::bases
