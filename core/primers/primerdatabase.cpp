/*
 * Builds and fills the primer database table: headings in either language, the starting table,
 * imports of primer pairs, the shortened path the window shows, column widths and the printed
 * report. Row 0 holds the headings and column 0 the record numbers. Imports always write at the
 * bottom through appendPair and then let grid::renumber number the rows once, so callers never
 * number rows themselves.
 */
#include "core/primers/primerdatabase.h"

namespace yarwick::primerdb {

QStringList englishHeadings()
{
    return { QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Date"),
        QStringLiteral("Primer   5\u00B4 -> 3\u00B4"), QStringLiteral("Memo              ") };
}

QStringList spanishHeadings()
{
    return { QStringLiteral("#"), QStringLiteral("Nombre"), QStringLiteral("Fecha"),
        QStringLiteral("Cebador   5\u00B4 -> 3\u00B4"), QStringLiteral("Memo              ") };
}

void writeHeadings(GridTable &table, bool spanish)
{
    const QStringList headings = spanish ? spanishHeadings() : englishHeadings();
    for (int c = 0; c < headings.size(); ++c)
        table.setCell(0, c, headings[c]);
}

GridTable initialTable(bool spanish)
{
    // Two rows: row 0 for the headings and row 1 as the first, still empty, entry row.
    GridTable table(2, kColumnCount);
    writeHeadings(table, spanish);
    return table;
}

GridTable newTable(bool spanish)
{
    GridTable table = initialTable(spanish);
    table.setCell(1, 0, QStringLiteral("1"));
    return table;
}

bool newTableAsks(const GridTable &table)
{
    return table.hasText(1, 0);
}

namespace {

    // The last row is the entry row: it takes the first strand, a new row the
    // second, and a further empty row becomes the next entry row.
    void appendPair(GridTable &table, const QString &senseText, const QString &secondName, const QString &secondText,
        const QString &date)
    {
        // The current last row is the entry row; growing by two gives it and row + 1 to the pair
        // and leaves row + 2 empty as the next entry row. Example: a fresh two-row table gives row
        // = 1, grows to 4, fills rows 1 and 2, and row 3 waits empty.
        const int row = table.rowCount() - 1;
        table.setRowCount(table.rowCount() + 2);
        table.setCell(row, 1, QStringLiteral("Sense"));
        table.setCell(row, 2, date);
        table.setCell(row, 3, senseText);
        table.setCell(row + 1, 1, secondName);
        table.setCell(row + 1, 2, date);
        table.setCell(row + 1, 3, secondText);
    }

} // namespace

int importAllPairs(
    GridTable &table, const QStringList &senseLines, const QStringList &antisenseLines, const QString &date)
{
    for (qsizetype i = 0; i < senseLines.size(); ++i)
        appendPair(table, senseLines[i], QStringLiteral("Antisense"), antisenseLines.value(i), date);
    grid::renumber(table);
    return int(senseLines.size());
}

void importSelectedPair(GridTable &table, const QString &sense, const QString &antisense, const QString &date)
{
    appendPair(table, sense, QStringLiteral("AntiSense"), antisense, date);
    grid::renumber(table);
}

QString shownPath(const QString &path)
{
    QString shown = path;
    // Each pass swaps six characters from index 19 for three, shortening by three: a 56-character
    // path becomes 53, then 50, and the loop stops.
    while (shown.size() > kShownPathLength)
        shown.replace(19, 6, QStringLiteral("..."));
    return shown;
}

QList<std::optional<int>> columnWidths(const GridTable &table)
{
    return grid::columnWidths(table, kPixelsPerCharacter);
}

QStringList reportLines(const QString &shownPath, const GridTable &table)
{
    QStringList lines { shownPath, QStringLiteral(" ") };
    const QString rule(150, QLatin1Char('_'));
    for (const QString &row : grid::paddedRows(table))
        lines << row << rule;
    return lines;
}

} // namespace yarwick::primerdb
