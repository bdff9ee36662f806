// The result pane of the translation window: block layout, number lines,
// marking stretches, removed-character counts and the printout.
#include "core/app/clasesecuencia.h"
#include "core/translation/frames.h"
#include "core/translation/frameview.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace yarwick::translation;

namespace {

// Each "~" becomes a cell dot, as in the frame tests.
QString dots(QString s)
{
    return s.replace(u'~', kCellDot);
}

QString bases(qsizetype n)
{
    // A cyclic ACGT run of n bases, so each block's bases line is easy to predict.
    QString s;
    for (qsizetype i = 0; i < n; ++i)
        s += QChar("ACGT"[i % 4]);
    return s;
}

QStringList allFramesLines(const QString &b)
{
    const FrameTexts f = standardFrames(b);
    // The all-frames view of b with its three standard frames, split at the breaks between lines.
    return frameView(b, { f[0], f[1], f[2] }).split(u'\n');
}

} // namespace

TEST(FrameView, TwentyFiveBases)
{
    const QString b = bases(25);
    const FrameTexts f = standardFrames(b);
    // Twenty-five bases make a single block of seven lines: numbers, ruler, bases, the three
    // frames and a closing line holding one blank.
    const QStringList lines = allFramesLines(b);
    ASSERT_EQ(lines.size(), 7);
    // Each number ends above the base it counts, so "10" ends in column 10.
    EXPECT_EQ(lines[0], "        10        20");
    // The ruler puts a bar under every tenth column and runs on past the 25 bases to column 29.
    EXPECT_EQ(lines[1], "         |         |         ");
    EXPECT_EQ(lines[2], b);
    EXPECT_EQ(lines[3], f[0]);
    EXPECT_TRUE(lines[4].startsWith(kCellDot));
    EXPECT_TRUE(lines[5].startsWith(dots("~~")));
    EXPECT_EQ(lines[6], " ");
}

TEST(FrameView, BlocksAndNumberLines)
{
    struct Case {
        qsizetype length;
        NumberRule rule;
        QStringList numberLines;
    };
    const QString n8 = "        10        20        30        40        50        60        70        80";
    // BelowLength omits a number equal to or past the length: 80 bases stop at 70, while 81 bases
    // show 80 and leave the second block's number line empty. ThroughLength numbers 10 even for 0
    // or 5 bases.
    const Case cases[] = {
        { 0, NumberRule::ThroughLength, { "        10" } },
        { 5, NumberRule::ThroughLength, { "        10" } },
        { 80, NumberRule::ThroughLength, { n8 } },
        { 80, NumberRule::BelowLength, { n8.left(70) } },
        { 81, NumberRule::ThroughLength, { n8, "        90" } },
        { 81, NumberRule::BelowLength, { n8.left(70) + "        80", "" } },
        { 200, NumberRule::ThroughLength,
            { n8, "        90       100       110       120       130       140       150       160",
                "       170       180       190       200" } },
    };
    for (const Case &c : cases) {
        const QString b = bases(c.length);
        const QStringList lines = frameView(b, { b }, c.rule).split(u'\n');
        // With one frame each block is five lines: numbers, ruler, bases, the frame and the
        // one-blank line; even an empty text makes one block.
        ASSERT_EQ(lines.size(), 5 * c.numberLines.size()) << c.length;
        for (qsizetype i = 0; i < c.numberLines.size(); ++i) {
            EXPECT_EQ(lines[5 * i], c.numberLines[i]) << c.length << " block " << i;
            EXPECT_EQ(lines[5 * i + 2], b.mid(80 * i, 80));
            EXPECT_EQ(lines[5 * i + 4], " ");
        }
    }
}

TEST(FrameView, RulerUnderEveryTenthBase)
{
    // Without frames a block has four lines, and five bases still get a bar in column 10.
    const QStringList five = frameView(bases(5), {}).split(u'\n');
    ASSERT_EQ(five.size(), 4);
    EXPECT_EQ(five[1].indexOf(u'|'), 9); // column 10, beyond the bases
    const QStringList lines = frameView(bases(200), {}).split(u'\n');
    // The ruler of the third block stands under bases 161 to 200: 40 columns plus nine blanks
    // makes 49.
    const QString third = lines[1 + 2 * 4];
    EXPECT_EQ(third.size(), 49); // the ruler runs nine blanks past its last bar
    for (qsizetype c = 0; c < third.size(); ++c)
        EXPECT_EQ(third[c] == u'|', c % 10 == 9) << c;
}

// Each block's ruler is written on its own; it must read as the columns of
// the whole position ruler, around the tens and the block edges.
TEST(FrameView, RulerColumnsMatchTheWholeRuler)
{
    for (const qsizetype length : { 0, 1, 8, 9, 10, 11, 19, 79, 80, 81, 89, 90, 91, 159, 160, 161, 245 }) {
        // PositionRuler is given length + 1, and each block's ruler must equal the matching
        // 80-column slice of it.
        const QString whole = yarwick::ClaseSecuencia::PositionRuler(int(length + 1));
        const QStringList lines = frameView(bases(length), {}).split(u'\n');
        for (qsizetype block = 0; 4 * block + 1 < lines.size(); ++block)
            EXPECT_EQ(lines[4 * block + 1], whole.mid(80 * block, 80)) << length << " block " << block;
    }
}

// A view written with line separators inside its blocks is the same text
// with one paragraph per block: only the break after each block stays.
TEST(FrameView, LineSeparatorsKeepPositionsAndLeaveOneBreakPerBlock)
{
    for (const qsizetype length : { 0, 25, 80, 81, 400 }) {
        const QString b = bases(length);
        const FrameTexts f = standardFrames(b);
        const QString plain = frameView(b, { f[0], f[1], f[2] });
        QString separated = frameView(b, { f[0], f[1], f[2] }, NumberRule::ThroughLength, QChar::LineSeparator);
        // Blocks are the length over 80 rounded up, at least one; each holds seven lines, so six
        // line separators inside it, and only the blocks after the first add a newline.
        const qsizetype blocks = length > 0 ? (length + 79) / 80 : 1;
        EXPECT_EQ(separated.count(u'\n'), blocks - 1) << length;
        EXPECT_EQ(separated.count(QChar::LineSeparator), 6 * blocks) << length;
        // Swapping the separators back for newlines must give the plain view exactly.
        EXPECT_EQ(separated.replace(QChar::LineSeparator, u'\n'), plain) << length;
    }
}

// What the all-frames view shows of a text is what NucleotidesOnly keeps; a
// text that is clean already is handed back without a copy.
TEST(FrameView, ViewBasesMatchNucleotidesOnly)
{
    // The cases cover RNA, lower case, decoration, cell dots and letters beyond ASCII, an embedded
    // zero, the empty text and protein letters.
    const QString cases[] = {
        "ACGTU",
        "acgtu",
        "AC GT\r\n12|ac",
        QString::fromUtf8("A\u00b7C\u00e9G\u00fcTNXa"),
        QString("AC") + QChar(0) + "GT",
        "",
        "MKV*",
    };
    for (const QString &text : cases) {
        yarwick::ClaseSecuencia model;
        EXPECT_EQ(viewBases(text), model.NucleotidesOnly(text)) << text.toStdString();
    }
    const QString clean = bases(1000);
    // The same data pointer shows a clean text comes back without a copy.
    EXPECT_EQ(viewBases(clean).constData(), clean.constData());
}

TEST(FrameView, NumbersKeepStepsOfTenOnLongSequences)
{
    // Every number ends above the base it counts, also past eight digits.
    EXPECT_EQ(numberLine(99'999'920, 200'000'000, NumberRule::ThroughLength),
        "  99999930  99999940  99999950  99999960  99999970  99999980  99999990 100000000");
    EXPECT_EQ(numberLine(12'345'600, 12'345'625, NumberRule::ThroughLength), "  12345610  12345620");
    // BelowLength drops 12345620 because it equals the length, where ThroughLength keeps it.
    EXPECT_EQ(numberLine(12'345'600, 12'345'620, NumberRule::BelowLength), "  12345610");
}

TEST(FrameView, ThreeLetterFramesKeepTheirColumns)
{
    const QString b = bases(161);
    const FrameTexts f = standardFrames(b, CellCode::ThreeLetter);
    const QStringList lines = frameView(b, { f[0], f[1], f[2] }).split(u'\n');
    // 161 bases make three blocks of seven lines, and each frame line is the matching 80-column
    // slice of its three-letter frame.
    ASSERT_EQ(lines.size(), 21);
    for (int block = 0; block < 3; ++block)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lines[7 * block + 3 + k], f[k].mid(80 * block, 80));
}

TEST(MarkRanges, StopsAndMethionines)
{
    // One-letter cells of ATGAAATAGATGTGA: M, K, stop, M, stop.
    const QString frame = dots("M~~K~~*~~M~~*~~");
    const QString one = frameView(u"ATGAAATAGATGTGA", { frame });
    const auto stops = markRanges(one, u"*", 1);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(one[stops[0].start], u'*');
    EXPECT_EQ(markRanges(one, u"M", 1).size(), 2u);

    // Three-letter text: "Met" marked whole, every "*" of "***" on its own.
    const QString three = "MetLys***metMet";
    // Matching ignores case: "met" at 9 is marked like the two "Met" at 0 and 12, each three wide.
    EXPECT_EQ(markRanges(three, u"Met", 3), (std::vector<MarkRange> { { 0, 3 }, { 9, 3 }, { 12, 3 } }));
    const auto starStops = markRanges(three, u"*", 1);
    EXPECT_EQ(starStops.size(), 3u);
    // joinTouching merges the three one-wide stops at 6, 7 and 8 into one range of three.
    EXPECT_EQ(joinTouching(starStops), (std::vector<MarkRange> { { 6, 3 } }));
    EXPECT_TRUE(markRanges(u"ACGT", u"*", 1).empty());
    EXPECT_TRUE(markRanges(u"", u"M", 1).empty());
}

TEST(MarkRanges, MatchAPlainScan)
{
    QRandomGenerator rng(5);
    QString pane;
    for (int i = 0; i < 20000; ++i)
        pane += QChar("AC*Mm\n "[rng.bounded(7)]);
    const auto marks = markRanges(pane, u"m", 1);
    // The expected count adds both M and m, since the target matches either case.
    qsizetype expected = pane.count(u'M') + pane.count(u'm');
    EXPECT_EQ(qsizetype(marks.size()), expected);
}

// The window keeps a view as its parts and writes and searches it piece by
// piece: what it writes and marks must be the view made whole, across block
// edges, piece edges and every layout of the frames.
TEST(FrameViewParts, PiecesAndMarksMatchTheWholeView)
{
    QRandomGenerator rng(11);
    for (const qsizetype length : { 0, 1, 2, 79, 80, 81, 161, 2999 }) {
        QString random;
        for (qsizetype i = 0; i < length; ++i)
            random += QChar("ACGT"[rng.bounded(4)]);
        const FrameTexts one = standardFrames(random);
        const FrameTexts three = standardFrames(random, CellCode::ThreeLetter);
        // The layouts are three one-letter frames with line separators, three-letter frames with
        // newlines, frame 2 alone under BelowLength, and no frames at all.
        const struct {
            QList<QString> frames;
            NumberRule rule;
            QChar lineBreak;
        } layouts[] = {
            { { one[0], one[1], one[2] }, NumberRule::ThroughLength, QChar::LineSeparator },
            { { three[0], three[1], three[2] }, NumberRule::ThroughLength, u'\n' },
            { { one[1] }, NumberRule::BelowLength, QChar::LineSeparator },
            { {}, NumberRule::ThroughLength, u'\n' },
        };
        for (const auto &l : layouts) {
            const FrameViewParts parts { random, l.frames, l.rule, l.lineBreak };
            // frameView takes views here, so the whole view is built from views of the same
            // frames.
            QList<QStringView> views;
            for (const QString &f : l.frames)
                views << f;
            const QString whole = frameView(random, views, l.rule, l.lineBreak);
            const std::string where
                = "length " + std::to_string(length) + ", frames " + std::to_string(l.frames.size());
            EXPECT_EQ(frameView(parts), whole) << where;
            // A limit of one character, a middling one and one above any view here must all join
            // to the same text.
            for (const qsizetype pieceLength : { 1, 700, 1 << 20 }) {
                QString joined;
                int pieces = 0;
                EXPECT_TRUE(frameViewPieces(parts, pieceLength, [&](const QString &piece) {
                    joined += piece;
                    ++pieces;
                    return true;
                }));
                EXPECT_EQ(joined, whole) << where << ", pieces of " << pieceLength;
                // With a one-character limit each block comes as one piece, so a block is not
                // split, and even an empty text gives one piece.
                if (pieceLength == 1) {
                    EXPECT_EQ(pieces, std::max<qsizetype>(1, (length + 79) / 80)) << where;
                }
            }
            for (const auto &[target, width] : { std::pair { u"*", 1 }, { u"M", 1 }, { u"Met", 3 } })
                EXPECT_EQ(frameViewMarks(parts, target, width), markRanges(whole, target, width))
                    << where << ", target " << QString::fromUtf16(target).toStdString();
        }
    }
    // A sink that stops ends the pieces.
    int calls = 0;
    // The sink returns false on its second call, so frameViewPieces reports false and calls it no
    // more, though 400 bases make five blocks.
    EXPECT_FALSE(frameViewPieces(
        { bases(400), {}, NumberRule::ThroughLength, u'\n' }, 1, [&](const QString &) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

TEST(EditPanel, NonNucleotideCount)
{
    // Lower case and U are kept; CR and LF each count, as do blanks, digits and the bar.
    const struct {
        QString text;
        qsizetype removed;
    } cases[] = {
        { bases(97) + "123", 3 },
        { "acgtu", 0 },
        { "ACGT\r\nACGT", 2 },
        { "ACGT\nACGT\n", 4 },
        { "AC GT|12", 4 },
        { "", 0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(nonNucleotideCount(c.text), c.removed) << c.text.toStdString();
}

TEST(Printout, TitlePathAndIndentedPane)
{
    // The title and the path are indented by eight blanks, each followed by a one-blank line, and
    // every pane line gets the same indent, so the pane's " " line becomes nine blanks.
    EXPECT_EQ(printLines(u"/data/x.YWK", u"        10\nACGT\n "),
        (QStringList { "        Yarwick-Translation", " ", "        /data/x.YWK", " ", "                10",
            "        ACGT", "         " }));
}
