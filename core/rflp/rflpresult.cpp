#include "core/rflp/rflpresult.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>

namespace yarwick::rflp {

QString numberRuler(int length)
{
    QString out;
    out.reserve(length);
    for (int f = 10; f <= length; f += 10)
        out += QString::number(f).rightJustified(10, u' ');
    return out;
}

RflpResult rflpResultText(const AlignedRows &rows, const RflpHits &hits)
{
    RflpResult result;
    // The rows hold nothing the cleaning removes, but a caller's text might.
    const ClaseSecuencia model;
    const QString longer = rows.b.size() > rows.a.size() ? rows.b : rows.a;
    const auto length = static_cast<int>(model.CleanSequence(longer).size());
    result.numberRuler = numberRuler(length);
    const QString ticks = ClaseSecuencia::PositionRuler(length + 1);

    auto slice = [](const QString &text, qsizetype start) {
        return start < text.size() ? text.mid(start, kResultBlock) : QString();
    };
    for (qsizetype s = 0; s == 0 || s < rows.match.size(); s += kResultBlock) {
        if (s == 0)
            for (const QString &line : hits.a)
                result.lines.push_back({ line, false });
        for (const QString *text :
            std::initializer_list<const QString *> { &result.numberRuler, &ticks, &rows.a, &rows.match, &rows.b })
            result.lines.push_back({ slice(*text, s), false });
        if (s == 0)
            for (qsizetype k = 0; k < hits.b.size(); ++k)
                if (k + 1 == hits.b.size() || hits.b[k] != hits.b[k + 1])
                    result.lines.push_back({ hits.b[k], true });
    }
    result.noDifferences = hits.a.isEmpty() && hits.b.isEmpty();
    return result;
}

bool isRulerLine(const QString &line)
{
    return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u' ' || c == u'|' || c.isDigit(); });
}

QStringList wholeResultLines(const QStringList &resultLines)
{
    constexpr qsizetype kRows = 5; // number ruler, tick ruler, row A, match line, row B
    const qsizetype total = resultLines.size();
    qsizetype first = 0;
    while (first < total && !isRulerLine(resultLines[first]))
        ++first;
    if (total - first < kRows)
        return resultLines;
    qsizetype afterB = first + kRows;
    while (afterB < total && !isRulerLine(resultLines[afterB]))
        ++afterB;
    if ((total - afterB) % kRows != 0)
        return resultLines;

    QStringList rows = resultLines.mid(first, kRows);
    for (qsizetype block = afterB; block < total; block += kRows)
        for (qsizetype r = 0; r < kRows; ++r) {
            // A block shorter than its width (a ruler ends at its last
            // number) is padded so the next block keeps its columns.
            rows[r] = rows[r].leftJustified((block - afterB) / kRows * kResultBlock + kResultBlock, u' ');
            rows[r] += resultLines[block + r];
        }
    QStringList whole = resultLines.mid(0, first);
    whole += rows;
    whole += resultLines.mid(first + kRows, afterB - first - kRows);
    return whole;
}

} // namespace yarwick::rflp
