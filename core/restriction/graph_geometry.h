#pragma once
// The pictures of a cut: the circular and the linear restriction map of the
// graph window, and the simulated gel with its marker column, computed from
// the linear result list (name line, "or ..." isoschizomer lines, fragment
// lengths, " " after each enzyme). Positions use the single-precision
// arithmetic the maps have always used, so every tick and band lands on the
// same pixel as before.

#include "core/common/displaylist.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace yarwick::restriction {

struct MapPicture {
    picture::DisplayList picture;
    int printHeight = 0; ///< rows of the picture that printing uses
    /// Set when a fragment line is not a whole number: the drawing stopped
    /// there and the picture holds what was drawn until then.
    QString error;
};

/// The graph area's width at design size.
inline constexpr int kGraphWidth = 850;

/// The circular map: file name, circle, one spoke per cut plus one for each
/// enzyme's last fragment, each labelled "name,fragment".
MapPicture circularMap(const QString &fileName, int sequenceLength, const QStringList &resultLines);

/// The linear map: scale, bar, ticks stacked in ten bins, labels and the
/// state text below the deepest stack.
MapPicture linearMap(int sequenceLength, const QStringList &resultLines, const QString &stateText);

/// The map the graph window shows for a restriction window's state label.
MapPicture restrictionMap(
    const QString &stateText, const QString &fileName, int sequenceLength, const QStringList &resultLines);

struct GelPicture {
    picture::DisplayList gel; ///< 5000 x 465, black, one lane per enzyme
    picture::DisplayList markers; ///< 41 x 538, white, the size column
    QString error; ///< as MapPicture::error
};

GelPicture simulatedGel(int sequenceLength, const QStringList &resultLines);

/// The sequence pane under the graph: per slice of 3070 letters a number
/// line, the ruler slice and the sequence slice. \a sequence is the pane's
/// sequence (the restriction window's clean copy); \a rulerLength is the
/// letter count the ruler and numbers are made for.
QStringList graphPaneLines(const QString &sequence, int rulerLength);

/// The printed sequence pane: the number line, the ruler and the sequence
/// cut into rows of \a width letters (a multiple of ten, so that every
/// number stays whole above its letter), each block of three rows one
/// paragraph (rows joined by line separators) that a page break never
/// splits, and an empty paragraph between blocks.
QStringList graphPrintParagraphs(const QString &sequence, int rulerLength, int width = 60);

/// The heights at which a page may end on the map picture without cutting
/// a text: the top of every text line, less a top that lies one pixel
/// under another (a label drawn twice for its edge is one line).
std::vector<int> mapRowEdges(const picture::DisplayList &picture);

/// Where a click on the linear map lands in the pane.
struct PaneSelection {
    int start = 0;
    int length = 0;
    friend bool operator==(const PaneSelection &, const PaneSelection &) = default;
};

/// The dotted square a click leaves on the picture.
picture::Rect clickSquare(int x, int y);

/// Click-to-locate: nothing left of x 10, right of x 635 or above y 25;
/// otherwise the ten letters under the click are sought in the pane's text
/// and 30 characters from their first occurrence are selected (from the
/// pane's start when they do not occur); near the sequence's end, the 14
/// characters that begin 15 before the pane's end.
std::optional<PaneSelection> locateClick(int x, int y, const QString &sequence, const QString &paneText);

} // namespace yarwick::restriction
