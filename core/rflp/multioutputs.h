#pragma once
// What the multi-sequence window prints, exports and saves, as plain lines
// and cells.

#include "core/common/sheetcells.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace yarwick::rflp {

struct MultiResultLists {
    QStringList LBSame;
    QStringList LBDif;
    QStringList LBNocut;
};

// Columns of a printed line: a portrait page holds them in 10-point
// "Courier New".
inline constexpr int kMultiPrintColumns = 80;

// A line broken into pieces of at most width characters, each break after a
// "/" that closes a position or at a blank, so that no number is cut; the
// pieces after the first are indented by four blanks. A stretch without a
// break point stays whole.
QStringList brokenAtPositions(const QString &line, int width = kMultiPrintColumns);

// The print report: title, the compared pairs whose labels differ ("A vs .B"),
// then the three lists under their headings, separated by slash lines; a
// result line longer than the page is broken between its positions.
QStringList multiPrintLines(
    const QStringList &checkedLabelsA, const QStringList &checkedLabelsB, const MultiResultLists &lists, bool spanish);

using yarwick::SheetCell;

// Headings in row 1, columns 1, 5 and 10; each list's lines below its heading.
std::vector<SheetCell> multiExportCells(const MultiResultLists &lists, bool spanish);

// The lines of a saved record: the sequence-file template and the raw
// sequence as line 16.
QStringList multiSaveLines(const QString &rawSequence);

} // namespace yarwick::rflp
