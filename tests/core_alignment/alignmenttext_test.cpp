#include "core/alignment/alignmenttext.h"

#include <gtest/gtest.h>

using namespace yarwick::alignment;

namespace {

QString repeated(const char *unit, qsizetype length)
{
    QString s;
    while (s.size() < length)
        s += QString::fromLatin1(unit);
    return s.left(length);
}

QString numbersUpTo(qsizetype from, qsizetype to)
{
    QString s;
    for (qsizetype n = from; n <= to; n += 10)
        s += QString::number(n).rightJustified(10, u' ');
    return s;
}

} // namespace

TEST(AlignmentText, BelowTenColumnsIsOneShortBlock)
{
    const QStringList lines
        = blockLines(QStringLiteral("ACGTACGTA"), QStringLiteral("|||||||||"), QStringLiteral("ACGTACGTA"));
    EXPECT_EQ(lines, QStringList({ "1", "|", "ACGTACGTA", "|||||||||", "ACGTACGTA" }));
}

// Block layouts by length: number of blocks, the number and tick lines of
// the first and last block.
TEST(AlignmentText, BlocksByLength)
{
    struct Case {
        qsizetype length;
        int blocks;
        QString firstNumbers;
        QString lastNumbers;
        qsizetype lastTicksLength;
        qsizetype lastRowLength;
    };
    const Case cases[] = {
        { 10, 1, QStringLiteral("        10"), QStringLiteral("        10"), 19, 10 },
        { 100, 1, numbersUpTo(10, 100), numbersUpTo(10, 100), 99, 100 },
        { 101, 2, numbersUpTo(10, 100), QString(), 9, 1 },
        { 2766, 28, numbersUpTo(10, 100), numbersUpTo(2710, 2760), 69, 66 },
    };
    for (const Case &c : cases) {
        const QString row = repeated("ACGT", c.length);
        const QString match(c.length, u'|');
        const QStringList lines = blockLines(row, match, row);
        ASSERT_EQ(lines.size(), c.blocks * 5) << c.length;
        EXPECT_EQ(lines.at(0), c.firstNumbers) << c.length;
        const qsizetype last = (c.blocks - 1) * 5;
        EXPECT_EQ(lines.at(last), c.lastNumbers) << c.length;
        EXPECT_EQ(lines.at(last + 1).size(), c.lastTicksLength) << c.length;
        EXPECT_EQ(lines.at(last + 2), row.mid((c.blocks - 1) * 100)) << c.length;
        EXPECT_EQ(lines.at(last + 2).size(), c.lastRowLength) << c.length;
        EXPECT_EQ(lines.at(last + 3), match.mid((c.blocks - 1) * 100)) << c.length;
        // The tick of column 10 stands under the number 10's last digit.
        EXPECT_EQ(lines.at(1).at(9), u'|');
        EXPECT_EQ(lines.at(0).at(9), u'0');
    }
}

TEST(AlignmentText, PairRelations)
{
    struct Case {
        const char *a;
        const char *b;
        bool nucleotides;
        PairRelation expected;
    };
    const Case cases[] = {
        { "ACGT", "ACGT", true, PairRelation::Identical },
        { "ACG", "GCA", true, PairRelation::Reverse },
        { "ACG", "TGC", true, PairRelation::Complement },
        { "CGTAA", "TTACG", true, PairRelation::ReverseComplement },
        // Only whole texts count: a transform at the start of a longer text
        // is a pair worth aligning.
        { "ACG", "GCATTT", true, PairRelation::None },
        { "ACG", "TGCAAA", true, PairRelation::None },
        { "CGTAAA", "TTACG", true, PairRelation::None },
        { "A", "AGGT", true, PairRelation::None },
        // Proteins never meet the complement checks.
        { "MKAT", "TA", false, PairRelation::None },
        { "MKV", "VKM", false, PairRelation::Reverse },
        // A complement that dropped letters is not the whole text.
        { "ACNG", "TGC", true, PairRelation::None },
    };
    for (const Case &c : cases)
        EXPECT_EQ(relatePair(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.nucleotides), c.expected)
            << c.a << " / " << c.b;
}
