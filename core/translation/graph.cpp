/*
 * Turns three cleaned frame texts into the graph's display-list items, its text pane and the
 * results of a click. graphPicture lays down the chosen bars with their labels. graphMarkedPicture
 * then adds, per kind and frame, the markers graphMarkers places at 75 + position × 625 / length,
 * alternating below and above the bar. graphPane writes the number line, the ruler and the three
 * texts in 999-column blocks. The array overload of graphPaneMarks replays that layout's
 * arithmetic without building the text, so the two must change together. graphClick maps a click
 * to a frame, a stretch of its text and that stretch's place in the pane.
 */
#include "core/translation/graph.h"

#include "core/app/clasesecuencia.h"
#include "core/common/longtext.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace yarwick::translation {

using namespace picture;

namespace {

    struct Corners {
        int x1, y1, x2, y2;
    };

    constexpr int kBarLeft = 75;
    constexpr int kBarRight = 700;
    constexpr int kBarTop[3] = { 55, 180, 305 };
    constexpr int kBarBottom[3] = { 70, 195, 320 };

    // Click zones, bounds included; frame 1's reaches one pixel further out.
    constexpr Corners kZones[3] = { { 74, 54, 701, 71 }, { 75, 180, 701, 195 }, { 75, 304, 701, 320 } };

    // Rows of one marker side: the line spans lineTop..lineBottom and a methionine's box
    // boxTop..boxBottom, with the label at labelY. Below-side lines start at the bar's top;
    // above-side ones end at its bottom.
    struct Side {
        int lineTop, lineBottom, boxTop, boxBottom, labelY;
    };
    // [frame][0 below, 1 above]
    constexpr Side kSides[3][2] = {
        { { 55, 90, 75, 90, 75 }, { 30, 70, 30, 45, 30 } },
        { { 180, 215, 200, 215, 200 }, { 160, 195, 160, 175, 160 } },
        { { 305, 340, 325, 340, 325 }, { 285, 320, 285, 300, 285 } },
    };

    // Decimal digits of n, at least 1: 0 gives 1 and 1000 gives 4.
    qsizetype digitCount(qsizetype n)
    {
        qsizetype digits = 1;
        for (; n >= 10; n /= 10)
            ++digits;
        return digits;
    }

    // Pads on the left to width but never cuts: a number with more digits than width widens the
    // line, which paneHeads' length count mirrors with max(width, digits).
    void appendRightAligned(QString &out, qsizetype n, int width)
    {
        const QString digits = QString::number(n);
        if (digits.size() < width)
            out += QString(width - digits.size(), u' ');
        out += digits;
    }

} // namespace

Text GraphMarker::labelText() const
{
    // A stop's label stands on its red line's colour, a methionine's on its box.
    return Text { line.x1, labelY, label, kBlack, box ? kWhite : line.fill.value_or(kWhite) };
}

GraphFrames graphFrames(QStringView choice)
{
    GraphFrames g;
    // Choices compare exactly, case included, so "all" draws no bar.
    const bool all = choice == u"All";
    g.frame[0] = all || choice == u"Uno";
    g.frame[1] = all || choice == u"Dos";
    g.frame[2] = all || choice == u"Tres";
    return g;
}

std::vector<GraphBar> graphBars(const GraphFrames &frames, bool thinFirstOutline)
{
    std::vector<GraphBar> bars;
    for (int k = 0; k < 3; ++k) {
        if (!frames.frame[k])
            continue;
        // Only frame 1's outline can thin; thinFirstOutline changes nothing for frames 2 and 3.
        const int penWidth = k == 0 && thinFirstOutline ? 1 : 2;
        bars.push_back(
            { k + 1, Rect { kBarLeft, kBarTop[k], kBarRight, kBarBottom[k], Pen { kBlack, penWidth }, kWhite }, 10,
                kBarTop[k] });
    }
    return bars;
}

QString graphBarLabel(int frame, bool spanish)
{
    return (spanish ? QStringLiteral("Marco ") : QStringLiteral("FRAME ")) + QString::number(frame);
}

QString graphFrameText(QStringView frameText)
{
    return ClaseSecuencia().CleanSequence(frameText.toString());
}

QString graphFrameText(const FrameText &frameText)
{
    return ClaseSecuencia().CleanSequence(frameText.toString());
}

std::vector<GraphMarker> graphMarkers(QStringView graphText, int frame, MarkerKind kind, bool threeLetter)
{
    std::vector<GraphMarker> out;
    const qsizetype n = graphText.size();
    // An empty text would make the scale below divide by zero, and a frame outside 1..3 has no row
    // in kSides.
    if (n == 0 || frame < 1 || frame > 3)
        return out;
    const QChar mark = kind == MarkerKind::Stop ? u'*' : u'M';
    // count bounds both the markers and the label text; in three-letter code a mark at position 7
    // is labelled 3, as are positions 8 and 9.
    const qsizetype count = graphText.count(mark);
    out.reserve(size_t(count));
    // Every character of a three-letter cell carries its codon's number.
    const auto number = [threeLetter](qsizetype p) { return threeLetter ? (p - 1) / 3 + 1 : p; };
    // The labels are written one after another into one text, each ended by
    // a zero, and share its memory: a text of its own each would take a
    // block of memory per marker, several times its digits, and a long
    // translation has hundreds of thousands of markers.
    QString labels = text::longText(count * (digitCount(number(n)) + 1));
    // Single precision, as the bar's scale has always been computed.
    const float scale = 625.0f / float(n);
    // The first marker goes below the bar, the second above, the third below, and so on.
    bool above = false;
    for (qsizetype i = graphText.indexOf(mark); i >= 0; i = graphText.indexOf(mark, i + 1)) {
        const qsizetype p = i + 1;
        // Worked: n = 1250 gives scale 0.5. A mark at index 624 has p 625 and x 312.5, a line from
        // x 387 to 388, and for methionine a box reaching 407.
        const float x = float(p) * scale;
        const Side &side = kSides[frame - 1][above ? 1 : 0];
        GraphMarker m;
        m.above = above;
        const int left = int(std::trunc(75.0f + x));
        const Color colour = kind == MarkerKind::Stop ? kRed : kGraphGreen;
        m.line = Rect { left, side.lineTop, int(std::trunc(76.0f + x)), side.lineBottom, Pen { colour, 2 }, colour };
        if (kind == MarkerKind::Met)
            m.box = Rect { left, side.boxTop, int(std::trunc(95.0f + x)), side.boxBottom, Pen { colour, 2 }, kWhite };
        m.labelY = side.labelY;
        char digits[24];
        // to_chars writes no terminator; written.ptr marks the end of the digits, and 24
        // characters hold any qsizetype.
        const auto written = std::to_chars(digits, digits + sizeof digits, number(p));
        labels += QLatin1StringView(digits, written.ptr);
        // The zero is the separator the split below searches for; digits never contain it.
        labels += QChar(0);
        out.push_back(m);
        above = !above;
    }
    // Shared only once the text is whole: a text shared while it grows
    // would be copied at every addition.
    qsizetype at = 0;
    // Walks the zeros in order, so labels pair with markers by index, each label being the part of
    // labels between two zeros.
    for (GraphMarker &m : out) {
        const qsizetype length = labels.indexOf(QChar(0), at) - at;
        m.label = text::sharedPart(labels, at, length);
        at += length + 1;
    }
    return out;
}

namespace {

    // Pane columns per block; graphPane and the array graphPaneMarks must cut at this same width.
    constexpr qsizetype kPaneBlock = 999;

    // The pane's number line and ruler over the longest graph text, or only
    // their lengths (neither holds a letter, so a search for marks needs no
    // more).
    struct PaneHeads {
        QString numbers;
        QString ruler;
        qsizetype numbersLength = 0;
        qsizetype rulerLength = 0;
    };

    // With make, the strings are built and their sizes kept. Without it, only the lengths are
    // counted, and these must equal those sizes for graphPaneMarks' positions to match graphPane.
    PaneHeads paneHeads(qsizetype longest, QStringView codeMode, bool make)
    {
        PaneHeads heads;
        const auto number = [&](qsizetype v, int width) {
            if (make)
                appendRightAligned(heads.numbers, v, width);
            else
                heads.numbersLength += std::max<qsizetype>(width, digitCount(v));
        };
        if (codeMode == u"1Code") {
            // Capped because PositionRuler takes an int; the +1 reaches one column past the
            // longest text.
            const int count = int(std::min<qsizetype>(longest + 1, INT_MAX));
            if (make)
                heads.ruler = ClaseSecuencia::PositionRuler(count);
            else
                heads.rulerLength = 9 + 10 * (count > 10 ? (qsizetype(count) - 10 + 9) / 10 : 1);
            // Numbers at 10, 20, ... up to longest, each right-aligned in 10 columns, and 10 even
            // for empty texts. Longest 25 gives "        10        20".
            for (qsizetype v = 10; v == 10 || v <= longest; v += 10)
                number(v, 10);
        } else if (codeMode == u"3Code") {
            // One nine-column tick per step, at least one: longest 28 gives (28 − 1) / 9 = 3 ticks
            // and a ruler of 6 + 27 = 33.
            const qsizetype bars = std::max<qsizetype>(1, (longest - 9 + 8) / 9);
            if (make) {
                heads.ruler = QString(6, u' ');
                for (qsizetype b = 0; b < bars; ++b)
                    heads.ruler += QStringLiteral("|        ");
                heads.numbers = QStringLiteral("      3");
            } else {
                heads.rulerLength = 6 + 9 * bars;
                heads.numbersLength = 7;
            }
            // After the fixed "      3" come 6, 9, ... while three times the number fits in
            // longest, each in 9 columns. Longest 28 gives 6 and 9, 25 columns in all.
            for (qsizetype v = 6; v == 6 || 3 * v <= longest; v += 3)
                number(v, 9);
        }
        if (make) {
            heads.numbersLength = heads.numbers.size();
            heads.rulerLength = heads.ruler.size();
        }
        return heads;
    }

    qsizetype longestOf(const std::array<QString, 3> &graphTexts)
    {
        qsizetype longest = 0;
        for (const QString &t : graphTexts)
            longest = std::max(longest, t.size());
        return longest;
    }

    qsizetype paneBlocks(qsizetype longest)
    {
        // Empty texts still give one block, so the pane always has its head lines.
        return std::max<qsizetype>(1, (longest + kPaneBlock - 1) / kPaneBlock);
    }

    // The columns of block b that a line of length n holds.
    qsizetype blockPart(qsizetype n, qsizetype b)
    {
        // A line of 1500 gives 999 in block 0, 501 in block 1 and 0 in block 2; the inner min
        // keeps the result from going negative.
        return std::min(kPaneBlock, n - std::min(b * kPaneBlock, n));
    }

    // The runs of marks in text, which stands at offset in the pane.
    void addPaneMarks(QStringView text, qsizetype offset, bool stops, bool met, GraphPaneMarks &marks)
    {
        // Only "m" turns into "M" in capitals; nothing else but "*" is "*".
        const auto kindOf = [](QChar c) { return c == u'm' ? QChar(u'M') : c; };
        // A run is a maximal stretch of one kind: "MmM" is one methionine run of 3, and "M*" is
        // two runs. Characters of an unasked kind are skipped one by one.
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = kindOf(text[i]);
            const bool stop = stops && c == u'*';
            const bool metOne = met && c == u'M';
            if (!stop && !metOne) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < text.size() && kindOf(text[i]) == c)
                ++i;
            (stop ? marks.stops : marks.met).append(editing::Span { offset + start, i - start });
        }
    }

} // namespace

QString graphPane(const std::array<QString, 3> &graphTexts, QStringView codeMode)
{
    const qsizetype longest = longestOf(graphTexts);
    const PaneHeads heads = paneHeads(longest, codeMode, true);
    const qsizetype blocks = paneBlocks(longest);
    QString out;
    // An estimate: six joining characters per block plus the heads, with the texts counted as
    // three of the longest.
    out.reserve(blocks * 6 + (heads.numbersLength + heads.rulerLength + 3 * longest) + 16);
    for (qsizetype b = 0; b < blocks; ++b) {
        const qsizetype s = b * kPaneBlock;
        if (b > 0)
            out += u'\n';
        // min keeps mid's start inside the string; a line that ends before this block adds an
        // empty segment, but its line break still comes.
        out += QStringView(heads.numbers).mid(std::min(s, heads.numbers.size()), kPaneBlock);
        out += u'\n';
        out += QStringView(heads.ruler).mid(std::min(s, heads.ruler.size()), kPaneBlock);
        for (const QString &t : graphTexts) {
            out += u'\n';
            out += QStringView(t).mid(std::min(s, t.size()), kPaneBlock);
        }
        // Each block ends with a line of one blank; the array graphPaneMarks counts these two
        // characters.
        out += QStringLiteral("\n ");
    }
    return out;
}

GraphPaneMarks graphPaneMarks(QStringView pane, bool stops, bool met)
{
    GraphPaneMarks marks;
    addPaneMarks(pane, 0, stops, met, marks);
    return marks;
}

GraphPaneMarks graphPaneMarks(const std::array<QString, 3> &graphTexts, QStringView codeMode, bool stops, bool met)
{
    const qsizetype longest = longestOf(graphTexts);
    const PaneHeads heads = paneHeads(longest, codeMode, false);
    GraphPaneMarks marks;
    qsizetype at = 0;
    for (qsizetype b = 0, blocks = paneBlocks(longest); b < blocks; ++b) {
        const qsizetype s = b * kPaneBlock;
        // Replays graphPane's block head: the break before a later block, the number slice, its
        // break and the ruler slice.
        at += (b > 0 ? 1 : 0) + blockPart(heads.numbersLength, b) + 1 + blockPart(heads.rulerLength, b);
        for (const QString &t : graphTexts) {
            // The break before each text line, counted even when the text has nothing left in this
            // block.
            ++at;
            const qsizetype n = blockPart(t.size(), b);
            addPaneMarks(QStringView(t).mid(s, n), at, stops, met, marks);
            at += n;
        }
        // The closing "\n " of the block.
        at += 2;
    }
    return marks;
}

GraphClick graphClick(int x, int y, const std::array<QString, 3> &graphTexts, QStringView pane)
{
    GraphClick c;
    for (int k = 0; k < 3; ++k) {
        const Corners &z = kZones[k];
        // Zones do not overlap, so the first hit is the only one.
        if (x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2) {
            c.frame = k + 1;
            break;
        }
    }
    if (c.frame == 0)
        return c;
    c.square = Rect { x - 30, y - 30, x + 30, y + 30, Pen { kBlack, 1, PenStyle::Dotted }, std::nullopt };
    const QString &t = graphTexts[c.frame - 1];
    const qsizetype n = t.size();
    // The probe begins 25 pixels' worth to the left of the click.
    const float s = float(n) * 0.0016f * float(x - 100);
    qsizetype shift = 0;
    // When s lies more than 30 before the end, a 60-character probe starts at s (at least 1), and
    // the selection is 20 long, starting 5 before the match. Nearer the end, a 31-character probe
    // is selected whole, starting one after the match.
    if (float(n - 30) > s) {
        const qsizetype start = std::max<qsizetype>(1, qsizetype(std::trunc(s)));
        c.probe = t.mid(start - 1, 60);
        shift = -5;
        c.selectionLength = 20;
    } else {
        const qsizetype start = std::max<qsizetype>(1, n - 31);
        c.probe = t.mid(start - 1, 31);
        shift = 1;
        c.selectionLength = 31;
    }
    // An empty probe counts as not found; otherwise the first match anywhere in the pane is taken.
    const qsizetype found = c.probe.isEmpty() ? -1 : pane.indexOf(c.probe);
    if (found < 0) {
        c.selectionLength = 0;
        return c;
    }
    // Positions count a line break as one character, as the pane does.
    c.selectionStart = std::max<qsizetype>(0, found + shift);
    return c;
}

DisplayList graphPicture(const GraphFrames &frames, bool spanish, bool thinFirstOutline)
{
    DisplayList pic;
    pic.width = kGraphPictureWidth;
    pic.height = kGraphPictureHeight;
    for (const GraphBar &bar : graphBars(frames, thinFirstOutline)) {
        pic.add(bar.rect);
        pic.add(Text { bar.labelX, bar.labelY, graphBarLabel(bar.frame, spanish), kBlack, kGraphAqua });
    }
    return pic;
}

void addGraphMarkers(DisplayList &picture, const std::vector<GraphMarker> &markers)
{
    for (const GraphMarker &m : markers) {
        picture.add(m.line);
        if (m.box)
            picture.add(*m.box);
        picture.add(m.labelText());
    }
}

DisplayList graphMarkedPicture(const GraphFrames &frames, bool spanish, const std::array<QString, 3> &graphTexts,
    bool stops, bool methionine, bool threeLetter, bool thinFirstOutline)
{
    DisplayList pic = graphPicture(frames, spanish, thinFirstOutline);
    // Visits stops first, then methionine, each over the chosen frames 1 to 3; the counting and
    // drawing passes share it, so they visit the same frames.
    const auto eachMarkedFrame = [&](auto &&take) {
        for (const MarkerKind kind : { MarkerKind::Stop, MarkerKind::Met }) {
            if (kind == MarkerKind::Stop ? !stops : !methionine)
                continue;
            for (int k = 0; k < 3; ++k) {
                if (frames.frame[k])
                    take(kind, k);
            }
        }
    };
    // A 5 Mb translation has hundreds of thousands of marks: the list is
    // sized once, from a count of them, rather than grown by doubling.
    size_t items = pic.items.size();
    eachMarkedFrame([&](MarkerKind kind, int k) {
        const bool met = kind == MarkerKind::Met;
        // A stop marker adds two items (line and label), a methionine three (line, box and label),
        // as addGraphMarkers adds them.
        items += size_t(graphTexts[k].count(met ? u'M' : u'*')) * (met ? 3 : 2);
    });
    pic.items.reserve(items);
    eachMarkedFrame(
        [&](MarkerKind kind, int k) { addGraphMarkers(pic, graphMarkers(graphTexts[k], k + 1, kind, threeLetter)); });
    return pic;
}

QString graphHandOverLengthText(qsizetype translatedLength)
{
    return QStringLiteral("<------------Sequence Length= ") + QString::number(translatedLength)
        + QStringLiteral(" bp ----------->");
}

} // namespace yarwick::translation
