// The protein comparison: conversion, side counts, names, file sequence
// and report.
#include "core/app/clasesecuencia.h"
#include "core/protein/comparison.h"

#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::protein;

namespace {
// Middle dot, the separator in the "Met·Lys·Val" case.
const QString dot = QString(QChar(0x00B7));

// Classifies text with a fresh model, then converts it according to the kind found.
QString compared(const QString &text)
{
    ClaseSecuencia model;
    model.ClassifySequence(text);
    return comparisonText(text, model.Kind);
}
} // namespace

TEST(ProteinComparison, SidesAreConvertedAndCounted)
{
    struct Case {
        QString text, after;
        qsizetype total, stops, other;
    };
    // Stops count apart from the total, so "***" gives total 0 and stops 3. Lower-case "acgt"
    // counts as four others, while "ACGT" counts as four residues.
    const Case cases[] = {
        { "MKV", "MKV", 3, 0, 0 },
        { "MetLysVal", "MKV", 3, 0, 0 },
        { "Met" + dot + "Lys" + dot + "Val", "MKV", 3, 0, 0 },
        // Blanks no longer shift the cut: both residues survive.
        { "Met Lys", "MK", 2, 0, 0 },
        { "MKV\nMKV", "MKV\nMKV", 6, 0, 2 },
        { "***", "***", 0, 3, 0 },
        { "acgt", "acgt", 0, 0, 4 },
        { "ACGT", "ACGT", 4, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString after = compared(c.text);
        EXPECT_EQ(after, c.after);
        const SideCounts s = countSide(after);
        EXPECT_EQ(s.total, c.total);
        EXPECT_EQ(s.stops, c.stops);
        EXPECT_EQ(s.other, c.other);
    }
    // Three-letter and one-letter forms of one protein compare equal once converted.
    EXPECT_EQ(compared("MetLysVal"), compared("MKV"));
    // threeToOneDropping drops the unknown "Xyz". A leftover single letter such as the 'K' in
    // "MetK" is kept.
    EXPECT_EQ(threeToOneDropping("MetXyzLys"), QStringLiteral("MK"));
    EXPECT_EQ(threeToOneDropping("MetK"), QStringLiteral("MK"));
}

TEST(ProteinComparison, LongPathsAreShortenedAroundTheTwentiethCharacter)
{
    const QString p50 = QStringLiteral("/home/user/data/proteins/set-one/alpha/beta.ywk.xy");
    ASSERT_EQ(p50.size(), 50);
    // A 50-character path becomes 19 + 3 + 22 = 44 characters, and a 45-character one becomes 42.
    // A 44-character path is left whole. With limit 60, a 61-character name becomes 58.
    EXPECT_EQ(shortenedName(p50), p50.left(19) + "..." + p50.right(22));
    const QString p45 = p50.left(45);
    EXPECT_EQ(shortenedName(p45), p45.left(19) + "..." + p45.right(20));
    EXPECT_EQ(shortenedName(p45).size(), 42);
    EXPECT_EQ(shortenedName(p50.left(44)), p50.left(44));
    EXPECT_EQ(shortenedName(QString(61, u'a'), 60).size(), 58);
}

TEST(ProteinComparison, FileSequenceEndsAtFont)
{
    QStringList lines;
    for (int i = 0; i < 16; ++i)
        lines << QStringLiteral("h%1").arg(i);
    // The first sixteen lines are skipped as header; with nothing after them the sequence is
    // empty.
    EXPECT_EQ(comparisonSequenceFromLines(lines), QString());
    lines << "MKV"
          << "LLA";
    // The lines after the header are joined with no line breaks.
    EXPECT_EQ(comparisonSequenceFromLines(lines), QStringLiteral("MKVLLA"));
    lines << "FONT"
          << "0-r3";
    // A "FONT" line ends the sequence, and the lines after it are ignored.
    EXPECT_EQ(comparisonSequenceFromLines(lines), QStringLiteral("MKVLLA"));
    // A header line that reads "Font" does not end the sequence.
    lines[3] = "Font";
    EXPECT_EQ(comparisonSequenceFromLines(lines), QStringLiteral("MKVLLA"));
}

TEST(ProteinComparison, ReportHasFiftyEightLines)
{
    // The two strings after the counts give the total and the others lines. Empty strings in side
    // B leave those values blank.
    ComparisonSide a { "A name", {}, "3", "0" };
    ComparisonSide b { "B name", {}, "", "" };
    for (int i = 0; i < 20; ++i)
        a.counts << QString::number(i);
    const QStringList lines = comparisonReport(a, b);
    ASSERT_EQ(lines.size(), 58);
    EXPECT_EQ(lines[0], QStringLiteral("      Yarwick-PROTEIN COMPARISON"));
    EXPECT_EQ(lines[3], QStringLiteral("      A name"));
    EXPECT_EQ(lines[4], QStringLiteral("      ________________________________________ "));
    // The row label spacing differs: Ala is written "Ala= 0", Trp "Trp =17". Counts appear in the
    // order A R N D C Q E G H I L K M F P S T W Y V, so Trp gets 17 and Val 19.
    EXPECT_EQ(lines[6], QStringLiteral("      Ala= 0"));
    EXPECT_EQ(lines[23], QStringLiteral("      Trp =17"));
    EXPECT_EQ(lines[25], QStringLiteral("      Val =19"));
    EXPECT_EQ(lines[27], QStringLiteral("      Total Aminoacids =3"));
    EXPECT_EQ(lines[28], QStringLiteral("      Others =0"));
    EXPECT_EQ(lines[31], QStringLiteral("      PROTEIN B"));
    EXPECT_EQ(lines[35], QStringLiteral("      Ala= "));
    EXPECT_EQ(lines[57], QStringLiteral("      Others ="));
}
