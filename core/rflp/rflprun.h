#pragma once
// The RFLP run before the site search: the entry checks in their order, the
// five cheap ways of lining two sequences up (one inside the other, plain,
// reversed, complemented or reverse-complemented), the global alignment when
// none fits, and the print sections of a result text.

#include "core/alignment/globalalignment.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace yarwick::rflp {

// ---------------------------------------------------------------------------
// Entry checks

enum class EntryStop {
    Proceed,
    EmptyInput, // A or B empty
    TypeRefused, // a type check refused A or B (it showed its own message)
    SameText, // exact, case-sensitive equality
    NoEnzyme, // no catalogue entry checked or grayed
    Reversed, // B is A reversed, as typed
    Complemented, // B is A complemented
    ReverseComplemented, // B is A reverse-complemented
};

struct EntryInput {
    QString a, b; // the editors' texts as they stand
    bool aIsNucleotide = true; // the type checks' verdicts
    bool bIsNucleotide = true;
    bool anySelected = false; // a checked or grayed catalogue entry
};

// The first check that stops the run, in the window's order: empty input
// before the type checks, equality before the selection, the orientation
// checks on the raw texts last.
EntryStop entryDecision(const EntryInput &input);

struct Message {
    QString caption;
    QString text;
};
// The message of a stop; empty text for Proceed and TypeRefused.
Message entryMessage(EntryStop stop);

// ---------------------------------------------------------------------------
// Lining up

enum class LineUp {
    AWithinB,
    BWithinA,
    Reverse,
    Complementary,
    ReverseComplement,
    Global, // none of the five: the global alignment follows
};

struct LinedUp {
    LineUp how = LineUp::Global;
    QString rowA, matchLine, rowB;
    QString message; // a finding to show (caption kLineUpCaption), or empty
    bool resultOnly = false; // equal lengths, reversed or complemented: no site search
};

inline constexpr QStringView kLineUpCaption = u"Yarwick-ALIGNMENT";

// The own complement: A<->T, C<->G in either case to upper case; every other
// character (U included) unchanged.
QString ownComplement(const QString &text);

// The five containment and orientation tests on stripped, upper-cased A and
// B; how == Global when none lines them up (rows then empty).
LinedUp lineUp(const QString &a, const QString &b);

// The RFLP scores on the shared alignment engine, gap shift included.
alignment::Options rflpAlignmentOptions(std::int64_t cellLimit = alignment::Options::kDefaultCellLimit);

// ---------------------------------------------------------------------------
// Print

inline constexpr int kPrintColumns = 90;

// The print lines: header, then sections of 90 columns of every result line
// (empty and all-asterisk slices left out), each closed by a separator, until
// the longest result line or editor text has been covered.
QStringList rflpPrintLines(const QString &nameA, const QString &nameB, qsizetype editorLengthA, qsizetype editorLengthB,
    const QStringList &resultLines);

} // namespace yarwick::rflp
