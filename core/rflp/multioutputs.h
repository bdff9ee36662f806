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

// The print report: title, the compared pairs whose labels differ ("A vs .B"),
// then the three lists under their headings, separated by slash lines.
QStringList multiPrintLines(
    const QStringList &checkedLabelsA, const QStringList &checkedLabelsB, const MultiResultLists &lists, bool spanish);

using yarwick::SheetCell;

// Headings in row 1, columns 1, 5 and 10; each list's lines below its heading.
std::vector<SheetCell> multiExportCells(const MultiResultLists &lists, bool spanish);

// The lines of a saved record: the sequence-file template and the raw
// sequence as line 16.
QStringList multiSaveLines(const QString &rawSequence);

} // namespace yarwick::rflp
