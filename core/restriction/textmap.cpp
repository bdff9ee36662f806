#include "core/restriction/textmap.h"

#include "core/app/clasesecuencia.h"
#include "core/common/longtext.h"

#include <algorithm>
#include <array>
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
        // Left unwritten when made without values: the map's array of cuts
        // is sized first and then written in place, once.
        Cut() { } // NOLINT(modernize-use-equals-default): = default would zero the array
        Cut(std::uint32_t position, std::uint32_t name)
            : position(position)
            , name(name)
        {
        }
        std::uint32_t position; // bases left of the cut, 1 to L
        std::uint32_t name; // an index into the map's names
    };

    // The cut-position list read as the map reads it: " " forgets the name,
    // an isoschizomer line is passed over, a line with "I" or "V" names the
    // cuts that follow it (the n-th such line is name n, 0 the empty name),
    // any other line is a position. onName sees each name line, onCut each
    // cut, in the list's order.
    template <typename OnName, typename OnCut>
    void readCuts(const ResultLines &lines, qsizetype length, OnName onName, OnCut onCut)
    {
        std::uint32_t names = 0;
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
                    name = ++names;
                    onName(line);
                    continue;
                }
                bool ok = false;
                position = line.toLongLong(&ok);
                if (!ok)
                    continue;
            }
            if (position >= 1 && position <= length)
                onCut(Cut { static_cast<std::uint32_t>(position), name });
        }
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

    // How many blocks a group of the block sort spans: few enough groups
    // that their write positions stay in the cache, so that a genome's cuts,
    // far beyond the caches and scattered over the list, are not a cache
    // miss each.
    constexpr int kGroupBits = 11;

    qsizetype blockOfCut(const Cut &cut)
    {
        return (cut.position - 1) / kTextMapBlock;
    }

    // The cuts in block order, the list's order kept inside a block, and
    // per block the index of its first cut (one more at the end). The list
    // is read twice rather than copied: the counts first, then every cut
    // put in place, so that the map's own array is the only one as long as
    // the list. Put first into its group of blocks, then each group sorted
    // into its blocks while it is in the cache.
    void cutsByBlock(const ResultLines &lines, qsizetype length, std::vector<Cut> &cuts,
        std::vector<QStringView> &names, std::vector<std::uint32_t> &first)
    {
        const qsizetype blocks = (length + kTextMapBlock - 1) / kTextMapBlock;
        names.assign(1, {});
        first.assign(static_cast<std::size_t>(blocks) + 1, 0);
        readCuts(
            lines, length, [&](const QString &line) { names.emplace_back(line); },
            [&](const Cut &cut) { ++first[static_cast<std::size_t>(blockOfCut(cut)) + 1]; });
        for (std::size_t b = 1; b < first.size(); ++b)
            first[b] += first[b - 1];
        cuts.resize(first.back());

        int shift = 0;
        while ((blocks >> shift) > (qsizetype(1) << kGroupBits))
            ++shift;
        const qsizetype span = qsizetype(1) << shift;
        const qsizetype groups = (blocks + span - 1) / span;
        std::vector<std::uint32_t> next(static_cast<std::size_t>(groups));
        for (qsizetype g = 0; g < groups; ++g)
            next[static_cast<std::size_t>(g)] = first[static_cast<std::size_t>(g * span)];
        readCuts(
            lines, length, [](const QString &) {},
            [&](const Cut &cut) { cuts[next[static_cast<std::size_t>(blockOfCut(cut) >> shift)]++] = cut; });
        if (shift == 0)
            return;
        std::vector<Cut> group;
        for (qsizetype g = 0; g < groups; ++g) {
            const qsizetype from = g * span;
            const qsizetype to = std::min(blocks, from + span);
            group.assign(cuts.begin() + first[static_cast<std::size_t>(from)],
                cuts.begin() + first[static_cast<std::size_t>(to)]);
            next.assign(first.begin() + from, first.begin() + to);
            for (const Cut &cut : group)
                cuts[next[static_cast<std::size_t>(blockOfCut(cut) - from)]++] = cut;
        }
    }

    // The number line written straight into the text: a block's worth of
    // small strings per block adds up over a genome's map.
    void appendNumberLine(QString &out, qsizetype s, qsizetype length)
    {
        for (qsizetype g = s + 9, k = 0; k < 6 && g <= length; ++k, g += 10) {
            std::array<char16_t, 20> digits {};
            std::size_t n = 0;
            for (qsizetype rest = g; rest > 0 || n == 0; rest /= 10)
                digits[n++] = static_cast<char16_t>(u'0' + rest % 10);
            for (std::size_t pad = n; pad < 10; ++pad)
                out.append(u' ');
            while (n > 0)
                out.append(QChar(digits[--n]));
        }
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
    std::vector<Cut> cuts; // by block, list order inside a block
    std::vector<QStringView> names; // into cutList's texts
    std::vector<std::uint32_t> first; // per block, its first cut; one more at the end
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
        return cuts[static_cast<std::size_t>(first[static_cast<std::size_t>(b)] + j)];
    }

    // The ruler is nine blanks, then "|" and nine blanks per bar, so every
    // block's stretch of it is the same 60 characters, cut short at its end.
    QStringView rulerSlice(qsizetype s) const
    {
        static const QString kRulerBlock = QStringLiteral("         |").repeated(kTextMapBlock / 10);
        return slice(QStringView(kRulerBlock).first(std::clamp<qsizetype>(rulerSize - (s - 1), 0, kTextMapBlock)), 0,
            kTextMapBlock);
    }

    // The stored text a fixed line shows (bases, frame or ruler).
    QStringView storedSlice(Fixed line, qsizetype s) const
    {
        if (line == Fixed::Ruler)
            return rulerSlice(s);
        return slice(line == Fixed::Bases ? bases : frame, s - 1, kTextMapBlock);
    }

    // Line j of block b written at the end of out; no line is made on the
    // way, as the whole text is written this way.
    void appendLine(QString &out, qsizetype b, qsizetype j) const
    {
        const qsizetype s = b * kTextMapBlock + 1;
        const qsizetype cutLines = cutsIn(b);
        if (j < cutLines) {
            const Cut &cut = cutLine(b, j);
            out.append(QStringView(stars()).first(cut.position - s));
            out.append(nameOf(cut));
            return;
        }
        switch (const Fixed line = fixedLine(j - cutLines)) {
        case Fixed::Marks: {
            // "*" per base, "|" under a base after which something cuts.
            const qsizetype at = out.size();
            out.append(QStringView(stars()).first(slice(bases, s - 1, kTextMapBlock).size()));
            QChar *marks = out.data() + at;
            for (qsizetype k = 0; k < cutLines; ++k)
                marks[cutLine(b, k).position - s] = u'|';
            return;
        }
        case Fixed::Numbers:
            appendNumberLine(out, s, length());
            return;
        case Fixed::Blank:
            out.append(u' ');
            return;
        default:
            out.append(storedSlice(line, s));
            return;
        }
    }

    QString line(qsizetype b, qsizetype j) const
    {
        QString text;
        text.reserve(lineLength(b, j));
        appendLine(text, b, j);
        return text;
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
            appendLine(out, b, j);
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
    line.reserve(numberLineLength(s, length));
    appendNumberLine(line, s, length);
    return line;
}

std::optional<TextMap> TextMap::build(const ResultLines &cutPositionList, const QString &bases, qsizetype rulerLength)
{
    if (cutPositionList.isEmpty())
        return std::nullopt;

    auto data = std::make_shared<Data>();
    data->cutList = cutPositionList;
    data->bases = bases;
    cutsByBlock(data->cutList, bases.size(), data->cuts, data->names, data->first);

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
    if (isEmpty())
        return QString();
    // A genome's map is tens of millions of characters.
    QString out = text::longText(size());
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
