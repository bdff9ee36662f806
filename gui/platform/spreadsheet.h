#pragma once
// Cells handed to the desktop's spreadsheet program: written as an .xlsx
// workbook in a folder of its own under the temporary folder and opened
// with the desktop's program for spreadsheets.

#include "core/common/sheetcells.h"

#include <QString>

#include <functional>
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

/// Opens a written workbook; false when no program takes it. The desktop's
/// opener reports success as soon as it starts, whether or not a program
/// takes the file, so the default first asks the desktop which program
/// opens spreadsheets. Tests install their own; an empty one restores the
/// default. Returns the one it replaces.
using WorkbookOpener = std::function<bool(const QString &path)>;
WorkbookOpener setWorkbookOpener(WorkbookOpener opener);

/// How an export ended.
struct SpreadsheetExport {
    enum class Outcome {
        Opened,
        NotWritten, ///< the workbook could not be written; nothing is left behind
        NotOpened, ///< written, and kept at path, but no program opened it
    };
    Outcome outcome = Outcome::NotWritten;
    QString path; ///< the workbook, when it was written
    QString reason; ///< the system's reason when it was not written
};

/// Writes the cells as text into the first sheet of a new workbook in a
/// folder of its own under the temporary folder, and opens it.
SpreadsheetExport exportToSpreadsheet(const std::vector<SpreadsheetCell> &cells);

/// What a command says when its export does not open: its caption, its
/// text for a missing spreadsheet program, and the language of the rest.
struct SpreadsheetFailure {
    QString caption;
    QString noProgram;
    bool spanish = false;
};

/// The export as a command runs it; true when the workbook opened. A
/// workbook that could not be written is reported with the system's reason;
/// one that no program opens is reported with the command's text and the
/// place where the workbook was kept.
bool openInSpreadsheet(const std::vector<SpreadsheetCell> &cells, const SpreadsheetFailure &failure);

/// Writes the cells as text into the first sheet of a new workbook at the
/// path, through the one safe writer: on any failure (a full disk, a full
/// temporary folder) an existing file stays as it was; false with the
/// reason then.
bool writeWorkbook(const QString &path, const std::vector<SpreadsheetCell> &cells, QString *error = nullptr);

} // namespace yarwick::platform
