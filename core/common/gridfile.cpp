/*
 * Carries table files to and from GridTable values. readGridFile reads the bytes, parseGridFile
 * decodes them into lines, and parseGridLines checks the column count, cuts the cell lines into
 * whole rows and renumbers column 0. Any refusal sets error and detail and stops before a table is
 * built, so takeTable only ever copies a table that parsed whole. On the way out, gridFileLines
 * writes the count and then every cell through singleLine, and gridFileErrorText turns a refusal
 * into the window's message.
 */
#include "core/common/gridfile.h"

#include "core/common/textfile.h"

#include <limits>

namespace yarwick::grid {

namespace {

    // A whole number as the platform's integer conversion takes it: blanks
    // around it, an optional sign, decimal digits, and a value that fits.
    bool parseColumnCount(const QString &line, qint64 &value)
    {
        const QString t = line.trimmed();
        qsizetype i = 0;
        bool negative = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            negative = t[i] == u'-';
            ++i;
        }
        // An empty line or a lone sign has no digits and is refused.
        if (i == t.size())
            return false;
        qint64 v = 0;
        for (; i < t.size(); ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c - u'0');
            // The loop stops once the value passes int's maximum plus one, so v cannot overflow.
            // "-2147483648" still passes because its magnitude is exactly that bound.
            if (v > qint64(std::numeric_limits<int>::max()) + 1)
                return false;
        }
        // A positive value may reach int's maximum only: "2147483648" gets through the loop but is
        // refused here.
        if (!negative && v > std::numeric_limits<int>::max())
            return false;
        value = negative ? -v : v;
        return true;
    }

} // namespace

GridFileResult parseGridLines(const QStringList &lines)
{
    GridFileResult result;
    if (lines.isEmpty()) {
        result.error = GridFileError::Empty;
        return result;
    }
    qint64 count = 0;
    if (!parseColumnCount(lines.first(), count)) {
        result.error = GridFileError::BadColumnCount;
        // Only the first 40 characters go into the message.
        result.detail = lines.first().left(40);
        return result;
    }
    // A count of 0 or below gives one column: "-3" reads as 1.
    const qsizetype columns = count < 1 ? 1 : count;
    const qsizetype cells = lines.size() - 1;
    // Integer division drops the lines left over. For example, 3 columns and 8 cell lines give 2
    // rows, and the last 2 lines are ignored.
    const qsizetype rows = cells / columns;
    // This case means fewer cell lines than one row, for example 3 columns and 2 cell lines.
    if (rows < 1) {
        result.error = GridFileError::NoWholeRow;
        result.detail = QString::number(columns);
        return result;
    }

    // rows * columns <= cells: the table is never larger than the file.
    // A file of the heading row alone is a table of that row alone: an
    // empty record row made up here would be written back by the next save.
    QList<QStringList> table;
    table.reserve(rows);
    for (qsizetype r = 0; r < rows; ++r)
        table.append(lines.sliced(1 + r * columns, columns));
    result.table = GridTable(int(columns), table);
    // Whatever column 0 held in the file is replaced by 1, 2, ... for the record rows.
    renumber(result.table);
    return result;
}

bool takeTable(const GridFileResult &result, GridTable &table)
{
    if (!result.ok())
        return false;
    table = result.table;
    return true;
}

GridFileResult parseGridFile(const QByteArray &bytes)
{
    return parseGridLines(text::decodeLines(bytes));
}

GridFileResult readGridFile(const QString &path)
{
    QByteArray bytes;
    GridFileResult result;
    // On failure the reason the reader gives is kept in detail for the message.
    if (!text::readBytes(path, bytes, &result.detail)) {
        result.error = GridFileError::Unreadable;
        return result;
    }
    return parseGridFile(bytes);
}

QStringList gridFileLines(const GridTable &table)
{
    QStringList lines;
    lines.reserve(1 + qsizetype(table.rowCount()) * table.columnCount());
    lines.append(QString::number(table.columnCount()));
    for (int r = 0; r < table.rowCount(); ++r) {
        // Each cell is flattened to one line, so that a line break inside a cell cannot shift
        // every later cell on reading.
        for (const QString &cell : table.row(r))
            lines.append(singleLine(cell));
    }
    return lines;
}

bool writeGridFile(const QString &path, const GridTable &table, QString *error)
{
    return text::writeLines(path, gridFileLines(table), error);
}

QString gridFileErrorText(const GridFileResult &result, const QString &path)
{
    switch (result.error) {
    case GridFileError::None:
        return {};
    case GridFileError::Unreadable:
        return QStringLiteral("The file %1 could not be read: %2").arg(path, result.detail);
    case GridFileError::Empty:
        return QStringLiteral("The file %1 is empty: it holds no table.").arg(path);
    case GridFileError::BadColumnCount:
        return QStringLiteral("The file %1 is not a table: its first line must be the number of columns, "
                              "but it reads \"%2\".")
            .arg(path, result.detail);
    case GridFileError::NoWholeRow:
        return QStringLiteral("The file %1 is not a complete table: it holds fewer cells than one row of %2 "
                              "columns.")
            .arg(path, result.detail);
    }
    // Reached only for a value that is none of the enum's named ones.
    return {};
}

} // namespace yarwick::grid
