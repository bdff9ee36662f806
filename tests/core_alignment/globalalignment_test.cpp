#include "core/alignment/alignmenttext.h"
#include "core/alignment/example.h"
#include "core/alignment/globalalignment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

using namespace yarwick::alignment;

namespace {

struct TieCase {
    const char *a;
    const char *b;
    const char *rowA;
    const char *matchLine;
    const char *rowB;
    int matches;
    int mismatches;
    int gaps;
};

void expectRows(const Result &r, const TieCase &c)
{
    EXPECT_EQ(r.rowA, QString::fromLatin1(c.rowA)) << c.a << " / " << c.b;
    EXPECT_EQ(r.matchLine, QString::fromLatin1(c.matchLine)) << c.a << " / " << c.b;
    EXPECT_EQ(r.rowB, QString::fromLatin1(c.rowB)) << c.a << " / " << c.b;
    EXPECT_EQ(r.matches, c.matches) << c.a;
    EXPECT_EQ(r.mismatches, c.mismatches) << c.a;
    EXPECT_EQ(r.gaps, c.gaps) << c.a;
}

QString withoutGaps(QString row)
{
    return row.remove(u'-');
}

} // namespace

// The worked pairs of the alignment window: the tie order and the gap slide
// decide every row here.
TEST(GlobalAlignment, AlignmentWindowTieTable)
{
    const TieCase cases[] = {
        { "CAAAT", "CAAT", "CAAAT", "|||-|", "CAA-T", 4, 0, 1 },
        { "ACGTTGCA", "ACGTGCA", "ACGTTGCA", "||||-|||", "ACGT-GCA", 7, 0, 1 },
        { "AAAC", "AAC", "AAAC", "-|||", "-AAC", 3, 0, 1 },
        { "GATTACA", "GCATGCT", "GATTACA", "|XX|X|X", "GCATGCT", 3, 4, 0 },
        { "ACGT", "ACGT", "ACGT", "||||", "ACGT", 4, 0, 0 },
        { "A", "", "A", "-", "-", 0, 0, 1 },
        { "", "GG", "--", "--", "GG", 0, 0, 2 },
    };
    for (const TieCase &c : cases) {
        const Outcome out = align(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        ASSERT_FALSE(out.refused);
        expectRows(out.result, c);
    }
}

// The RFLP window's scores on the same engine: complementary mismatches cost
// a point, others nothing.
TEST(GlobalAlignment, RflpTable)
{
    const TieCase cases[] = {
        { "ACCCGT", "ACCGT", "ACCCGT", "|||-||", "ACC-GT", 5, 0, 1 },
        { "GTTTTC", "GTTC", "GTTTTC", "|||--|", "GTT--C", 4, 0, 2 },
        { "AAGCTT", "AAGGCTTA", "AAG-CTT-", "|||-|||-", "AAGGCTTA", 6, 0, 2 },
        { "GGATCCAT", "GGTTCCAT", "GGATCCAT", "||X|||||", "GGTTCCAT", 7, 1, 0 },
    };
    Options rflp;
    rflp.scoring = Scoring::rflp();
    for (const TieCase &c : cases) {
        const Outcome out = align(QString::fromLatin1(c.a), QString::fromLatin1(c.b), rflp);
        expectRows(out.result, c);
    }
}

// Every cell's tie decides in a run of equal letters: with up before left
// the gap of AAAC/AAC stands at the front; with left before up the traceback
// takes the other branch and, with the slide off, leaves it elsewhere.
TEST(GlobalAlignment, TieOrderAndSlideAreParameters)
{
    Options plain;
    plain.slideGaps = false;
    const Result unslid = align(QStringLiteral("CAAAT"), QStringLiteral("CAAT"), plain).result;
    EXPECT_EQ(unslid.rowB, QStringLiteral("C-AAT"));
    EXPECT_EQ(unslid.matchLine, QStringLiteral("|-|||"));

    Options leftFirst = plain;
    leftFirst.ties = TieOrder::DiagonalLeftUp;
    const Result r = align(QStringLiteral("CAAT"), QStringLiteral("CAAAT"), leftFirst).result;
    EXPECT_EQ(withoutGaps(r.rowA), QStringLiteral("CAAT"));
    EXPECT_EQ(r.score, 4 * 2 - 2);
}

TEST(GlobalAlignment, ExamplePairInvariants)
{
    const QString a = exampleT001().toString();
    const QString b = exampleT005().toString();
    ASSERT_EQ(a.size(), 2598);
    ASSERT_EQ(b.size(), 2766);
    EXPECT_EQ(a.count(u'A'), 684);
    EXPECT_EQ(a.count(u'C'), 617);
    EXPECT_EQ(a.count(u'G'), 711);
    EXPECT_EQ(a.count(u'T'), 586);
    EXPECT_EQ(b.count(u'A'), 721);
    EXPECT_EQ(b.count(u'C'), 683);
    EXPECT_EQ(b.count(u'G'), 738);
    EXPECT_EQ(b.count(u'T'), 624);
    EXPECT_TRUE(a.startsWith(QStringLiteral("GCGCCTGCGCCTTTCTCTTC")));
    EXPECT_TRUE(a.endsWith(QStringLiteral("TTGCAGTGCT")));
    EXPECT_TRUE(b.endsWith(QStringLiteral("TTGCAGTGCT")));
    EXPECT_EQ(b.mid(18, 40), a.left(40));
    EXPECT_EQ(b.mid(208), a.mid(40));

    const Result r = align(a, b).result;
    EXPECT_EQ(r.matches, 2598);
    EXPECT_EQ(r.mismatches, 0);
    EXPECT_EQ(r.gaps, 168);
    EXPECT_EQ(r.rowA.size(), 2766);
    EXPECT_EQ(blockLines(r.rowA, r.matchLine, r.rowB).size(), 28 * 5);
}

TEST(GlobalAlignment, RefusesBeyondTheCellLimitBeforeAllocating)
{
    Options small;
    small.cellLimit = 100;
    const Outcome ok = align(QString(10, u'A'), QString(10, u'A'), small);
    EXPECT_FALSE(ok.refused);
    const Outcome refused = align(QString(10, u'A'), QString(11, u'A'), small);
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.cells, 110);
    EXPECT_TRUE(refused.result.rowA.isEmpty());
    EXPECT_EQ(tooLargeMessage(40000, 30000, 1'000'000'000, false),
        QStringLiteral("The sequences are too long to align: 40000 x 30000 positions exceed the "
                       "limit of 1000000000 cells. Align shorter pieces"));
}

// Line breaks in the inputs are dropped column by column, so the match line
// never holds a column the rows lost.
TEST(GlobalAlignment, LineBreakColumnsLeaveTheThreeRowsAligned)
{
    const Result r = align(QStringLiteral("AC\r\nGT"), QStringLiteral("AC\r\nGT")).result;
    EXPECT_EQ(r.rowA, QStringLiteral("ACGT"));
    EXPECT_EQ(r.matchLine, QStringLiteral("||||"));
    EXPECT_EQ(r.rowB, QStringLiteral("ACGT"));
}

// Random pairs under both scorings: the rows give back the inputs, the
// three texts line up, and the rows score what the fill found.
TEST(GlobalAlignment, RowsAreConsistentOnRandomPairs)
{
    QRandomGenerator rng(31);
    const auto randomText = [&](int length) {
        QString s;
        for (int k = 0; k < length; ++k)
            s += QChar(u"ACGT"[rng.bounded(4)]);
        return s;
    };
    for (const Scoring &scoring : { Scoring::alignmentWindow(), Scoring::rflp() }) {
        Options options;
        options.scoring = scoring;
        options.slideGaps = false;
        for (int k = 0; k < 200; ++k) {
            const QString a = randomText(static_cast<int>(rng.bounded(60)));
            const QString b = randomText(static_cast<int>(rng.bounded(60)));
            const Result r = align(a, b, options).result;
            ASSERT_EQ(withoutGaps(r.rowA), a);
            ASSERT_EQ(withoutGaps(r.rowB), b);
            ASSERT_EQ(r.rowA.size(), r.matchLine.size());
            ASSERT_EQ(r.rowB.size(), r.matchLine.size());
            ASSERT_EQ(scoreOfRows(r.rowA, r.rowB, scoring), r.score) << a.toStdString() << " " << b.toStdString();
            ASSERT_EQ(r.matches + r.mismatches + r.gaps, r.matchLine.size());
        }
    }
}

// Scores against Biopython's PairwiseAligner (global, 2/-1/-2 linear) on the
// pairs tools/alignment_reference.py wrote.
TEST(GlobalAlignment, ScoresAgreeWithBiopython)
{
    QFile file(QStringLiteral(YARWICK_TEST_DATA "/alignment/biopython_scores.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int pairs = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
        if (fields.size() != 3 || fields.at(0).startsWith('#'))
            continue;
        const QString a = QString::fromLatin1(fields.at(0));
        const QString b = QString::fromLatin1(fields.at(1));
        const Result r = align(a, b).result;
        ASSERT_EQ(r.score, fields.at(2).toLongLong()) << "pair " << pairs;
        ASSERT_EQ(withoutGaps(r.rowA), a);
        ASSERT_EQ(withoutGaps(r.rowB), b);
        // The slide turns gap-then-match into match-then-gap: the score holds.
        ASSERT_EQ(scoreOfRows(r.rowA, r.rowB, Scoring::alignmentWindow()), r.score);
        ++pairs;
    }
    EXPECT_EQ(pairs, 300);
}
