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

QString ResultPart::line() const
{
    QString out;
    out.reserve(stars + text.size());
    out.fill(u'*', stars);
    out += text;
    return out;
}

std::vector<ResultLine> RflpResult::lines() const
{
    std::vector<ResultLine> out;
    out.reserve(parts.size());
    for (const ResultPart &part : parts)
        out.push_back({ part.line(), part.red });
    return out;
}

QStringList RflpResult::textLines() const
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(parts.size()));
    for (const ResultPart &part : parts)
        out.append(part.line());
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
    auto site = [](const SiteHit &hit, bool red) { return ResultPart { std::max(hit.column - 1, 0), hit.label, red }; };
    const qsizetype blocks = std::max<qsizetype>(1, (rows.match.size() + kResultBlock - 1) / kResultBlock);
    result.parts.reserve(hits.a.size() + hits.b.size() + static_cast<std::size_t>(5 * blocks));
    for (qsizetype s = 0; s == 0 || s < rows.match.size(); s += kResultBlock) {
        if (s == 0)
            for (const SiteHit &hit : hits.a)
                result.parts.push_back(site(hit, false));
        for (const QString *text :
            std::initializer_list<const QString *> { &result.numberRuler, &ticks, &rows.a, &rows.match, &rows.b })
            result.parts.push_back({ 0, slice(*text, s), false });
        if (s == 0)
            for (std::size_t k = 0; k < hits.b.size(); ++k) {
                // Two sites whose lines read the same are written once.
                const ResultPart line = site(hits.b[k], true);
                if (k + 1 < hits.b.size()) {
                    const ResultPart next = site(hits.b[k + 1], true);
                    if (next.stars == line.stars && next.text == line.text)
                        continue;
                }
                result.parts.push_back(line);
            }
    }
    result.noDifferences = hits.a.empty() && hits.b.empty();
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
    const qsizetype blocks = 1 + (total - afterB) / kRows;
    for (QString &row : rows)
        row.reserve(blocks * kResultBlock);
    for (qsizetype block = afterB; block < total; block += kRows)
        for (qsizetype r = 0; r < kRows; ++r) {
            // A block shorter than its width (a ruler ends at its last
            // number) is padded so the next block keeps its columns; in
            // place, so joining stays linear in the text.
            const qsizetype width = (block - afterB) / kRows * kResultBlock + kResultBlock;
            if (rows[r].size() < width)
                rows[r].append(QString(width - rows[r].size(), u' '));
            rows[r] += resultLines[block + r];
        }
    QStringList whole = resultLines.mid(0, first);
    whole += rows;
    whole += resultLines.mid(first + kRows, afterB - first - kRows);
    return whole;
}

} // namespace yarwick::rflp
