#include "core/translation/frameview.h"

#include "core/app/clasesecuencia.h"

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

QString numberLine(qsizetype blockStart, qsizetype length, NumberRule rule)
{
    QString out;
    appendNumberLine(out, blockStart, length, rule);
    return out;
}

QString frameView(QStringView bases, const QList<QStringView> &frames, NumberRule rule)
{
    const qsizetype length = bases.size();
    const QString ruler = ClaseSecuencia::PositionRuler(int(std::min<qsizetype>(length + 1, INT_MAX)));
    const qsizetype blocks = length > 0 ? (length + kBlock - 1) / kBlock : 1;
    QString out;
    out.reserve(blocks * ((kBlock + 1) * (3 + frames.size()) + 2));
    for (qsizetype b = 0; b < blocks; ++b) {
        const qsizetype s = b * kBlock;
        if (b > 0)
            out += u'\n';
        appendNumberLine(out, s, length, rule);
        out += u'\n';
        appendSlice(out, ruler, s);
        out += u'\n';
        appendSlice(out, bases, s);
        for (const QStringView frame : frames) {
            out += u'\n';
            appendSlice(out, frame, s);
        }
        out += QStringLiteral("\n ");
    }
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

std::vector<MarkRange> joinTouching(const std::vector<MarkRange> &ranges)
{
    std::vector<MarkRange> out;
    for (const MarkRange &r : ranges) {
        if (!out.empty() && out.back().start + out.back().length == r.start)
            out.back().length += r.length;
        else
            out.push_back(r);
    }
    return out;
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
