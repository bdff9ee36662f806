// The amino-acid classes: conversion, marks, strip geometry and clicks.
#include "core/app/clasesecuencia.h"
#include "core/protein/aminoclasses.h"
#include "core/protein/composition.h"

#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::protein;
using yarwick::picture::Rect;

namespace {
// Picture size handed to every marking call. The strip drawing and the click positions below
// assume it.
const QSize kPicture(660, 60);
}

TEST(AminoClasses, ConversionCleansBeforeCutting)
{
    struct Case {
        const char *in, *out;
    };
    const Case cases[] = {
        { "MetLysGlu***", "MKE*" },
        // Names in mixed case are not classified as three-letter code.
        { "metLYSglu", "metLYSglu" },
        // The classifier ignores blanks and line breaks; so does the cut now.
        { "Met Lys", "MK" }, { "Met\nLys 12 Val", "MKV" }, { "MKV", "MKV" }, // one-letter text: no conversion
    };
    for (const Case &c : cases) {
        // Each case classifies its text with its own model.
        ClaseSecuencia model;
        EXPECT_EQ(classesConversion(QString::fromLatin1(c.in), model), QString::fromLatin1(c.out)) << c.in;
    }
    // threeToOneKeeping converts known names and keeps what it cannot convert. "Xyz" and the
    // trailing "Ly" stay as they are.
    EXPECT_EQ(threeToOneKeeping("MetXyzLy"), QStringLiteral("MXyzLy"));
    // On its own it accepts mixed case, while classesConversion above leaves the same text
    // unchanged.
    EXPECT_EQ(threeToOneKeeping("metLYSglu"), QStringLiteral("MKE"));
}

TEST(AminoClasses, ExamplePeptideHasItsStatedProperties)
{
    const QString text = classesExampleText();
    // 325 entries, each a letter followed by two middle dots, make 975 characters.
    ASSERT_EQ(text.size(), 975);
    const QString dots = QString(2, QChar(0x00B7));
    EXPECT_TRUE(text.startsWith(QString("M" + dots + "S" + dots + "V" + dots + "E" + dots + "D" + dots + "G" + dots
        + "G" + dots + "M" + dots + "P" + dots + "G")));
    EXPECT_TRUE(text.endsWith(QString("G" + dots + "S" + dots + "P" + dots + "*" + dots)));
    ClaseSecuencia model;
    model.ClassifySequence(text);
    EXPECT_EQ(model.Kind, 'A');
    const Composition c = countComposition(model.CleanSequence(text));
    // The twenty counts add up to 324. With the one stop that makes all 325 entries, so the dots
    // are neither counted nor lost.
    const std::array<qsizetype, 20> expected
        = { 34, 12, 10, 3, 10, 12, 5, 31, 6, 11, 67, 5, 10, 13, 20, 23, 15, 5, 12, 20 };
    EXPECT_EQ(c.counts, expected);
    EXPECT_EQ(c.stops, 1);
}

TEST(AminoClasses, StripGeometry)
{
    EXPECT_EQ(stripWidth({ 800, 600 }), 410);
    EXPECT_EQ(stripWidth({ 1366, 768 }), 570);
    // One residue: its bar spans the strip, its mark stands 20 past its end.
    EXPECT_EQ(classBarX(1, 1, 570), std::make_pair(30, 600));
    EXPECT_EQ(residueMarkX(1, 1, 570), 620);
    // First and last marks of a text.
    struct Case {
        qsizetype n;
        int sw, first, last;
    };
    // The first marks fit 50 + trunc(k × sw / n): for n = 3, 50 + 190 gives 240, and for n = 7, 50
    // + 81 gives 131. At k = n the float product may land one pixel short of 50 + sw, hence the
    // two-sided check.
    const Case cases[] = { { 3, 570, 240, 620 }, { 7, 570, 131, 620 }, { 975, 570, 50, 620 }, { 975, 410, 50, 460 } };
    for (const Case &c : cases) {
        EXPECT_EQ(residueMarkX(1, c.n, c.sw), c.first) << c.n;
        EXPECT_GE(residueMarkX(c.n, c.n, c.sw), c.last - 1) << c.n;
        EXPECT_LE(residueMarkX(c.n, c.n, c.sw), c.last) << c.n;
        EXPECT_EQ(classBarX(c.n, c.n, c.sw).second, 30 + c.sw) << c.n;
    }
    // Class bars tile the strip without gaps.
    for (qsizetype i = 1; i < 325; ++i)
        EXPECT_EQ(classBarX(i, 325, 570).second, classBarX(i + 1, 325, 570).first) << i;
    // k-th residue of the example: 50 + trunc((3k-2) * 570 / 975).
    for (const qsizetype k : { 1, 2, 100, 325 })
        EXPECT_EQ(residueMarkX(3 * k - 2, 975, 570), 50 + int(float(3 * k - 2) * (570.0f / 975.0f))) << k;
    // Bars are drawn with pen width 2 below 3000 residues and width 1 from 3000 on.
    EXPECT_EQ(barPenWidth(2999), 2);
    EXPECT_EQ(barPenWidth(3000), 1);
}

TEST(AminoClasses, HydropathyOfMKStop)
{
    const Marking m = markClass("MK*", AminoClass::Hydropathy, kPicture, 570);
    ASSERT_EQ(m.runs.size(), 3);
    // Every character is bold. Only the first hydropathy class is also underlined. The stop gets
    // yellow but adds to no count and draws no bar.
    EXPECT_EQ(m.runs[0].format, (CharFormat { true, true, kClassRed }));
    EXPECT_EQ(m.runs[1].format, (CharFormat { true, false, picture::kBlack }));
    EXPECT_EQ(m.runs[2].format, (CharFormat { true, false, kClassYellow }));
    EXPECT_EQ(m.counts, (std::array<qsizetype, 3> { 1, 1, 0 }));
    const auto bars = m.strip.all<Rect>();
    // The strip holds two leading rectangles, then one bar per residue.
    ASSERT_EQ(bars.size(), 4u); // background, outline, two bars
    EXPECT_EQ(bars[2].fill, kClassRed);
    EXPECT_EQ(bars[3].fill, picture::kBlack);
    // The text is under 3000 residues, so the bar pen is 2 wide.
    EXPECT_EQ(bars[2].pen.width, 2);
}

TEST(AminoClasses, ClassMembersAndCounts)
{
    const QString text = QStringLiteral("ARNDCQEGHILKMFPSTWYV*");
    struct Case {
        AminoClass cls;
        std::array<qsizetype, 3> counts;
        qsizetype bars;
    };
    // Hydropathy places all twenty residues (7 + 9 + 4), one bar each. The other classes draw a
    // bar only for their members: Charged has 2 + 3.
    const Case cases[] = {
        { AminoClass::Hydropathy, { 7, 9, 4 }, 20 },
        { AminoClass::Aromatic, { 3, 0, 0 }, 3 },
        { AminoClass::Charged, { 2, 3, 0 }, 5 },
        { AminoClass::Hidroxy, { 3, 0, 0 }, 3 },
        { AminoClass::Aliphatic, { 5, 0, 0 }, 5 },
    };
    for (const Case &c : cases) {
        const Marking m = markClass(text, c.cls, kPicture, 570);
        EXPECT_EQ(m.counts, c.counts) << int(c.cls);
        // Subtract the background and outline rectangles to leave only bars.
        EXPECT_EQ(qsizetype(m.strip.all<Rect>().size()) - 2, c.bars) << int(c.cls);
        qsizetype covered = 0;
        // Runs must cover every character, the stop included: 21 for this text.
        for (const FormatRun &r : m.runs)
            covered += r.length;
        EXPECT_EQ(covered, text.size());
    }
    // Charged makes every residue bold and underlined, members coloured.
    const Marking charged = markClass("AD", AminoClass::Charged, kPicture, 570);
    EXPECT_EQ(charged.runs[0].format, (CharFormat { true, true, picture::kBlack }));
    EXPECT_EQ(charged.runs[1].format, (CharFormat { true, true, kClassRed }));
}

TEST(AminoClasses, LetterMarksAreCoalescedRuns)
{
    const Marking m = markLetter("MMAKM", u'M', kPicture, 570);
    EXPECT_EQ(m.counts[0], 3);
    ASSERT_EQ(m.runs.size(), 3);
    // Adjacent matches merge into one run. The non-matching stretch "AK" is one run with a default
    // format.
    EXPECT_EQ(m.runs[0], (FormatRun { 0, 2, { true, true, kClassGreen } }));
    EXPECT_EQ(m.runs[1], (FormatRun { 2, 2, {} }));
    // The mark colour depends on the letter: green for M, blue for A, red for the stop.
    EXPECT_EQ(markLetter("AKA", u'A', kPicture, 570).runs[0].format.color, kClassBlue);
    EXPECT_EQ(markLetter("A*", u'*', kPicture, 570).runs[1].format.color, kClassRed);
    // A lower-case protein: nothing found.
    EXPECT_EQ(markLetter("mkv", u'M', kPicture, 570).counts[0], 0);
}

TEST(AminoClasses, StripClickSelectsByPosition)
{
    struct Case {
        int x, y;
        qsizetype n;
        std::optional<TextRange> range;
    };
    const Case cases[] = {
        { 50, 40, 1000, std::nullopt },
        { 51, 35, 1000, std::nullopt },
        { 51, 45, 1000, std::nullopt },
        { 621, 40, 1000, std::nullopt },
        { 55, 40, 1000, TextRange { 0, 20 } },
        { 55, 40, 8, TextRange { 0, 8 } },
        { 62, 40, 1000, TextRange { 5, 30 } }, // p = 21.05, piece at 11
        { 60, 40, 100, TextRange { 0, 30 } }, // p below 11: from the start
        { 620, 40, 1000, TextRange { 984, 16 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(stripClickRange(c.x, c.y, c.n, 570), c.range) << c.x << "," << c.y << " n=" << c.n;
    // A repetitive protein: a click far along selects far along, not at the
    // first place the letters occur.
    const auto r = stripClickRange(335, 40, 1000, 570);
    ASSERT_TRUE(r);
    EXPECT_GT(r->start, 400);
}
