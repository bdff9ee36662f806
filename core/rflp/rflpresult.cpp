#include "core/rflp/rflpresult.h"

#include "core/app/clasesecuencia.h"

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

QString resultPlainText(const RflpResult &result)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(result.lines.size()));
    for (const ResultLine &line : result.lines)
        lines.append(line.text);
    return lines.join(u'\n');
}

} // namespace yarwick::rflp
