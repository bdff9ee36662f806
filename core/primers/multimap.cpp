/*
 * Draws the length map as a display list and adds green marks for a selected primer or pair. Every
 * bar and mark uses one scale, the longest record's length from mapScale, so lengthMap and the
 * mark functions must be given the same records for marks to line up with bars. markPair takes
 * both primers from a length-polymorphism row and draws the span in each of the row's two records
 * through markSpan.
 */
#include "core/primers/multimap.h"

#include "core/primers/search.h"

#include <algorithm>

namespace yarwick::primers {

namespace {

    // Widens to 64 bits before multiplying so n * 250 cannot overflow int on long records; e.g. n
    // = 450, m = 900 gives 125, and n = m gives the full 250.
    int scaled(qsizetype n, qsizetype m)
    {
        return static_cast<int>(qint64(n) * kMapBarWidth / m);
    }

    // A mark sits in the bar's band (y + 15 to y + 20) and is 3 pixels wider than its span, so a
    // single position stays visible.
    void addMark(picture::DisplayList &map, int row, int x1, int x2)
    {
        const int y = kMapRowHeight * row;
        map.add(picture::Rect {
            x1 + kMapLeft, y + 15, x2 + kMapLeft + 3, y + 20, picture::Pen { kMapGreen, 1 }, kMapGreen });
    }

} // namespace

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
    map.background = picture::kWhite;
    const qsizetype m = mapScale(records);
    if (m == 0)
        return map; // nothing to scale by: a blank picture
    for (size_t r = 0; r < records.size(); ++r) {
        const qsizetype n = records[r].sequence.size();
        const int y = kMapRowHeight * static_cast<int>(r);
        map.add(picture::Rect {
            kMapLeft, y + 15, kMapLeft + scaled(n, m), y + 20, picture::Pen { picture::kBlack, 1 }, picture::kWhite });
        map.add(picture::Text {
            kMapLeft, y, QStringLiteral("Sequence length: %1 nt").arg(n), picture::kBlack, std::nullopt });
    }
    return map;
}

QString primerOfLine(const QString &line, int length, bool antisense)
{
    // Clamping at zero turns a negative length into an empty primer, which markPrimer and markSpan
    // then ignore; QString::left would otherwise hand back the whole line.
    const QString letters = line.left(std::max(length, 0));
    return antisense ? reverseComplement(letters) : letters;
}

void markPrimer(
    picture::DisplayList &map, const std::vector<MultiRecord> &records, const QString &primer, bool firstOnly)
{
    const qsizetype m = mapScale(records);
    if (m == 0 || primer.isEmpty())
        return;
    for (size_t r = 0; r < records.size(); ++r) {
        const qsizetype at = records[r].sequence.indexOf(primer);
        if (at < 0)
            continue;
        // indexOf is 0-based, so at + 1 is the 1-based first position that gets scaled.
        const int x = scaled(at + 1, m);
        addMark(map, static_cast<int>(r), x, x);
        // With firstOnly set, only the first record in store order that holds the primer is
        // marked.
        if (firstOnly)
            return;
    }
}

void markSpan(picture::DisplayList &map, const std::vector<MultiRecord> &records, int record, const QString &upstream,
    const QString &downstreamSite)
{
    const qsizetype m = mapScale(records);
    // An out-of-range record index or an empty primer draws nothing.
    if (m == 0 || record < 0 || static_cast<size_t>(record) >= records.size() || upstream.isEmpty()
        || downstreamSite.isEmpty())
        return;
    const QString &seq = records[static_cast<size_t>(record)].sequence;
    // Only first occurrences are used, so a repeated primer is marked from its leftmost copy.
    const qsizetype up = seq.indexOf(upstream);
    const qsizetype down = seq.indexOf(downstreamSite);
    // A span needs both ends; a missing downstream site would draw from
    // the upstream primer back to the bar's start.
    if (up < 0 || down < 0)
        return;
    addMark(map, record, scaled(up + 1, m), scaled(down + 1, m));
}

void markPair(picture::DisplayList &map, const std::vector<MultiRecord> &records, const LengthOutcome &outcome,
    qsizetype row, int length)
{
    // A row outside the result draws nothing instead of reading past it.
    if (row < 0 || row >= outcome.size())
        return;
    const LengthPair p = outcome.pair(row);
    const QString sense = primerOfLine(outcome.senseLine(records, row), length, false);
    // The antisense line is reverse-complemented back, giving the downstream primer's site as it
    // reads on the top strand, which is what markSpan looks for.
    const QString site = primerOfLine(outcome.antisenseLine(records, row), length, true);
    markSpan(map, records, p.first, sense, site);
    markSpan(map, records, p.second, sense, site);
}

} // namespace yarwick::primers
