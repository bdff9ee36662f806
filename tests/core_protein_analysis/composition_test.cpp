// The protein analysis: counts, proportions, weights, the table, the
// picture and the report.
#include "core/app/clasesecuencia.h"
#include "core/protein/composition.h"

#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::protein;

namespace {

const QChar dot(0x00B7);

// The holder text as analysisText leaves it, with the counts taken from that rewritten text.
struct Analysed {
    QString text;
    Composition composition;
};

Analysed analyse(const QString &holder)
{
    ClaseSecuencia model;
    const QString text = analysisText(holder, model);
    return { text, countComposition(text) };
}

qsizetype countOf(const Composition &c, QChar letter)
{
    // residueRow gives the letter's index into counts.
    return c.counts[std::size_t(residueRow(letter))];
}

} // namespace

TEST(ProteinAnalysis, ExamplesGiveTheirCountsAndWeights)
{
    const QLocale c(QLocale::C);
    struct Case {
        QString holder;
        QString text; // the holder afterwards
        qsizetype total, stops, others;
        const char *weight;
    };
    const Case cases[] = {
        { "MKV", "MKV", 3, 0, 0, "376.53" },
        { "MetLysVal", "MKV", 3, 0, 0, "376.53" },
        { "mkv", "MKV", 3, 0, 0, "376.53" },
        { "A", "A", 1, 0, 0, "89.11" },
        { "M*K", "M*K", 2, 1, 0, "277.40" },
        { QStringLiteral("MK") + dot + dot + "V\nMKV", "MKV\nMKV", 6, 0, 2, "735.03" },
        // A name broken by a blank or a line break stays letters.
        { "Me tLys", "ME TK", 4, 0, 1, "" },
        { "Met Lys", "M K", 2, 0, 1, "" },
        { "", "", 0, 0, 0, "" },
        { "***", "***", 0, 3, 0, "" },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.holder.toStdString());
        const Analysed r = analyse(k.holder);
        EXPECT_EQ(r.text, k.text);
        EXPECT_EQ(r.composition.total(), k.total);
        EXPECT_EQ(r.composition.stops, k.stops);
        EXPECT_EQ(r.composition.others, k.others);
        // An empty weight means the weight is not checked for that case. For MKV and M*K the
        // expected weights stand 18.04 above the sum of the table's residue weights, 358.49 and
        // 259.36, so the stop adds no weight.
        if (*k.weight) {
            EXPECT_EQ(molecularWeightText(r.composition, c), QString::fromLatin1(k.weight));
        }
    }
    // "Me tLys": the broken name's letters are counted one by one.
    const Analysed broken = analyse("Me tLys");
    EXPECT_EQ(countOf(broken.composition, u'E'), 1);
    EXPECT_EQ(countOf(broken.composition, u'T'), 1);
}

TEST(ProteinAnalysis, TableOfMkvShowsProportionsAndWeights)
{
    const QLocale c(QLocale::C);
    const auto table = analysisTable(analyse("MKV").composition, false, c);
    // The table has a header, twenty residue rows in A R N D … order, and the stop row.
    ASSERT_EQ(table.size(), 22);
    EXPECT_EQ(table[0], (QStringList { "Amino acid", "Amount", "Proportion", "Mol. weight" }));
    EXPECT_EQ(table[13], (QStringList { "Met (M)", "1", "33.33", "131.19" }));
    EXPECT_EQ(table[12], (QStringList { "Lys (K)", "1", "33.33", "128.17" }));
    EXPECT_EQ(table[20], (QStringList { "Val (V)", "1", "33.33", "99.13" }));
    EXPECT_EQ(table[1], (QStringList { "Ala (A)", "0", "0", "0" }));
    // An absent residue shows "0" in every column. The stop row leaves its proportion and weight
    // empty.
    EXPECT_EQ(table[21], (QStringList { "*", "0", "", "" }));
    EXPECT_EQ(analysisTable(analyse("MKV").composition, true, c)[0][0], QStringLiteral("Aminoácido"));
    // A text of stops only gives no table at all.
    EXPECT_TRUE(analysisTable(analyse("***").composition, false, c).isEmpty());
}

TEST(ProteinAnalysis, NumbersAreCutNotRounded)
{
    const QLocale c(QLocale::C);
    const QLocale de(QLocale::German);
    struct Case {
        qsizetype count, total;
        const char *text;
    };
    // Values are cut to four significant digits: 2/3 gives "66.66", not "66.67", and 1/12 gives
    // "8.333". Whole values print with no decimals, such as "100" and "50".
    const Case cases[] = { { 1, 3, "33.33" }, { 1, 12, "8.333" }, { 2, 3, "66.66" }, { 3, 3, "100" }, { 1, 2, "50" } };
    for (const Case &k : cases)
        EXPECT_EQ(proportionText(k.count, k.total, c), QString::fromLatin1(k.text));
    EXPECT_EQ(proportionText(1, 3, de), QStringLiteral("33,33"));
    // Arg and Met: the two-decimal table is cut, not rounded.
    EXPECT_EQ(residueWeightText(1, 1, c), QStringLiteral("156.18"));
    EXPECT_EQ(residueWeightText(12, 2, c), QStringLiteral("262.38"));
    EXPECT_EQ(molecularWeightText(analyse("MKV").composition, de), QStringLiteral("376,53"));
    for (std::size_t r = 0; r < 20; ++r)
        EXPECT_EQ(residueMasses()[r].twoDecimals, std::trunc(residueMasses()[r].precise * 100) / 100) << r;
}

TEST(ProteinAnalysis, PictureBarsScaleToTheLargestCount)
{
    using namespace yarwick::picture;
    const auto single = compositionPicture(analyse("A").composition);
    const auto rects = single.all<Rect>();
    // Three rectangles come before the twenty bars. The Ala bar, being the largest count, spans
    // the full height from y = 160 up to 20, which is 140 pixels.
    ASSERT_EQ(rects.size(), 23u);
    EXPECT_EQ((std::array { rects[3].x1, rects[3].y1, rects[3].x2, rects[3].y2 }), (std::array { 15, 20, 30, 160 }));
    EXPECT_EQ(rects[4].y1, 160); // Arg: height 0
    const auto texts = single.all<Text>();
    ASSERT_EQ(texts.size(), 40u);
    EXPECT_EQ(texts[9].x, 197);
    EXPECT_EQ(texts[10].x, 213);
    // The second group of twenty texts holds the counts; Ala's "1" is written at y = 5, above its
    // bar.
    EXPECT_EQ(texts[20].text, QStringLiteral("1"));
    EXPECT_EQ(texts[20].y, 5);

    // Counts are written above the bars up to a scale of 999.
    for (const qsizetype n : { 999, 1000 }) {
        Composition c;
        c.counts[0] = n;
        // From a largest count of 1000 the count texts are left out, leaving only the twenty
        // labels.
        EXPECT_EQ(compositionPicture(c).all<Text>().size(), n <= 999 ? 40u : 20u) << n;
    }
    // A bar whose top falls between pixels is cut towards zero.
    Composition third;
    third.counts[0] = 3;
    third.counts[1] = 1;
    // The scale is the largest count, 3, so a count of 1 is 140 / 3 = 46.67 high. Its top at
    // 113.33 is cut to 113.
    EXPECT_EQ(compositionPicture(third).all<Rect>()[4].y1, 113); // 160 - 46.67
}

TEST(ProteinAnalysis, ReportPadsEveryCellToFifteen)
{
    const QLocale c(QLocale::C);
    const auto comp = analyse("MKV").composition;
    const auto lines = analysisReport({ "/tmp/p.ywk", "3", "376.53", "0" }, analysisTable(comp, false, c), false);
    // Twelve heading lines, then each of the 22 table rows takes two lines.
    ASSERT_EQ(lines.size(), 12 + 44);
    EXPECT_EQ(lines[0], QStringLiteral("         Yarwick 11"));
    EXPECT_EQ(lines[3], QStringLiteral("         /tmp/p.ywk"));
    EXPECT_EQ(lines[5], QStringLiteral("         TOTAL NUMBER OF AMINO ACIDS= 3"));
    EXPECT_EQ(lines[7], QStringLiteral("         TOTAL MOLECULAR WEIGHT= 376.53"));
    EXPECT_EQ(lines[9], QStringLiteral("         TOTAL NUMBER OF OTHER CHARACTERS= 0"));
    EXPECT_EQ(lines[10], QString(9, u' '));
    // Lines are indented by nine blanks, and each cell is padded to 15 characters: "Amino acid"
    // gets five more.
    EXPECT_EQ(lines[12], QStringLiteral("         Amino acid     Amount         Proportion     Mol. weight    "));
    EXPECT_EQ(lines[13], QStringLiteral(" "));
    EXPECT_EQ(
        lines[12 + 2 * 13], QStringLiteral("         Met (M)        1              33.33          131.19         "));
    // An analysis without residues prints 22 rows of blanks.
    const auto empty = analysisReport({}, {}, true);
    EXPECT_EQ(empty[5], QStringLiteral("         Número total de aminoácidos= "));
    // With true the labels are in Spanish and the values stay blank. Each empty row is 9 + 4 × 15
    // = 69 blanks.
    EXPECT_EQ(empty[12], QString(9 + 60, u' '));
}
