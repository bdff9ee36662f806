#pragma once
// The rules of the alignment, result and list windows that are not the
// alignment itself: what a slot takes from a sequence file, the slot
// normalising, the result's count lines and printed header, and the list's
// print blocks and proposed save name.

#include <QString>
#include <QStringList>

namespace yarwick::alignment {

/// The sequence lines of a sequence file for a slot: lines 16 up to the
/// run list's mark (seqfile::fontMarkLine), or to the end; one per line,
/// joined by "\n".
QString slotTextFromFileLines(const QStringList &lines);

/// The normalised slot text: upper case letter for letter (a letter whose
/// upper case is longer stays as typed), without what CleanSequence removes.
QString normalisedSlot(const QString &text);

/// "Number of total matchs: N nt", "Number of mismatchs: N nt", "Number of
/// gaps: N nt" (English in both languages).
QString matchesLine(int count);
QString mismatchesLine(int count);
QString gapsLine(int count);

/// The printed result: eight header lines, the result text, two lines " ".
constexpr qsizetype kResultPrintHeaderLines = 8;
QStringList resultPrintLines(const QString &nameA, const QString &nameB, const QString &matches,
    const QString &mismatches, const QString &gaps, const QString &resultText);

/// The printed result of "Align 2" (method 2) and "Algin 3" (method 3):
/// title, names (two lines " " unless both are given), the three count
/// captions, " ", then the text read as groups of six lines whose first
/// five lines are joined into five long rows, printed in pieces of 100
/// characters with a seven-blank indent and an empty line after each set.
constexpr qsizetype kMethodPrintHeaderLines = 7;
QStringList methodResultPrintLines(int method, const QString &nameA, const QString &nameB, const QString &label1,
    const QString &label2, const QString &label11, const QString &resultText);

/// A print's lines as paragraphs that a page break must not part: the lines
/// before \a first one to a paragraph, then the rest gathered \a size at a
/// time into one paragraph each, its lines parted by U+2028.
QStringList printParagraphs(const QStringList &lines, qsizetype first, qsizetype size);

/// The printed list: the title, the file path, " ", then the lines in blocks
/// of 110 columns, as many blocks as the longest line needs, a line of ten
/// blanks and a line " " between blocks.
QStringList listPrintLines(const QString &path, const QStringList &lines);

/// The save name proposed for a list: the path without its extension (only
/// a "." in the file's own name counts); empty for an empty path.
QString proposedListName(const QString &path);

// Messages of the alignment window (caption "Yarwick" unless stated).
QString emptySlotsMessage(); ///< "To align, first load two sequences"
QString differentKindsMessage(); ///< caption "Yarwick-ALIGNMENT"
QString rnaMessage(char slot, bool spanish);
QString notSequenceMessage(char slot, bool spanish);
QString identicalMessage(bool spanish);
QString reverseMessage(bool spanish);
QString complementMessage(bool spanish);
QString reverseComplementMessage(bool spanish);
QString sequenceEmptyMessage(bool spanish);
QString onlyNucleotidesMessage(bool spanish, bool blankAfterSpanish);

} // namespace yarwick::alignment
