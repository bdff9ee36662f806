// The database table: its commands, the table file and the sequence
// database's headings, records and report.
#include "core/app/sequencedatabase.h"
#include "core/common/gridfile.h"
#include "core/common/gridtable.h"
#include "core/common/textfile.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

using namespace yarwick;
using namespace yarwick::grid;

namespace {

// A table written row by row: "a|b|c" per row.
GridTable table(const QStringList &rows)
{
    // Builds a table from bar-separated rows. The column count is that of the widest row and
    // starts at 1, so an empty list still gives a one-column table.
    QList<QStringList> cells;
    int columns = 1;
    for (const QString &r : rows) {
        cells.append(r.split(u'|'));
        columns = std::max(columns, int(cells.last().size()));
    }
    return GridTable(columns, cells);
}

// Joins each row back with bars, the same shorthand table() reads, so an empty cell shows as
// nothing between bars, as in "4||".
QStringList rowsOf(const GridTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out.append(t.row(r).join(u'|'));
    return out;
}

// Encodes the lines as a file body; the tests below count one CR LF pair per line in its output.
QByteArray crlf(const QStringList &lines)
{
    return text::encodeLines(lines);
}

} // namespace

// Each case runs one command on a fresh copy of the same four-row table and checks both the flag
// it returns and the rows after it. Column 0 is renumbered from 1 after every change, so a row
// inserted at 2 pushes b and c to 3 and 4. Row 0 is the heading: inserting or deleting there, or
// inserting at the row count (4), returns false and leaves the table as it was. Paste at 2 inserts
// a copy of row 3 before row 2.
TEST(GridTable, RowCommands)
{
    const GridTable start = table({ "#|N|M", "1|a|x", "2|b|y", "3|c|z" });
    // The add row wrapper calls addRow and reports true itself, so every case fits the same
    // signature.
    const struct {
        const char *name;
        std::function<bool(GridTable &)> command;
        bool changed;
        QStringList rows;
    } cases[] = {
        { "add row",
            [](GridTable &t) {
                addRow(t);
                return true;
            },
            true, { "#|N|M", "1|a|x", "2|b|y", "3|c|z", "4||" } },
        { "remove last row", [](GridTable &t) { return removeLastRow(t); }, true, { "#|N|M", "1|a|x", "2|b|y" } },
        { "insert at 2", [](GridTable &t) { return insertRow(t, 2); }, true,
            { "#|N|M", "1|a|x", "2||", "3|b|y", "4|c|z" } },
        { "insert at last", [](GridTable &t) { return insertRow(t, 3); }, true,
            { "#|N|M", "1|a|x", "2|b|y", "3||", "4|c|z" } },
        { "insert at heading", [](GridTable &t) { return insertRow(t, 0); }, false,
            { "#|N|M", "1|a|x", "2|b|y", "3|c|z" } },
        { "insert past end", [](GridTable &t) { return insertRow(t, 4); }, false,
            { "#|N|M", "1|a|x", "2|b|y", "3|c|z" } },
        { "delete 1 (bar)", [](GridTable &t) { return deleteRow(t, 1, LastRecordRow::Keep); }, true,
            { "#|N|M", "1|b|y", "2|c|z" } },
        { "delete 3 (menu)", [](GridTable &t) { return deleteRow(t, 3, LastRecordRow::Empty); }, true,
            { "#|N|M", "1|a|x", "2|b|y" } },
        { "delete heading", [](GridTable &t) { return deleteRow(t, 0, LastRecordRow::Empty); }, false,
            { "#|N|M", "1|a|x", "2|b|y", "3|c|z" } },
        { "paste at 2", [](GridTable &t) { return pasteRow(t, 2, copyRow(t, 3)); }, true,
            { "#|N|M", "1|a|x", "2|c|z", "3|b|y", "4|c|z" } },
    };
    for (const auto &c : cases) {
        // Copied per case so no command sees another's changes.
        GridTable t = start;
        EXPECT_EQ(c.command(t), c.changed) << c.name;
        EXPECT_EQ(rowsOf(t), c.rows) << c.name;
    }
}

// With a single record row, the commands that drop a row refuse to leave the table with only its
// heading.
TEST(GridTable, TheLastRecordRowIsNeverRemoved)
{
    const GridTable one = table({ "#|N", "7|a" });
    GridTable t = one;
    EXPECT_FALSE(removeLastRow(t));
    // Even the refused removal renumbers column 0: the 7 now reads 1.
    EXPECT_EQ(rowsOf(t), QStringList({ "#|N", "1|a" }));
    t = one;
    EXPECT_FALSE(deleteRow(t, 1, LastRecordRow::Keep)); // the bar's command does nothing
    // Unlike removeLastRow, the refused deleteRow keeps the old number 7 untouched.
    EXPECT_EQ(t, one);
    EXPECT_TRUE(deleteRow(t, 1, LastRecordRow::Empty)); // the menu's empties the row
    EXPECT_EQ(rowsOf(t), QStringList({ "#|N", "1|" }));
}

// copyRow takes kRowClipboardSize cells from column 1 on, never column 0's number, and pasteRow
// inserts them as a new row before the given one.
TEST(GridTable, RowClipboardCarriesColumnsOneToEleven)
{
    QStringList cells { "1" };
    for (int c = 1; c < 12; ++c)
        cells << QStringLiteral("c%1").arg(c);
    // Twelve columns: a heading row, one record row numbered 1 holding c1 to c11, and an empty
    // row.
    GridTable t(12, { QStringList(12, "h"), cells, QStringList(12, QString()) });
    const QStringList copied = copyRow(t, 1);
    ASSERT_EQ(copied.size(), kRowClipboardSize);
    EXPECT_EQ(copied.first(), "c1");
    EXPECT_EQ(copied.last(), "c11");
    // One column wider than the clipboard: c12 in column 12 is not copied.
    GridTable wide(13, { QStringList(13, "h"), cells + QStringList { "c12" } });
    const QStringList fromWide = copyRow(wide, 1);
    EXPECT_FALSE(fromWide.contains("c12"));
    // The paste inserts at row 1, so the original row moves to row 2 with its c12 intact.
    ASSERT_TRUE(pasteRow(wide, 1, fromWide));
    EXPECT_EQ(wide.cell(1, 11), "c11");
    EXPECT_EQ(wide.cell(1, 12), ""); // column 12 is not restored
    EXPECT_EQ(wide.cell(2, 12), "c12");

    // A narrow table pastes as many columns as it has.
    GridTable narrow = table({ "#|A|B", "1|x|y" });
    // Three columns take c1 and c2 only; the rest of the clipboard is dropped.
    ASSERT_TRUE(pasteRow(narrow, 1, copied));
    EXPECT_EQ(rowsOf(narrow), QStringList({ "#|A|B", "1|c1|c2", "2|x|y" }));
    // An empty clipboard pastes an empty row.
    ASSERT_TRUE(pasteRow(narrow, 1, {}));
    EXPECT_EQ(narrow.row(1), QStringList({ "1", "", "" }));
}

// addHeading names the leftmost column whose heading is empty, leaving column 0 alone. The new
// table has eight columns with only column 6 unnamed, so Clone goes there. After a second added
// column, Host and More fill columns 8 and 9 in turn.
TEST(GridTable, ColumnsAndHeadings)
{
    // A new table's column 6 has no heading: it takes the first heading.
    GridTable t = seqdb::newTable(false);
    addColumn(t);
    EXPECT_EQ(t.columnCount(), 9);
    EXPECT_EQ(addHeading(t, "Clone"), HeadingResult::Named);
    EXPECT_EQ(t.cell(0, 6), "Clone");
    EXPECT_EQ(t.cell(0, 8), "");
    addColumn(t);
    EXPECT_EQ(addHeading(t, "Host"), HeadingResult::Named);
    EXPECT_EQ(t.cell(0, 8), "Host");
    EXPECT_EQ(addHeading(t, "More"), HeadingResult::Named); // column 9
    // Every heading from column 1 on is named and column 0 holds "#", so nothing is written.
    EXPECT_EQ(addHeading(t, "Again"), HeadingResult::NoEmptyHeading);

    GridTable spanish = seqdb::newTable(true); // column 0 without heading
    addHeading(spanish, "x");
    // x took column 6; only column 0 is still empty, which addHeading never names, so it reports
    // that case apart from a full heading row.
    EXPECT_EQ(addHeading(spanish, "y"), HeadingResult::OnlyNumberHeadingEmpty);
    EXPECT_EQ(spanish.row(0), QStringList({ "", "Nombre", "Fecha", "Vector", "Especie", "Origen", "x", "Memo" }));

    // Drops column 9 of the ten-column table.
    EXPECT_TRUE(deleteLastColumn(t));
    EXPECT_EQ(t.columnCount(), 9);
    // A one-column table keeps its only column: both the check and the command refuse.
    GridTable single = table({ "#", "1" });
    EXPECT_FALSE(canDeleteLastColumn(single));
    EXPECT_FALSE(deleteLastColumn(single));
    EXPECT_EQ(single.columnCount(), 1);
}

// seqdb::columnWidths gives 15 pixels per character of a column's longest cell, and no width for a
// column whose cells hold at most one character.
TEST(GridTable, WidthsFollowTheLongestText)
{
    const GridTable t = table({ "#|Name|x", "1|pUC19-long-name|y", "10|a|" });
    const auto w = seqdb::columnWidths(t);
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[0], 30); // "10"
    EXPECT_EQ(w[1], 15 * 15); // "pUC19-long-name"
    EXPECT_FALSE(w[2].has_value()); // one character at most: width kept
    EXPECT_EQ(columnWidths(t, 10)[1], 150); // the primer table's ten pixels
}

TEST(GridTable, CellsBecomeOneLineAndSaveNamesStopAtTheFirstDot)
{
    // CR LF counts as one break and lone CR or LF as one each, so three breaks give three blanks.
    EXPECT_EQ(singleLine("a\r\nb\nc\rd"), "a b c d");
    EXPECT_EQ(singleLine("\n\n"), "  ");
    EXPECT_EQ(singleLine("plain"), "plain");
    EXPECT_EQ(saveNamePreset("pUC19.seq"), "pUC19");
    EXPECT_EQ(saveNamePreset("a.b.c"), "a");
    // Text without a dot gives an empty preset, not the whole name.
    EXPECT_EQ(saveNamePreset("Name"), "");
    EXPECT_EQ(saveNamePreset(""), "");
}

TEST(GridFile, NewTableSavesSeventeenLines)
{
    // The file is the column count on one line, then every cell row by row, one per line: 1 + 8
    // headings + 8 record cells = 17.
    const QStringList expected { "8", "#", "Name", "Date", "Vector", "Species", "Source", "", "Memo", "1", "", "", "",
        "", "", "", "" };
    EXPECT_EQ(gridFileLines(seqdb::newTable(false)), expected);
    // Every line, the last included, ends in CR LF.
    EXPECT_EQ(crlf(expected).count("\r\n"), 17);
}

TEST(GridFile, PrimerTableUsesTheSameLayout)
{
    // The primer database's fresh Spanish table: eleven lines, headings in
    // Windows-1252 (the acute accent is one byte).
    const GridTable primers(5,
        { { "#", "Nombre", "Fecha", QStringLiteral("Cebador   5´ -> 3´"), "Memo              " },
            QStringList(5, QString()) });
    // Five columns, two rows: 1 + 5 + 5 = 11 lines.
    const QStringList lines = gridFileLines(primers);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "5");
    EXPECT_EQ(lines[4], QStringLiteral("Cebador   5´ -> 3´"));
    EXPECT_TRUE(crlf(lines).contains("5\xB4 -> 3\xB4"));
    // Reading the bytes back restores the headings as they were, accent and trailing blanks
    // included.
    const GridFileResult back = parseGridFile(crlf(lines));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.table.row(0), primers.row(0));
    EXPECT_EQ(back.table.cell(1, 0), "1"); // renumbered on reading
}

// parseGridLines reads as many whole rows as the lines after the count hold and drops a partial
// row. A count below 1 reads as 1, and blanks around the count and a leading plus are accepted.
// Every record row's column 0 is renumbered from 1, so the 9 becomes 1.
TEST(GridFile, ReadsWholeRowsAndRenumbers)
{
    const struct {
        const char *name;
        QStringList lines;
        QStringList rows;
    } cases[] = {
        { "3 columns, 7 lines", { "3", "#", "A", "B", "9", "x", "y", "left over" }, { "#|A|B", "1|x|y" } },
        { "column count 0", { "0", "first", "b", "c" }, { "first", "1", "2" } },
        { "negative column count", { "-4", "first", "b" }, { "first", "1" } },
        { "heading row alone", { "2", "#", "A" }, { "#|A" } },
        { "blanks around the count", { " 2 ", "#", "A", "5", "x" }, { "#|A", "1|x" } },
        { "plus sign", { "+1", "#", "x" }, { "#", "1" } },
    };
    for (const auto &c : cases) {
        const GridFileResult r = parseGridLines(c.lines);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(rowsOf(r.table), c.rows) << c.name;
    }
}

TEST(GridFile, AHeadingRowAloneIsReadAndWrittenBackAsItIs)
{
    // Count 2 and two cells: one whole row, the heading.
    const GridFileResult r = parseGridFile("2\r\n#\r\nName\r\n");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.table.rowCount(), 1);
    EXPECT_EQ(gridFileLines(r.table), (QStringList { "2", "#", "Name" }));
    // Add record never writes into the heading row: it appends row 1.
    GridTable t = r.table;
    // The record's cells go from column 1 on. Only Name fits the two-column table, so the date is
    // dropped, and the return value is the row written.
    EXPECT_EQ(seqdb::addRecord(t, { "clone 7", "30/06/2023" }), 1);
    EXPECT_EQ(rowsOf(t), (QStringList { "#|Name", "1|clone 7" }));
}

TEST(GridFile, RefusesShortOrMalformedFilesAndLeavesTheTableAsItWas)
{
    // Empty input is its own error. A count that is not a plain decimal integer within int range,
    // such as 2147483648, is BadColumnCount. A valid count without enough lines for one whole row
    // is NoWholeRow, even the largest int.
    const struct {
        const char *name;
        QByteArray bytes;
        GridFileError error;
    } cases[] = {
        { "empty", "", GridFileError::Empty },
        { "count alone", "8\r\n", GridFileError::NoWholeRow },
        { "fewer cells than a row", "3\r\n#\r\nA\r\n", GridFileError::NoWholeRow },
        { "not a number", "eight\r\n#\r\n", GridFileError::BadColumnCount },
        { "decimal", "2.5\r\n#\r\nA\r\n", GridFileError::BadColumnCount },
        { "empty first line", "\r\n#\r\nA\r\n", GridFileError::BadColumnCount },
        { "sign alone", "-\r\n#\r\n", GridFileError::BadColumnCount },
        { "too large", "99999999999\r\n#\r\n", GridFileError::BadColumnCount },
        { "2^31", "2147483648\r\n#\r\n", GridFileError::BadColumnCount },
        { "huge count, few lines", "2147483647\r\n#\r\nA\r\n", GridFileError::NoWholeRow },
    };
    // Every case starts from the same kept table, which a refused result must not replace.
    const GridTable before = table({ "#|Name", "1|kept" });
    for (const auto &c : cases) {
        const GridFileResult r = parseGridFile(c.bytes);
        EXPECT_EQ(r.error, c.error) << c.name;
        GridTable t = before;
        EXPECT_FALSE(takeTable(r, t)) << c.name;
        EXPECT_EQ(t, before) << c.name;
        // The error text is never empty here and names the file path passed in.
        EXPECT_FALSE(gridFileErrorText(r, "/x/t.YWD").isEmpty()) << c.name;
        EXPECT_TRUE(gridFileErrorText(r, "/x/t.YWD").contains("/x/t.YWD")) << c.name;
    }
    GridTable t = before;
    // A path that cannot be opened gives Unreadable, and takeTable still leaves the table alone.
    const GridFileResult missing = readGridFile("/nonexistent/folder/t.YWD");
    EXPECT_EQ(missing.error, GridFileError::Unreadable);
    EXPECT_FALSE(takeTable(missing, t));
    EXPECT_EQ(t, before);
}

TEST(GridFile, ReadsEveryLineBreakAndByteOrderMark)
{
    const QStringList rows { "#|Name", QStringLiteral("1|caf\u00E9 \u00B7 \u20AC") };
    // The same rows in four forms: CR LF, LF without a final break, CR alone, and UTF-8 behind a
    // byte order mark. Without the mark the bytes read as Windows-1252, where 0xE9, 0xB7 and 0x80
    // are é, · and €.
    for (const QByteArray &bytes : { QByteArray("2\r\n#\r\nName\r\n1\r\ncaf\xE9 \xB7 \x80\r\n"),
             QByteArray("2\n#\nName\n1\ncaf\xE9 \xB7 \x80"), QByteArray("2\r#\rName\r1\rcaf\xE9 \xB7 \x80\r"),
             QByteArray("\xEF\xBB\xBF"
                        "2\n#\nName\n1\ncaf\xC3\xA9 \xC2\xB7 \xE2\x82\xAC\n") }) {
        const GridFileResult r = parseGridFile(bytes);
        ASSERT_TRUE(r.ok()) << bytes.toHex().constData();
        EXPECT_EQ(rowsOf(r.table), rows);
    }
}

TEST(GridFile, RoundTripsThroughDisk)
{
    // The temporary folder and the file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("records.YWD");
    GridTable t = seqdb::newTable(false);
    seqdb::addRecord(t, seqdb::sequenceRecord("pUC19", "30/06/2023", "pUC", "H.sapiens", "cDNA", "memo").cells());
    seqdb::addRecord(
        t, seqdb::sequenceRecord(QStringLiteral("Clon \u00F1 \u00B7"), "", "", "", "", "line one\r\nline two").cells());
    // A ninth column, filled only in row 2, checks that cells after the multi-line memo stay in
    // place.
    addColumn(t);
    t.setCell(2, 8, "extra");
    QString error;
    ASSERT_TRUE(writeGridFile(path, t, &error)) << error.toStdString();

    const GridFileResult back = readGridFile(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.table.columnCount(), 9);
    EXPECT_EQ(back.table.rowCount(), 3);
    // The memo's line break became a blank; every later cell kept its place.
    EXPECT_EQ(back.table.cell(2, 7), "line one line two");
    EXPECT_EQ(back.table.cell(2, 8), "extra");
    EXPECT_EQ(back.table.cell(2, 1), QStringLiteral("Clon \u00F1 \u00B7"));
    // Writing the unread table gives the same lines as the one read back, so writing itself turns
    // the memo's line break into a blank.
    EXPECT_EQ(gridFileLines(back.table), gridFileLines(t));

    // Writing into a missing folder fails and fills the error text.
    EXPECT_FALSE(writeGridFile(dir.filePath("no/such/folder/x.YWD"), t, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SequenceDatabase, NewTableHeadingsAndQuestion)
{
    EXPECT_EQ(rowsOf(seqdb::newTable(false)), QStringList({ "#|Name|Date|Vector|Species|Source||Memo", "1|||||||" }));
    EXPECT_EQ(rowsOf(seqdb::newTable(true)), QStringList({ "|Nombre|Fecha|Vector|Especie|Origen||Memo", "1|||||||" }));
    // initialTable has the English headings but an unnumbered, empty record row.
    const GridTable initial = seqdb::initialTable();
    EXPECT_EQ(rowsOf(initial), QStringList({ "#|Name|Date|Vector|Species|Source||Memo", "|||||||" }));
    EXPECT_TRUE(seqdb::newTableAsks(initial)); // the headings are text
    // A table of blank cells has no headings, so nothing is asked.
    EXPECT_FALSE(seqdb::newTableAsks(GridTable(2, 8)));

    GridTable t = seqdb::initialTable();
    // Only columns 1 on are renamed; column 0 keeps its "#".
    seqdb::writeSpanishHeadings(t);
    EXPECT_EQ(t.row(0), QStringList({ "#", "Nombre", "Fecha", "Vector", "Especie", "Origen", "", "Memo" }));
    // Three columns: only Nombre and Fecha fit, and column 0 stays empty.
    GridTable narrow(2, 3);
    seqdb::writeSpanishHeadings(narrow);
    EXPECT_EQ(narrow.row(0), QStringList({ "", "Nombre", "Fecha" }));
}

TEST(SequenceDatabase, AddRecordFillsTheLastRowOrAddsOne)
{
    GridTable t = seqdb::initialTable();
    // Record cells go from column 1 on in table order: name, date, vector, species, source, the
    // unnamed column 6, memo.
    const auto seq = seqdb::sequenceRecord("pUC19.seq", "07/10/2010", "pUC", "H.sapiens", "cDNA", "ok").cells();
    EXPECT_EQ(seqdb::addRecord(t, seq), 1); // the first record fills row 1
    EXPECT_EQ(t.row(1), QStringList({ "1", "pUC19.seq", "07/10/2010", "pUC", "H.sapiens", "cDNA", "", "ok" }));
    // A protein record has no vector or source, so those columns stay empty.
    const auto prot = seqdb::proteinRecord("Kinase", "01/02/2024", "C.elegans", "memo").cells();
    EXPECT_EQ(seqdb::addRecord(t, prot), 2); // the next adds row 2
    EXPECT_EQ(t.row(2), QStringList({ "2", "Kinase", "01/02/2024", "", "C.elegans", "", "", "memo" }));

    // Three record rows, all empty: the record goes into row 3.
    GridTable empty = seqdb::newTable(false);
    addRow(empty);
    addRow(empty);
    EXPECT_EQ(seqdb::addRecord(empty, seq), 3);
    // No row is added, and row 1 stays empty.
    EXPECT_EQ(empty.rowCount(), 4);
    EXPECT_EQ(empty.cell(1, 1), "");

    // Numbers alone in column 0 do not count as a record.
    GridTable numbered = table({ "#|N", "1|", "2|" });
    // Hence the last row, 2, is filled in place.
    EXPECT_EQ(seqdb::addRecord(numbered, seq), 2);

    // A table reduced to five columns shows name, date, vector and species.
    GridTable five = seqdb::newTable(false);
    // Cells past column 4 are dropped, source and memo among them.
    five.setColumnCount(5);
    seqdb::addRecord(five, seq);
    EXPECT_EQ(five.row(1), QStringList({ "1", "pUC19.seq", "07/10/2010", "pUC", "H.sapiens" }));
}

TEST(SequenceDatabase, ReportPadsEveryColumnToTheSameStart)
{
    GridTable t = table({ "#|Name|Memo", "1|pUC19|a", "2|x|longer memo" });
    // Each column is padded to its longest cell plus two blanks: column 0 to 3, Name to 5 + 2 = 7,
    // Memo to 11 + 2 = 13. With no file path the rows follow a "-" line and a single-blank line.
    const QStringList expected { "-", " ", "#  Name   Memo         ", "1  pUC19  a            ",
        "2  x      longer memo  " };
    EXPECT_EQ(seqdb::reportLines(seqdb::kNoFilePath.toString(), t), expected);
    // A cell holding a line break stays on its row.
    t.setCell(1, 2, "a\nb");
    EXPECT_EQ(seqdb::reportLines("/f.YWD", t)[3], "1  pUC19  a b          ");
    // The primer table's 30-character primer pads to 32.
    const GridTable primers(2, { { "#", "Primer" }, { "1", QString(30, u'A') } });
    // 3 for column 0 plus 30 + 2 for the primer.
    EXPECT_EQ(paddedRows(primers)[1].size(), 3 + 32);
}
