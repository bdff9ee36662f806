// The sequence comparison's figures under both decimal separators, its
// report, and counts, GC and weights against Biopython.
#include "core/twoseq/comparison.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <cmath>

using namespace yarwick::twoseq;

namespace {
// The C locale writes a decimal point and the German locale a comma, so each figure is checked
// with both separators.
const QLocale kPoint(QLocale::C);
const QLocale kComma(QLocale::German, QLocale::Germany);
} // namespace

TEST(Comparison, WeightsAndPercentInBothLocales)
{
    // A null expectation skips that figure, while an empty string requires a blank field. AUGC
    // contains U, so both of its DNA weights must be blank. For ACG, GC is 2 of 3, which is
    // 66.666..., shown as 66.66, so the figure is cut, not rounded to 66.67.
    const struct {
        const char *text;
        const QLocale *locale;
        const char *single, *dbl, *rna, *gc;
    } cases[] = {
        { "A", &kComma, "392,20", "784,41", "488,20", "0" },
        { "A", &kPoint, "392.20", "784.41", "488.20", "0" },
        { "ACG", &kComma, nullptr, nullptr, nullptr, "66,66" },
        { "ACG", &kPoint, nullptr, nullptr, nullptr, "66.66" },
        { "CCCTTT", &kComma, "1859,14", nullptr, nullptr, "50" },
        { "AUGC", &kPoint, "", "", nullptr, "50" },
    };
    for (const auto &c : cases) {
        const Comparison r = compareSequences(QString::fromLatin1(c.text), QString::fromLatin1(c.text), *c.locale);
        // Both sides receive the same text, so both columns must show identical figures and both
        // verdicts must read Equal.
        for (const ComparisonColumn *col : { &r.columnA, &r.columnB }) {
            // One rule for both columns: the same composition, the same weights.
            if (c.single) {
                EXPECT_EQ(col->singleDna, QString::fromLatin1(c.single)) << c.text;
            }
            if (c.dbl) {
                EXPECT_EQ(col->doubleDna, QString::fromLatin1(c.dbl)) << c.text;
            }
            if (c.rna) {
                EXPECT_EQ(col->rna, QString::fromLatin1(c.rna)) << c.text;
            }
            EXPECT_EQ(col->gc, QString::fromLatin1(c.gc)) << c.text;
        }
        EXPECT_EQ(r.identity, "Equal");
        EXPECT_EQ(r.length, "Equal Seq A = Seq B");
    }
}

TEST(Comparison, VerdictsOthersAndEmptySides)
{
    // Line breaks count as CR LF, both in the length and among the others.
    const Comparison lines = compareSequences("ACGT\nACGT", "ACGTAC\nGT", kPoint);
    // Both sides hold two of each letter and two other characters, yet identity is Unequal, so the
    // identity verdict is not decided by the counts alone.
    EXPECT_EQ(lines.identity, "Unequal");
    // Each line break adds two characters: A is 4 + 2 + 4 and B is 6 + 2 + 2, so both lengths are
    // 10.
    EXPECT_EQ(lines.length, "Equal Seq A = Seq B");
    EXPECT_EQ(lines.columnA.others, "2");
    EXPECT_EQ(lines.columnA.total, "8");

    // Lower case counts like upper case. A U leaves the single-strand DNA weight blank but fills
    // the RNA weight.
    const Comparison cased = compareSequences("acgu", "ACGU", kPoint);
    EXPECT_EQ(cased.identity, "Equal");
    EXPECT_EQ(cased.columnA.u, "1");
    EXPECT_TRUE(cased.columnA.singleDna.isEmpty());
    EXPECT_FALSE(cased.columnA.rna.isEmpty());

    // A null side is marked absent, with a blank total and all five counts zero. The length
    // verdict then names the longer side.
    const Comparison onlyB = compareSequences(QString(), "ACGT", kPoint);
    EXPECT_FALSE(onlyB.columnA.present);
    EXPECT_TRUE(onlyB.columnA.total.isEmpty());
    EXPECT_EQ(onlyB.columnA.counts, (std::array<int, 5> {}));
    EXPECT_EQ(onlyB.identity, "Unequal");
    EXPECT_EQ(onlyB.length, "Unequal Seq B > Seq A");
    EXPECT_EQ(compareSequences("ACGTT", "A", kPoint).length, "Unequal Seq A > Seq B");

    // No letter at all: the weights of nothing, and no percentage of 0/0.
    const Comparison none = compareSequences("123 ", "N", kComma);
    EXPECT_EQ(none.columnA.total, "0");
    EXPECT_EQ(none.columnA.singleDna, "79");
    EXPECT_EQ(none.columnA.doubleDna, "158");
    EXPECT_EQ(none.columnA.rna, "159");
    EXPECT_EQ(none.columnA.others, "4");
    EXPECT_TRUE(none.columnA.gc.isEmpty());
}

TEST(Comparison, ReportLines)
{
    // ACGU and ACGT differ in composition but have the same length. A gets an empty name and B the
    // name "pB", which the report shows at index 25, after the 32-slash divider.
    const Comparison r = compareSequences("ACGU", "ACGT", kComma);
    const QStringList lines = comparisonReportLines(r, QString(), "pB");
    ASSERT_EQ(lines.size(), 43);
    EXPECT_EQ(lines[0], "YWKRestriction");
    EXPECT_EQ(lines[3], "Sequences are Unequal in the nucleotide composition");
    EXPECT_EQ(lines[4], "Sequences are Equal Seq A = Seq B in length");
    EXPECT_EQ(lines[6], "Sequence A");
    EXPECT_EQ(lines[8], "        TOTAL NUCLEOTIDES:4");
    EXPECT_EQ(lines[14], "        Proportion GC: 50% ");
    EXPECT_EQ(lines[18], "        MW SINGLE DNA:");
    EXPECT_EQ(lines[24], " " + QString(32, u'/') + " ");
    EXPECT_EQ(lines[25], "pB");
    // Side B has no U, so its single-strand DNA weight is filled in; side A's heading at index 18
    // has nothing after it.
    EXPECT_EQ(lines[37], "        MW SINGLE DNA:" + r.columnB.singleDna);
    EXPECT_FALSE(r.columnB.singleDna.isEmpty());
}

// Reference figures from Biopython (tools/biopython_twoseq.py).
TEST(Comparison, CountsGcAndBaseWeightsAgreeWithBiopython)
{
    // The table holds "#" comment rows, one water row, weight rows for DNA and RNA, and one row
    // per sequence pair.
    QFile f(QStringLiteral(YARWICK_TEST_DATA "/biopython_twoseq.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    double water = 0;
    int pairs = 0;
    while (!in.atEnd()) {
        const QStringList cols = in.readLine().split(u'\t');
        if (cols[0].startsWith(u'#'))
            continue;
        // Weight rows subtract the water value as read so far, so the water row must come before
        // them in the file.
        if (cols[0] == "water") {
            water = cols[1].toDouble();
            continue;
        }
        if (cols[0] == "weight") {
            // Single-strand weights per base: Biopython's nucleotide weight
            // less the water its bond gives off, to the constants' two
            // decimals; the end groups (79, 159 here) are not compared.
            const bool dna = cols[1] == "DNA";
            // Each pass sets one of the four counts to 1 and compares it with column 2 + k, within
            // 0.007.
            for (int k = 0; k < 4; ++k) {
                int n[4] = {};
                n[k] = 1;
                const double ours
                    = dna ? singleDnaWeight(n[0], n[1], n[2], n[3]) - 79.0 : rnaWeight(n[0], n[1], n[2], n[3]) - 159.0;
                EXPECT_NEAR(ours, cols[2 + k].toDouble() - water, 0.007) << cols[1].toStdString() << k;
            }
            continue;
        }
        const Comparison r = compareSequences(cols[1], cols[8], kPoint);
        const ComparisonColumn *sides[] = { &r.columnA, &r.columnB };
        for (int s = 0; s < 2; ++s) {
            // A pair row places side A in columns 1 to 7 and side B in columns 8 to 14. Each side
            // has its sequence, five counts and a GC fraction, so the side starts at column 1 or
            // 8.
            const int base = 1 + 7 * s;
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(sides[s]->counts[k], cols[base + 1 + k].toInt()) << cols[0].toStdString();
            const QString bioGc = cols[base + 6];
            // "-" means Biopython gave no GC value, and the field must then be blank.
            if (bioGc == "-") {
                EXPECT_TRUE(sides[s]->gc.isEmpty());
            } else {
                // Biopython gives GC as a fraction, so it is scaled by 100 before the comparison.
                EXPECT_NEAR(sides[s]->gcPercent, bioGc.toDouble() * 100.0, 1e-9) << cols[0].toStdString();
                // The field shows the same figure cut to two decimals.
                EXPECT_LE(sides[s]->gc.section(u'.', 1).size(), 2) << sides[s]->gc.toStdString();
                EXPECT_NEAR(sides[s]->gc.toDouble(), sides[s]->gcPercent, 0.01);
            }
        }
        ++pairs;
    }
    // The water row must have been read, and exactly 100 pairs compared, so a cut-short table
    // fails.
    EXPECT_GT(water, 18.0);
    EXPECT_EQ(pairs, 100);
}

TEST(Comparison, BothColumnsShowTheirFiguresToTwoDecimalsInEitherLocale)
{
    // A has 487 G in 1000 letters, so GC is exactly 48.7 and is shown without a trailing zero. B
    // has 241 C in 503 letters, which is 47.912..., shown as 47.91.
    const QString a = QString(487, u'G') + QString(513, u'A');
    const QString b = QString(241, u'C') + QString(262, u'T');
    const struct {
        const QLocale *locale;
        const char *gcA, *gcB;
    } cases[] = { { &kPoint, "48.7", "47.91" }, { &kComma, "48,7", "47,91" } };
    for (const auto &c : cases) {
        const Comparison r = compareSequences(a, b, *c.locale);
        EXPECT_EQ(r.columnA.gc, QString::fromLatin1(c.gcA));
        EXPECT_EQ(r.columnB.gc, QString::fromLatin1(c.gcB));
        // Every figure in both columns may have at most two digits after the locale's separator.
        for (const ComparisonColumn *col : { &r.columnA, &r.columnB })
            for (const QString &figure : { col->singleDna, col->doubleDna, col->rna, col->gc })
                EXPECT_LE(figure.section(c.locale->decimalPoint(), 1).size(), 2) << figure.toStdString();
    }
}
