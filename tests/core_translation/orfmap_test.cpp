// The reading-frame window's map as a display list: scales, bars, labels and
// the map without bases.
#include "core/app/examplesequence.h"
#include "core/translation/frames.h"
#include "core/translation/orfmap.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace yarwick::translation;
using namespace yarwick::picture;

namespace {

using Corners = std::array<int, 4>;

Corners corners(const Rect &r)
{
    return { r.x1, r.y1, r.x2, r.y2 };
}

Text label(int x, int y, const char *text)
{
    return Text { x, y, QString::fromUtf8(text), kBlack, kWhite };
}

} // namespace

TEST(OrfMap, OffsetsTruncateThePositionTimesTheSinglePrecisionScale)
{
    const struct {
        qsizetype v;
        int span;
        qsizetype length;
        int x;
    } cases[] = {
        { 1054, 600, 2960, 213 }, // 213.65
        { 102, 600, 2960, 20 }, { 1395, 600, 2960, 282 }, { 600, 600, 600, 600 },
        // 600 / 9 is 66.666664 in single precision: nine of it fall short of 600.
        { 9, 600, 9, 599 }, { 3, 575, 575, 3 }, { 5, 600, 0, 0 }, // no bases, no scale
        { 4'000'000'000LL, 600, 1, 10'000'000 }, // far off the axis, still a coordinate
    };
    for (const auto &c : cases)
        EXPECT_EQ(orfMapOffset(c.v, c.span, c.length), c.x) << c.v << " " << c.length;
}

TEST(OrfMap, ResetDrawsTheLengthAndTheAxis)
{
    const DisplayList en = orfMapReset(2960, false);
    EXPECT_EQ(en.width, kOrfMapWidth);
    EXPECT_EQ(en.height, kOrfMapHeight);
    ASSERT_EQ(en.items.size(), 2u);
    EXPECT_EQ(en.all<Text>()[0], label(250, 2, "  TOTAL LENGTH OF THE INPUT NUCLEOIDE SEQUENCE: 2960 bp"));
    const Rect axis = en.all<Rect>()[0];
    EXPECT_EQ(corners(axis), (Corners { 25, 40, 625, 50 }));
    EXPECT_EQ(axis.pen, (Pen { kBlack, 2 }));
    EXPECT_EQ(axis.fill, kWhite);
    EXPECT_EQ(orfMapReset(2960, false, true).all<Rect>()[0].pen.width, 1);
    EXPECT_EQ(orfMapReset(12, true).all<Text>()[0].text,
        QString::fromUtf8("  LONGIUD TOTAL DE LA SECUENCIA ENTRADA DE NUCLEOTIDOS: 12 pb"));
}

TEST(OrfMap, LargestOfOneFrame)
{
    // Frame 2 with its filler removed: M at position 10, 10 amino acids.
    LargestOrf orf;
    orf.start = 10;
    orf.length = 30;
    orf.offset = 1;
    const DisplayList map = largestOrfMap(600, orf, false);
    const auto rects = map.all<Rect>();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(corners(rects[1]), (Corners { 35, 40, 65, 50 }));
    EXPECT_EQ(rects[1].fill, kOrfGreen);
    EXPECT_EQ(rects[1].pen, (Pen { kOrfGreen, 2 }));
    EXPECT_EQ(map.all<Text>()[1], label(35, 55, "11")); // the base, not the position

    // A Met at the text's first position starts at x 26.
    orf.start = 1;
    EXPECT_EQ(largestOrfMap(600, orf, false).all<Rect>()[1].x1, 26);
    // Nothing found, or no bases to scale by: the reset alone.
    EXPECT_EQ(largestOrfMap(600, LargestOrf {}, false).items.size(), 2u);
    EXPECT_EQ(largestOrfMap(0, orf, false).items.size(), 2u);
}

TEST(OrfMap, LargestOverAllFramesOnTheExample)
{
    const FrameTexts frames = standardFrames(yarwick::exampleSequence());
    const LargestOrf best = largestOrf(loadFrame(frames[2]));
    ASSERT_EQ(best.base(), 102);
    ASSERT_EQ(best.aminoAcids(), 465);
    const DisplayList map = largestInAllMap(2960, best, false);
    const auto rects = map.all<Rect>();
    ASSERT_EQ(rects.size(), 2u);
    // trunc(102 x 600/2960) = 20, trunc(1395 x 600/2960) = 282.
    EXPECT_EQ(corners(rects[1]), (Corners { 45, 40, 327, 50 }));
    const auto texts = map.all<Text>();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], label(45, 55, "102"));
    EXPECT_EQ(texts[2], label(327, 75, "1496")); // the last base before the stop codon
    EXPECT_EQ(texts[3], label(650, 55, "   (Nucleotide position)"));
    EXPECT_EQ(texts[4], label(25, 10, "465 aminoacids"));

    // Without bases: the axis and the texts that need no scale.
    const DisplayList none = largestInAllMap(0, best, false);
    EXPECT_EQ(none.all<Rect>().size(), 1u);
    EXPECT_EQ(none.all<Text>().size(), 3u);
}

TEST(OrfMap, NestedListingStacksItsLabels)
{
    // Bases 1-12 and 7-12 of a 600-base input share one stop at base 13.
    const std::vector<NestedOrf> orfs { { 1, 13, 1, 13 }, { 7, 13, 7, 13 } };
    const DisplayList map = nestedOrfMap(600, 1, orfs, true);
    const auto rects = map.all<Rect>();
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_EQ(corners(rects[1]), (Corners { 25, 40, 37, 50 })); // base 1 at x 25
    EXPECT_EQ(corners(rects[2]), (Corners { 38, 40, 40, 50 }));
    EXPECT_EQ(rects[2].fill, kRed);
    EXPECT_EQ(corners(rects[3]), (Corners { 32, 40, 38, 50 }));
    const auto texts = map.all<Text>();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], label(50, 2, "Marco 1"));
    EXPECT_EQ(texts[2], label(25, 55, "1"));
    EXPECT_EQ(texts[3], label(32, 70, "7"));
    const auto lines = map.all<Line>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].x1, 32);
    EXPECT_EQ(lines[1].y1, 50);
    EXPECT_EQ(lines[1].y2, 70);
    EXPECT_EQ(lines[1].pen, (Pen { kBlack, 2 }));
    // No bases: the caption and axis only.
    EXPECT_EQ(nestedOrfMap(0, 2, orfs, false).items.size(), 3u);
}

TEST(OrfMap, AlternativeStartsUseTheirOwnAxisAndColours)
{
    const std::vector<AlternativeStartOrf> orfs { { 1, 30, {} }, { 100, 9, {} } };
    const DisplayList map = alternativeStartMap(575, orfs, StartCodon::Ttg);
    const auto rects = map.all<Rect>();
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_EQ(corners(rects[0]), (Corners { 25, 40, 600, 50 }));
    EXPECT_EQ(corners(rects[1]), (Corners { 25, 40, 55, 50 }));
    EXPECT_EQ(rects[1].fill, (Color { 0, 128, 128 }));
    EXPECT_EQ(corners(rects[2]), (Corners { 56, 40, 58, 50 }));
    EXPECT_EQ(corners(rects[3]), (Corners { 125, 40, 134, 50 }));
    EXPECT_EQ(corners(rects[4]), (Corners { 134, 40, 136, 50 }));
    const auto texts = map.all<Text>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], label(125, 70, "100"));
    EXPECT_TRUE(alternativeStartMap(575, {}, StartCodon::Gtg).items.empty());
    EXPECT_TRUE(alternativeStartMap(0, orfs, StartCodon::Gtg).items.empty());

    EXPECT_EQ(startCodonColour(StartCodon::Gtg), (Color { 0, 0, 255 }));
    EXPECT_EQ(startCodonColour(StartCodon::Ctg), (Color { 128, 0, 0 }));
    EXPECT_EQ(startCodonColour(StartCodon::Att), (Color { 255, 255, 0 }));
}
