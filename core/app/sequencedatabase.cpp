/*
 * Builds and edits the sequence database grid. Row 0 holds the headings, in English or Spanish,
 * and records go from row 1 with column 0 renumbered. Records from either panel become seven cells
 * for columns 1 to 7. The same GridTable also yields pixel column widths and a padded printable
 * report.
 */
#include "core/app/sequencedatabase.h"

namespace yarwick::seqdb {

namespace {

    // Columns that carry a heading; column 6 never has one.
    constexpr int kHeadedColumns[] = { 1, 2, 3, 4, 5, 7 };

} // namespace

QStringList englishHeadings()
{
    return { QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Vector"),
        QStringLiteral("Species"), QStringLiteral("Source"), QString(), QStringLiteral("Memo") };
}

QStringList spanishHeadings()
{
    return { QStringLiteral("#"), QStringLiteral("Nombre"), QStringLiteral("Fecha"), QStringLiteral("Vector"),
        QStringLiteral("Especie"), QStringLiteral("Origen"), QString(), QStringLiteral("Memo") };
}

void writeEnglishHeadings(GridTable &table)
{
    const QStringList h = englishHeadings();
    // Only the English writer sets column 0's "#". The Spanish one leaves it, so newTable(true)
    // has no heading there.
    table.setCell(0, 0, h[0]);
    for (const int c : kHeadedColumns)
        table.setCell(0, c, h[c]);
}

void writeSpanishHeadings(GridTable &table)
{
    const QStringList h = spanishHeadings();
    for (const int c : kHeadedColumns)
        table.setCell(0, c, h[c]);
}

GridTable initialTable()
{
    // Heading row plus one record row. Unlike newTable this is not renumbered, so the record row's
    // number cell stays empty.
    GridTable table(2, kColumnCount);
    writeEnglishHeadings(table);
    return table;
}

GridTable newTable(bool spanish)
{
    GridTable table(2, kColumnCount);
    if (spanish)
        writeSpanishHeadings(table);
    else
        writeEnglishHeadings(table);
    grid::renumber(table);
    return table;
}

bool newTableAsks(const GridTable &table)
{
    return table.hasText();
}

QStringList Record::cells() const
{
    return { name, date, vector, species, source, QString(), memo };
}

Record sequenceRecord(const QString &name, const QString &dateText, const QString &vector, const QString &species,
    const QString &source, const QString &memo)
{
    return { name, dateText, vector, species, source, memo };
}

Record proteinRecord(const QString &name, const QString &dateText, const QString &species, const QString &memo)
{
    return { name, dateText, QString(), species, QString(), memo };
}

int addRecord(GridTable &table, const QStringList &cells)
{
    // Fewer than two rows means there is no record row, so one is added. Example: a two-row table
    // with no text at (1, 1) stays at two rows and row 1 takes the record. A four-row table with
    // text there grows to five and row 4 takes it.
    if (table.hasText(1, 1) || table.rowCount() < 2)
        table.setRowCount(table.rowCount() + 1);
    // Renumbering before the write gives the new row its number in column 0.
    grid::renumber(table);
    const int row = table.rowCount() - 1;
    // Cell i goes to column i + 1, stopping at the last column. Seven cells in an eight-column
    // table fill columns 1 to 7, and any extra cells are dropped.
    for (int i = 0; i < cells.size() && i + 1 < table.columnCount(); ++i)
        table.setCell(row, i + 1, cells[i]);
    return row;
}

QList<std::optional<int>> columnWidths(const GridTable &table)
{
    return grid::columnWidths(table, kPixelsPerCharacter);
}

QStringList reportLines(const QString &path, const GridTable &table)
{
    // A copy is flattened so that the caller's table keeps its multi-line cells.
    GridTable shown = table;
    for (int r = 0; r < shown.rowCount(); ++r) {
        for (int c = 0; c < shown.columnCount(); ++c)
            shown.setCell(r, c, grid::singleLine(shown.cell(r, c)));
    }
    QStringList lines { path, QStringLiteral(" ") };
    lines += grid::paddedRows(shown);
    return lines;
}

} // namespace yarwick::seqdb
