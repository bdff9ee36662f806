/*
 * Prints primer report lines through the platform printer and sends sheet cells to the spreadsheet
 * program, under the shared title and failure message.
 */
#include "gui/primers/primeroutputs.h"

#include "core/primers/reports.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/spreadsheet.h"

#include <QTextDocument>

namespace yarwick::primers {

bool printPrimerReport(QWidget *parent, const QStringList &lines, const QFont &font)
{
    QTextDocument RPrint;
    platform::fillReport(RPrint, lines, platform::ReportStyle { font, 0 });
    // Returns the print call's result, so the caller can tell a cancelled dialog.
    return platform::printDocument(parent, RPrint, kReportTitle.toString(), QPageLayout::Portrait);
}

void exportPrimerCells(const std::vector<SheetCell> &cells, platform::Language language)
{
    // A flag of neither language says nothing of a missing program.
    platform::openInSpreadsheet(cells,
        { QStringLiteral("YWKPrimer"), spreadsheetFailureMessage(platform::languageFlag(language)).value_or(QString()),
            language == platform::Language::Spanish });
}

} // namespace yarwick::primers
