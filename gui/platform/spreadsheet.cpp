#include "gui/platform/spreadsheet.h"

#include "core/common/textfile.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>

namespace yarwick::platform {
namespace {
    SpreadsheetSink *g_sink = nullptr;
    WorkbookOpener g_opener;

    constexpr auto kWorkbookType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

    bool desktopOpens(const QString &path)
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // xdg-open succeeds once it starts; whether a program takes the
        // workbook is asked of the desktop's own table first.
        QProcess query;
        query.start(QStringLiteral("xdg-mime"),
            { QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(kWorkbookType) });
        if (query.waitForStarted(2000)) {
            if (!query.waitForFinished(5000)) {
                query.kill();
                query.waitForFinished(1000);
                return false;
            }
            if (query.exitCode() != 0 || query.readAllStandardOutput().trimmed().isEmpty())
                return false;
        }
#endif
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

    // The libxlsxwriter text for an error, or the system's reason when the
    // library only says that a file could not be made.
    QString libraryReason(lxw_error error)
    {
        const int code = errno;
        QString text = QString::fromUtf8(lxw_strerror(error));
        if (code != 0)
            text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(code)));
        return text;
    }
}

SpreadsheetSink *setSpreadsheetSink(SpreadsheetSink *sink)
{
    SpreadsheetSink *previous = g_sink;
    g_sink = sink;
    return previous;
}

WorkbookOpener setWorkbookOpener(WorkbookOpener opener)
{
    WorkbookOpener previous = std::move(g_opener);
    g_opener = std::move(opener);
    return previous;
}

SpreadsheetExport exportToSpreadsheet(const std::vector<SpreadsheetCell> &cells)
{
    SpreadsheetExport result;
    // The workbook must outlive this call, since the program that opens it
    // reads it later: it stays in a folder of its own under the temp folder,
    // which is removed again when nothing could be written into it.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/yarwick-XXXXXX"));
    if (!folder.isValid()) {
        result.reason = folder.errorString();
        return result;
    }
    const QString path = folder.filePath(QStringLiteral("Yarwick.xlsx"));
    if (!writeWorkbook(path, cells, &result.reason))
        return result;
    folder.setAutoRemove(false);
    result.path = path;
    const bool opened = g_opener ? g_opener(path) : desktopOpens(path);
    result.outcome = opened ? SpreadsheetExport::Outcome::Opened : SpreadsheetExport::Outcome::NotOpened;
    return result;
}

bool openInSpreadsheet(const std::vector<SpreadsheetCell> &cells, const SpreadsheetFailure &failure)
{
    if (g_sink) {
        if (g_sink->open(cells))
            return true;
        if (!failure.noProgram.isEmpty())
            inform(failure.caption, failure.noProgram);
        return false;
    }
    const SpreadsheetExport e = exportToSpreadsheet(cells);
    switch (e.outcome) {
    case SpreadsheetExport::Outcome::Opened:
        return true;
    case SpreadsheetExport::Outcome::NotWritten:
        inform(failure.caption,
            text({ u"The workbook could not be written in the temporary folder %1: %2",
                     u"El libro no pudo escribirse en la carpeta temporal %1: %2" },
                failure.spanish)
                .arg(QDir::toNativeSeparators(QDir::tempPath()), e.reason));
        return false;
    case SpreadsheetExport::Outcome::NotOpened: {
        // The command's own words first, then where the workbook is, so
        // that the user can open it with any program.
        QStringList parts;
        if (!failure.noProgram.isEmpty())
            parts << failure.noProgram;
        parts << text({ u"The workbook was kept as %1", u"El libro se ha guardado como %1" }, failure.spanish)
                     .arg(QDir::toNativeSeparators(e.path));
        inform(failure.caption, parts.join(QStringLiteral("\n\n")));
        return false;
    }
    }
    return false;
}

bool writeWorkbook(const QString &path, const std::vector<SpreadsheetCell> &cells, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The library writes its parts and the workbook in a folder of ours that
    // goes with this call, whatever happens; only a complete workbook then
    // reaches the target, through the one safe writer.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/yarwick-book-XXXXXX"));
    if (!work.isValid())
        return fail(work.errorString());
    QByteArray workPath = QFile::encodeName(work.path());
    const QByteArray draft = QFile::encodeName(work.filePath(QStringLiteral("book.xlsx")));
    lxw_workbook_options options {};
    options.tmpdir = workPath.data();
    errno = 0;
    lxw_workbook *book = workbook_new_opt(draft.constData(), &options);
    if (!book)
        return fail(libraryReason(LXW_ERROR_MEMORY_MALLOC_FAILED));
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_error written = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (const SpreadsheetCell &cell : cells) {
        if (written != LXW_NO_ERROR || cell.row < 1 || cell.column < 1)
            continue;
        const QByteArray value = cell.text.toUtf8();
        written = worksheet_write_string(sheet, static_cast<lxw_row_t>(cell.row - 1),
            static_cast<lxw_col_t>(cell.column - 1), value.constData(), nullptr);
    }
    errno = 0;
    const lxw_error closed = workbook_close(book);
    if (written != LXW_NO_ERROR)
        return fail(libraryReason(written));
    if (closed != LXW_NO_ERROR)
        return fail(libraryReason(closed));
    QByteArray bytes;
    QString reason;
    if (!text::readBytes(QFile::decodeName(draft), bytes, &reason) || !text::writeBytes(path, bytes, &reason))
        return fail(reason);
    return true;
}

} // namespace yarwick::platform
