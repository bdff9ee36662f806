#pragma once
// Open reading frames in the three loaded frame texts of the reading-frame
// window: the largest of one frame, the largest over all three with their tie
// rules, every (nested) one of a frame, and those that begin with an
// alternative start codon. Each search is one pass over the frame text (and,
// for alternative starts, over the bases): positions of the next "M" and the
// next "*" are found once and kept while the scan moves past them.
//
// Positions are 1-based. A position P in a loaded frame text stands under
// base P + offset, offset being the number of leading "·" that loading took
// off (0, 1 or 2 for the standard code; 0 for the mitochondrial codes, whose
// leading blanks stay).

#include "core/kernels/codons.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace yarwick::translation {

/// A frame text as the reading-frame window works on it.
struct LoadedFrame {
    QString text; ///< one-letter cells, leading "·" removed
    int offset = 0; ///< how many leading "·" were removed
};

/// Loads a frame text of the translation window: three-letter cells become
/// one-letter cells and up to two leading "·" are removed.
LoadedFrame loadFrame(const QString &frameText);

/// The largest ORF of one frame.
struct LargestOrf {
    bool hasMetAndStop = false; ///< false: the frame's no-ORF message
    QString cells; ///< from the "M" cell up to the cell before the stop; "0" without M or stop
    qsizetype start = 0; ///< position of its "M"; 0 when no "M" is followed by a stop
    qsizetype length = 0; ///< its length in characters (three per amino acid)
    int offset = 0;

    bool found() const { return start > 0; }
    qsizetype base() const { return start + offset; }
    qsizetype aminoAcids() const { return length / 3; }
    /// The peptide line: the cells without "·", then "*".
    QString peptide() const;
};

/// Only the first "M" after each stop is tried, against the first stop after
/// it; of ORFs of equal length the first one is kept.
LargestOrf largestOrf(const LoadedFrame &frame);

/// The outcome of the largest-ORF search over the three frames.
struct LargestInAll {
    enum class Outcome {
        NoOrf, ///< every frame's count is 0
        Tie12,
        Tie23,
        Tie13,
        Winner,
        AllEqual, ///< all three counts equal and above 0: no message, no result
    };
    Outcome outcome = Outcome::NoOrf;
    int frame = 0; ///< 1, 2 or 3 for a winner
};

/// Decides from the amino-acid counts (cells length / 3) of the three frames'
/// largest ORFs, in the order the window has always tried the rules.
LargestInAll largestInAll(const LargestOrf (&frames)[3]);

/// One ORF of the nested listing (positions of the "M" and the "*", and their bases).
using NestedOrf = kernels::NestedOrf;

/// Every ORF of one frame: every "M" that a stop follows, up to that stop,
/// so that a later "M" before the same stop gives a further, shorter ORF.
/// noOrfMessage tells whether the window says that the frame holds none (no
/// "M" or no stop in a non-empty frame text).
struct NestedListing {
    std::vector<NestedOrf> orfs;
    bool noOrfMessage = false;
};
NestedListing nestedOrfs(const LoadedFrame &frame);

/// The peptide line of a listed ORF: its cells through the stop cell without "·".
QString nestedPeptide(const LoadedFrame &frame, const NestedOrf &orf);

/// The four alternative start codons.
enum class StartCodon { Gtg, Ttg, Ctg, Att };

/// One ORF from an alternative start: the start base, the bases from the
/// start codon to the stop codon, and the frame's cells from the start cell
/// through the stop cell.
struct AlternativeStartOrf {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
    qsizetype aminoAcids() const { return length / 3; }
};

/// Every ORF of frame f (1, 2 or 3) that begins with the codon and ends at
/// the frame's first stop after it. bases are the bases that were translated
/// (letter case ignored, U read as T); only starts read by frame f count, and
/// only where the frame's cell is the codon's standard amino acid ("V··" for
/// GTG, "L··" for TTG and CTG, "I··" for ATT).
std::vector<AlternativeStartOrf> alternativeStartOrfs(
    QStringView bases, const LoadedFrame &frame, int f, StartCodon codon);

/// The four lines of the result list for each alternative-start ORF.
QStringList alternativeStartLines(const std::vector<AlternativeStartOrf> &orfs, bool spanish);

} // namespace yarwick::translation
