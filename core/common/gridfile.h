#pragma once
// The table file of both databases (".YWD" sequences, ".YWP" primers): line
// 0 the column count, then every cell row by row from the heading row, each
// row from column 0 to the last. Nothing marks the end; the row count is the
// number of cell lines divided by the column count, and lines left over
// after the last whole row are ignored. Column 0 is renumbered on reading.
//
// A file is parsed and checked whole into a table before a window changes
// anything; a refused file comes back with its reason and no table.

#include "core/common/gridtable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace yarwick::grid {

enum class GridFileError {
    None,
    Unreadable, ///< the file could not be read (detail: the system's reason)
    Empty, ///< no line at all
    BadColumnCount, ///< line 0 is not a whole number (detail: the line)
    NoWholeRow, ///< fewer cell lines than one row (detail: the column count)
};

struct GridFileResult {
    GridFileError error = GridFileError::None;
    QString detail;
    GridTable table;

    bool ok() const { return error == GridFileError::None; }
};

/// Reads a table from the lines of a file. A column count below 1 counts as
/// 1. A file holding the heading row alone is a table of one row.
GridFileResult parseGridLines(const QStringList &lines);

/// Replaces the table with the file's when the file was read; a refused
/// file leaves the table as it was. Returns whether the file was read.
bool takeTable(const GridFileResult &result, GridTable &table);

/// Reads a table from file bytes (Windows-1252 or with a byte-order mark;
/// CR LF, LF or CR).
GridFileResult parseGridFile(const QByteArray &bytes);

/// Reads a table file from disk.
GridFileResult readGridFile(const QString &path);

/// The lines of a table file: the column count, then every cell row by
/// row. A cell's line break is written as a blank, so that reading the file
/// again finds every cell in its place.
QStringList gridFileLines(const GridTable &table);

/// Writes a table file (Windows-1252, CR LF) through a temporary file that
/// replaces the target only when everything was written.
bool writeGridFile(const QString &path, const GridTable &table, QString *error = nullptr);

/// The message a window shows for a refused file (English, as the database
/// windows' other messages).
QString gridFileErrorText(const GridFileResult &result, const QString &path);

} // namespace yarwick::grid
