#pragma once
// Cells handed to the desktop's spreadsheet program: written as an .xlsx
// workbook in a temporary folder and opened with the default program.

#include "core/common/sheetcells.h"

#include <QString>

#include <vector>

namespace yarwick::platform {

using SpreadsheetCell = yarwick::SheetCell;

/// Receives workbooks in place of the desktop (tests install one).
class SpreadsheetSink {
public:
    virtual ~SpreadsheetSink() = default;
    virtual bool open(const std::vector<SpreadsheetCell> &cells) = 0;
};

SpreadsheetSink *setSpreadsheetSink(SpreadsheetSink *sink);

/// Writes the cells as text into the first sheet of a new workbook and opens
/// it; false when the file cannot be written or nothing opens it.
bool openInSpreadsheet(const std::vector<SpreadsheetCell> &cells);

/// Writes the cells as text into the first sheet of a new workbook at the
/// path; false when the file cannot be written.
bool writeWorkbook(const QString &path, const std::vector<SpreadsheetCell> &cells);

} // namespace yarwick::platform
