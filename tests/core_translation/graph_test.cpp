// The translation graph as data: bars, markers, the pane and clicks.
#include "core/translation/frames.h"
#include "core/translation/graph.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace yarwick::translation;
using yarwick::picture::Rect;

namespace {

using Corners = std::array<int, 4>;

Corners corners(const Rect &r)
{
    return { r.x1, r.y1, r.x2, r.y2 };
}

} // namespace

TEST(TranslationGraph, BarsFollowTheChoice)
{
    EXPECT_EQ(graphBars(graphFrames(u"All")).size(), 3u);
    const auto uno = graphBars(graphFrames(u"Uno"));
    ASSERT_EQ(uno.size(), 1u);
    EXPECT_EQ(corners(uno[0].rect), (Corners { 75, 55, 700, 70 }));
    const auto tres = graphBars(graphFrames(u"Tres"));
    ASSERT_EQ(tres.size(), 1u);
    EXPECT_EQ(corners(tres[0].rect), (Corners { 75, 305, 700, 320 }));
    EXPECT_EQ(tres[0].labelY, 305);
    EXPECT_TRUE(graphBars(graphFrames(u"INFORMACION PARA GRAFICA")).empty());
    EXPECT_EQ(graphBarLabel(2, false), "FRAME 2");
    EXPECT_EQ(graphBarLabel(2, true), "Marco 2");
}

TEST(TranslationGraph, MarkersAlternateSidesWithTheirPositions)
{
    // 625 residues: one pixel each.
    QString text(625, u'A');
    text[0] = u'*';
    text[99] = u'*';
    text[624] = u'*';
    const auto stops = graphMarkers(text, 2, MarkerKind::Stop, false);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(corners(stops[0].line), (Corners { 76, 180, 77, 215 }));
    EXPECT_FALSE(stops[0].above);
    EXPECT_EQ(stops[0].label, "1");
    EXPECT_EQ(corners(stops[1].line), (Corners { 175, 160, 176, 195 }));
    EXPECT_TRUE(stops[1].above);
    EXPECT_EQ(stops[1].labelY, 160);
    EXPECT_EQ(stops[2].line.x1, 700);
    EXPECT_FALSE(stops[2].above);

    text[9] = u'M';
    const auto met = graphMarkers(text, 1, MarkerKind::Met, false);
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(corners(met[0].line), (Corners { 85, 55, 86, 90 }));
    ASSERT_TRUE(met[0].box.has_value());
    EXPECT_EQ(corners(*met[0].box), (Corners { 85, 75, 105, 90 }));
    EXPECT_EQ(met[0].labelY, 75);
    EXPECT_TRUE(graphMarkers(u"", 1, MarkerKind::Stop, false).empty());
    EXPECT_TRUE(graphMarkers(u"m", 1, MarkerKind::Met, false).empty());

    // Labels of every length read as their numbers and end where a text
    // must, each apart from the next.
    QString many(12'000, u'A');
    for (const int p : { 1, 9, 10, 99, 100, 999, 1000, 11'999, 12'000 })
        many[p - 1] = u'*';
    const auto numbered = graphMarkers(many, 1, MarkerKind::Stop, false);
    QStringList labels;
    for (const GraphMarker &m : numbered) {
        labels.append(m.label);
        EXPECT_EQ(m.label.utf16()[m.label.size()], 0) << m.label.toStdString();
    }
    EXPECT_EQ(labels, QStringList({ "1", "9", "10", "99", "100", "999", "1000", "11999", "12000" }));
}

TEST(TranslationGraph, ThreeLetterLabelsNameTheResidue)
{
    // Met at residue 1, stop at residue 3: every "*" of "***" carries 3.
    const QString text = graphFrameText(standardFrame(u"ATGAAATAG", 1, CellCode::ThreeLetter));
    ASSERT_EQ(text, "MetLys***");
    const auto stops = graphMarkers(text, 1, MarkerKind::Stop, true);
    ASSERT_EQ(stops.size(), 3u);
    for (const GraphMarker &m : stops)
        EXPECT_EQ(m.label, "3");
    EXPECT_TRUE(stops[1].above);
    const auto met = graphMarkers(text, 1, MarkerKind::Met, true);
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].label, "1");
}

TEST(TranslationGraph, PaneBlocksAndRulers)
{
    const std::array<QString, 3> short1 { "MK*", "", "E" };
    const QStringList one = graphPane(short1, u"1Code").split(u'\n');
    ASSERT_EQ(one.size(), 6);
    EXPECT_EQ(one[0], "        10");
    EXPECT_EQ(one[1], "         |         ");
    EXPECT_EQ(one[2], "MK*");
    EXPECT_EQ(one[5], " ");

    const QStringList three = graphPane({ QString(30, u'A'), "", "" }, u"3Code").split(u'\n');
    EXPECT_EQ(three[0], "      3        6        9");
    EXPECT_EQ(three[1], "      |        |        |        ");
    EXPECT_EQ(three[1].indexOf(u'|'), 6);
    EXPECT_EQ(graphPane(short1, u"x").split(u'\n')[0], "");

    EXPECT_EQ(graphPane({ QString(999, u'A'), "", "" }, u"1Code").split(u'\n').size(), 6);
    const QStringList two = graphPane({ QString(1000, u'A'), "", "" }, u"1Code").split(u'\n');
    ASSERT_EQ(two.size(), 12);
    EXPECT_EQ(two[8], "A");
}

TEST(TranslationGraph, ClicksHighlightTheStretchUnderThem)
{
    QString f1;
    for (int i = 0; i < 700; ++i)
        f1 += QChar("ACDEFGHIKLMNPQRSTVWY*"[(i * 7) % 21]);
    const std::array<QString, 3> frames { f1, "", "" };
    const QString pane = graphPane(frames, u"1Code");

    // At x = 100 or further left the probe begins with the first residue.
    const GraphClick left = graphClick(90, 60, frames, pane);
    EXPECT_EQ(left.frame, 1);
    EXPECT_EQ(left.probe, f1.left(60));
    EXPECT_EQ(corners(left.square), (Corners { 60, 30, 120, 90 }));
    EXPECT_EQ(pane.mid(left.selectionStart + 5, 15), f1.left(15));
    EXPECT_EQ(left.selectionLength, 20);

    // Far right: the tail of 31 characters.
    const GraphClick right = graphClick(701, 54, frames, pane);
    EXPECT_EQ(right.frame, 1);
    EXPECT_EQ(right.probe, f1.mid(700 - 32, 31));
    EXPECT_EQ(pane.mid(right.selectionStart, 31), f1.mid(700 - 31, 31));

    EXPECT_EQ(graphClick(300, 179, frames, pane).frame, 0);
    // A probe that spans two blocks is not found: no highlight at all.
    const GraphClick empty = graphClick(300, 185, frames, pane);
    EXPECT_EQ(empty.frame, 2);
    EXPECT_EQ(empty.selectionStart, -1);
}

TEST(TranslationGraph, PictureHoldsBarsLabelsAndMarkersInDrawingOrder)
{
    using namespace yarwick::picture;
    const GraphFrames all = graphFrames(u"All");
    const DisplayList bars = graphPicture(all, true);
    EXPECT_EQ(bars.width, kGraphPictureWidth);
    const auto rects = bars.all<Rect>();
    ASSERT_EQ(rects.size(), 3u);
    for (const Rect &r : rects) {
        EXPECT_EQ(r.pen, (Pen { kBlack, 2 }));
        EXPECT_EQ(r.fill, kWhite);
    }
    // Frame 1's outline takes the canvas's 1-pixel pen on a first drawing.
    EXPECT_EQ(graphPicture(all, false, true).all<Rect>()[0].pen.width, 1);
    EXPECT_EQ(graphPicture(all, false, true).all<Rect>()[1].pen.width, 2);
    const auto labels = bars.all<Text>();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[2], (Text { 10, 305, "Marco 3", kBlack, kGraphAqua }));

    // MK*M: stops then methionines, frame by frame; only frame 2 is drawn.
    const std::array<QString, 3> texts { "*M", "MK*M", "*" };
    const DisplayList marked = graphMarkedPicture(graphFrames(u"Dos"), false, texts, true, true, false);
    const auto m = marked.all<Rect>();
    // Bar, one stop line, two methionine lines each with its box.
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[1].fill, kRed);
    EXPECT_EQ(m[2].fill, kGraphGreen);
    EXPECT_EQ(m[3].fill, kWhite);
    EXPECT_EQ(m[3].pen.color, kGraphGreen);
    const auto t = marked.all<Text>();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1].text, "3");
    EXPECT_EQ(t[1].background, kRed);
    EXPECT_EQ(t[2].text, "1");
    EXPECT_EQ(t[2].background, kWhite);
    EXPECT_EQ(t[3].y, 160); // the second methionine stands above
    // Neither kind: the bars alone.
    EXPECT_EQ(graphMarkedPicture(all, false, texts, false, false, false).items.size(), 6u);

    const GraphClick click = graphClick(200, 60, texts, graphPane(texts, u"1Code"));
    EXPECT_EQ(click.square.pen, (Pen { kBlack, 1, PenStyle::Dotted }));
    EXPECT_FALSE(click.square.fill.has_value());
}

TEST(TranslationGraph, HandOverLengthText)
{
    EXPECT_EQ(graphHandOverLengthText(2960), "<------------Sequence Length= 2960 bp ----------->");
}

// The marks of the pane as written are found in the graph texts it is made
// from: the same runs, at the same pane positions, as in the pane itself,
// whatever the code mode, the texts' lengths and runs at a block's last
// column.
TEST(TranslationGraph, PaneMarksFromTheTextsAreThoseOfThePane)
{
    const std::array<QString, 3> small { "MK*", "", "E" };
    const GraphPaneMarks shown = graphPaneMarks(small, u"1Code", true, true);
    // "        10", the ruler of 19, then frame 1.
    EXPECT_EQ(shown.stops, (QList<yarwick::editing::Span> { { 33, 1 } }));
    EXPECT_EQ(shown.met, (QList<yarwick::editing::Span> { { 31, 1 } }));

    QString mixed;
    for (int i = 0; i < 2600; ++i)
        mixed += QChar("MmK**AMM*L"[(i * 7) % 10]);
    // Runs that reach over a block's last column: the pane breaks them there.
    const QString seam = QString(997, u'A') + QStringLiteral("****MMmm") + QString(1000, u'*');
    const std::array<QString, 3> cases[] = {
        small,
        { "", "", "" },
        { QString(999, u'*'), QString(1000, u'M'), "m" },
        { mixed, mixed.left(1700), mixed.mid(3) },
        { seam, "", seam.left(1001) },
    };
    for (const auto &texts : cases) {
        for (const QStringView code : { u"1Code", u"3Code", u"x" }) {
            SCOPED_TRACE(code.toString().toStdString() + " " + std::to_string(texts[0].size()));
            const QString pane = graphPane(texts, code);
            for (const auto &[stops, met] : { std::pair { true, true }, { true, false }, { false, true } }) {
                const GraphPaneMarks fromPane = graphPaneMarks(pane, stops, met);
                const GraphPaneMarks fromTexts = graphPaneMarks(texts, code, stops, met);
                EXPECT_EQ(fromTexts.stops, fromPane.stops);
                EXPECT_EQ(fromTexts.met, fromPane.met);
                EXPECT_EQ(fromPane.stops.isEmpty(), !stops || !pane.contains(u'*'));
            }
        }
    }
}
