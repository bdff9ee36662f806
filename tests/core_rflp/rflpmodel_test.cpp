/*
 * Checks rflpSearch against a file of 500 aligned pairs with the expected site differences. Each
 * "pair" line starts a new pair and resets the expected set, and each "hit" line adds one expected
 * (row, column, enzyme) triple. The check lambda runs the search with the 23 model enzymes
 * selected. It turns both rows' site lines into the same triples through collect() and enzymeOf(),
 * then compares the sets whole.
 */
#include "core/rflp/rflpsearch.h"

#include "qstring_print.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace yarwick::rflp {
namespace {

    using Hit = std::tuple<char, int, QString>; // row, column, enzyme

    // The enzymes of the model and their catalogue indices.
    const std::pair<int, const char *> kEnzymes[]
        = { { 14, "AluI" }, { 226, "TaqI" }, { 169, "NlaIII" }, { 125, "HaeIII" }, { 151, "MnlI" }, { 96, "DdeI" },
              { 132, "HinfI" }, { 114, "EcoRI" }, { 131, "HindIII" }, { 38, "BamHI" }, { 188, "PstI" }, { 223, "StyI" },
              { 186, "PpuMI" }, { 194, "RsrII" }, { 171, "NotI" }, { 209, "SgrAI" }, { 17, "AlwNI" }, { 48, "BglI" },
              { 112, "EcoNI" }, { 207, "SfiI" }, { 235, "XcmI" }, { 44, "BcgI" }, { 241, "XmnI" } };

    // The one model enzyme that a label names.
    QString enzymeOf(const QString &label)
    {
        // A label may list several names joined by " or ". Exactly one of them should be a model
        // enzyme, a second one fails the test, and none gives an empty string.
        QString found;
        for (const QString &name : label.split(QStringLiteral(" or ")))
            for (const auto &[index, enzyme] : kEnzymes)
                if (name == QLatin1StringView(enzyme)) {
                    EXPECT_TRUE(found.isEmpty()) << label.toStdString();
                    found = name;
                }
        return found;
    }

    void collect(char row, const QStringList &lines, std::set<Hit> &out)
    {
        for (const QString &line : lines) {
            // A site line is a run of '*' followed by its label, so the column is the run length
            // plus one: "***EcoRI" gives column 4.
            qsizetype stars = 0;
            while (stars < line.size() && line[stars] == u'*')
                ++stars;
            out.emplace(row, static_cast<int>(stars) + 1, enzymeOf(line.mid(stars)));
        }
    }

    // 500 aligned pairs with planted single-base changes inside sites; the
    // expected differences come from a plain string search of each row
    // (tools/rflp_model.py). Every difference is found, and no other.
    TEST(RflpModel, AgreesWithIndependentModelOnRandomPairs)
    {
        QFile file(QStringLiteral(YARWICK_TEST_DATA "/rflp_model_pairs.tsv"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // Only the model's enzymes are selected, so hits from other catalogue entries cannot
        // appear.
        EnzymeSelection selection;
        for (const auto &[index, name] : kEnzymes)
            selection.set(static_cast<std::size_t>(index));

        int pairs = 0;
        std::size_t hits = 0;
        AlignedRows rows;
        std::set<Hit> expected;
        // Compares the pair read so far. Before the first "pair" line the rows are empty and there
        // is nothing to check.
        auto check = [&] {
            if (rows.a.isEmpty())
                return;
            const RflpHits found = rflpSearch(rows, selection);
            std::set<Hit> ours;
            collect('A', siteLines(found.a), ours);
            collect('B', siteLines(found.b), ours);
            EXPECT_EQ(ours, expected) << "pair " << pairs;
            // The expected hit count adds up for the final check that the file exercised enough
            // sites.
            hits += expected.size();
        };
        while (!file.atEnd()) {
            // Fields are tab-separated: "pair", row A, row B, or "hit", row letter, column,
            // enzyme. Other lines are ignored.
            const QStringList f = QString::fromLatin1(file.readLine()).trimmed().split(u'\t');
            if (f[0] == u"pair") {
                check();
                ++pairs;
                rows = { f[1], f[2], matchLine(f[1], f[2]) };
                expected.clear();
            } else if (f[0] == u"hit") {
                // The row field's first character gives 'A' or 'B', matching the row letters
                // passed to collect().
                expected.emplace(f[1][0].toLatin1(), f[2].toInt(), f[3]);
            }
        }
        // The last pair has no following "pair" line to trigger its check, so it is checked here.
        check();
        EXPECT_EQ(pairs, 500);
        EXPECT_GT(hits, 1500u);
    }

} // namespace
} // namespace yarwick::rflp
