/*
 * Tests the primer table against the shared table file format. It covers the exact bytes of a
 * fresh table, parsing raw line lists, refusing bad files without touching the table, importing
 * search results as rows, and the path, width, report and new-table helpers. It ends with a fuzz
 * run through the file reader. Most tests build a table with initialTable, change it with the
 * import helpers or setCell, and check it after a round trip through gridFileLines and
 * parseGridLines. The Mutator below adds one kind of change of its own: it replaces the column
 * count at the head of the file.
 */
#include "core/app/sequencedatabase.h"
#include "core/common/gridfile.h"
#include "core/common/textfile.h"
#include "core/primers/primerdatabase.h"

#include "fuzz_mutator.h"
#include "qt_printers.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace yarwick;
using namespace yarwick::primerdb;

TEST(PrimerDatabaseFile, FreshSpanishTableIsElevenLinesByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fresh.YWP");
    ASSERT_TRUE(grid::writeGridFile(path, initialTable(true)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray expected
        = QByteArray("5\r\n#\r\nNombre\r\nFecha\r\nCebador   5\xB4 -> 3\xB4\r\nMemo              \r\n")
        + QByteArray("\r\n").repeated(5);
    EXPECT_EQ(f.readAll(), expected);
    // The sequence database's reader takes it and gives the same table back.
    const grid::GridFileResult back = grid::readGridFile(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.table.rowCount(), 2);
    EXPECT_EQ(back.table.row(0), spanishHeadings());
}

TEST(PrimerDatabaseFile, ThreeColumnsAndSevenLinesGiveTwoRows)
{
    // A count of 3, then seven lines. The first six fill two rows of three. The seventh, "stray",
    // is left over and does not become a partial row, so the table has two rows.
    const QStringList lines { "3", "No", "A", "B", "9", "x", "y", "stray" };
    const grid::GridFileResult r = grid::parseGridLines(lines);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.table.rowCount(), 2);
    EXPECT_EQ(r.table.columnCount(), 3);
    EXPECT_EQ(r.table.cell(0, 0), "No"); // the heading of column 0 comes from the file
    // The file's "9" in column 0 of the data row is replaced by the row number.
    EXPECT_EQ(r.table.cell(1, 0), "1"); // renumbered
    EXPECT_EQ(r.table.cell(1, 2), "y");
}

TEST(PrimerDatabaseFile, RefusedFilesChangeNothingAndLineBreaksStayInTheirCell)
{
    GridTable table = initialTable(false);
    importSelectedPair(table, "ACGT", "TTGG", "1/2/24");
    const GridTable before = table;
    // The three refused inputs are an empty list, a count that is no number, and a count of 9 with
    // only two cells after it. In each case takeTable returns false and leaves the table as it
    // was.
    for (const QStringList &bad : { QStringList {}, QStringList { "x", "a" }, QStringList { "9", "a", "b" } })
        EXPECT_FALSE(grid::takeTable(grid::parseGridLines(bad), table)) << bad.join('|').toStdString();
    EXPECT_EQ(table, before);

    // A CR LF inside the memo is written as a space. Each row therefore still takes exactly five
    // lines: 1 + 5 × 4 = 21 lines for the heading, sense, antisense and entry rows.
    table.setCell(1, 4, "two\r\nlines");
    const QStringList lines = grid::gridFileLines(table);
    EXPECT_EQ(lines.size(), 1 + 5 * table.rowCount());
    EXPECT_TRUE(lines.contains("two lines"));
    const grid::GridFileResult back = grid::parseGridLines(lines);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.table.cell(1, 4), "two lines");
    // The antisense primer in the row after the joined memo proves the rows after it did not
    // shift.
    EXPECT_EQ(back.table.cell(2, 3), "TTGG");
}

TEST(PrimerDatabaseImport, PairsFollowTheLastRowRule)
{
    GridTable t = initialTable(false);
    // importSelectedPair fills the entry row with the sense primer, adds the antisense row, and
    // then appends a new blank entry row numbered 3.
    importSelectedPair(t, "ACGT", "CCGG", "d");
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.row(1), (QStringList { "1", "Sense", "d", "ACGT", "" }));
    EXPECT_EQ(t.row(2), (QStringList { "2", "AntiSense", "d", "CCGG", "" }));
    EXPECT_EQ(t.row(3), (QStringList { "3", "", "", "", "" }));
    // A row typed into the entry row keeps its memo; columns 1 to 3 are overwritten.
    t.setCell(3, 1, "typed");
    t.setCell(3, 4, "memo");
    // importAllPairs starts writing at the current entry row 3. It overwrites columns 1 to 3 and
    // keeps the memo, and it alternates sense and antisense rows. The second sense line has no
    // antisense partner, so its antisense row gets an empty primer, and the new entry row becomes
    // row 7.
    importAllPairs(t, { "12-ACGTAC", "40-GGGCCC" }, { "GTACGT-90" }, "e");
    ASSERT_EQ(t.rowCount(), 8);
    EXPECT_EQ(t.row(3), (QStringList { "3", "Sense", "e", "12-ACGTAC", "memo" }));
    EXPECT_EQ(t.row(4), (QStringList { "4", "Antisense", "e", "GTACGT-90", "" }));
    EXPECT_EQ(t.row(5), (QStringList { "5", "Sense", "e", "40-GGGCCC", "" }));
    // After a one-strand search the antisense list is short: no line is read past it.
    EXPECT_EQ(t.row(6), (QStringList { "6", "Antisense", "e", "", "" }));
    EXPECT_EQ(t.row(7), (QStringList { "7", "", "", "", "" }));
}

TEST(PrimerDatabaseView, PathShorteningWidthsReportAndNewTable)
{
    const struct {
        int length, shown;
    } paths[] = { { 60, 48 }, { 51, 48 }, { 50, 50 }, { 10, 10 } };
    for (const auto &p : paths) {
        QString path;
        for (int i = 0; i < p.length; ++i)
            path += QChar('a' + i % 26);
        const QString shown = shownPath(path);
        EXPECT_EQ(shown.size(), p.shown) << p.length;
        if (p.length > 50) {
            EXPECT_EQ(shown.left(19), path.left(19));
            EXPECT_EQ(shown.mid(19, 3), "...");
            EXPECT_EQ(shown.right(26), path.right(26)) << p.length;
        }
    }

    GridTable t = initialTable(false);
    importSelectedPair(t, QString(30, 'A'), "C", "d");
    const auto widths = columnWidths(t);
    // A 30-letter primer gives column 3 a width of 300; column 0 gets no width at all.
    EXPECT_EQ(widths[3], 300);
    EXPECT_FALSE(widths[0].has_value());
    const QStringList report = reportLines("p", t);
    // Two lines of head and then two lines per row. report[2] is the heading row and report[3] is
    // the rule of 150 underscores that follows it.
    ASSERT_EQ(report.size(), 2 + 2 * t.rowCount());
    EXPECT_EQ(report[3], QString(150, '_'));
    // Column 3 is padded to its longest text plus two in every row line.
    const qsizetype col3 = report[2].indexOf("Primer");
    // The longest text in column 3 is 30 letters, so each cell there is padded to 30 + 2 = 32
    // characters.
    EXPECT_EQ(report[4].mid(col3, 32), QString(30, 'A') + "  ");

    EXPECT_FALSE(newTableAsks(initialTable(false)));
    // The assignment resets t to a fresh table before addRow adds to it. One extra row is enough
    // for newTableAsks to report true.
    grid::addRow(t = initialTable(false));
    EXPECT_TRUE(newTableAsks(t));
    EXPECT_EQ(newTable(true).cell(1, 0), "1");
    EXPECT_EQ(newTable(true).cell(0, 1), "Nombre");
}

namespace {

// Adds one mutation kind: the text before the first CR, or the whole buffer if there is none, is
// replaced by a count. The counts include zero, a negative, values near the real count of 5, the
// largest int, one too large for an int, and a non-number.
class Mutator : public FuzzMutator {
public:
    using FuzzMutator::FuzzMutator;

private:
    int ownKinds() const override { return 1; }
    void mutateOwn(QByteArray &b, qsizetype, int) override
    {
        static const QByteArray counts[] = { "0", "-3", "1", "4", "5", "6", "2147483647", "99999999999", "x" };
        const qsizetype end = b.indexOf('\r');
        b.replace(0, end < 0 ? b.size() : end, counts[below(int(std::size(counts)))]);
    }
};

} // namespace

// The primer table through the table file reader: it never crashes, a table
// it takes is whole, and a table written again reads back the same.
// YARWICK_FUZZ_INPUTS sets the number of inputs for a longer run.
TEST(PrimerDatabaseFile, FuzzedFilesReadWholeOrNotAtAll)
{
    const char *env = std::getenv("YARWICK_FUZZ_INPUTS");
    // 20000 inputs unless the variable holds a positive number.
    const int inputs = env && std::atoi(env) > 0 ? std::atoi(env) : 20000;
    GridTable seed = initialTable(false);
    // The seed has two full pairs and a memo with a non-ASCII letter, so encoding goes through the
    // mutations too.
    importAllPairs(seed, { "1-ACGTAC", "2-GGCC" }, { "TTAA-30", "CCGG-31" }, QStringLiteral("1/2/24"));
    seed.setCell(1, 4, QStringLiteral("m\u00E9mo"));
    const QByteArray base = text::encodeLines(grid::gridFileLines(seed));
    Mutator mutator(28);
    int accepted = 0;
    for (int i = 0; i < inputs; ++i) {
        const QByteArray bytes = mutator.mutate(base);
        const grid::GridFileResult r = grid::parseGridFile(bytes);
        if (!r.ok())
            continue;
        ++accepted;
        ASSERT_GE(r.table.columnCount(), 1);
        ASSERT_GE(r.table.rowCount(), 1);
        // A table the reader accepted must survive being written out and parsed again unchanged.
        const grid::GridFileResult again = grid::parseGridLines(grid::gridFileLines(r.table));
        ASSERT_TRUE(again.ok());
        ASSERT_EQ(again.table, r.table) << i;
    }
    // More than a tenth of the inputs must be accepted, so that the round-trip checks really run.
    EXPECT_GT(accepted, inputs / 10);
}
