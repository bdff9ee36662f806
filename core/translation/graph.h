#pragma once
// The translation graph as plain data: three bars, one per frame, with stop
// and methionine markers; the text pane under the picture; and what a click
// on a bar highlights in that pane. Coordinates are picture pixels from the
// top-left corner; rectangles are given by two corners as drawn.

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace yarwick::translation {

struct GraphRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const GraphRect &, const GraphRect &) = default;
};

/// Which bars are drawn, from the translation window's graph choice
/// ("Uno", "Dos", "Tres", "All"; anything else draws none).
struct GraphFrames {
    bool frame[3] = { false, false, false };
};
GraphFrames graphFrames(QStringView choice);

/// One frame's bar (x 75 to 700) and the point of its label.
struct GraphBar {
    int frame = 0;
    GraphRect rect;
    int labelX = 0, labelY = 0;
};
std::vector<GraphBar> graphBars(const GraphFrames &frames);
/// "FRAME 1" ... or, in Spanish, "Marco 1" ...
QString graphBarLabel(int frame, bool spanish);

/// The graph's text of a frame: the translation window's frame text cleaned
/// (fillers, blanks and line breaks removed).
QString graphFrameText(QStringView frameText);

enum class MarkerKind { Stop, Met };

/// One marker on a bar: a 1-pixel line (as a rectangle), for methionine a box
/// from (line.x1, box.y1) to (box.x2, box.y2), and its label at (line.x1, labelY).
struct GraphMarker {
    bool above = false;
    GraphRect line;
    GraphRect box; ///< methionine markers only
    int labelY = 0;
    QString label;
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

/// What a click on the picture does.
struct GraphClick {
    int frame = 0; ///< 0: outside the bars, only the point is kept
    GraphRect square; ///< the dotted square around the click
    QString probe; ///< the stretch of the frame's graph text sought in the pane
    qsizetype selectionStart = -1; ///< in the pane; -1 when the probe is not found
    qsizetype selectionLength = 0;
};
GraphClick graphClick(int x, int y, const std::array<QString, 3> &graphTexts, QStringView pane);

} // namespace yarwick::translation
