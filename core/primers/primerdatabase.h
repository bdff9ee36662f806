#pragma once
// The primer database: a table of primers (heading row, numbering column,
// then name, date, primer and memo) kept in the table file layout under
// ".YWP". The window holds one GridTable and calls these functions and those
// of core/common/gridtable.h for every command.

#include "core/common/gridtable.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yarwick::primerdb {

using grid::GridTable;

inline constexpr int kColumnCount = 5;
inline constexpr int kPixelsPerCharacter = 10;
/// A path longer than this is shown shortened.
inline constexpr int kShownPathLength = 50;

/// "#", "Name", "Date", "Primer   5´ -> 3´", "Memo              ".
QStringList englishHeadings();
/// "#", "Nombre", "Fecha", "Cebador   5´ -> 3´", "Memo              ".
QStringList spanishHeadings();
/// Writes the headings into columns 0 to 4 (as far as the table has them).
void writeHeadings(GridTable &table, bool spanish);

/// The table a new window starts with: five columns, the headings and one
/// empty record row (its number cell still empty).
GridTable initialTable(bool spanish);
/// New table: the initial table with record row 1 numbered "1".
GridTable newTable(bool spanish);
/// New table asks its question only when a record row holds text in some
/// column, the numbering column included.
bool newTableAsks(const GridTable &table);

/// Imports every pair of the primer window's lists: per pair the last row
/// takes "Sense", the date and the sense line, a new row "Antisense", the
/// date and the antisense line, and one more empty row is added. A missing
/// antisense line (after a one-strand search) gives an empty primer cell.
/// Renumbered. Returns the number of pairs written.
int importAllPairs(
    GridTable &table, const QStringList &senseLines, const QStringList &antisenseLines, const QString &date);
/// Imports the selected pair (bare sequences) as importAllPairs imports one
/// pair, with "AntiSense" for the second row.
void importSelectedPair(GridTable &table, const QString &sense, const QString &antisense, const QString &date);

/// The path as the window shows it: while longer than 50 characters, the
/// six characters from the 20th are replaced by "...".
QString shownPath(const QString &path);

/// Column widths in pixels (no value: the column keeps its width).
QList<std::optional<int>> columnWidths(const GridTable &table);

/// The printed report: the shown path, " ", then per row its padded line
/// and a line of 150 "_".
QStringList reportLines(const QString &shownPath, const GridTable &table);
inline constexpr QStringView kReportTitle = u"PrimerDatabase";

inline constexpr QStringView kFileExtension = u"YWP";
inline constexpr QStringView kSaveFilter = u"Yarwick PRIMER DATABASE(*.YWP)|*.YWP";
inline constexpr QStringView kOpenFilter = u"Yarwick PRIMER DATABASE(*.YWP)|*.YWP|All files |*.*";

inline constexpr QStringView kNoPairs = u"There are no primers in the Primers form ";
inline constexpr QStringView kNoSelectedPair = u"There are no primers selected in the Primers form ";
inline constexpr QStringView kNewTableQuestion = u"Do you Want To Clear the Present Table?";
inline constexpr QStringView kDeleteColumnQuestion = u"You are about to delete the last column, are you sure?";
inline constexpr QStringView kAddColumnFirstMessage
    = u"First add one new column to the table pressing the button with blue vertical lines";
inline constexpr QStringView kAddColumnFirstCaption = u"Yarwick-Data Base";

} // namespace yarwick::primerdb
