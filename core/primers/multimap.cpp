#include "core/primers/multimap.h"

namespace yarwick::primers {

qsizetype mapScale(const std::vector<MultiRecord> &records)
{
    qsizetype m = 0;
    for (const MultiRecord &r : records)
        m = std::max(m, r.sequence.size());
    return m;
}

picture::DisplayList lengthMap(const std::vector<MultiRecord> &records)
{
    picture::DisplayList map;
    map.width = kMapWidth;
    map.height = kMapRowHeight * static_cast<int>(records.size());
    return map;
}

QString primerOfLine(const QString &line, int length, bool)
{
    return line.left(length);
}

void markPrimer(picture::DisplayList &, const std::vector<MultiRecord> &, const QString &, bool) { }

void markSpan(picture::DisplayList &, const std::vector<MultiRecord> &, int, const QString &, const QString &) { }

void markPair(picture::DisplayList &, const std::vector<MultiRecord> &, const LengthOutcome &, qsizetype, int) { }

} // namespace yarwick::primers
