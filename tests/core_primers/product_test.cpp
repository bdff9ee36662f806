#include "core/primers/product.h"

#include <gtest/gtest.h>

using namespace yarwick::primers;
using namespace yarwick::picture;

TEST(ProductProperties, PercentagesAreCutAndTmIsTheSaltFormula)
{
    const QLocale c = QLocale::c();
    struct Row {
        int count, total;
        const char *text;
    } rows[] = { { 100, 450, "22.22" }, { 10, 450, "2.222" }, { 450, 450, "100" }, { 0, 450, "0" }, { 1, 3, "33.33" } };
    for (const Row &r : rows)
        EXPECT_EQ(percentText(r.count, r.total, c), r.text) << r.count << "/" << r.total;
    EXPECT_EQ(percentText(1, 3, QLocale(QLocale::German)), "33,33");

    // 450 bases at 50 %: Tm 78.92.
    const QString product = QString("AC").repeated(100) + QString("GT").repeated(125);
    const ProductProperties p = productProperties("xx" + product + "yy", 3, 3 + 450 - 22, 22, c);
    ASSERT_TRUE(p.valid);
    EXPECT_EQ(p.length, "450");
    EXPECT_EQ(p.a, 100);
    EXPECT_EQ(p.c, 100);
    EXPECT_EQ(p.g, 125);
    EXPECT_EQ(p.t, 125);
    EXPECT_EQ(p.percentA, "22.22");
    EXPECT_EQ(p.tm, "78.92");
    // The Tm shows the shortest text of its single-precision value, not
    // seven digits of a value the single-precision sum pushed off 20.92.
    struct {
        const char *product;
        const char *tm;
    } tms[] = {
        { "GGGCCCAAAAA", "20.92" }, // 6 of 11 G/C
        { "GGGGGCCCCCCAAA", "43.92" }, // 11 of 14
        { "GGGGGGCCCCCCAAA", "47.72" }, // 12 of 15
    };
    for (const auto &t : tms) {
        const QString w = t.product;
        EXPECT_EQ(productProperties(w, 1, 1, int(w.size()), c).tm, t.tm) << t.product;
        EXPECT_EQ(
            productProperties(w, 1, 1, int(w.size()), QLocale(QLocale::German)).tm, QString(t.tm).replace('.', ','))
            << t.product;
    }
    // Nothing countable: no percentages and no Tm, and no crash.
    EXPECT_FALSE(productProperties("NNNNNNNNNN", 1, 5, 4, c).valid);
    // A product running past the end is cut to the template.
    EXPECT_EQ(productProperties("ACGT", 1, 3, 4, c).length, "4");
}

TEST(ListLines, SplitAtTheFirstHyphen)
{
    const LineParts s = parseSenseLine("12-ACGT");
    EXPECT_EQ(s.position, 12);
    EXPECT_EQ(s.primer, "ACGT");
    const LineParts a = parseAntisenseLine("CTGA-9");
    EXPECT_EQ(a.position, 9);
    EXPECT_EQ(a.primer, "CTGA");
    EXPECT_FALSE(a.primer.contains('-'));
}

TEST(AmpliconMap, PairSingleAndEmptyViews)
{
    // 850 bases: k = 0.5; S 100 -> 50, A 500 -> 250.
    AmpliconMap m = ampliconMap(850, "ACGT", "TTGA", 100, 500);
    EXPECT_EQ(m.view, MapView::Pair);
    const auto rects = m.picture.all<Rect>();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[1], (Rect { 25, 45, 450, 50, Pen { kBlack }, kWhite }));
    EXPECT_EQ(rects[2], (Rect { 75, 45, 275, 50, Pen { kRed, 2 }, kRed }));
    const auto texts = m.picture.all<Text>();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].text, "Sense (100)");
    EXPECT_EQ(texts[3].text, "850");
    EXPECT_EQ(texts[4].text, "Antisense (500)");

    m = ampliconMap(850, "ACGT", "", 100, 0);
    EXPECT_EQ(m.view, MapView::SingleSense);
    EXPECT_EQ(m.picture.all<Text>()[1], (Text { 100, 15, "Sense (100)", kBlack, kWhite }));
    EXPECT_EQ(m.picture.all<Rect>().back(), (Rect { 100, 40, 101, 70, Pen { kRed, 2 }, kWhite }));
    m = ampliconMap(850, "", "TTGA", 0, 500);
    EXPECT_EQ(m.view, MapView::SingleAntisense);
    EXPECT_EQ(m.picture.all<Text>()[1].text, "AntisenSense (500)");

    // Coinciding scaled positions: only the axis.
    m = ampliconMap(100000, "ACGT", "TTGA", 100, 150);
    EXPECT_EQ(m.view, MapView::AxisOnly);
    EXPECT_EQ(m.picture.all<Rect>().size(), 2u);
    // An empty template: nothing but the blank picture.
    m = ampliconMap(0, "ACGT", "TTGA", 1, 5);
    EXPECT_EQ(m.picture.items.size(), 1u);
}

TEST(TagRanges, ThePairsOwnPlaceBeforeAnEarlierOccurrence)
{
    const QString templ = "ACGTTTACGTGGGCCCAAATTT";
    // The sense primer ACGT occurs at 1 and at 7; the pair found it at 7.
    TagRanges r = tagRanges(templ.toLower(), templ, "ACGT", 7, 4, 3, 12);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.start, 6);
    EXPECT_EQ(r.antisenseStart, 6 + 12 - 3);
    EXPECT_EQ(r.caret, 0);
    // An editor changed after the search: first occurrence, case ignored.
    r = tagRanges("xx" + templ.toLower(), templ, "ACGT", 7, 4, 3, 12);
    EXPECT_EQ(r.start, 2);
    // Not in the editor: nothing to mark.
    EXPECT_FALSE(tagRanges("GGGG", templ, "ACGT", 7, 4, 3, 12).found);
    r = tagRanges(QString(30, 'T') + templ, QString(30, 'T') + templ, "ACGT", 31, 4, 3, 12);
    EXPECT_EQ(r.caret, 20);
}

TEST(FindInList, LastMatchingLineByLettersOrDigits)
{
    const QStringList lines { "1-ACGT", "9-TCAG", "19-ACGA", "100-GGGG" };
    auto at = [&](qsizetype i) { return lines[i]; };
    EXPECT_EQ(findLastLine(lines.size(), at, "ACG"), 2);
    EXPECT_EQ(findLastLine(lines.size(), at, "9"), 2);
    EXPECT_EQ(findLastLine(lines.size(), at, "GGGG"), 3); // the last line too
    EXPECT_EQ(findLastLine(lines.size(), at, "TTTT"), -1);
}
