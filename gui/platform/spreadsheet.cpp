#include "gui/platform/spreadsheet.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

namespace yarwick::platform {
namespace {
    SpreadsheetSink *g_sink = nullptr;
}

SpreadsheetSink *setSpreadsheetSink(SpreadsheetSink *sink)
{
    SpreadsheetSink *previous = g_sink;
    g_sink = sink;
    return previous;
}

bool openInSpreadsheet(const std::vector<SpreadsheetCell> &cells)
{
    if (g_sink)
        return g_sink->open(cells);
    // The workbook must outlive this call, since the program that opens it
    // reads it later: it stays in a folder of its own under the temp folder.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/yarwick-XXXXXX"));
    if (!folder.isValid())
        return false;
    folder.setAutoRemove(false);
    const QString path = folder.filePath(QStringLiteral("Yarwick.xlsx"));
    return writeWorkbook(path, cells) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool writeWorkbook(const QString &path, const std::vector<SpreadsheetCell> &cells)
{
    const QByteArray name = QDir::toNativeSeparators(path).toLocal8Bit();
    lxw_workbook *book = workbook_new(name.constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    bool ok = sheet != nullptr;
    for (const SpreadsheetCell &cell : cells) {
        if (!ok || cell.row < 1 || cell.column < 1)
            continue;
        const QByteArray text = cell.text.toUtf8();
        ok = worksheet_write_string(sheet, static_cast<lxw_row_t>(cell.row - 1),
                 static_cast<lxw_col_t>(cell.column - 1), text.constData(), nullptr)
            == LXW_NO_ERROR;
    }
    return workbook_close(book) == LXW_NO_ERROR && ok;
}

} // namespace yarwick::platform
