#pragma once
// The sequence map of the drawing window: the bar that stands for the whole
// sequence, the tags put on it by nucleotide range or by the editor's
// selection, and the sequence written under the picture. Each command's
// drawing is a display list that the window paints over its canvas, so the
// geometry is tested here without a window.

#include "core/common/displaylist.h"

#include <QString>

namespace yarwick::draw {

/// The map bar, the canvas rectangle (105, 130)-(680, 140).
inline constexpr int kBarLeft = 105;
inline constexpr int kBarTop = 130;
inline constexpr int kBarRight = 680;
inline constexpr int kBarBottom = 140;
/// Rows of the tag labels: above the bar, and below it for every second
/// selection tag.
inline constexpr int kLabelAbove = 115;
inline constexpr int kLabelBelow = 145;

inline constexpr picture::Color kBlue { 0, 0, 255 };

/// The empty bar: a blue outline on white.
picture::Rect mapBar();

/// "<------------Sequence Length= N bp ------------>", the line "New graph"
/// writes (one dash more at its end than the loaders' line).
QString newGraphLengthLine(qsizetype length);

/// "New graph": the whole picture of \a width x \a height blanked white, the
/// empty bar, and the length line of an empty sequence.
picture::DisplayList newGraph(int width, int height);

/// Why a range tag drew nothing.
enum class RangeProblem {
    None,
    EmptySequence,
    NotANumber, ///< a field empty, or not a whole number that fits
    BeyondSequence, ///< the end lies past the sequence's last position
    StartBeyondSequence, ///< the start lies past the sequence's last position
};

struct RangeTag {
    RangeProblem problem = RangeProblem::None;
    int startColumn = 0; ///< columns counted from the bar's left edge
    int endColumn = 0;
    picture::DisplayList items; ///< empty unless drawn
};

/// The tag for nucleotides start..end (as typed, blanks ignored) of a
/// sequence of \a length characters: the bar's 575 columns are shared out
/// evenly, the start column is at least 1 and the end column at least 2.
/// Start and end on one column give a two-pixel mark and the plain label;
/// otherwise the mark spans the columns and the label carries the numbers.
/// A start or an end past the sequence's last position is refused, so
/// nothing is painted beyond the bar.
RangeTag rangeTag(
    qsizetype length, const QString &startText, const QString &endText, const QString &label, picture::Color colour);

struct SelectionTag {
    int column = 0;
    int width = 0;
    bool drawn = false;
    bool nextAbove = true; ///< where the next selection label goes
    QString labelText; ///< the label as drawn
    picture::DisplayList items; ///< empty unless drawn
};

/// The tag for \a count characters from \a start (0-based) of a sequence of
/// \a length characters, on the bar's 570 columns; the label goes above the
/// bar when \a above, below it otherwise. A selection that does not reach a
/// whole column draws nothing.
SelectionTag selectionTag(
    qsizetype length, qsizetype start, qsizetype count, const QString &label, bool above, picture::Color colour);

/// The sequence written under the picture never holds more lines than this,
/// so a genome pasted into the editor cannot make a picture of gigabytes.
inline constexpr int kMaxSequenceLines = 500;

struct SequenceBlock {
    int baseLine = 0; ///< the row under which everything is blanked
    int pictureHeight = 0; ///< the picture's new height
    int lines = 0; ///< lines written
    bool cut = false; ///< more lines than kMaxSequenceLines
    picture::DisplayList items;
};

/// "Add sequence to graph": below the base line (350, or 50 under the
/// height of a handed-over picture given in \a pictureHeightText) the picture
/// is blanked, "SEQUENCE" is written and then the editor's lines one under
/// another, 20 pixels apart, with the letters a to z upper-cased. A line
/// longer than \a charsPerLine continues on the next line, as the editor
/// wraps it. The picture becomes base line + 20 per line + 50 high.
SequenceBlock sequenceBlock(
    const QString &pictureHeightText, const QString &text, int pictureWidth, int pictureHeight, int charsPerLine);

} // namespace yarwick::draw
