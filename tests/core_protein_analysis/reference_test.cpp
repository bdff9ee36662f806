// Counts, proportions, masses and the three-to-one converters against
// Biopython and EMBOSS pepstats (fixtures written by
// tools/protein_analysis_reference.py).
#include "core/app/clasesecuencia.h"
#include "core/protein/aminoclasses.h"
#include "core/protein/comparison.h"
#include "core/protein/composition.h"

#include "fixture_rows.h"

#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::protein;

namespace {

// Splits a comma-separated fixture cell into doubles in their written order; the tests index the
// result by residue row, 0 to 19.
QList<double> numbersOf(const QString &field)
{
    QList<double> out;
    for (const QString &v : field.split(u','))
        out << v.toDouble();
    return out;
}

// Accepts "***" and names with one upper-case letter followed by lower case, checked three
// characters at a time. One or two trailing characters are never looked at, because the loop stops
// once fewer than three remain. Empty text counts as title case.
bool isTitleCase(const QString &names)
{
    for (qsizetype i = 0; i + 3 <= names.size(); i += 3) {
        const QString name = names.mid(i, 3);
        if (name != QStringLiteral("***") && name != name.left(1).toUpper() + name.mid(1).toLower())
            return false;
    }
    return true;
}

} // namespace

TEST(ProteinReference, CountsAndMolePercentAgreeWithBiopythonAndPepstats)
{
    const QLocale c(QLocale::C);
    const auto rows = fixtureRows("protein_composition_reference.tsv", 6);
    // The composition fixture must hold exactly 200 sequences, each read as six columns.
    ASSERT_EQ(rows.size(), 200);
    for (const QStringList &row : rows) {
        SCOPED_TRACE(row[0].left(30).toStdString());
        ClaseSecuencia model;
        const Composition comp = countComposition(analysisText(row[0], model));
        const auto bio = numbersOf(row[1]);
        const auto bioPercent = numbersOf(row[2]);
        const auto emboss = numbersOf(row[3]);
        const auto embossPercent = numbersOf(row[4]);
        const SideCounts side = countSide(row[0]);
        // Each of the 20 residue rows is checked three ways: against Biopython's count, against
        // EMBOSS's count, and against the side counter run on the raw text.
        for (int r = 0; r < 20; ++r) {
            EXPECT_EQ(double(comp.counts[std::size_t(r)]), bio[r]) << r;
            EXPECT_EQ(double(comp.counts[std::size_t(r)]), emboss[r]) << r;
            EXPECT_EQ(side.counts[std::size_t(r)], comp.counts[std::size_t(r)]) << r;
            // The shown proportion is cut to five characters: at most 0.01 low.
            const double shown = proportionText(comp.counts[std::size_t(r)], comp.total(), c).toDouble();
            EXPECT_NEAR(shown, bioPercent[r], 0.01) << r;
            // The 1e-9 slack only absorbs floating error from parsing; any rounding up in
            // proportionText would push the shown value above Biopython's and fail here.
            EXPECT_LE(shown, bioPercent[r] + 1e-9) << r;
            // EMBOSS's percentages get a slightly wider bound, 0.011, than Biopython's.
            EXPECT_NEAR(shown, embossPercent[r], 0.011) << r;
        }
        // The residues' masses agree once the water terms are set aside;
        // the tables differ by at most a few thousandths a residue (Trp).
        const double ours = molecularWeight(comp) - kWaterTerm;
        // The fixture's water term is subtracted so both sides are residue sums. The allowed gap
        // grows by 0.004 per residue plus 0.01, for example 0.41 for 100 residues.
        const double theirs = row[5].toDouble() - 18.0153;
        EXPECT_NEAR(ours, theirs, 0.004 * double(comp.total()) + 0.01);
    }
}

TEST(ProteinReference, ResidueMassesAgreeWithBiopython)
{
    const auto rows = fixtureRows("protein_residue_masses.tsv", 3);
    ASSERT_EQ(rows.size(), 20);
    for (const QStringList &row : rows) {
        // residueRow maps the one-letter code to its table row; a negative row means the letter is
        // unknown, and the assertion stops that row.
        const int r = residueRow(row[0][0]);
        ASSERT_GE(r, 0);
        EXPECT_NEAR(residueMasses()[std::size_t(r)].precise, row[1].toDouble(), 0.004) << row[0].toStdString();
    }
}

TEST(ProteinReference, ConvertersAgreeWithSeq1OnCleanText)
{
    const auto rows = fixtureRows("protein_seq1_reference.tsv", 2);
    ASSERT_EQ(rows.size(), 100);
    for (const QStringList &row : rows) {
        SCOPED_TRACE(row[0].toStdString());
        EXPECT_EQ(threeToOneKeeping(row[0]), row[1]);
        EXPECT_EQ(threeToOneDropping(row[0]), row[1]);
        // The analysis replaces names in their exact case only.
        if (isTitleCase(row[0])) {
            EXPECT_EQ(replaceNamesWholeText(row[0]), row[1]);
        }
    }
}
