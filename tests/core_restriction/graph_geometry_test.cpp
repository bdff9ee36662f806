#include "core/restriction/graph_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace yarwick::restriction;
using namespace yarwick::picture;

namespace {

QStringList list(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *l : lines)
        out << QString::fromLatin1(l);
    return out;
}

} // namespace

TEST(RestrictionGraph, CircularSpokesRunClockwiseFromThreeOClock)
{
    // One cut at a quarter of the sequence: a spoke straight down and the last
    // fragment's spoke at three o'clock. The angle is held in single precision,
    // a hair past pi/2 and 2 pi, so 150 sin and 150 cos come out just under
    // 150 and truncate to 149.
    const MapPicture map = circularMap(QStringLiteral("p.YWK"), 100, list({ "EcoRI", "or EcoRI-B", "25", "75", " " }));
    EXPECT_TRUE(map.error.isEmpty());
    EXPECT_EQ(map.printHeight, 1000);
    const auto lines = map.picture.all<Line>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (Line { 300, 200, 300, 349, Pen { kBlack, 1 } }));
    EXPECT_EQ(lines[1], (Line { 300, 200, 449, 200, Pen { kBlack, 1 } }));
    const auto texts = map.picture.all<Text>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("p.YWK"));
    EXPECT_EQ(texts[1].text, QStringLiteral("EcoRI,25"));
    EXPECT_EQ(texts[2].text, QStringLiteral("EcoRI,75"));
    EXPECT_EQ((std::pair { texts[2].x, texts[2].y }), (std::pair { 449, 200 }));
    const auto circle = map.picture.all<Ellipse>();
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0], (Ellipse { 200, 100, 400, 300, Pen { kNavy, 20 }, kWhite }));

    // Three eighths of the way round: 150 cos/sin of 3pi/4, truncated.
    const auto oblique = circularMap(QString(), 8, list({ "PstI", "3", "5", " " })).picture.all<Line>();
    EXPECT_EQ(oblique[0], (Line { 300, 200, 300 - 106, 200 + 106, Pen { kBlack, 1 } }));
}

TEST(RestrictionGraph, LinearMapWithoutCutsIsFortyFiveDeep)
{
    const MapPicture map = linearMap(1000, list({ " " }), QStringLiteral("LINEAL"));
    EXPECT_EQ(map.picture.height, 545);
    EXPECT_EQ(map.printHeight, 145);
    const auto texts = map.picture.all<Text>();
    const QStringList scale { "0", "1000", "500", "250", "750" };
    ASSERT_EQ(texts.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(texts[i].text, scale[i]);
    EXPECT_EQ(texts.back(), (Text { 25, 95, QStringLiteral("LINEAL"), kBlack, kWhite }));
    EXPECT_EQ(map.picture.all<Rect>().back(), (Rect { 10, 25, 637, 40, Pen { kBlack, 1 }, kWhite }));
}

TEST(RestrictionGraph, LinearTicksStackInBinsOfTheirPixelOffset)
{
    // L = 1000: 0.625 pixels a base. EcoRI cuts at 100 (p 62, bin 1); PstI at
    // 100 as well (same bin, stacked 15 lower) and at 101 + 100 (p 62 + 63 =
    // 125, bin 3). Each enzyme's last fragment marks no cut.
    const MapPicture map
        = linearMap(1000, list({ "EcoRI", "100", "900", " ", "PstI", "or SalI", "100", "101", "799", " " }), "LINEAL");
    const auto rects = map.picture.all<Rect>();
    const Pen red { kRed, 1 };
    // Five scale ticks, the scale line and the bar come first.
    ASSERT_EQ(rects.size(), 7u + 3u);
    EXPECT_EQ(rects[7], (Rect { 72, 25, 73, 60, red, kRed }));
    EXPECT_EQ(rects[8], (Rect { 72, 25, 73, 75, red, kRed }));
    EXPECT_EQ(rects[9], (Rect { 135, 25, 136, 70, red, kRed }));
    const auto texts = map.picture.all<Text>();
    // Scale numbers, then each label twice (red edge, white box), then state.
    ASSERT_EQ(texts.size(), 5u + 6u + 1u);
    EXPECT_EQ(texts[5], (Text { 72, 46, QStringLiteral("EcoRI"), kBlack, kRed }));
    EXPECT_EQ(texts[6], (Text { 73, 45, QStringLiteral("EcoRI"), kBlack, kWhite }));
    EXPECT_EQ(texts[8].text, QStringLiteral("PstI"));
    EXPECT_EQ(texts[8].y, 60);
    // Depth: bin 3 holds one entry (10 + 15 = 25), bin 1 two (30); bin 10
    // empty still counts 45.
    EXPECT_EQ(map.printHeight, 145);
    // Sixteen entries in bin 1 go deeper than the empty bins.
    QStringList many { QStringLiteral("BamHI") };
    for (int i = 0; i < 16; ++i)
        many << QStringLiteral("1");
    many << QStringLiteral("984") << QStringLiteral(" ");
    EXPECT_EQ(linearMap(1000, many, QString()).picture.height, 16 * 15 + 500);
}

TEST(RestrictionGraph, AListThatDoesNotReadDrawsOnlyTheFixedPartsAndSaysWhy)
{
    const MapPicture map = linearMap(1000, list({ "EcoRI", "100", "x1", "900", " " }), "LINEAL");
    EXPECT_FALSE(map.error.isEmpty());
    EXPECT_EQ(map.picture.all<Rect>().size(), 7u);
    EXPECT_FALSE(circularMap(QString(), 100, list({ "EcoRI", "1.5", " " })).error.isEmpty());
    EXPECT_FALSE(simulatedGel(100, list({ "EcoRI", "--", " " })).error.isEmpty());
}

TEST(RestrictionGraph, AUserEnzymeNameIsNeverTakenForListStructure)
{
    // A user's "Cor1" would once have been read as an isoschizomer line, and
    // its cut lost, by every picture.
    const QStringList lines = list({ "LINEAL", " ", "Cor1 I", "100", "900", " " });
    const auto ticks = linearMap(1000, lines, "LINEAL").picture.all<Rect>();
    ASSERT_EQ(ticks.size(), 8u);
    EXPECT_EQ(ticks.back().x1, 72);
    EXPECT_EQ(circularMap(QString(), 1000, lines).picture.all<Line>().size(), 2u);
    const GelPicture gel = simulatedGel(1000, lines);
    EXPECT_EQ(gel.gel.all<Rect>().size(), 2u);
    EXPECT_EQ(gel.gel.all<Text>().front().text, QStringLiteral("Cor1 I"));
}

TEST(SimulatedGel, OneBasePerPixelAt273)
{
    const GelPicture gel = simulatedGel(
        273, list({ "LINEAL", " ", "EcoRI", "100", "173", " ", "PstI", "or SalI", "50", "50", "173", " " }));
    EXPECT_TRUE(gel.error.isEmpty());
    EXPECT_EQ(gel.gel.background, kBlack);
    const Pen white { kWhite, 1 };
    const auto bands = gel.gel.all<Rect>();
    ASSERT_EQ(bands.size(), 5u);
    EXPECT_EQ(bands[0], (Rect { 31, 198, 51, 200, white, kWhite }));
    EXPECT_EQ(bands[1], (Rect { 31, 125, 51, 127, white, kWhite }));
    EXPECT_EQ(bands[2], (Rect { 56, 248, 76, 250, white, kWhite }));
    const auto names = gel.gel.all<Text>();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(
        (std::tuple { names[0].x, names[0].y, names[0].text }), (std::tuple { 31, 320, QStringLiteral("EcoRI") }));
    EXPECT_EQ((std::tuple { names[1].x, names[1].y }), (std::tuple { 56, 340 }));

    const auto markers = gel.markers.all<Rect>();
    ASSERT_EQ(markers.size(), 19u + 49u);
    EXPECT_EQ(markers[0], (Rect { 25, 200, 40, 198, Pen { kBlack, 1 }, kWhite }));
    const auto labels = gel.markers.all<Text>();
    ASSERT_EQ(labels.size(), 14u);
    EXPECT_EQ(
        (std::tuple { labels[0].x, labels[0].y, labels[0].text }), (std::tuple { 1, 195, QStringLiteral("100") }));
    // 20000 bases lie far above the picture at this scale.
    EXPECT_LT(labels.back().y, 0);
}

// Only the scale is single precision: 9 x 10.111111 (273 / 27 as a float)
// is 90.99999..., truncated to 90, where a single-precision product rounds to
// 91 and puts every band, marker and label a pixel higher.
TEST(SimulatedGel, ProductsWithTheScaleAreTruncatedInFullPrecision)
{
    // ACACACACG^AATTCACACACACACACA cut by EcoRI: fragments 9 and 18.
    const GelPicture gel = simulatedGel(27, list({ "LINEAL", " ", "EcoRI", "9", "18", " " }));
    const Pen white { kWhite, 1 };
    const auto bands = gel.gel.all<Rect>();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0], (Rect { 31, 208, 51, 210, white, kWhite }));
    EXPECT_EQ(bands[1], (Rect { 31, 117, 51, 119, white, kWhite }));

    // 300 bases: r = 0.91000003, 100 r = 91.0000026, 300 - 100 r = 208.99999.
    const GelPicture markers = simulatedGel(300, list({ "EcoRI", "300", " " }));
    const auto bars = markers.markers.all<Rect>();
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars[0], (Rect { 25, 208, 40, 206, Pen { kBlack, 1 }, kWhite }));
    const auto labels = markers.markers.all<Text>();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ((std::pair { labels[0].y, labels[0].text }), (std::pair { 203, QStringLiteral("100") }));
}

TEST(RestrictionGraph, PaneSlicesLineUpNumbersRulerAndLetters)
{
    const QString seq(3071, u'A');
    const QStringList lines = graphPaneLines(seq, seq.size());
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("        10        20")));
    EXPECT_EQ(lines[2].size(), 3070);
    EXPECT_EQ(lines[5], QStringLiteral("A"));
    // Column k of each line stands for letter k + 1: "10" ends over letter 10.
    EXPECT_EQ(lines[0][9], u'0');
    EXPECT_EQ(lines[1][9], u'|');
    // 3071 letters number up to 3070: the second slice has no number.
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_EQ(graphPaneLines(QString(3085, u'C'), 3085)[3], QStringLiteral("      3080"));
    EXPECT_TRUE(graphPaneLines(QString(), 0).isEmpty());
}

TEST(RestrictionGraph, ClickLocatesTheTenLettersUnderIt)
{
    const QString seq = QStringLiteral("ACGTACGTAAGGCCTTGGAACCGGTTAACCGGATATATCGCGCGAAATTTCCCGGG").repeated(20);
    const QString pane = QStringLiteral("        10\n|         \n") + seq;
    // Outside the scale, or above the bar: nothing.
    for (auto [x, y] : { std::pair { 9, 30 }, std::pair { 636, 30 }, std::pair { 300, 24 } })
        EXPECT_FALSE(locateClick(x, y, seq, pane)) << x << "," << y;
    // x = 10 probes the first ten letters, found right after the two lines.
    EXPECT_EQ(locateClick(10, 30, seq, pane), (PaneSelection { 22, 30 }));
    // Near the end: the 14 characters that begin 15 before the pane's end.
    EXPECT_EQ(locateClick(635, 30, seq, pane), (PaneSelection { static_cast<int>(pane.size()) - 15, 14 }));
    // A probe that is not in the pane selects from its start.
    EXPECT_EQ(locateClick(300, 30, seq, QStringLiteral("xyz")), (PaneSelection { 0, 30 }));
    EXPECT_EQ(clickSquare(100, 50), (Rect { 70, 20, 130, 80, Pen { kBlack, 1, PenStyle::Dotted }, std::nullopt }));
}

// The printed pane: rows of a page's width, every number whole over its
// letter, a slice of the pane never joined to the next in one row.
TEST(GraphPrint, RowsFitThePageAndKeepNumbersOverTheirLetters)
{
    const struct {
        int length;
        int width;
        QList<int> rows; // letters in each block, in order
    } cases[] = {
        { 130, 60, { 60, 60, 10 } },
        { 60, 60, { 60 } },
        { 3085, 60, {} }, // filled below: 51 full rows and 10 of the first slice, then 15
        { 0, 60, {} },
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.length);
        if (c.length == 3085) {
            c.rows = QList<int>(51, 60);
            c.rows << 10 << 15;
        }
        QString seq;
        for (int i = 0; i < c.length; ++i)
            seq += QChar::fromLatin1("ACGT"[i % 4]);
        const QStringList paragraphs = graphPrintParagraphs(seq, c.length, c.width);
        QStringList blocks;
        for (int i = 0; i < paragraphs.size(); ++i) {
            if (i % 2 == 1) {
                EXPECT_TRUE(paragraphs[i].isEmpty()) << "an empty paragraph between blocks";
                continue;
            }
            blocks << paragraphs[i];
        }
        ASSERT_EQ(blocks.size(), c.rows.size());
        int first = 1; // the position of each block's first letter
        QString joined;
        for (int b = 0; b < blocks.size(); ++b) {
            const QStringList rows = blocks[b].split(QChar::LineSeparator);
            ASSERT_EQ(rows.size(), 3);
            EXPECT_EQ(rows[2].size(), c.rows[b]);
            joined += rows[2];
            // Every number ends over the letter it counts.
            for (int col = 0; col < rows[0].size(); ++col)
                if (rows[0][col].isDigit() && (col + 1 == rows[0].size() || rows[0][col + 1] == u' ')) {
                    const int end = col;
                    int start = end;
                    while (start > 0 && rows[0][start - 1].isDigit())
                        --start;
                    EXPECT_EQ(rows[0].mid(start, end - start + 1).toInt(), first + end) << b;
                    EXPECT_EQ(rows[1][end], u'|') << b;
                }
            first += c.rows[b];
        }
        EXPECT_EQ(joined, seq);
    }
}

TEST(GraphPrint, PagesEndAboveALabelNotThroughIt)
{
    // A label drawn twice, one pixel apart, for its red edge, and the state
    // text below: a page may end at the label's top or the state's.
    const MapPicture map = linearMap(1000,
        { QStringLiteral("EcoRI"), QStringLiteral("400"), QStringLiteral("600"), QStringLiteral(" ") },
        QStringLiteral("LINEAL"));
    const std::vector<int> edges = mapRowEdges(map.picture);
    EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
    for (const Text &t : map.picture.all<Text>()) {
        const bool edge = std::binary_search(edges.begin(), edges.end(), t.y);
        const bool underAnother = std::binary_search(edges.begin(), edges.end(), t.y - 1);
        EXPECT_NE(edge, underAnother) << t.text.toStdString() << " at " << t.y;
    }
}
