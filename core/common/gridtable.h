#pragma once
// The table both database windows (sequences and primers) keep: a heading
// row 0, a numbering column 0 and a rectangle of cell texts. The windows
// show it in a grid and run these commands on it, so every rule of the table
// lives here and the grid only mirrors the value.
//
// Rows and columns are counted from 0; the row count includes the heading
// row. A table always has at least one row and one column. Commands given a
// row or column that does not exist change nothing.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yarwick::grid {

class GridTable {
public:
    /// A table of empty cells; counts below 1 count as 1.
    GridTable(int rows = 2, int columns = 1);
    /// A table from rows of cells; short rows are filled with empty cells,
    /// long ones cut to the column count.
    GridTable(int columns, const QList<QStringList> &rows);

    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columns_; }

    /// The cell's text; empty outside the table.
    QString cell(int row, int column) const;
    /// Sets a cell; ignored outside the table.
    void setCell(int row, int column, const QString &text);
    /// All cells of one row (empty list outside the table).
    QStringList row(int row) const;

    /// Grows with empty rows or drops rows from the end (at least 1).
    void setRowCount(int rows);
    /// Grows with empty columns or drops columns from the right (at least 1).
    void setColumnCount(int columns);

    /// True when some cell from firstRow and firstColumn on holds text.
    bool hasText(int firstRow = 0, int firstColumn = 0) const;

    friend bool operator==(const GridTable &, const GridTable &) = default;

private:
    // Gives every row exactly columns_ cells.
    void fitRows();

    int columns_ = 1;
    QList<QStringList> rows_;
};

/// Writes "1", "2", ... into column 0 of rows 1 to the last.
void renumber(GridTable &table);

/// One more empty row at the end; renumbered.
void addRow(GridTable &table);

/// Removes the last row when the table has more than one record row;
/// renumbered. False when there was nothing to remove.
bool removeLastRow(GridTable &table);

/// Inserts an empty row at the given record row (1 to the last), moving it
/// and the rows below down by one; renumbered. False for the heading row or
/// a row outside the table.
bool insertRow(GridTable &table, int row);

/// How a row is deleted when it is the only record row.
enum class LastRecordRow {
    Keep, ///< nothing happens (the bar's command)
    Empty, ///< its cells after column 0 are emptied (the menu's command)
};

/// Deletes the given record row, moving the rows below up by one, when the
/// table has more than one record row; otherwise as lastRow says.
/// Renumbered. False when nothing changed.
bool deleteRow(GridTable &table, int row, LastRecordRow lastRow);

/// The row clipboard holds columns 1 to 11 of a copied row.
inline constexpr int kRowClipboardSize = 11;

/// Columns 1 to 11 of the row (empty texts for columns the table lacks).
QStringList copyRow(const GridTable &table, int row);

/// Inserts a row at the given record row and fills its columns 1 to 11 (as
/// far as the table has them) from the row clipboard. False when the row
/// cannot be inserted there.
bool pasteRow(GridTable &table, int row, const QStringList &clipboard);

/// One more empty column at the right end.
void addColumn(GridTable &table);

/// Removes the last column when the table has more than one. The window
/// asks before calling it; canDeleteLastColumn says whether to ask.
bool deleteLastColumn(GridTable &table);
bool canDeleteLastColumn(const GridTable &table);

enum class HeadingResult {
    Named, ///< the first empty heading from column 1 on took the text
    OnlyNumberHeadingEmpty, ///< only column 0's heading was empty: nothing written
    NoEmptyHeading, ///< every heading holds text: the window says to add a column
};

/// Gives the text to the first column, from column 1 on, whose heading is
/// empty.
HeadingResult addHeading(GridTable &table, const QString &heading);

/// Column widths in pixels: per column, pixelsPerCharacter times the length
/// of its longest text (heading included) when that is longer than one
/// character; no value where the column keeps its width.
QList<std::optional<int>> columnWidths(const GridTable &table, int pixelsPerCharacter);

/// Rows as report lines: each cell followed by blanks up to its column's
/// longest text plus two, so that every column starts at the same place.
QStringList paddedRows(const GridTable &table);

/// A cell text as one line: each line break (CR LF, CR or LF) becomes one
/// blank, so that the cell stays one line of a table file.
QString singleLine(const QString &text);

/// The file name a save dialog proposes: the text up to its first ".";
/// empty when the text holds no ".".
QString saveNamePreset(const QString &text);

} // namespace yarwick::grid
