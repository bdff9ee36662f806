#include "core/restriction/textmap.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>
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

    struct Cut {
        qsizetype position; // bases left of the cut, 1 to L
        QStringView name;
    };

    // The cut-position list read as the map reads it: " " forgets the name,
    // an isoschizomer line is passed over, a line with "I" or "V" names the
    // cuts that follow it, any other line is a position.
    std::vector<Cut> readCuts(const QStringList &lines, qsizetype length)
    {
        std::vector<Cut> cuts;
        cuts.reserve(static_cast<std::size_t>(lines.size()));
        QStringView name;
        for (const QString &line : lines) {
            if (line == u" ") {
                name = {};
            } else if (line.contains(u"or")) {
                continue;
            } else if (line.contains(u'I') || line.contains(u'V')) {
                name = line;
            } else {
                bool ok = false;
                const qlonglong position = line.toLongLong(&ok);
                if (ok && position >= 1 && position <= length)
                    cuts.push_back({ static_cast<qsizetype>(position), name });
            }
        }
        return cuts;
    }

} // namespace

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

std::optional<QString> writeTextMap(
    const QStringList &cutPositionList, QStringView bases, qsizetype rulerLength, QChar lineBreak)
{
    if (cutPositionList.isEmpty())
        return std::nullopt;

    const qsizetype length = bases.size();
    const std::vector<Cut> cuts = readCuts(cutPositionList, length);

    // Bucket the cuts by block, keeping the list's order inside a block.
    const qsizetype blocks = (length + kTextMapBlock - 1) / kTextMapBlock;
    std::vector<std::uint32_t> first(static_cast<std::size_t>(blocks) + 1, 0);
    for (const Cut &cut : cuts)
        ++first[static_cast<std::size_t>((cut.position - 1) / kTextMapBlock) + 1];
    for (std::size_t b = 1; b < first.size(); ++b)
        first[b] += first[b - 1];
    std::vector<std::uint32_t> order(cuts.size());
    {
        std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
        for (std::uint32_t i = 0; i < cuts.size(); ++i)
            order[next[static_cast<std::size_t>((cuts[i].position - 1) / kTextMapBlock)]++] = i;
    }

    QString marks(length, u'*');
    qsizetype nameChars = 0;
    for (const Cut &cut : cuts) {
        marks[cut.position - 1] = u'|';
        nameChars += (cut.position - 1) % kTextMapBlock + cut.name.size() + 1;
    }

    const QString ruler
        = ClaseSecuencia::PositionRuler(static_cast<int>(std::clamp<qsizetype>(rulerLength, 0, INT_MAX)));
    const QString stars(kTextMapBlock, u'*');

    QString text;
    text.reserve(blocks * (4 * (kTextMapBlock + 1) + 4) + nameChars);
    for (qsizetype b = 0; b < blocks; ++b) {
        const qsizetype s = b * kTextMapBlock + 1;
        for (std::uint32_t k = first[static_cast<std::size_t>(b)]; k < first[static_cast<std::size_t>(b) + 1]; ++k) {
            const Cut &cut = cuts[order[k]];
            text.append(QStringView(stars).first(cut.position - s));
            text.append(cut.name);
            text.append(lineBreak);
        }
        text.append(slice(marks, s - 1, kTextMapBlock));
        text.append(lineBreak);
        text.append(slice(bases, s - 1, kTextMapBlock));
        text.append(lineBreak);
        text.append(slice(ruler, s - 1, kTextMapBlock));
        text.append(lineBreak);
        text.append(textMapNumberLine(s, length));
        text.append(lineBreak);
        text.append(u' ');
        text.append(lineBreak);
        text.append(u' ');
        if (b + 1 < blocks)
            text.append(u'\n');
    }
    return text;
}

} // namespace yarwick::restriction
