// The sequence map's geometry: tag columns, label rows, the sequence under
// the picture, and the cloning-vector pictures and captions.

#include "core/draw/map.h"
#include "core/draw/vector.h"

#include <gtest/gtest.h>

using namespace yarwick::draw;
using namespace yarwick::picture;

namespace {

// The tag colour used for every mark and compared against in the expectations.
constexpr Color kTag { 200, 0, 100 };

// A mark fills the map bar's height from x1 to x2 in the tag colour, outline and fill alike.
Rect mark(int x1, int x2)
{
    return Rect { x1, kBarTop, x2, kBarBottom, Pen { kTag }, kTag };
}

// Black text on a white background, as the map writes its labels.
Text onWhite(int x, int y, const QString &text)
{
    return Text { x, y, text, kBlack, kWhite };
}

} // namespace

// newGraph gives three items in drawing order: the white blank, the blue-outlined map bar from x
// 105 to 680, and the length line for an empty sequence.
TEST(SequenceMap, NewGraphBlanksTheWholePictureAndDrawsTheEmptyMap)
{
    const DisplayList list = newGraph(2000, 960);
    ASSERT_EQ(list.items.size(), 3u);
    // The whole picture, not only the part a window shows.
    EXPECT_EQ(std::get<Rect>(list.items[0]), (Rect { 0, 0, 2000, 960, Pen { kWhite }, kWhite }));
    EXPECT_EQ(std::get<Rect>(list.items[1]), (Rect { 105, 130, 680, 140, Pen { kBlue }, kWhite }));
    EXPECT_EQ(std::get<Text>(list.items[2]),
        onWhite(300, 35, QStringLiteral("<------------Sequence Length= 0 bp ------------>")));
}

TEST(SequenceMap, RangeTagColumnsMarksAndLabels)
{
    // g and h are the start and end map columns; a drawn mark spans 105 + g to 105 + h.
    struct Case {
        qsizetype length;
        const char *start, *end;
        RangeProblem problem;
        int g, h;
        Rect mark;
        const char *label;
    };
    // Columns scale positions onto the 575 pixels of the bar: at length 1150, 400 * 575 / 1150 =
    // 200, and at 5000, 2000 gives 230. A start and end on the same column get a mark two pixels
    // wide and the bare name; otherwise the label adds both numbers.
    const Case cases[] = {
        // Scale 0.5: both on column 10, a two-pixel mark and the plain label.
        { 1150, "20", "21", RangeProblem::None, 10, 10, mark(115, 117), "site" },
        { 1150, "20", "400", RangeProblem::None, 10, 200, mark(115, 305), "site ( 20 - 400 bp)" },
        // Blanks are dropped, from the fields and from the label's numbers.
        { 1150, " 2 0", "400 ", RangeProblem::None, 10, 200, mark(115, 305), "site ( 20 - 400 bp)" },
        // Near the start: column 1; an end short of column 2 goes to 2.
        { 5000, "1", "2000", RangeProblem::None, 1, 230, mark(106, 335), "site ( 1 - 2000 bp)" },
        { 5000, "0", "10", RangeProblem::None, 1, 2, mark(106, 107), "site ( 0 - 10 bp)" },
        { 1150, "1", "1150", RangeProblem::None, 1, 575, mark(106, 680), "site ( 1 - 1150 bp)" },
        // A start past the end still spans its columns.
        { 1150, "400", "20", RangeProblem::None, 200, 10, mark(305, 115), "site ( 400 - 20 bp)" },
        // What cannot be drawn.
        { 1150, "20", "1151", RangeProblem::BeyondSequence, 10, 575, {}, nullptr },
        // A start past the end of the sequence, on the end's column or not.
        { 1150, "999999999", "20", RangeProblem::StartBeyondSequence, 0, 0, {}, nullptr },
        { 1150, "999999999", "999999999", RangeProblem::StartBeyondSequence, 0, 0, {}, nullptr },
        { 1150, "1151", "1150", RangeProblem::StartBeyondSequence, 0, 0, {}, nullptr },
        { 1, "2", "2", RangeProblem::StartBeyondSequence, 0, 0, {}, nullptr },
        { 1, "1", "2147483647", RangeProblem::BeyondSequence, 575, 1150, {}, nullptr },
        { 1150, "", "20", RangeProblem::NotANumber, 0, 0, {}, nullptr },
        { 1150, "20", "   ", RangeProblem::NotANumber, 0, 0, {}, nullptr },
        { 1150, "20", "12345678901", RangeProblem::NotANumber, 0, 0, {}, nullptr },
        { 0, "1", "2", RangeProblem::EmptySequence, 0, 0, {}, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end + " of " + std::to_string(c.length));
        // An end past the length is BeyondSequence, and a start past it is StartBeyondSequence
        // whatever the end. An empty or blank field, or one beyond int range, is NotANumber, and
        // length 0 is EmptySequence.
        const RangeTag tag = rangeTag(
            c.length, QString::fromLatin1(c.start), QString::fromLatin1(c.end), QStringLiteral("site"), kTag);
        EXPECT_EQ(tag.problem, c.problem);
        // Columns are checked only where rangeTag computes them: a clean range or an end past the
        // sequence.
        if (c.problem == RangeProblem::None || c.problem == RangeProblem::BeyondSequence) {
            EXPECT_EQ(tag.startColumn, c.g);
            EXPECT_EQ(tag.endColumn, c.h);
        }
        // Any problem, BeyondSequence included, leaves the tag without mark or label.
        if (c.problem != RangeProblem::None) {
            EXPECT_TRUE(tag.items.items.empty());
            continue;
        }
        ASSERT_EQ(tag.items.items.size(), 2u);
        EXPECT_EQ(std::get<Rect>(tag.items.items[0]), c.mark);
        // The label starts at the mark's left edge, at y 115, above the bar.
        EXPECT_EQ(std::get<Text>(tag.items.items[1]), onWhite(105 + c.g, 115, QString::fromLatin1(c.label)));
    }
}

TEST(SequenceMap, SelectionTagColumnsAndAlternatingLabels)
{
    // drawn tells whether the selection got a mark; above chooses the label row, y 115 above the
    // bar or 145 below.
    struct Case {
        qsizetype start, count;
        bool above;
        bool drawn;
        Rect mark;
        Text label;
    };
    // 5700 characters: a scale of 0.1 on the 570 columns.
    const Case cases[] = {
        { 0, 100, true, true, mark(106, 119), onWhite(106, 115, QStringLiteral("exon (0 - 100 bp)")) },
        { 1, 100, false, true, mark(106, 119), onWhite(106, 145, QStringLiteral("exon (1 - 100 bp) ")) },
        { 1000, 500, true, true, mark(205, 258), onWhite(205, 115, QStringLiteral("exon (1000 - 500 bp)")) },
        // Too close to the start, too short, or no selection at all.
        { 5, 100, true, false, {}, {} },
        { 1000, 9, true, false, {}, {} },
        { 1000, 0, false, false, {}, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.count));
        const SelectionTag tag = selectionTag(5700, c.start, c.count, QStringLiteral("exon"), c.above, kTag);
        EXPECT_EQ(tag.drawn, c.drawn);
        if (!c.drawn) {
            EXPECT_TRUE(tag.items.items.empty());
            EXPECT_EQ(tag.nextAbove, c.above) << "a tag not drawn keeps the turn";
            continue;
        }
        ASSERT_EQ(tag.items.items.size(), 2u);
        EXPECT_EQ(std::get<Rect>(tag.items.items[0]), c.mark);
        // The label gives the start and the count, not the end: 1000 with 500 selected reads (1000
        // - 500 bp). A label below the bar ends in a blank.
        EXPECT_EQ(std::get<Text>(tag.items.items[1]), c.label);
        // A drawn tag hands the next one the other row.
        EXPECT_EQ(tag.nextAbove, !c.above);
    }

    // Three tags in a row: above, below, above.
    bool above = true;
    QList<int> rows;
    // Starts 0, 100 and 200, each 300 long, so every tag is drawn and the rows alternate.
    for (int i = 0; i < 3; ++i) {
        const SelectionTag tag = selectionTag(5700, 100 * i, 300, QStringLiteral("t"), above, kTag);
        rows << std::get<Text>(tag.items.items[1]).y;
        above = tag.nextAbove;
    }
    EXPECT_EQ(rows, QList<int>({ 115, 145, 115 }));
}

TEST(SequenceMap, SequenceUnderThePicture)
{
    struct Case {
        const char *heightField;
        const char *text;
        int base, height, lines;
        QStringList written;
    };
    // The height field, trimmed, moves the block down: 400 puts the base line at 450, and an empty
    // or unreadable field leaves it at 350. The picture is then base + 20 per line + 50 tall, e.g.
    // 350 + 3 * 20 + 50 = 460; with 400 and no lines, 450 + 50 = 500.
    const Case cases[] = {
        { "", "acgt\nTTgg\nnnu", 350, 460, 3, { "ACGT", "TTGG", "NNU" } },
        { "400", "acgt", 450, 520, 1, { "ACGT" } },
        { " 400 ", "", 450, 500, 0, {} },
        { "no height", "a\r\n\r\nc", 350, 460, 3, { "A", "", "C" } },
        // Only the letters a to z are raised.
        { "",
            "\xC3\xB1"
            "acg-x1",
            350, 420, 1,
            { QString::fromUtf8("\xC3\xB1"
                                "ACG-X1") } },
        // A line longer than the picture shows continues below.
        { "", "aaaaaaaaaaccccccccccgg", 350, 460, 3, { "AAAAAAAAAA", "CCCCCCCCCC", "GG" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const SequenceBlock block
            = sequenceBlock(QString::fromLatin1(c.heightField), QString::fromUtf8(c.text), 2000, 500, 10);
        EXPECT_EQ(block.baseLine, c.base);
        EXPECT_EQ(block.pictureHeight, c.height);
        EXPECT_EQ(block.lines, c.lines);
        EXPECT_FALSE(block.cut);
        const auto rects = block.items.all<Rect>();
        ASSERT_EQ(rects.size(), 1u);
        // The white blank covers the full width from the base line to the larger of 500 and the
        // new height.
        EXPECT_EQ(rects[0], (Rect { 0, c.base, 2000, std::max(500, c.height), Pen { kWhite }, kWhite }));
        const auto texts = block.items.all<Text>();
        ASSERT_EQ(texts.size(), size_t(c.lines + 1));
        // A SEQUENCE title stands 10 pixels below the base line, then one line every 20 pixels
        // from base + 30.
        EXPECT_EQ(texts[0], onWhite(50, c.base + 10, QStringLiteral("SEQUENCE")));
        for (int i = 0; i < c.lines; ++i)
            EXPECT_EQ(texts[i + 1], onWhite(50, c.base + 30 + 20 * i, c.written[i]));
    }

    // A genome pasted into the editor makes a picture of bounded height.
    const QString genome = QStringLiteral("acgt").repeated(5'000'000 / 4);
    // At 180 characters a line the block stops at kMaxSequenceLines, flags cut, and its height
    // follows the same formula.
    const SequenceBlock big = sequenceBlock({}, genome, 2000, 500, 180);
    EXPECT_TRUE(big.cut);
    EXPECT_EQ(big.lines, kMaxSequenceLines);
    EXPECT_EQ(big.pictureHeight, 350 + 20 * kMaxSequenceLines + 50);
}

TEST(VectorDrawing, StockPicturesHaveTheirSizesColoursAndPlaces)
{
    struct Case {
        Stock stock;
        int width, height;
        Color background;
        Color ink; ///< the picture's own colour, present among its fills or lines
        bool transparent;
        QPoint place;
    };
    const Case cases[] = {
        { Stock::Ring, 736, 134, kWhite, kRed, true, { 24, 140 } },
        { Stock::Amp, 104, 27, kOrange, kOrange, false, { 216, 240 } },
        { Stock::Kan, 104, 27, kOrange, kOrange, false, { 216, 240 } },
        { Stock::Neo, 104, 27, kOrange, kOrange, false, { 216, 240 } },
        { Stock::LeftPromoter, 75, 54, kWhite, kLime, true, { 16, 138 } },
        { Stock::RightPromoter, 62, 51, kWhite, kLime, true, { 700, 138 } },
        { Stock::RightStamp, 41, 30, kSilver, kBlue, true, { 720, 8 } },
        { Stock::LeftStamp, 41, 30, kSilver, kBlue, true, { 672, 8 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.stock));
        const DisplayList p = stockPicture(c.stock);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.background, c.background);
        EXPECT_EQ(drawnTransparent(c.stock), c.transparent);
        EXPECT_EQ(stockPlace(c.stock), c.place);
        // The ink may be any rect or ellipse fill or any line's pen colour.
        bool inked = false;
        for (const Rect &r : p.all<Rect>())
            inked |= r.fill == c.ink;
        for (const Ellipse &e : p.all<Ellipse>())
            inked |= e.fill == c.ink;
        for (const Line &l : p.all<Line>())
            inked |= l.pen.color == c.ink;
        EXPECT_TRUE(inked);
    }
    // A stock picture's first text is its name.
    const auto names = [](Stock s) { return stockPicture(s).all<Text>().front().text; };
    EXPECT_EQ(names(Stock::Amp), "Amp");
    EXPECT_EQ(names(Stock::Kan), "Kan");
    EXPECT_EQ(names(Stock::Neo), "Neo");
    EXPECT_EQ(names(Stock::LeftPromoter), "Sp6");
    EXPECT_EQ(names(Stock::RightPromoter), "T7");
    // A stamp's corner is five pixels up and left of the point.
    EXPECT_EQ(stampCorner({ 0, 0 }), QPoint(-5, -5));
}

TEST(VectorDrawing, CaptionsAndNamesStandWhereTheyCoverTheOldOnes)
{
    struct Case {
        Text text;
        Text expected;
    };
    const auto lime = [](int x, int y, const QString &t) { return Text { x, y, t, kBlack, kLime }; };
    // Thirteen blanks, written first near a promoter name's place, cover a longer old name before
    // the new one goes on.
    const QString b13(13, QLatin1Char(' '));
    const auto left = leftPromoterName(QStringLiteral("lac")).all<Text>();
    const auto right = rightPromoterName(QStringLiteral("tac")).all<Text>();
    const auto swapped = swappedPromoterNames().all<Text>();
    // Captions carry trailing blanks so that a shorter new text covers an old one: 17 after the
    // plasmid captions, 29 after the vector.
    const Case cases[] = {
        { plasmidNameCaption(QStringLiteral("pX1")),
            onWhite(350, 5, QStringLiteral("PLASMID= pX1") + QString(17, ' ')) },
        { plasmidSizeCaption(QStringLiteral("5.4 kb")),
            onWhite(350, 20, QStringLiteral("PLASMID SIZE= 5.4 kb") + QString(17, ' ')) },
        { vectorCaption(QStringLiteral("pUC")), onWhite(650, 20, QStringLiteral("Vector= pUC") + QString(29, ' ')) },
        { left[0], lime(26, 157, b13) },
        { left[1], lime(26, 157, QStringLiteral("lac")) },
        { right[0], lime(722, 156, b13) },
        { right[1], lime(715, 156, QStringLiteral("tac")) },
        { swapped[0], lime(26, 157, QStringLiteral("T7      ")) },
        { swapped[1], lime(722, 156, QStringLiteral("Sp6      ")) },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text, c.expected) << c.expected.text.toStdString();

    // The other resistance: a red box with the first ten letters.
    const DisplayList other = otherResistance(QStringLiteral("Chloramphenicol-Zeo"));
    // The box spans 216,240 to 325,270, with the label nine and ten pixels inside its corner.
    EXPECT_EQ(other.all<Rect>(), std::vector<Rect>({ { 216, 240, 325, 270, Pen { kBlack }, kRed } }));
    EXPECT_EQ(other.all<Text>(), std::vector<Text>({ { 225, 250, QStringLiteral("Chloramphe"), kBlack, kRed } }));
}

TEST(VectorDrawing, PolylinkerTagsPutTheirNamesAndBothEndBoxes)
{
    // Both sides draw the same two boxes at the ends of the picture, 71 to 105 and 681 to 715.
    const std::vector<Rect> boxes { { 71, 135, 105, 152, Pen { kBlack }, kWhite },
        { 681, 135, 715, 152, Pen { kBlack }, kWhite } };
    const QString b38(38, QLatin1Char(' '));

    // The left tag adds a blue line down to the left box, the name plus 38 blanks above it, PL in
    // the left box and two blanks clearing the right one.
    const DisplayList left = polylinkerTag(Side::Left, QStringLiteral("EcoRI BamHI"));
    EXPECT_EQ(left.all<Rect>(), boxes);
    EXPECT_EQ(left.all<Line>(), std::vector<Line>({ { 85, 112, 85, 135, Pen { kBlue } } }));
    const auto lt = left.all<Text>();
    ASSERT_EQ(lt.size(), 3u);
    EXPECT_EQ(lt[0], onWhite(85, 100, QStringLiteral("EcoRI BamHI") + b38));
    EXPECT_EQ(lt[1], onWhite(72, 136, QStringLiteral("PL")));
    EXPECT_EQ(lt[2], onWhite(683, 136, QStringLiteral("  ")));

    // The right tag uses a grey line at x 700 and puts its name higher, at y 85.
    const DisplayList right = polylinkerTag(Side::Right, QStringLiteral("HindIII"));
    EXPECT_EQ(right.all<Rect>(), boxes);
    EXPECT_EQ(right.all<Line>(), std::vector<Line>({ { 700, 110, 700, 135, Pen { kGrey } } }));
    EXPECT_EQ(right.all<Text>().front(), onWhite(680, 85, QStringLiteral("HindIII") + b38));

    // An empty name draws nothing at all, boxes included.
    EXPECT_TRUE(polylinkerTag(Side::Left, {}).items.empty());
    EXPECT_TRUE(polylinkerTag(Side::Right, {}).items.empty());
}

TEST(VectorDrawing, RecordHeaderTextsOnWhiteInWritingOrder)
{
    const Record r { QStringLiteral("ins"), QStringLiteral("cDNA"), QStringLiteral("X.laevis"), QStringLiteral("m"),
        QStringLiteral("01/02/2026"), QStringLiteral("pUC"), QStringLiteral("c7") };
    // The same seven texts and places as recordHeader, each black on white, in the order the
    // record lists them.
    const auto texts = recordHeaderTexts(r).all<Text>();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], onWhite(50, 5, QStringLiteral(" NAME of the INSERT= ins")));
    EXPECT_EQ(texts[4], onWhite(650, 5, QStringLiteral("01/02/2026")));
    EXPECT_EQ(texts[6], onWhite(650, 35, QStringLiteral("Colony= c7")));
}
