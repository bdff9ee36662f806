#include "core/restriction/textmap.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cstdint>
#include <vector>

namespace yarwick::restriction {

namespace {

    // The part of a text from a 0-based index, at most n characters; empty
    // past the end, as slicing a short line gives a short or empty line.
    QStringView slice(QStringView text, qsizetype from, qsizetype n)
    {
        if (from >= text.size())
            return {};
        return text.sliced(from, std::min(n, text.size() - from));
    }

    // Eight bytes a cut: a genome's map holds a million of them.
    struct Cut {
        std::uint32_t position; // bases left of the cut, 1 to L
        std::uint32_t name; // an index into the map's names
    };

    struct Cuts {
        std::vector<Cut> cuts;
        std::vector<QStringView> names; // each name line once, the empty name first
    };

    // The cut-position list read as the map reads it: " " forgets the name,
    // an isoschizomer line is passed over, a line with "I" or "V" names the
    // cuts that follow it, any other line is a position.
    Cuts readCuts(const ResultLines &lines, qsizetype length)
    {
        Cuts read;
        read.cuts.reserve(static_cast<std::size_t>(lines.size()));
        read.names.push_back({});
        std::uint32_t name = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            qlonglong position = 0;
            if (lines.isNumber(i)) {
                position = lines.number(i);
            } else {
                const QString &line = lines.text(i);
                if (line == u" ") {
                    name = 0;
                    continue;
                }
                if (line.contains(u"or"))
                    continue;
                if (line.contains(u'I') || line.contains(u'V')) {
                    name = static_cast<std::uint32_t>(read.names.size());
                    read.names.push_back(line);
                    continue;
                }
                bool ok = false;
                position = line.toLongLong(&ok);
                if (!ok)
                    continue;
            }
            if (position >= 1 && position <= length)
                read.cuts.push_back({ static_cast<std::uint32_t>(position), name });
        }
        return read;
    }

    // The length of textMapNumberLine(s, length), counted without writing it:
    // the map's index asks it of every block.
    qsizetype numberLineLength(qsizetype s, qsizetype length)
    {
        qsizetype size = 0;
        for (qsizetype g = s + 9, k = 0; k < 6 && g <= length; ++k, g += 10) {
            qsizetype digits = 1;
            for (qsizetype rest = g / 10; rest > 0; rest /= 10)
                ++digits;
            size += std::max<qsizetype>(10, digits);
        }
        return size;
    }

    const QString &stars()
    {
        static const QString kStars(kTextMapBlock, u'*');
        return kStars;
    }

} // namespace

// Every block has its cut lines, then these lines: mark, bases, the frame
// when there is one, ruler, number line and two lines " ".
struct TextMap::Data {
    ResultLines cutList; // owns the names the cuts point into
    QString bases;
    qsizetype rulerSize = 0; // the tick ruler's length; its text is the same in every block
    QString frame;
    bool framed = false;
    std::vector<Cut> cuts;
    std::vector<QStringView> names; // into cutList's texts
    std::vector<std::uint32_t> first; // per block, its first entry of order; one more at the end
    std::vector<std::uint32_t> order; // cut indices bucketed by block, list order inside a block
    std::vector<qsizetype> lineFirst; // per block, its first line; one more at the end
    std::vector<qsizetype> charFirst; // per block, where it starts in the text; one more at the end

    qsizetype length() const { return bases.size(); }
    qsizetype blocks() const { return static_cast<qsizetype>(first.size()) - 1; }
    qsizetype cutsIn(qsizetype b) const
    {
        return first[static_cast<std::size_t>(b) + 1] - first[static_cast<std::size_t>(b)];
    }
    qsizetype fixedLines() const { return framed ? 7 : 6; }
    qsizetype linesIn(qsizetype b) const { return cutsIn(b) + fixedLines(); }

    // The lines of a block after its cut lines, in order; the frame line
    // only when the map has a frame.
    enum class Fixed { Marks, Bases, Frame, Ruler, Numbers, Blank };

    Fixed fixedLine(qsizetype k) const
    {
        if (!framed && k >= 2)
            ++k;
        return static_cast<Fixed>(std::min<qsizetype>(k, 5));
    }

    QStringView nameOf(const Cut &cut) const { return names[cut.name]; }

    const Cut &cutLine(qsizetype b, qsizetype j) const
    {
        return cuts[order[static_cast<std::size_t>(first[static_cast<std::size_t>(b)] + j)]];
    }

    // The ruler is nine blanks, then "|" and nine blanks per bar, so every
    // block's stretch of it is the same 60 characters, cut short at its end.
    QStringView rulerSlice(qsizetype s) const
    {
        static const QString kRulerBlock = QStringLiteral("         |").repeated(kTextMapBlock / 10);
        return slice(QStringView(kRulerBlock).first(std::clamp<qsizetype>(rulerSize - (s - 1), 0, kTextMapBlock)), 0,
            kTextMapBlock);
    }

    // A block's mark line is made from its cuts rather than kept: "*" per
    // base, "|" under a base after which something cuts.
    QString marksOf(qsizetype b) const
    {
        const qsizetype s = b * kTextMapBlock + 1;
        QString out(slice(bases, s - 1, kTextMapBlock).size(), u'*');
        for (qsizetype j = 0; j < cutsIn(b); ++j)
            out[cutLine(b, j).position - s] = u'|';
        return out;
    }

    // The stored text a fixed line shows (bases, frame or ruler).
    QStringView storedSlice(Fixed line, qsizetype s) const
    {
        if (line == Fixed::Ruler)
            return rulerSlice(s);
        return slice(line == Fixed::Bases ? bases : frame, s - 1, kTextMapBlock);
    }

    QString line(qsizetype b, qsizetype j) const
    {
        const qsizetype s = b * kTextMapBlock + 1;
        const qsizetype cutLines = cutsIn(b);
        if (j < cutLines) {
            const Cut &cut = cutLine(b, j);
            QString text;
            text.reserve(cut.position - s + nameOf(cut).size());
            text.append(QStringView(stars()).first(cut.position - s));
            text.append(nameOf(cut));
            return text;
        }
        switch (const Fixed line = fixedLine(j - cutLines)) {
        case Fixed::Marks:
            return marksOf(b);
        case Fixed::Numbers:
            return textMapNumberLine(s, length());
        case Fixed::Blank:
            return QStringLiteral(" ");
        default:
            return storedSlice(line, s).toString();
        }
    }

    qsizetype lineLength(qsizetype b, qsizetype j) const
    {
        const qsizetype s = b * kTextMapBlock + 1;
        const qsizetype cutLines = cutsIn(b);
        if (j < cutLines)
            return cutLine(b, j).position - s + nameOf(cutLine(b, j)).size();
        switch (const Fixed line = fixedLine(j - cutLines)) {
        case Fixed::Marks:
            return slice(bases, s - 1, kTextMapBlock).size();
        case Fixed::Numbers:
            return numberLineLength(s, length());
        case Fixed::Blank:
            return 1;
        default:
            return storedSlice(line, s).size();
        }
    }

    void appendBlock(QString &out, qsizetype b, QChar lineBreak) const
    {
        const qsizetype lines = linesIn(b);
        for (qsizetype j = 0; j < lines; ++j) {
            if (j > 0)
                out.append(lineBreak);
            const qsizetype cutLines = cutsIn(b);
            if (j < cutLines) {
                // Cut lines are most of a busy map: no line is made for them.
                const qsizetype s = b * kTextMapBlock + 1;
                const Cut &cut = cutLine(b, j);
                out.append(QStringView(stars()).first(cut.position - s));
                out.append(nameOf(cut));
            } else {
                out.append(line(b, j));
            }
        }
    }

    void index()
    {
        const qsizetype n = blocks();
        lineFirst.assign(static_cast<std::size_t>(n) + 1, 0);
        charFirst.assign(static_cast<std::size_t>(n) + 1, 0);
        for (qsizetype b = 0; b < n; ++b) {
            const qsizetype lines = linesIn(b);
            qsizetype chars = lines; // the line breaks, and the block break after the last
            for (qsizetype j = 0; j < lines; ++j)
                chars += lineLength(b, j);
            lineFirst[static_cast<std::size_t>(b) + 1] = lineFirst[static_cast<std::size_t>(b)] + lines;
            charFirst[static_cast<std::size_t>(b) + 1] = charFirst[static_cast<std::size_t>(b)] + chars;
        }
    }

    // The block that holds line index, or text position when by is charFirst.
    qsizetype blockOf(const std::vector<qsizetype> &by, qsizetype at) const
    {
        const auto it = std::upper_bound(by.begin(), by.end() - 1, at);
        return std::max<qsizetype>(0, static_cast<qsizetype>(it - by.begin()) - 1);
    }
};

QString textMapNumberLine(qsizetype s, qsizetype length)
{
    QString line;
    for (qsizetype g = s + 9, k = 0; k < 6 && g <= length; ++k, g += 10) {
        const QString number = QString::number(g);
        if (number.size() < 10)
            line.append(QString(10 - number.size(), u' '));
        line.append(number);
    }
    return line;
}

std::optional<TextMap> TextMap::build(const ResultLines &cutPositionList, const QString &bases, qsizetype rulerLength)
{
    if (cutPositionList.isEmpty())
        return std::nullopt;

    auto data = std::make_shared<Data>();
    data->cutList = cutPositionList;
    data->bases = bases;
    const qsizetype length = bases.size();
    Cuts read = readCuts(data->cutList, length);
    data->cuts = std::move(read.cuts);
    data->names = std::move(read.names);

    // Bucket the cuts by block, keeping the list's order inside a block.
    const qsizetype blocks = (length + kTextMapBlock - 1) / kTextMapBlock;
    std::vector<std::uint32_t> &first = data->first;
    first.assign(static_cast<std::size_t>(blocks) + 1, 0);
    for (const Cut &cut : data->cuts)
        ++first[static_cast<std::size_t>((cut.position - 1) / kTextMapBlock) + 1];
    for (std::size_t b = 1; b < first.size(); ++b)
        first[b] += first[b - 1];
    data->order.resize(data->cuts.size());
    {
        std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
        for (std::uint32_t i = 0; i < data->cuts.size(); ++i)
            data->order[next[static_cast<std::size_t>((data->cuts[i].position - 1) / kTextMapBlock)]++] = i;
    }

    // As ClaseSecuencia::PositionRuler writes it, without writing it.
    const qsizetype rulerCount = std::clamp<qsizetype>(rulerLength, 0, INT_MAX);
    data->rulerSize = 9 + 10 * (rulerCount > 10 ? (rulerCount - 1) / 10 : 1);
    data->index();
    return TextMap(std::move(data));
}

TextMap TextMap::withFrame(const QString &frameText) const
{
    if (!d)
        return {};
    auto data = std::make_shared<Data>(*d);
    // The copied cuts point into the copied list, which shares its strings.
    data->frame = frameText;
    data->framed = true;
    data->index();
    return TextMap(std::move(data));
}

TextMap TextMap::withoutFrame() const
{
    if (!d || !d->framed)
        return *this;
    auto data = std::make_shared<Data>(*d);
    data->frame.clear();
    data->framed = false;
    data->index();
    return TextMap(std::move(data));
}

qsizetype TextMap::blockCount() const
{
    return d ? d->blocks() : 0;
}

qsizetype TextMap::lineCount() const
{
    return d ? d->lineFirst.back() : 0;
}

QString TextMap::line(qsizetype index) const
{
    if (!d || index < 0 || index >= lineCount())
        return {};
    const qsizetype b = d->blockOf(d->lineFirst, index);
    return d->line(b, index - d->lineFirst[static_cast<std::size_t>(b)]);
}

QString TextMap::block(qsizetype b, QChar lineBreak) const
{
    if (!d || b < 0 || b >= blockCount())
        return {};
    QString out;
    out.reserve(blockLength(b));
    d->appendBlock(out, b, lineBreak);
    return out;
}

qsizetype TextMap::blockLength(qsizetype b) const
{
    return d->charFirst[static_cast<std::size_t>(b) + 1] - d->charFirst[static_cast<std::size_t>(b)];
}

QString TextMap::text(QChar lineBreak) const
{
    QString out;
    if (isEmpty())
        return out;
    out.reserve(size());
    for (qsizetype b = 0; b < blockCount(); ++b) {
        if (b > 0)
            out.append(u'\n');
        d->appendBlock(out, b, lineBreak);
    }
    return out;
}

qsizetype TextMap::size() const
{
    return isEmpty() ? 0 : d->charFirst.back() - 1;
}

qsizetype TextMap::blockStart(qsizetype b) const
{
    if (isEmpty())
        return 0;
    return d->charFirst[static_cast<std::size_t>(std::clamp<qsizetype>(b, 0, blockCount()))];
}

qsizetype TextMap::blockAt(qsizetype position) const
{
    return isEmpty() ? 0 : d->blockOf(d->charFirst, position);
}

qsizetype TextMap::lineStart(qsizetype index) const
{
    if (isEmpty() || index <= 0)
        return 0;
    if (index >= lineCount())
        return size() + 1;
    const qsizetype b = d->blockOf(d->lineFirst, index);
    qsizetype at = d->charFirst[static_cast<std::size_t>(b)];
    for (qsizetype j = 0; j < index - d->lineFirst[static_cast<std::size_t>(b)]; ++j)
        at += d->lineLength(b, j) + 1;
    return at;
}

qsizetype TextMap::lineAt(qsizetype position) const
{
    if (isEmpty() || position <= 0)
        return 0;
    if (position >= size())
        return lineCount() - 1;
    const qsizetype b = d->blockOf(d->charFirst, position);
    qsizetype at = d->charFirst[static_cast<std::size_t>(b)];
    qsizetype j = 0;
    for (; j + 1 < d->linesIn(b); ++j) {
        at += d->lineLength(b, j) + 1;
        if (position < at)
            break;
    }
    return d->lineFirst[static_cast<std::size_t>(b)] + j;
}

QString TextMap::characters() const
{
    if (isEmpty())
        return {};
    std::bitset<0x10000> seen;
    const auto add = [&seen](QStringView text) {
        for (QChar ch : text)
            seen.set(ch.unicode());
    };
    const qsizetype used = blockCount() * kTextMapBlock;
    for (const Cut &cut : d->cuts) {
        if ((cut.position - 1) % kTextMapBlock != 0)
            seen.set(u'*');
        add(d->nameOf(cut));
    }
    // The marks hold "|" when anything cuts, and "*" unless every base does.
    if (!d->cuts.empty())
        seen.set(u'|');
    std::vector<bool> cut(static_cast<std::size_t>(d->length()), false);
    for (const Cut &c : d->cuts)
        cut[c.position - 1] = true;
    if (std::find(cut.begin(), cut.end(), false) != cut.end())
        seen.set(u'*');
    add(d->bases);
    for (qsizetype b = 0; b < blockCount() && b * kTextMapBlock < d->rulerSize; ++b)
        add(d->rulerSlice(b * kTextMapBlock + 1));
    if (d->framed)
        add(slice(d->frame, 0, used));
    for (qsizetype b = 0; b < blockCount(); ++b)
        add(textMapNumberLine(b * kTextMapBlock + 1, d->length()));
    seen.set(u' ');
    seen.set(u'\n');
    QString out;
    for (std::size_t c = 0; c < seen.size(); ++c) {
        if (seen.test(c))
            out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

std::optional<QString> writeTextMap(
    const ResultLines &cutPositionList, QStringView bases, qsizetype rulerLength, QChar lineBreak)
{
    const std::optional<TextMap> map = TextMap::build(cutPositionList, bases.toString(), rulerLength);
    if (!map)
        return std::nullopt;
    return map->text(lineBreak);
}

} // namespace yarwick::restriction
