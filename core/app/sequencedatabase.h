#pragma once
// The sequence database: a table of sequence and protein records, one row
// per record, kept in the table file layout under ".YWD". The database
// window holds one GridTable and calls these functions and those of
// core/common/gridtable.h for every command.

#include "core/common/gridtable.h"

#include <QString>
#include <QStringList>

namespace yarwick::seqdb {

using grid::GridTable;

/// Columns of a new table: "#", name, date, vector, species, source, an
/// unnamed column, memo.
inline constexpr int kColumnCount = 8;
/// Pixels per character of the column-width rule.
inline constexpr int kPixelsPerCharacter = 15;
/// Where the report starts before any file was read.
inline constexpr QStringView kNoFilePath = u"-";

/// The headings of columns 0 to 7 (column 6 has none).
QStringList englishHeadings();
/// The Spanish headings of columns 1 to 5 and 7; column 0 keeps "#".
QStringList spanishHeadings();

/// The table a new window starts with: the English headings and one empty
/// record row (its number cell still empty).
GridTable initialTable();

/// Writes the English headings into columns 0 to 5 and 7 (as far as the
/// table has them), leaving column 6 as it is.
void writeEnglishHeadings(GridTable &table);
/// Writes the Spanish headings into columns 1 to 5 and 7 (as far as the
/// table has them); column 0 keeps its heading.
void writeSpanishHeadings(GridTable &table);

/// New table: eight columns, the heading row and record row 1 numbered "1".
/// In Spanish column 0 has no heading.
GridTable newTable(bool spanish);

/// New table asks its question only when some cell holds text.
bool newTableAsks(const GridTable &table);
inline constexpr QStringView kNewTableQuestion = u"Do you want to clear the present table?";

/// Add heading refused: no column without heading.
inline constexpr QStringView kAddColumnFirstMessage
    = u"First add one new column to the table pressing the button with blue vertical lines";
inline constexpr QStringView kAddColumnFirstCaption = u"Yarwick-Data Base";
inline constexpr QStringView kDeleteColumnQuestion = u"You are about to delete the last column; are you sure?";

/// A record as the panels give it: the seven cells of columns 1 to 7.
struct Record {
    QString name;
    QString date;
    QString vector;
    QString species;
    QString source;
    QString memo;

    /// Name, date, vector, species, source, an empty cell, memo.
    QStringList cells() const;
};

/// The sequence panel's record (the colony is never stored).
Record sequenceRecord(const QString &name, const QString &dateText, const QString &vector, const QString &species,
    const QString &source, const QString &memo);
/// The protein panel's record: no vector, no source.
Record proteinRecord(const QString &name, const QString &dateText, const QString &species, const QString &memo);

/// Add record: a new row at the end when any record cell after column 0
/// holds text or the table has no record row (the heading row never takes
/// a record), otherwise the last row takes the record; the cells go into
/// columns 1 to 7 as far as the table has them; renumbered. Returns the row
/// written.
int addRecord(GridTable &table, const QStringList &cells);

/// Column widths in pixels (no value: the column keeps its width).
QList<std::optional<int>> columnWidths(const GridTable &table);

/// The printed report: the path of the last file read ("-" before any), a
/// line " ", then one line per row with the columns padded to the same
/// start. Cells are shown as one line each.
QStringList reportLines(const QString &path, const GridTable &table);
inline constexpr QStringView kReportTitle = u"Database";

/// File dialog filter and extension of the database file.
inline constexpr QStringView kFileFilter = u"YarwickDATA (*.YWD)|*.YWD|All Files|*.*";
inline constexpr QStringView kFileExtension = u"YWD";

} // namespace yarwick::seqdb
