/*
 * GridTable keeps its cells as a list of rows plus a column count. Every row holds exactly
 * columns_ cells and there is always at least one row: the constructors and setColumnCount restore
 * this through fitRows, and setRowCount appends full-width rows. The free functions build the
 * window commands from cell, setCell and setRowCount. Row 0 is the heading and rows 1 on are
 * records, and each record command ends by renumbering column 0. The width and report helpers
 * share a pass that finds the longest text in each column.
 */
#include "core/common/gridtable.h"

#include <algorithm>

namespace yarwick::grid {

namespace {

    QStringList emptyRow(int columns)
    {
        return QStringList(columns, QString());
    }

    bool isRecordRow(const GridTable &table, int row)
    {
        // Row 0 is the heading and never counts as a record row.
        return row >= 1 && row < table.rowCount();
    }

} // namespace

GridTable::GridTable(int rows, int columns)
    : columns_(std::max(columns, 1))
    , rows_(std::max(rows, 1), emptyRow(std::max(columns, 1)))
{
}

GridTable::GridTable(int columns, const QList<QStringList> &rows)
    : columns_(std::max(columns, 1))
    , rows_(rows)
{
    // An empty row list becomes one row, so rowCount is never 0; fitRows then fills that row to
    // full width.
    if (rows_.isEmpty())
        rows_.append(QStringList());
    fitRows();
}

void GridTable::fitRows()
{
    for (QStringList &r : rows_) {
        if (r.size() > columns_)
            r.resize(columns_);
        while (r.size() < columns_)
            r.append(QString());
    }
}

QString GridTable::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return {};
    return rows_[row][column];
}

void GridTable::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return;
    rows_[row][column] = text;
}

QStringList GridTable::row(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return rows_[row];
}

void GridTable::setRowCount(int rows)
{
    rows = std::max(rows, 1);
    // Shrinking drops rows from the end, and growing appends rows of columns_ empty cells, so the
    // width rule holds either way.
    if (rows < rowCount())
        rows_.resize(rows);
    while (rowCount() < rows)
        rows_.append(emptyRow(columns_));
}

void GridTable::setColumnCount(int columns)
{
    columns_ = std::max(columns, 1);
    fitRows();
}

bool GridTable::hasText(int firstRow, int firstColumn) const
{
    // Negative starting points are clamped to 0.
    for (int r = std::max(firstRow, 0); r < rowCount(); ++r) {
        for (int c = std::max(firstColumn, 0); c < columns_; ++c) {
            if (!rows_[r][c].isEmpty())
                return true;
        }
    }
    return false;
}

void renumber(GridTable &table)
{
    for (int r = 1; r < table.rowCount(); ++r)
        table.setCell(r, 0, QString::number(r));
}

void addRow(GridTable &table)
{
    table.setRowCount(table.rowCount() + 1);
    renumber(table);
}

bool removeLastRow(GridTable &table)
{
    // With the heading and one record row, nothing is removed, but the table is still renumbered
    // so column 0 stays consistent.
    if (table.rowCount() <= 2) {
        renumber(table);
        return false;
    }
    table.setRowCount(table.rowCount() - 1);
    renumber(table);
    return true;
}

bool insertRow(GridTable &table, int row)
{
    if (!isRecordRow(table, row))
        return false;
    table.setRowCount(table.rowCount() + 1);
    // Rows are shifted from the bottom up, so each row is copied before it is overwritten. For
    // example, inserting at row 2 of rows 0 to 3 makes 5 rows: row 4 takes row 3, row 3 takes row
    // 2, and then row 2 is emptied.
    for (int r = table.rowCount() - 1; r > row; --r) {
        for (int c = 0; c < table.columnCount(); ++c)
            table.setCell(r, c, table.cell(r - 1, c));
    }
    // Column 0 is cleared too; renumber fills it in again.
    for (int c = 0; c < table.columnCount(); ++c)
        table.setCell(row, c, QString());
    renumber(table);
    return true;
}

bool deleteRow(GridTable &table, int row, LastRecordRow lastRow)
{
    if (!isRecordRow(table, row))
        return false;
    if (table.rowCount() <= 2) {
        if (lastRow == LastRecordRow::Keep)
            return false;
        // Column 0 is left alone, and renumber writes "1" into it.
        for (int c = 1; c < table.columnCount(); ++c)
            table.setCell(row, c, QString());
        renumber(table);
        return true;
    }
    // Only columns from 1 on move, since renumber rewrites column 0. Deleting row 2 of rows 0 to 4
    // moves rows 3 and 4 up and then drops the last row.
    for (int r = row; r + 1 < table.rowCount(); ++r) {
        for (int c = 1; c < table.columnCount(); ++c)
            table.setCell(r, c, table.cell(r + 1, c));
    }
    table.setRowCount(table.rowCount() - 1);
    renumber(table);
    return true;
}

QStringList copyRow(const GridTable &table, int row)
{
    QStringList out;
    out.reserve(kRowClipboardSize);
    // cell gives empty text past the table, so the list always has 11 entries.
    for (int c = 1; c <= kRowClipboardSize; ++c)
        out.append(table.cell(row, c));
    return out;
}

bool pasteRow(GridTable &table, int row, const QStringList &clipboard)
{
    if (!insertRow(table, row))
        return false;
    // A shorter clipboard fills only its own entries, and setCell ignores columns the table lacks.
    const int n = std::min<int>(kRowClipboardSize, int(clipboard.size()));
    for (int i = 0; i < n; ++i)
        table.setCell(row, i + 1, clipboard[i]);
    return true;
}

void addColumn(GridTable &table)
{
    table.setColumnCount(table.columnCount() + 1);
}

bool canDeleteLastColumn(const GridTable &table)
{
    return table.columnCount() > 1;
}

bool deleteLastColumn(GridTable &table)
{
    if (!canDeleteLastColumn(table))
        return false;
    table.setColumnCount(table.columnCount() - 1);
    return true;
}

HeadingResult addHeading(GridTable &table, const QString &heading)
{
    for (int c = 1; c < table.columnCount(); ++c) {
        if (table.cell(0, c).isEmpty()) {
            table.setCell(0, c, heading);
            return HeadingResult::Named;
        }
    }
    // This tells apart the case where column 0 was the only empty heading.
    return table.cell(0, 0).isEmpty() ? HeadingResult::OnlyNumberHeadingEmpty : HeadingResult::NoEmptyHeading;
}

namespace {

    QList<qsizetype> longestPerColumn(const GridTable &table)
    {
        QList<qsizetype> longest(table.columnCount(), 0);
        for (int r = 0; r < table.rowCount(); ++r) {
            for (int c = 0; c < table.columnCount(); ++c)
                longest[c] = std::max(longest[c], table.cell(r, c).size());
        }
        return longest;
    }

} // namespace

QList<std::optional<int>> columnWidths(const GridTable &table, int pixelsPerCharacter)
{
    QList<std::optional<int>> widths;
    for (const qsizetype n : longestPerColumn(table)) {
        // A pasted cell of a whole sequence must not ask the grid for a
        // width beyond what an int holds.
        constexpr qsizetype kWidest = 1 << 20;
        if (n > 1)
            widths.append(int(std::min(n, kWidest)) * pixelsPerCharacter);
        else
            widths.append(std::nullopt);
    }
    return widths;
}

QStringList paddedRows(const GridTable &table)
{
    const QList<qsizetype> longest = longestPerColumn(table);
    QStringList lines;
    lines.reserve(table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r) {
        QString line;
        for (int c = 0; c < table.columnCount(); ++c) {
            const QString text = table.cell(r, c);
            line += text;
            // The padding is the column's longest length minus this text's length plus 2: with a
            // longest of 5, "ab" gets 5 blanks. The last column is padded too.
            line += QString(longest[c] - text.size() + 2, u' ');
        }
        lines.append(line);
    }
    return lines;
}

QString singleLine(const QString &text)
{
    // A text without line breaks is returned as it is.
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += u' ';
            // CR LF becomes one blank, while two separate breaks become two: "a\r\nb" gives "a b"
            // and "a\n\nb" gives "a  b".
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString saveNamePreset(const QString &text)
{
    const qsizetype dot = text.indexOf(u'.');
    // "seq.YWD" gives "seq", and ".YWD" gives an empty name.
    return dot < 0 ? QString() : text.left(dot);
}

} // namespace yarwick::grid
