/*
 * Turns exported columns into text cells, with every heading placed before any list line, so row 1
 * is filled first.
 */
#include "core/common/sheetcells.h"

namespace yarwick {

std::vector<SheetCell> columnCells(std::span<const SheetColumn> columns)
{
    std::vector<SheetCell> cells;
    for (const SheetColumn &c : columns)
        cells.push_back({ 1, c.column, c.heading });
    for (const SheetColumn &c : columns)
        for (qsizetype k = 0; k < c.lines.size(); ++k)
            cells.push_back({ static_cast<int>(k) + 2, c.column, c.lines[k] });
    return cells;
}

} // namespace yarwick
