#include "core/translation/frameview.h"

#include "core/app/clasesecuencia.h"
#include "core/common/longtext.h"

#include <algorithm>
#include <climits>

namespace yarwick::translation {

namespace {

    constexpr qsizetype kBlock = 80;
    constexpr int kNumbersPerLine = 8;

    // Appends n right-aligned in a field of ten characters.
    void appendNumber(QString &out, qsizetype n)
    {
        char digits[24];
        int d = 0;
        do {
            digits[d++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        for (int i = d; i < 10; ++i)
            out += u' ';
        while (d > 0)
            out += QChar(digits[--d]);
    }

    void appendSlice(QString &out, QStringView text, qsizetype from)
    {
        if (from < text.size())
            out += text.mid(from, kBlock);
    }

    void appendSlice(QString &out, const FrameText &text, qsizetype from)
    {
        text.appendTo(out, from, kBlock);
    }

    // Columns from of the position ruler of a text of the given length: a
    // bar under every tenth column, written block by block rather than
    // built whole, which for a long sequence is as long as the sequence.
    void appendRuler(QString &out, qsizetype from, qsizetype rulerLength)
    {
        // Blocks start at whole tens, so every block's columns read alike.
        static const QString kColumns = QStringLiteral("         |").repeated(kBlock / 10);
        if (from < rulerLength)
            out += QStringView(kColumns).left(std::min(kBlock, rulerLength - from));
    }

    // The length PositionRuler(count) gives: nine blanks and ten characters
    // per bar, at least one bar.
    qsizetype rulerLength(qsizetype count)
    {
        const qsizetype bars = count > 10 ? (count - 10 + 9) / 10 : 1;
        return 9 + 10 * bars;
    }

    char16_t upperNucleotide(char16_t u)
    {
        const char16_t up = (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
        return (up == u'A' || up == u'C' || up == u'G' || up == u'T' || up == u'U') ? up : 0;
    }

    // Each number ends in the column of the base it counts. Steps stay 10
    // however long the numbers grow, so that every label is true.
    void appendNumberLine(QString &out, qsizetype blockStart, qsizetype length, NumberRule rule)
    {
        qsizetype n = blockStart + 10;
        for (int count = 0; count < kNumbersPerLine; ++count, n += 10) {
            const bool fits = rule == NumberRule::BelowLength ? n < length : (count == 0 || n <= length);
            if (!fits)
                break;
            appendNumber(out, n);
        }
    }

} // namespace

FrameList::FrameList(const QList<QString> &texts)
{
    reserve(texts.size());
    for (const QString &t : texts)
        append(FrameText(t));
}

QString numberLine(qsizetype blockStart, qsizetype length, NumberRule rule)
{
    QString out;
    appendNumberLine(out, blockStart, length, rule);
    return out;
}

QString viewBases(const QString &text)
{
    const auto keptAsIs = [](QChar c) { return c.unicode() != 0 && upperNucleotide(c.unicode()) == c.unicode(); };
    if (std::all_of(text.cbegin(), text.cend(), keptAsIs))
        return text;
    // Upper-casing maps no other character onto these five letters, so
    // keeping the upper-cased nucleotides is what the clean-up and the
    // filter give together.
    QString out = text::uninitialisedText(text.size());
    QChar *d = out.data();
    qsizetype n = 0;
    for (const QChar c : text)
        if (const char16_t up = upperNucleotide(c.unicode()))
            d[n++] = QChar(up);
    out.truncate(n);
    return out;
}

namespace {

    // How the view is cut: the length of the ruler and the number of blocks.
    struct ViewShape {
        qsizetype ruler = 0;
        qsizetype blocks = 0;
        qsizetype blockChars = 0; ///< room for one block and the break before it
    };

    ViewShape shapeOf(qsizetype length, qsizetype frameCount)
    {
        ViewShape s;
        s.ruler = rulerLength(std::min<qsizetype>(length + 1, INT_MAX));
        s.blocks = length > 0 ? (length + kBlock - 1) / kBlock : 1;
        s.blockChars = (kBlock + 1) * (3 + frameCount) + 2;
        return s;
    }

    template <typename Frames>
    void appendBlock(QString &out, qsizetype b, QStringView bases, const Frames &frames, NumberRule rule,
        QChar lineBreak, const ViewShape &shape)
    {
        const qsizetype s = b * kBlock;
        if (b > 0)
            out += u'\n';
        appendNumberLine(out, s, bases.size(), rule);
        out += lineBreak;
        appendRuler(out, s, shape.ruler);
        out += lineBreak;
        appendSlice(out, bases, s);
        for (const auto &frame : frames) {
            out += lineBreak;
            appendSlice(out, frame, s);
        }
        out += lineBreak;
        out += u' ';
    }

    template <typename Frames>
    QString wholeView(QStringView bases, const Frames &frames, NumberRule rule, QChar lineBreak)
    {
        const ViewShape shape = shapeOf(bases.size(), frames.size());
        QString out = text::longText(shape.blocks * shape.blockChars);
        for (qsizetype b = 0; b < shape.blocks; ++b)
            appendBlock(out, b, bases, frames, rule, lineBreak, shape);
        return out;
    }

} // namespace

QString frameView(QStringView bases, const QList<QStringView> &frames, NumberRule rule, QChar lineBreak)
{
    return wholeView(bases, frames, rule, lineBreak);
}

QString frameView(const FrameViewParts &parts)
{
    return wholeView(parts.bases, parts.frames, parts.rule, parts.lineBreak);
}

bool frameViewPieces(
    const FrameViewParts &parts, qsizetype pieceLength, const std::function<bool(const QString &piece)> &sink)
{
    const ViewShape shape = shapeOf(parts.bases.size(), parts.frames.size());
    const qsizetype perPiece = std::max<qsizetype>(1, pieceLength / shape.blockChars);
    QString piece;
    piece.reserve(perPiece * shape.blockChars);
    for (qsizetype first = 0; first < shape.blocks; first += perPiece) {
        // Emptied keeping its room (clear() would give it back).
        piece.resize(0);
        const qsizetype last = std::min(shape.blocks, first + perPiece);
        for (qsizetype b = first; b < last; ++b)
            appendBlock(piece, b, parts.bases, parts.frames, parts.rule, parts.lineBreak, shape);
        if (!sink(piece))
            return false;
    }
    return true;
}

std::vector<MarkRange> frameViewMarks(const FrameViewParts &parts, QStringView target, qsizetype width)
{
    // Pieces of a few blocks stay in the cache while they are searched.
    constexpr qsizetype kPiece = 32 * 1024;
    std::vector<MarkRange> out;
    qsizetype offset = 0;
    frameViewPieces(parts, kPiece, [&](const QString &piece) {
        for (MarkRange r : markRanges(piece, target, width)) {
            r.start += offset;
            out.push_back(r);
        }
        offset += piece.size();
        return true;
    });
    return out;
}

std::vector<MarkRange> markRanges(QStringView pane, QStringView target, qsizetype width)
{
    std::vector<MarkRange> out;
    if (target.isEmpty())
        return out;
    qsizetype from = 0;
    while (from < pane.size()) {
        const qsizetype at = pane.indexOf(target, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        const qsizetype w = std::min(width, pane.size() - at);
        out.push_back({ at, w });
        from = at + std::max<qsizetype>(w, 1);
    }
    return out;
}

std::vector<MarkRange> joinTouching(std::vector<MarkRange> ranges)
{
    // Joined where they stand: a long pane's finds are not held twice.
    size_t kept = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (kept > 0 && ranges[kept - 1].start + ranges[kept - 1].length == ranges[i].start)
            ranges[kept - 1].length += ranges[i].length;
        else
            ranges[kept++] = ranges[i];
    }
    ranges.resize(kept);
    return ranges;
}

qsizetype nonNucleotideCount(QStringView editorText)
{
    qsizetype total = 0;
    qsizetype kept = 0;
    const qsizetype n = editorText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = editorText[i].unicode();
        if (u == '\r' && i + 1 < n && editorText[i + 1] == u'\n') {
            total += 2;
            ++i;
        } else if (u == '\r' || u == '\n' || u == 0x2029 || u == 0x2028) {
            total += 2;
        } else {
            ++total;
            if (isNucleotideLetter(QChar(u)))
                ++kept;
        }
    }
    return total - kept;
}

QStringList printLines(QStringView filePath, QStringView pane)
{
    const QString indent(8, u' ');
    QStringList lines { indent + QStringLiteral("Yarwick-Translation"), QStringLiteral(" "),
        indent + filePath.toString(), QStringLiteral(" ") };
    for (const QStringView line : pane.split(u'\n'))
        lines << indent + line.toString();
    return lines;
}

} // namespace yarwick::translation
