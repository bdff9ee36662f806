#pragma once
// What the primer windows share for their printed reports and their
// spreadsheet export: one document title, one orientation, one message.

#include "core/common/sheetcells.h"
#include "gui/platform/language.h"

#include <QFont>
#include <QStringList>

#include <vector>

class QWidget;

namespace yarwick::primers {

/// Shows the print dialog, then prints the report lines in the font as one
/// portrait document titled "Primer". False when the dialog was cancelled.
bool printPrimerReport(QWidget *parent, const QStringList &lines, const QFont &font);

/// Opens the cells in the spreadsheet program; when no workbook could be
/// written or opened, says so in the language (nothing when it is unset).
void exportPrimerCells(const std::vector<SheetCell> &cells, platform::Language language);

} // namespace yarwick::primers
