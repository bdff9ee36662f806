#pragma once
// What the translation window's result pane shows: the bases in blocks of 80
// with position numbers and a tick ruler above them and frame texts under
// them; the stretches its marking commands colour; its printout.

#include "core/translation/frametext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

namespace yarwick::translation {

/// Which numbers a block's number line holds.
enum class NumberRule {
    ThroughLength, ///< the first always, further ones while not above the length
    BelowLength, ///< only numbers below the length (the frame-2 view), the first included
};

/// The number line of the block whose first base follows base blockStart:
/// up to eight numbers blockStart + 10, + 20, ... each right-aligned in a
/// field of ten characters, so that it ends above the base it counts.
QString numberLine(qsizetype blockStart, qsizetype length, NumberRule rule);

/// The bases a frame view shows: the text upper-cased with only A, C, G, T
/// and U kept, as NucleotidesOnly gives it. A text that is that already
/// comes back as it is, shared rather than copied.
QString viewBases(const QString &text);

/// The frame view: per block of 80 bases a number line, the block's columns
/// of the position ruler, of the bases and of each frame text in the order
/// given, and a line holding one blank; at least one block. Lines are joined
/// by "\n" (no line break after the last), as the pane counts positions.
/// lineBreak ends the lines inside a block: a line separator (U+2028) there
/// keeps each block one paragraph, one break all the same in positions and
/// in the plain text, and a long view in a tenth of the paragraphs.
QString frameView(QStringView bases, const QList<QStringView> &frames, NumberRule rule = NumberRule::ThroughLength,
    QChar lineBreak = u'\n');

/// The frame texts a view shows, compact or as plain texts.
struct FrameList : QList<FrameText> {
    using QList<FrameText>::QList;
    FrameList() = default;
    FrameList(const QList<QString> &texts);
};

/// A frame view kept as what it is made of, a small part of the view it
/// makes: the bases and frame texts are shared with their owners, and the
/// view's text is made from them a few blocks at a time.
struct FrameViewParts {
    QString bases; ///< as viewBases gives them
    FrameList frames;
    NumberRule rule = NumberRule::ThroughLength;
    QChar lineBreak = u'\n';
    friend bool operator==(const FrameViewParts &, const FrameViewParts &) = default;
};

/// The frame view the parts make, whole.
QString frameView(const FrameViewParts &parts);

/// The frame view handed out in pieces of about pieceLength characters,
/// each cut where a block begins (the "\n" before it starts the piece), so
/// that the pieces joined are frameView(parts). Each piece is written into
/// one buffer reused for the next, so the view is never whole in memory.
/// sink answers false to stop; false when it did.
bool frameViewPieces(
    const FrameViewParts &parts, qsizetype pieceLength, const std::function<bool(const QString &piece)> &sink);

/// One stretch of the pane that a marking command formats.
struct MarkRange {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const MarkRange &, const MarkRange &) = default;
};

/// Every find of target in the pane, letter case ignored, each search going
/// on after the stretch of width characters marked at the previous find.
std::vector<MarkRange> markRanges(QStringView pane, QStringView target, qsizetype width);

/// markRanges over frameView(parts), the view made piece by piece rather
/// than whole; for a target without line breaks and a width no longer than
/// it, so that no find reaches from one block into the next.
std::vector<MarkRange> frameViewMarks(const FrameViewParts &parts, QStringView target, qsizetype width);

/// Touching stretches joined into one, so that a pane is formatted in as few
/// steps as possible.
std::vector<MarkRange> joinTouching(std::vector<MarkRange> ranges);

/// "Remove other characters": how many characters of the editor's text are
/// not nucleotides, a line break (CR LF, LF or CR) counting as two.
qsizetype nonNucleotideCount(QStringView editorText);

/// The printed document: the title, the file path and every line of the
/// pane, each indented by eight blanks, with lines of one blank between.
QStringList printLines(QStringView filePath, QStringView pane);

} // namespace yarwick::translation
