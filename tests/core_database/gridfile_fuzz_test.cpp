// Randomised robustness test of the table file reader: thousands of mutated
// files from a fixed seed, so every run tries the same inputs. The reader
// must never crash or hang; it refuses exactly the files without a whole
// number on line 0 or without one whole row, and a refused file leaves the
// table as it was; what it accepts holds the file's cells in their places
// and reads the same after being written again.
//
// YARWICK_FUZZ_INPUTS sets the number of inputs for a longer run.
#include "core/app/sequencedatabase.h"
#include "core/common/gridfile.h"
#include "core/common/textfile.h"

#include "fuzz_mutator.h"
#include "qt_printers.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>

using namespace yarwick;
using namespace yarwick::grid;

namespace {

constexpr int kDefaultInputs = 60000;

int inputCount()
{
    const char *env = std::getenv("YARWICK_FUZZ_INPUTS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : kDefaultInputs;
}

class Mutator : public FuzzMutator {
public:
    using FuzzMutator::FuzzMutator;

private:
    int ownKinds() const override { return 2; }

    void mutateOwn(QByteArray &b, qsizetype pos, int kind) override
    {
        static const QByteArray counts[] = { "0", "-1", "1", "2", "3", "8", "9", "17", "2147483647", "2147483648",
            "-2147483648", "99999999999999999999", " 8", "8 ", "+8", "-", "0x10", "1e3", "\xEF\xBC\x98" };
        if (kind == 0) { // a new column count on line 0
            const qsizetype end = b.indexOf('\n');
            const QByteArray &count = counts[below(int(std::size(counts)))];
            b.replace(0, end < 0 ? b.size() : end, count + (end < 0 ? "\r\n" : "\r"));
        } else { // a whole line of odd text
            b.insert(pos, QByteArray("\x80\xB7\xE9 cell\t|;\"") + lineEnd());
        }
    }
};

QList<QByteArray> seedFiles()
{
    QList<QByteArray> seeds;
    GridTable t = seqdb::newTable(false);
    seeds << text::encodeLines(gridFileLines(t));
    for (int i = 0; i < 6; ++i) {
        seqdb::addRecord(t,
            seqdb::sequenceRecord(QStringLiteral("clone %1").arg(i), "30/06/2023", "pUC", QStringLiteral("H.sapiens"),
                "cDNA", QStringLiteral("memo \u00E9\u00B7"))
                .cells());
    }
    addColumn(t);
    seeds << text::encodeLines(gridFileLines(t));
    const GridTable primers(5,
        { { "#", "Name", "Date", QStringLiteral("Primer   5´ -> 3´"), "Memo              " },
            { "1", "Sense", "01/01/2024", "12-ACGTACGTACGTACGTAC", "" }, QStringList(5, "") });
    seeds << text::encodeLines(gridFileLines(primers));
    seeds << QByteArray("1\r\n#\r\n1\r\n2\r\n");
    return seeds;
}

// What the reader should make of line 0, decided independently of it.
std::optional<qint64> expectedColumnCount(const QString &line)
{
    bool ok = false;
    const qlonglong v = line.trimmed().toLongLong(&ok, 10);
    if (!ok || v > std::numeric_limits<int>::max() || v < qint64(std::numeric_limits<int>::min()))
        return std::nullopt;
    // toLongLong takes other digit scripts; the file's count is ASCII only.
    for (const QChar c : line.trimmed()) {
        if (!(c == u'+' || c == u'-' || (c >= u'0' && c <= u'9')))
            return std::nullopt;
    }
    return v < 1 ? 1 : v;
}

} // namespace

TEST(GridFileFuzz, MutatedFilesNeverCrashAndRefusalsLeaveTheTable)
{
    const int inputs = inputCount();
    const QList<QByteArray> seeds = seedFiles();
    Mutator mutator(0x595744);
    const GridTable before = seqdb::initialTable();
    int refused = 0, accepted = 0, roundTrips = 0;

    for (int n = 0; n < inputs; ++n) {
        const QByteArray input = mutator.mutate(seeds[n % seeds.size()]);
        const QStringList lines = text::decodeLines(input);
        const GridFileResult result = parseGridFile(input);
        const std::string trace = "input " + std::to_string(n) + ": " + input.toHex().left(300).toStdString();

        GridTable table = before;
        const bool took = takeTable(result, table);
        ASSERT_EQ(took, result.ok()) << trace;

        const std::optional<qint64> columns = lines.isEmpty() ? std::nullopt : expectedColumnCount(lines.first());
        const bool wholeRow = columns && lines.size() - 1 >= *columns;
        if (!wholeRow) {
            ++refused;
            ASSERT_FALSE(result.ok()) << trace;
            ASSERT_EQ(table, before) << trace;
            ASSERT_FALSE(gridFileErrorText(result, "f").isEmpty()) << trace;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(result.ok()) << trace;
        const qsizetype rows = (lines.size() - 1) / *columns;
        ASSERT_EQ(table.columnCount(), *columns) << trace;
        ASSERT_EQ(table.rowCount(), rows) << trace;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < table.columnCount(); ++c) {
                const QString expected
                    = (r > 0 && c == 0) ? QString::number(r) : lines[1 + qsizetype(r) * *columns + c];
                ASSERT_EQ(table.cell(r, c), expected) << trace << " cell " << r << "," << c;
            }
        }

        if (FuzzMutator::hasByteOrderMark(input))
            continue; // Unicode beyond Windows-1252 does not survive a write
        ++roundTrips;
        const GridFileResult again = parseGridFile(text::encodeLines(gridFileLines(table)));
        ASSERT_TRUE(again.ok()) << trace;
        ASSERT_EQ(again.table, table) << trace;
    }

    std::cout << "[   fuzz   ] " << inputs << " inputs: " << accepted << " read, " << refused << " refused, "
              << roundTrips << " written and read again\n";
    RecordProperty("inputs", inputs);
    EXPECT_GT(refused, inputs / 50);
    EXPECT_GT(accepted, inputs / 4);
}
