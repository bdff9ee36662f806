#pragma once
// Cells of a worksheet as the exports fill them: a text per cell, rows and
// columns counted from 1, headings in row 1 and list lines below them.

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace yarwick {

/// One cell, written as text.
struct SheetCell {
    int row; ///< 1-based
    int column; ///< 1-based
    QString text;
    friend bool operator==(const SheetCell &, const SheetCell &) = default;
};

/// A list exported down one column under its heading.
struct SheetColumn {
    int column;
    QString heading;
    QStringList lines;
};

/// Every heading in row 1, in the columns' order; then each list whole, one
/// column after the other, line i in row i + 2.
std::vector<SheetCell> columnCells(std::span<const SheetColumn> columns);

} // namespace yarwick
