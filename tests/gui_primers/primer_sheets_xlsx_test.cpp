// The four export layouts as workbooks: each written by the program's
// workbook writer and read back by an independent reader (openpyxl, through
// tools/xlsx_cells.py) holds exactly the model's cells, every one as text.
#include "core/primers/reports.h"
#include "gui/platform/spreadsheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <tuple>

using namespace yarwick;
using namespace yarwick::primers;

namespace {

// Lines as the lists hold them, with texts a spreadsheet program would
// otherwise take for numbers, dates or formulas, blanks at either end and
// letters outside ASCII.
std::map<QString, std::vector<SheetCell>> layouts()
{
    SharedPrimerLists shared;
    shared.LBDifferent = { "CLRP1>  12  ACGTACGTACGTACGTAC", "0012" };
    shared.LBDifferentAS = { "CLRP2>  40  GGCCTTAAGGCCTTAAGG" };
    shared.LBSame = { "1E5", "=SUM(A1:A2)" };
    shared.LBSameAS = { "  TTGGCCAATTGGCCAATT  " };
    shared.LBSameAllS = { "12/03/2024" };
    shared.LBSameAllAS = { "Año ± 2" };
    shared.allSequencesShown = true;
    return {
        { "single_template",
            singleTemplateCells(
                { "141-TGAAGATTAAGGTCACGGCGCT", "142-GAAGATTAAGGTCACGGCGCTA" }, { "AATGCGTTCGACTTCCATTCC-602" }) },
        { "length_polymorphism",
            lengthPolymorphismCells({ { "ACGTACGTACGTACGTAC-10" }, { "TTGGCCAATTGGCCAATT-300" }, { "290/287" } }) },
        { "shared_primers", sharedPrimerCells(shared) },
        { "snp", snpCells({ "1 ACGTACGTACGTACGTAC 10", "2 ACGTACGTACGTACGTAG 10" }, {}) },
    };
}

using Key = std::tuple<QString, int, int>;

} // namespace

TEST(PrimerSheetsXlsx, EveryLayoutIsWritten)
{
    QTemporaryDir temp;
    const QString keep = qEnvironmentVariable("YARWICK_XLSX_DIR");
    const QDir out(keep.isEmpty() ? temp.path() : keep);
    for (const auto &[name, cells] : layouts()) {
        const QString path = out.filePath(name + QStringLiteral(".xlsx"));
        ASSERT_TRUE(platform::writeWorkbook(path, cells)) << name.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 0) << name.toStdString();
    }
    // A folder that does not exist takes no workbook, and says so.
    EXPECT_FALSE(platform::writeWorkbook(out.filePath(QStringLiteral("missing/x.xlsx")), layouts().begin()->second));
}

TEST(PrimerSheetsXlsx, ReadBackCellsAreTheModelsAsText)
{
    QFile fixture(QStringLiteral(YARWICK_TEST_DATA "/primer_sheets_openpyxl.tsv"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    std::map<Key, QString> read;
    for (const QString &line : QString::fromUtf8(fixture.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'\t');
        ASSERT_EQ(f.size(), 5) << line.toStdString();
        EXPECT_EQ(f[3], "s") << "not text: " << line.toStdString();
        read[{ f[0], f[1].toInt(), f[2].toInt() }] = f[4];
    }
    std::map<Key, QString> model;
    for (const auto &[name, cells] : layouts())
        for (const SheetCell &c : cells)
            model[{ name, c.row, c.column }] = c.text;
    EXPECT_EQ(read, model);
}
