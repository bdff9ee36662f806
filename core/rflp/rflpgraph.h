#pragma once
// The RFLP graph as a display list: the two names, the A sites as labelled
// ticks above bar A, bar B, and the B sites as red ticks with labels below.

#include "core/common/displaylist.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace yarwick::rflp {

// Longest sequence text the graph draws.
inline constexpr int kGraphMaxLength = 3070;

// The site lines of the first block of a result text.
struct GraphSites {
    QStringList a;
    QStringList b;
};

// The A-site lines stand above the first block's number ruler, the B-site
// lines between its row B and the next block. Rulers hold only blanks, digits
// and "|"; every site line holds a label.
GraphSites graphSites(const QStringList &resultLines);

struct GraphInput {
    QString nameA;
    QString nameB;
    int lengthA = 0; // columns of aligned row A
    int lengthB = 0;
    GraphSites sites;
};

// The picture: each row's sites scaled to 600 pixels from x = 10; the picture
// is as high as the last label line plus 100 (its scroll range twice the last
// label line, see graphScrollRange). A row of no columns gets no ticks.
picture::DisplayList rflpGraph(const GraphInput &input, int width);

// The y of the last B-label line, the picture height less 100.
int graphEnd(const GraphInput &input);

// The y's between the graph's rows, top to bottom: under the names, between
// two label lines, above the two bars (which stay together) and under the
// last label line. A printed page of the graph ends at one of them, so no
// label is cut in two.
std::vector<int> graphRowEdges(const GraphInput &input);

} // namespace yarwick::rflp
