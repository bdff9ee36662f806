#include "core/primers/multisearch.h"

#include "core/primers/search.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace yarwick::primers {

namespace {

    std::u16string_view view(const QString &text, qsizetype from, qsizetype length)
    {
        return { reinterpret_cast<const char16_t *>(text.utf16()) + from, static_cast<size_t>(length) };
    }

    // Every window of L letters of every record (a record shorter than L has
    // none), each distinct text given an id, with the records holding it in
    // store order and its first position in each.
    class WindowIndex {
    public:
        WindowIndex(const std::vector<MultiRecord> &records, int length)
        {
            m_ids.resize(records.size());
            if (length <= 0)
                return;
            std::unordered_map<std::u16string_view, int> ids;
            for (size_t r = 0; r < records.size(); ++r) {
                const QString &seq = records[r].sequence;
                const qsizetype windows = seq.size() - length + 1;
                if (windows <= 0)
                    continue;
                std::vector<int> &at = m_ids[r];
                at.resize(static_cast<size_t>(windows));
                ids.reserve(ids.size() + static_cast<size_t>(windows));
                for (qsizetype p = 0; p < windows; ++p) {
                    const std::u16string_view w = view(seq, p, length);
                    auto [it, fresh] = ids.try_emplace(w, static_cast<int>(m_hits.size()));
                    if (fresh) {
                        m_hits.emplace_back();
                        m_texts.push_back(w);
                    }
                    std::vector<PrimerHit> &h = m_hits[static_cast<size_t>(it->second)];
                    if (h.empty() || h.back().record != static_cast<int>(r))
                        h.push_back({ static_cast<int>(r), static_cast<int>(p + 1) });
                    at[static_cast<size_t>(p)] = it->second;
                }
            }
        }
        size_t distinct() const { return m_hits.size(); }
        /// Id of record r's window at 1-based position p.
        int idAt(size_t r, int p) const { return m_ids[r][static_cast<size_t>(p - 1)]; }
        const std::vector<PrimerHit> &hits(int id) const { return m_hits[static_cast<size_t>(id)]; }
        QString text(int id) const
        {
            const std::u16string_view w = m_texts[static_cast<size_t>(id)];
            return QString(reinterpret_cast<const QChar *>(w.data()), static_cast<qsizetype>(w.size()));
        }

    private:
        std::vector<std::vector<int>> m_ids;
        std::vector<std::vector<PrimerHit>> m_hits;
        std::vector<std::u16string_view> m_texts; // views into the records
    };

    bool onlyBases(const QString &seq)
    {
        for (QChar c : seq)
            if (c != u'A' && c != u'C' && c != u'G' && c != u'T')
                return false;
        return true;
    }

    // Positions p (ascending) whose window's reverse complement passes. On
    // A, C, G and T only, the reverse complement of the whole record holds
    // every window's reverse complement; any other letter is dropped by the
    // reverse complement, so such a window's is shorter than L and fails.
    std::vector<int> antisensePasses(const CandidateTest &test, const QString &seq, int length)
    {
        std::vector<int> out;
        const int windows = static_cast<int>(seq.size()) - length + 1;
        if (length <= 0 || windows <= 0)
            return out;
        if (onlyBases(seq)) {
            const QString rc = reverseComplement(seq);
            const std::vector<int> q = test.scan(rc, 1, windows);
            out.reserve(q.size());
            for (auto it = q.rbegin(); it != q.rend(); ++it)
                out.push_back(windows + 1 - *it);
            return out;
        }
        for (int p = 1; p <= windows; ++p)
            if (test.passes(reverseComplement(QStringView(seq).mid(p - 1, length))))
                out.push_back(p);
        return out;
    }

} // namespace

QStringList lineTexts(const MultiPrimerList &list)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(list.size()));
    for (const MultiPrimerLine &l : list)
        out << l.text;
    return out;
}

QString uniquePrimerLine(const QString &primer, const QString &label, int position)
{
    return primer + u',' + label + u'>' + QString::number(position);
}

QString sharedPrimerLine(
    const QString &primer, const std::vector<PrimerHit> &hits, const std::vector<MultiRecord> &records)
{
    QString out = primer + u',';
    for (const PrimerHit &h : hits)
        out += u'-' + records[static_cast<size_t>(h.record)].label + u'>' + QString::number(h.position);
    return out;
}

SharedOutcome sharedPrimerSearch(
    const std::vector<MultiRecord> &records, const ConditionTexts &texts, const QLocale &locale)
{
    SharedOutcome out;
    const int length = toInt(texts.lengthS);
    out.length = length;
    out.allRecordLists = records.size() > 2;
    CandidateTest::Rules rules = CandidateTest::rulesFor(texts, texts.tmUser, texts.tmVar, true, locale);
    if (texts.dinucleotide == QStringLiteral("0"))
        rules.dinucleotide = -1; // a pattern of no letters: the step passes every window
    const CandidateTest test(rules, length);
    const WindowIndex index(records, length);

    std::vector<char> inSense(index.distinct(), 0);
    std::vector<char> inAntisense(index.distinct(), 0);
    std::vector<int> senseIds;
    std::vector<int> antisenseIds;
    for (size_t k = 0; k < records.size(); ++k) {
        const QString &seq = records[k].sequence;
        const QString entry = entryWithoutFolder(records[k].entry) + u'>';
        const int last = static_cast<int>(seq.size()) - length + 1;
        for (int p : test.scan(seq, 1, last)) {
            const int id = index.idAt(k, p);
            if (!inSense[static_cast<size_t>(id)]) {
                inSense[static_cast<size_t>(id)] = 1;
                senseIds.push_back(id);
            }
        }
        if (senseIds.empty())
            out.notices.push_back({ MultiMessage::NoSensePrimers, 0, 0, entry });
        for (int p : antisensePasses(test, seq, length)) {
            const int id = index.idAt(k, p);
            if (!inAntisense[static_cast<size_t>(id)]) {
                inAntisense[static_cast<size_t>(id)] = 1;
                antisenseIds.push_back(id);
            }
        }
        if (antisenseIds.empty())
            out.notices.push_back({ MultiMessage::NoAntisensePrimers, 0, 0, entry });
    }

    const size_t n = records.size();
    auto classify = [&](const std::vector<int> &ids, bool antisense, QStringList &pool, MultiPrimerList &unique,
                        MultiPrimerList &two, MultiPrimerList &all) {
        pool.reserve(static_cast<qsizetype>(ids.size()));
        for (int id : ids) {
            const QString window = index.text(id);
            pool << window;
            const std::vector<PrimerHit> &hits = index.hits(id);
            MultiPrimerLine line;
            line.primer = antisense ? reverseComplement(window) : window;
            if (hits.size() == 1) {
                line.text = uniquePrimerLine(
                    line.primer, records[static_cast<size_t>(hits[0].record)].label, hits[0].position);
                line.hits = hits;
                unique.push_back(std::move(line));
            } else if (hits.size() == 2 || (hits.size() == n && n >= 3)) {
                line.text = sharedPrimerLine(line.primer, hits, records);
                line.hits = hits;
                (hits.size() == 2 ? two : all).push_back(std::move(line));
            }
        }
    };
    classify(senseIds, false, out.poolSense, out.different, out.same, out.sameAllS);
    classify(antisenseIds, true, out.poolAntisense, out.differentAS, out.sameAS, out.sameAllAS);
    out.bestS = bestPrimerPairs(out.different, length);
    out.bestAS = bestPrimerPairs(out.differentAS, length);
    return out;
}

namespace {

    // Index i of each line, grouped by key, then every (i, j) with i < j of
    // one group in the order i, then j.
    template <typename KeyOf> std::vector<std::pair<size_t, size_t>> pairsByKey(size_t count, KeyOf keyOf)
    {
        std::unordered_map<std::u16string_view, std::vector<size_t>> groups;
        std::vector<size_t> rank(count);
        for (size_t i = 0; i < count; ++i) {
            std::vector<size_t> &g = groups[keyOf(i)];
            rank[i] = g.size();
            g.push_back(i);
        }
        std::vector<std::pair<size_t, size_t>> out;
        for (size_t i = 0; i < count; ++i) {
            const std::vector<size_t> &g = groups[keyOf(i)];
            for (size_t r = rank[i] + 1; r < g.size(); ++r)
                out.emplace_back(i, g[r]);
        }
        return out;
    }

    std::u16string_view keyView(const QString &text, int length)
    {
        const qsizetype k = std::clamp<qsizetype>(qsizetype(length) - 1, 0, text.size());
        return { reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(k) };
    }

} // namespace

MultiPrimerList bestPrimerPairs(const MultiPrimerList &unique, int length)
{
    MultiPrimerList out;
    for (const auto &[i, j] : pairsByKey(unique.size(), [&](size_t i) { return keyView(unique[i].text, length); })) {
        out.push_back(unique[i]);
        out.push_back(unique[j]);
    }
    return out;
}

QStringList bestPrimerPairs(const QStringList &uniqueLines, int length)
{
    QStringList out;
    const auto pairs = pairsByKey(static_cast<size_t>(uniqueLines.size()),
        [&](size_t i) { return keyView(uniqueLines[static_cast<qsizetype>(i)], length); });
    for (const auto &[i, j] : pairs)
        out << uniqueLines[static_cast<qsizetype>(i)] << uniqueLines[static_cast<qsizetype>(j)];
    return out;
}

QString LengthOutcome::senseLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair &p = pairs[static_cast<size_t>(i)];
    return records[static_cast<size_t>(p.first)].sequence.mid(p.upstream - 1, length);
}

QString LengthOutcome::antisenseLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair &p = pairs[static_cast<size_t>(i)];
    return reverseComplement(QStringView(records[static_cast<size_t>(p.first)].sequence).mid(p.downstream - 1, length));
}

QString LengthOutcome::lengthLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair &p = pairs[static_cast<size_t>(i)];
    return ampliconLengthLine(records[static_cast<size_t>(p.first)].label, p.firstLength,
        records[static_cast<size_t>(p.second)].label, p.secondLength);
}

QStringList LengthOutcome::senseLines(const std::vector<MultiRecord> &records) const
{
    QStringList out;
    for (qsizetype i = 0; i < size(); ++i)
        out << senseLine(records, i);
    return out;
}

QStringList LengthOutcome::antisenseLines(const std::vector<MultiRecord> &records) const
{
    QStringList out;
    for (qsizetype i = 0; i < size(); ++i)
        out << antisenseLine(records, i);
    return out;
}

QStringList LengthOutcome::lengthLines(const std::vector<MultiRecord> &records) const
{
    QStringList out;
    for (qsizetype i = 0; i < size(); ++i)
        out << lengthLine(records, i);
    return out;
}

QString ampliconLengthLine(const QString &firstLabel, int firstLength, const QString &secondLabel, int secondLength)
{
    return firstLabel + QStringLiteral(">=") + QString::number(firstLength) + u'-' + secondLabel + QStringLiteral(">=")
        + QString::number(secondLength);
}

LengthOutcome lengthPolymorphismSearch(
    const std::vector<MultiRecord> &records, const ConditionTexts &texts, const QLocale &locale)
{
    LengthOutcome out;
    const int length = toInt(texts.lengthS);
    out.length = length;
    const CandidateTest test(CandidateTest::rulesFor(texts, texts.tmUser, texts.tmVar, true, locale), length);
    const WindowIndex index(records, length);
    const int n = static_cast<int>(records.size());

    for (int s = 0; s < n && !out.cut; ++s) {
        const QString &seq = records[static_cast<size_t>(s)].sequence;
        const int later = n - s - 1;
        // Candidate c: its first position in S and in every later record
        // (0 where absent), so each distance is a subtraction.
        std::vector<int> firstS;
        std::vector<int> firstT; // row c: later records s+1 .. n-1
        for (int p : test.scan(seq, 1, static_cast<int>(seq.size()) - length + 1)) {
            const std::vector<PrimerHit> &hits = index.hits(index.idAt(static_cast<size_t>(s), p));
            if (hits.size() < 2)
                continue; // found in this record only
            int own = 0;
            const size_t row = firstT.size();
            firstT.resize(row + static_cast<size_t>(later), 0);
            for (const PrimerHit &h : hits) {
                if (h.record == s)
                    own = h.position;
                else if (h.record > s)
                    firstT[row + static_cast<size_t>(h.record - s - 1)] = h.position;
            }
            firstS.push_back(own);
        }
        const size_t count = firstS.size();
        if (count == 0 || later == 0)
            continue;

        // Per later record: how many candidates present there share each
        // offset (position there minus position in S). An upstream primer
        // whose offset all of them share cannot give a pair in that record,
        // which spares the quadratic walk on collinear stretches.
        std::vector<std::unordered_map<int, int>> offsets(static_cast<size_t>(later));
        std::vector<int> present(static_cast<size_t>(later), 0);
        for (size_t c = 0; c < count; ++c)
            for (int t = 0; t < later; ++t)
                if (const int f = firstT[c * static_cast<size_t>(later) + static_cast<size_t>(t)]) {
                    ++offsets[static_cast<size_t>(t)][f - firstS[c]];
                    ++present[static_cast<size_t>(t)];
                }

        std::vector<int> useful;
        for (size_t u = 0; u < count && !out.cut; ++u) {
            const int *rowU = &firstT[u * static_cast<size_t>(later)];
            useful.clear();
            for (int t = 0; t < later; ++t)
                if (rowU[t] && offsets[static_cast<size_t>(t)][rowU[t] - firstS[u]] < present[static_cast<size_t>(t)])
                    useful.push_back(t);
            if (useful.empty())
                continue;
            for (size_t v = 0; v < count; ++v) {
                const int d1 = firstS[v] - firstS[u];
                if (d1 <= 0)
                    continue;
                const int *rowV = &firstT[v * static_cast<size_t>(later)];
                for (int t : useful) {
                    if (!rowV[t])
                        continue;
                    const int d2 = rowV[t] - rowU[t];
                    if (d2 <= 0 || d2 == d1)
                        continue;
                    if (out.size() >= kMaxPairs) {
                        out.cut = true;
                        break;
                    }
                    out.pairs.push_back(
                        { s, s + 1 + t, firstS[u], firstS[v], rowU[t], rowV[t], d1 + length, d2 + length });
                }
                if (out.cut)
                    break;
            }
        }
    }
    if (out.cut)
        out.notices.push_back({ MultiMessage::TooManyPairs, 0, 0, {} });
    else if (out.pairs.empty())
        out.notices.push_back({ MultiMessage::NoLengthPairs, 0, 0, {} });
    return out;
}

std::optional<LengthLineParts> parseLengthLine(const QString &line)
{
    // name1>=n1-name2>=n2, the names free of ">" but not of "-".
    auto number = [&line](qsizetype from, qsizetype &end, int &value) {
        end = from;
        while (end < line.size() && line[end].isDigit())
            ++end;
        bool ok = false;
        value = line.mid(from, end - from).toInt(&ok);
        return ok;
    };
    LengthLineParts parts;
    const qsizetype gt1 = line.indexOf(u'>');
    if (gt1 < 0 || gt1 + 1 >= line.size() || line[gt1 + 1] != u'=')
        return std::nullopt;
    parts.firstName = line.left(gt1 + 1);
    qsizetype end = 0;
    if (!number(gt1 + 2, end, parts.firstLength) || end >= line.size() || line[end] != u'-')
        return std::nullopt;
    const qsizetype gt2 = line.indexOf(u'>', end + 1);
    if (gt2 < 0 || gt2 + 1 >= line.size() || line[gt2 + 1] != u'=')
        return std::nullopt;
    parts.secondName = line.mid(end + 1, gt2 - end);
    if (!number(gt2 + 2, end, parts.secondLength) || end != line.size())
        return std::nullopt;
    return parts;
}

} // namespace yarwick::primers
