#include "core/draw/map.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace yarwick::draw {

using namespace yarwick::picture;

namespace {

    // A column is the position times the scale, truncated toward zero; the
    // scale is held in single precision as the bar's width over the length.
    int column(qint64 position, int barColumns, qsizetype length)
    {
        const float scale = float(barColumns) / float(length);
        return int(std::trunc(double(position) * double(scale)));
    }

    Text label(int x, int y, const QString &text)
    {
        return Text { x, y, text, kBlack, kWhite };
    }

    QString withoutBlanks(QString text)
    {
        text.remove(QLatin1Char(' '));
        return text;
    }

} // namespace

Rect mapBar()
{
    return Rect { kBarLeft, kBarTop, kBarRight, kBarBottom, Pen { kBlue }, kWhite };
}

QString newGraphLengthLine(qsizetype length)
{
    return QStringLiteral("<------------Sequence Length= ") + QString::number(length)
        + QStringLiteral(" bp ------------>");
}

DisplayList newGraph(int width, int height)
{
    DisplayList list;
    list.width = width;
    list.height = height;
    list.add(Rect { 0, 0, width, height, Pen { kWhite }, kWhite });
    list.add(mapBar());
    list.add(label(300, 35, newGraphLengthLine(0)));
    return list;
}

RangeTag rangeTag(
    qsizetype length, const QString &startText, const QString &endText, const QString &text, picture::Color colour)
{
    RangeTag tag;
    if (length <= 0) {
        tag.problem = RangeProblem::EmptySequence;
        return tag;
    }
    const QString from = withoutBlanks(startText), to = withoutBlanks(endText);
    bool startOk = false, endOk = false;
    const int start = from.toInt(&startOk), end = to.toInt(&endOk);
    if (!startOk || !endOk) {
        tag.problem = RangeProblem::NotANumber;
        return tag;
    }
    constexpr int kColumns = 575;
    // A column is worked out for a position one past the end at most: the
    // product of a far position and the scale would not fit a column.
    const auto onBar = [length](int position) { return std::min<qint64>(position, length + 1); };
    tag.startColumn = std::max(column(onBar(start), kColumns, length), 1);
    tag.endColumn = std::max(column(onBar(end), kColumns, length), 2);
    // Both ends lie on the sequence, whether or not their columns meet: a
    // position past its end would paint past the bar's right end.
    if (start > length) {
        tag.problem = RangeProblem::StartBeyondSequence;
        return tag;
    }
    if (end > length) {
        tag.problem = RangeProblem::BeyondSequence;
        return tag;
    }
    const int g = tag.startColumn, h = tag.endColumn;
    if (g == h) {
        tag.items.add(Rect { kBarLeft + g, kBarTop, kBarLeft + 2 + h, kBarBottom, Pen { colour }, colour });
        tag.items.add(label(kBarLeft + g, kLabelAbove, text));
        return tag;
    }
    // A start past the end still draws its span.
    tag.items.add(Rect { kBarLeft + g, kBarTop, kBarLeft + h, kBarBottom, Pen { colour }, colour });
    tag.items.add(label(kBarLeft + g, kLabelAbove,
        text + QStringLiteral(" ( ") + from + QStringLiteral(" - ") + to + QStringLiteral(" bp)")));
    return tag;
}

SelectionTag selectionTag(
    qsizetype length, qsizetype start, qsizetype count, const QString &text, bool above, picture::Color colour)
{
    SelectionTag tag;
    tag.nextAbove = above;
    if (length <= 0)
        return tag;
    constexpr int kColumns = 570;
    tag.column = start < 2 ? 1 : column(start, kColumns, length);
    tag.width = column(count, kColumns, length);
    if (tag.column == 0 || tag.width == 0)
        return tag;
    tag.drawn = true;
    const int c = tag.column, d = tag.width;
    tag.items.add(Rect { kBarLeft + c, kBarTop, kBarLeft + 3 + c + d, kBarBottom, Pen { colour }, colour });
    const QString numbers
        = text + QStringLiteral(" (") + QString::number(start) + QStringLiteral(" - ") + QString::number(count);
    if (above) {
        tag.labelText = numbers + QStringLiteral(" bp)");
        tag.items.add(label(kBarLeft + c, kLabelAbove, tag.labelText));
    } else {
        tag.labelText = numbers + QStringLiteral(" bp) ");
        tag.items.add(label(kBarLeft + c, kLabelBelow, tag.labelText));
    }
    tag.nextAbove = !above;
    return tag;
}

SequenceBlock sequenceBlock(
    const QString &pictureHeightText, const QString &text, int pictureWidth, int pictureHeight, int charsPerLine)
{
    SequenceBlock block;
    // A height that is no number counts as none given.
    bool ok = false;
    const int given = pictureHeightText.trimmed().toInt(&ok);
    block.baseLine = ok && given >= 0 ? given + 50 : 350;
    charsPerLine = std::max(charsPerLine, 1);

    // The text is walked line by line and no further than the lines that
    // are kept, so a genome costs no more than a page.
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype at = 0;
    while (at < n && lines.size() <= kMaxSequenceLines) {
        // Past the pieces still wanted the line's end does not matter.
        const qsizetype wanted = qsizetype(kMaxSequenceLines + 1 - lines.size()) * charsPerLine;
        const qsizetype limit = std::min(n, at + wanted);
        qsizetype end = at;
        while (end < limit && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        if (end == at)
            lines << QString();
        for (qsizetype piece = at; piece < end && lines.size() <= kMaxSequenceLines; piece += charsPerLine)
            lines << text.mid(piece, std::min<qsizetype>(charsPerLine, end - piece));
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n'))
            ++end;
        at = end + 1;
    }
    if (lines.size() > kMaxSequenceLines) {
        block.cut = true;
        lines.resize(kMaxSequenceLines);
    }
    block.lines = int(lines.size());
    block.pictureHeight = block.baseLine + 20 * block.lines + 50;

    const int b = block.baseLine;
    block.items.width = pictureWidth;
    block.items.height = block.pictureHeight;
    block.items.add(Rect { 0, b, pictureWidth, std::max(pictureHeight, block.pictureHeight), Pen { kWhite }, kWhite });
    block.items.add(label(50, b + 10, QStringLiteral("SEQUENCE")));
    for (int i = 0; i < block.lines; ++i) {
        QString line = lines[i];
        for (QChar &ch : line)
            if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
                ch = QChar(ch.unicode() - 'a' + 'A');
        block.items.add(label(50, b + 30 + 20 * i, line));
    }
    return block;
}

} // namespace yarwick::draw
