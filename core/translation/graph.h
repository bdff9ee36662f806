#pragma once
// The translation graph as plain data: three bars, one per frame, with stop
// and methionine markers; the text pane under the picture; and what a click
// on a bar highlights in that pane. Coordinates are picture pixels from the
// top-left corner; rectangles are given by two corners as drawn. The items
// are those of the shared display list, so the graph is painted, printed and
// handed over like every other picture.

#include "core/app/editing.h"
#include "core/common/displaylist.h"
#include "core/translation/frametext.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace yarwick::translation {

/// The picture's size: the graph panel's client area at design size. The
/// bars and markers stand at fixed pixels whatever the window's scale.
inline constexpr int kGraphPictureWidth = 1001;
inline constexpr int kGraphPictureHeight = 490;

inline constexpr picture::Color kGraphGreen { 0, 128, 0 };
inline constexpr picture::Color kGraphAqua { 0, 255, 255 };
inline constexpr picture::Color kGraphHighlight { 0, 0, 255 };

/// Which bars are drawn, from the translation window's graph choice
/// ("Uno", "Dos", "Tres", "All"; anything else draws none).
struct GraphFrames {
    bool frame[3] = { false, false, false };
};
GraphFrames graphFrames(QStringView choice);

/// One frame's bar (x 75 to 700, black outline, white fill) and the point of
/// its label. Frames 2 and 3 are outlined with a 2-pixel pen; frame 1 with
/// the pen the canvas holds, 1 pixel on a window's first drawing and after a
/// click (thinFirstOutline), 2 otherwise.
struct GraphBar {
    int frame = 0;
    picture::Rect rect {};
    int labelX = 0, labelY = 0;
};
std::vector<GraphBar> graphBars(const GraphFrames &frames, bool thinFirstOutline = false);
/// "FRAME 1" ... or, in Spanish, "Marco 1" ...
QString graphBarLabel(int frame, bool spanish);

/// The graph's text of a frame: the translation window's frame text cleaned
/// (fillers, blanks and line breaks removed).
QString graphFrameText(QStringView frameText);
QString graphFrameText(const FrameText &frameText);

enum class MarkerKind { Stop, Met };

/// One marker on a bar: a 1-pixel line (as a rectangle, red for a stop, green
/// for methionine), for methionine a white box outlined green from
/// (line.x1, box.y1) to (box.x2, box.y2), and its label at (line.x1, labelY)
/// on red or on the box's white.
struct GraphMarker {
    bool above = false;
    picture::Rect line {};
    std::optional<picture::Rect> box; ///< methionine markers only
    int labelY = 0;
    QString label;
    /// The label as drawn.
    picture::Text labelText() const;
};

/// The markers of frame (1, 2 or 3) for every "*" (stops) or "M" (methionine)
/// of its graph text, sides alternating from below. In three-letter code the
/// label is the residue number of the character's codon.
std::vector<GraphMarker> graphMarkers(QStringView graphText, int frame, MarkerKind kind, bool threeLetter);

/// The pane under the picture: in blocks of 999 columns, a number line, a
/// ruler, the three graph texts and a line of one blank. codeMode is the
/// translation window's "1Code" or "3Code"; any other leaves the number and
/// ruler lines empty. Lines joined by "\n".
QString graphPane(const std::array<QString, 3> &graphTexts, QStringView codeMode);
/// What the labelling commands format in the pane: each run of "*" (stops)
/// and each run of "M" (methionine; "m" counts as "M"), in pane positions.
struct GraphPaneMarks {
    QList<editing::Span> stops;
    QList<editing::Span> met;
};
/// The runs in a pane's text.
GraphPaneMarks graphPaneMarks(QStringView pane, bool stops, bool met);
/// The runs in graphPane(graphTexts, codeMode), found in the graph texts
/// without making the pane (its number and ruler lines hold no mark), so
/// that a long pane is not held a second time beside the one shown.
GraphPaneMarks graphPaneMarks(const std::array<QString, 3> &graphTexts, QStringView codeMode, bool stops, bool met);

/// What a click on the picture does.
struct GraphClick {
    int frame = 0; ///< 0: outside the bars, only the point is kept
    picture::Rect square {}; ///< the dotted square around the click (black, 1 pixel, no fill)
    QString probe; ///< the stretch of the frame's graph text sought in the pane
    qsizetype selectionStart = -1; ///< in the pane; -1 when the probe is not found
    qsizetype selectionLength = 0;
};
GraphClick graphClick(int x, int y, const std::array<QString, 3> &graphTexts, QStringView pane);

/// The picture as the bars leave it: white, the chosen bars with their
/// labels ("FRAME 1" ... on aqua, or "Marco 1" ... in Spanish).
picture::DisplayList graphPicture(const GraphFrames &frames, bool spanish, bool thinFirstOutline = false);

/// Markers drawn on the picture, in order.
void addGraphMarkers(picture::DisplayList &picture, const std::vector<GraphMarker> &markers);

/// The picture after a marker command: the bars, then, for stops and for
/// methionine as asked, the markers of each chosen frame in the order 1, 2, 3.
picture::DisplayList graphMarkedPicture(const GraphFrames &frames, bool spanish,
    const std::array<QString, 3> &graphTexts, bool stops, bool methionine, bool threeLetter,
    bool thinFirstOutline = false);

/// The line the drawing window shows above a handed-over graph:
/// "<------------Sequence Length= " + length + " bp ----------->".
QString graphHandOverLengthText(qsizetype translatedLength);

} // namespace yarwick::translation
