#include "core/primers/multisearch.h"

#include "core/primers/search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace yarwick::primers {

namespace {

    // The windows of L letters a search looks at (those that pass its test:
    // a window's text decides, so every occurrence of a text is among them
    // or none is), each distinct text given an id, with the records holding
    // it in store order and its first position in each. Flat arrays and one
    // open-addressing table keyed by a rolling hash: a window costs a few
    // operations, whatever L, and what is kept grows with the windows that
    // pass, not with the records' length.
    class WindowIndex {
    public:
        /// `positions`: per record, the 1-based window positions to index, ascending.
        WindowIndex(const std::vector<MultiRecord> &records, int length, const std::vector<std::vector<int>> &positions)
            : m_records(records)
            , m_length(length)
        {
            m_start.assign(records.size() + 1, 0);
            size_t indexed = 0;
            for (size_t r = 0; r < records.size(); ++r) {
                m_start[r + 1] = m_start[r] + windows(r);
                indexed += positions[r].size();
            }
            const size_t total = m_start.back();
            if (total == 0 || indexed == 0)
                return;
            m_idAt.assign(total, -1);
            // At most one hit and one text per indexed window: reserved, so
            // the lists are never copied as they grow.
            m_hits.reserve(indexed);
            m_next.reserve(indexed);
            m_hashOf.reserve(indexed);
            m_first.reserve(indexed);
            m_last.reserve(indexed);
            // The table holds distinct windows only, far fewer than all of
            // them in related records: it starts small and doubles.
            resizeTable(std::max<size_t>(16, std::bit_ceil(indexed / 8 + 1)));

            constexpr std::uint64_t kBase = 0x100000001b3ULL;
            std::uint64_t top = 1; // kBase^(L-1)
            for (int i = 1; i < length; ++i)
                top *= kBase;
            const size_t last = static_cast<size_t>(length) - 1;
            for (size_t r = 0; r < records.size(); ++r) {
                const char16_t *seq = letters(r);
                const size_t count = windows(r);
                int *ids = m_idAt.data() + m_start[r];
                std::uint64_t h = 0;
                for (int i = 0; i < length && count; ++i)
                    h = h * kBase + seq[i];
                auto wanted = positions[r].begin();
                const auto end = positions[r].end();
                size_t before = count; // the last indexed window, none yet
                for (size_t p = 0; p < count && wanted != end; ++p) {
                    if (p > 0)
                        h = (h - seq[p - 1] * top) * kBase + seq[p + last];
                    if (static_cast<size_t>(*wanted) != p + 1)
                        continue;
                    ++wanted;
                    const size_t gap = p - before;
                    // Related records share long stretches: the window d
                    // letters after the one last indexed is most often the
                    // one d letters after that one's first occurrence, which
                    // the d letters that differ tell, without the table.
                    if (before < count && gap <= last) {
                        const PrimerHit &first = m_hits[static_cast<size_t>(m_first[static_cast<size_t>(ids[before])])];
                        const size_t r0 = static_cast<size_t>(first.record);
                        const size_t at = static_cast<size_t>(first.position) - 1 + gap;
                        if (at < windows(r0) && (r0 < r || at < p)) {
                            const int id = m_idAt[m_start[r0] + at];
                            const char16_t *other = letters(r0) + at;
                            if (id >= 0 && std::equal(seq + p + length - gap, seq + p + length, other + length - gap)) {
                                noteHit(id, r, p);
                                ids[p] = id;
                                before = p;
                                continue;
                            }
                        }
                    }
                    ids[p] = place(h, r, p);
                    before = p;
                }
            }
        }

        size_t distinct() const { return m_first.size(); }
        /// Id of record r's window at 1-based position p.
        int idAt(size_t r, int p) const { return m_idAt[m_start[r] + static_cast<size_t>(p - 1)]; }
        /// The records holding window `id`, in order, with its first position in each.
        std::vector<PrimerHit> hits(int id) const
        {
            std::vector<PrimerHit> out;
            for (int h = m_first[static_cast<size_t>(id)]; h >= 0; h = m_next[static_cast<size_t>(h)])
                out.push_back(m_hits[static_cast<size_t>(h)]);
            return out;
        }
        QString text(int id) const
        {
            const PrimerHit &first = m_hits[static_cast<size_t>(m_first[static_cast<size_t>(id)])];
            return m_records[static_cast<size_t>(first.record)].sequence.mid(first.position - 1, m_length);
        }

    private:
        size_t windows(size_t r) const
        {
            const qsizetype n = m_records[r].sequence.size() - m_length + 1;
            return m_length > 0 && n > 0 ? static_cast<size_t>(n) : 0;
        }
        const char16_t *letters(size_t r) const
        {
            return reinterpret_cast<const char16_t *>(m_records[r].sequence.utf16());
        }

        // The id of the window at 0-based p of record r, new or found.
        int place(std::uint64_t h, size_t r, size_t p)
        {
            // A slot holds the high half of the hash beside id + 1 (0: empty),
            // so a probe rarely looks past the table.
            const std::uint64_t tag = h & 0xFFFFFFFF00000000ULL;
            const char16_t *w = letters(r) + p;
            size_t slot = slotOf(h);
            for (;; slot = (slot + 1) & m_mask) {
                const std::uint64_t held = m_slots[slot];
                if (held == 0)
                    break;
                if ((held & 0xFFFFFFFF00000000ULL) != tag)
                    continue;
                const int id = static_cast<int>(held & 0xFFFFFFFFULL) - 1;
                const PrimerHit &first = m_hits[static_cast<size_t>(m_first[static_cast<size_t>(id)])];
                const char16_t *other = letters(static_cast<size_t>(first.record)) + first.position - 1;
                if (std::equal(w, w + m_length, other)) {
                    noteHit(id, r, p);
                    return id;
                }
            }
            const int id = static_cast<int>(m_first.size());
            m_slots[slot] = tag | static_cast<std::uint64_t>(id + 1);
            m_hashOf.push_back(h);
            m_first.push_back(addHit(r, p));
            m_last.push_back(m_first.back());
            if (2 * m_first.size() > m_slots.size())
                resizeTable(2 * m_slots.size());
            return id;
        }
        // Record r holds window `id`: its first position there is p when r
        // is new to it.
        void noteHit(int id, size_t r, size_t p)
        {
            int &last = m_last[static_cast<size_t>(id)];
            if (m_hits[static_cast<size_t>(last)].record != static_cast<int>(r)) {
                const int hit = addHit(r, p);
                m_next[static_cast<size_t>(last)] = hit;
                last = hit;
            }
        }
        size_t slotOf(std::uint64_t h) const
        {
            return static_cast<size_t>((h * 0x9E3779B97F4A7C15ULL) >> (64 - m_bits));
        }
        void resizeTable(size_t capacity)
        {
            m_mask = capacity - 1;
            m_bits = std::countr_zero(capacity);
            m_slots.assign(capacity, 0);
            for (size_t id = 0; id < m_hashOf.size(); ++id) {
                size_t slot = slotOf(m_hashOf[id]);
                while (m_slots[slot] != 0)
                    slot = (slot + 1) & m_mask;
                m_slots[slot] = (m_hashOf[id] & 0xFFFFFFFF00000000ULL) | static_cast<std::uint64_t>(id + 1);
            }
        }
        int addHit(size_t r, size_t p)
        {
            m_hits.push_back({ static_cast<int>(r), static_cast<int>(p + 1) });
            m_next.push_back(-1);
            return static_cast<int>(m_hits.size()) - 1;
        }

        const std::vector<MultiRecord> &m_records;
        int m_length;
        std::vector<size_t> m_start; // first flat window of each record
        std::vector<int> m_idAt;
        std::vector<std::uint64_t> m_slots;
        size_t m_mask = 0;
        int m_bits = 0;
        std::vector<std::uint64_t> m_hashOf; // by id: its window's hash
        std::vector<int> m_first; // by id: its first hit
        std::vector<int> m_last; // by id: its latest hit
        std::vector<PrimerHit> m_hits;
        std::vector<int> m_next; // by hit: the next record's hit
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
    // Each record's passing windows, sense and antisense; the index holds
    // those only.
    std::vector<std::vector<int>> senseAt(records.size()), antisenseAt(records.size()), either(records.size());
    for (size_t k = 0; k < records.size(); ++k) {
        const QString &seq = records[k].sequence;
        senseAt[k] = test.scan(seq, 1, static_cast<int>(seq.size()) - length + 1);
        antisenseAt[k] = antisensePasses(test, seq, length);
        std::set_union(senseAt[k].begin(), senseAt[k].end(), antisenseAt[k].begin(), antisenseAt[k].end(),
            std::back_inserter(either[k]));
    }
    const WindowIndex index(records, length, either);
    either.clear();

    // A pool keeps each window once, in the order first found.
    struct Pool {
        std::vector<char> holds;
        std::vector<int> ids;
        void add(size_t record, const std::vector<int> &positions, const WindowIndex &index)
        {
            for (int p : positions) {
                const int id = index.idAt(record, p);
                if (!holds[static_cast<size_t>(id)]) {
                    holds[static_cast<size_t>(id)] = 1;
                    ids.push_back(id);
                }
            }
        }
    };
    Pool sense { std::vector<char>(index.distinct(), 0), {} };
    Pool antisense { std::vector<char>(index.distinct(), 0), {} };
    for (size_t k = 0; k < records.size(); ++k) {
        const QString entry = entryWithoutFolder(records[k].entry) + u'>';
        sense.add(k, senseAt[k], index);
        if (sense.ids.empty())
            out.notices.push_back({ MultiMessage::NoSensePrimers, 0, 0, entry });
        antisense.add(k, antisenseAt[k], index);
        if (antisense.ids.empty())
            out.notices.push_back({ MultiMessage::NoAntisensePrimers, 0, 0, entry });
    }

    const size_t n = records.size();
    auto classify = [&](const std::vector<int> &ids, bool antisense, QStringList &pool, MultiPrimerList &unique,
                        MultiPrimerList &two, MultiPrimerList &all) {
        pool.reserve(static_cast<qsizetype>(ids.size()));
        for (int id : ids) {
            const QString window = index.text(id);
            pool << window;
            const std::vector<PrimerHit> hits = index.hits(id);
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
    classify(sense.ids, false, out.poolSense, out.different, out.same, out.sameAllS);
    classify(antisense.ids, true, out.poolAntisense, out.differentAS, out.sameAS, out.sameAllAS);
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

LengthPair LengthOutcome::pair(qsizetype i) const
{
    const auto after = std::upper_bound(m_start.begin(), m_start.end(), i);
    const int s = static_cast<int>(after - m_start.begin()) - 1;
    const Candidates &c = m_firsts[static_cast<size_t>(s)];
    const Found &f = m_found[static_cast<size_t>(i)];
    const size_t u = static_cast<size_t>(f.u), v = static_cast<size_t>(f.v), t = static_cast<size_t>(f.t);
    const int upstream = c.firstS[u], downstream = c.firstS[v];
    const int secondUpstream = c.firstT[u * c.later + t], secondDownstream = c.firstT[v * c.later + t];
    return { s, s + 1 + f.t, upstream, downstream, secondUpstream, secondDownstream, downstream - upstream + length,
        secondDownstream - secondUpstream + length };
}

std::vector<LengthPair> LengthOutcome::pairs() const
{
    std::vector<LengthPair> out;
    out.reserve(m_found.size());
    for (qsizetype i = 0; i < size(); ++i)
        out.push_back(pair(i));
    return out;
}

QString LengthOutcome::senseLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair p = pair(i);
    return records[static_cast<size_t>(p.first)].sequence.mid(p.upstream - 1, length);
}

QString LengthOutcome::antisenseLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair p = pair(i);
    return reverseComplement(QStringView(records[static_cast<size_t>(p.first)].sequence).mid(p.downstream - 1, length));
}

QString LengthOutcome::lengthLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair p = pair(i);
    return ampliconLengthLine(records[static_cast<size_t>(p.first)].label, p.firstLength,
        records[static_cast<size_t>(p.second)].label, p.secondLength);
}

QString ampliconLengthLine(const QString &firstLabel, int firstLength, const QString &secondLabel, int secondLength)
{
    return firstLabel + QStringLiteral(">=") + QString::number(firstLength) + u'-' + secondLabel + QStringLiteral(">=")
        + QString::number(secondLength);
}

LengthOutcome lengthPolymorphismSearch(
    const std::vector<MultiRecord> &records, const ConditionTexts &texts, const QLocale &locale, qsizetype limit)
{
    LengthOutcome out;
    const int length = toInt(texts.lengthS);
    out.length = length;
    const CandidateTest test(CandidateTest::rulesFor(texts, texts.tmUser, texts.tmVar, true, locale), length);
    const int n = static_cast<int>(records.size());
    std::vector<std::vector<int>> passing(records.size());
    for (size_t k = 0; k < records.size(); ++k)
        passing[k] = test.scan(records[k].sequence, 1, static_cast<int>(records[k].sequence.size()) - length + 1);
    const WindowIndex index(records, length, passing);

    // What the walk needs of each first sequence S: its candidates' scan
    // positions, their first positions in S and in every later record T (0
    // where absent), so each distance is a subtraction; and per T the
    // candidates present there in candidate order, cut into runs that share
    // an offset (position in T minus position in S). Two candidates of one
    // offset are equally far apart in S and T and never give a pair, so the
    // walk steps over a run of the upstream primer's offset at once: on
    // related records, where a few indels split long collinear stretches,
    // the work follows the pairs found, not the square of the candidates.
    struct Later {
        std::vector<int> present; // candidate indices, ascending
        std::vector<int> offset; // by place in `present`
        std::vector<int> runEnd; // by place in `present`: one past its run
    };
    struct Walked {
        std::vector<int> scanned; // the candidate's own position, ascending
        std::vector<Later> later;
    };
    std::vector<Walked> walked(static_cast<size_t>(n));
    out.m_firsts.resize(static_cast<size_t>(n));
    for (int s = 0; s < n; ++s) {
        LengthOutcome::Candidates &f = out.m_firsts[static_cast<size_t>(s)];
        Walked &w = walked[static_cast<size_t>(s)];
        const size_t later = static_cast<size_t>(n - s - 1);
        f.later = later;
        for (int p : passing[static_cast<size_t>(s)]) {
            const std::vector<PrimerHit> hits = index.hits(index.idAt(static_cast<size_t>(s), p));
            if (hits.size() < 2)
                continue; // found in this record only
            int own = 0;
            const size_t row = f.firstT.size();
            f.firstT.resize(row + later, 0);
            for (const PrimerHit &h : hits) {
                if (h.record == s)
                    own = h.position;
                else if (h.record > s)
                    f.firstT[row + static_cast<size_t>(h.record - s - 1)] = h.position;
            }
            w.scanned.push_back(p);
            f.firstS.push_back(own);
        }
        w.later.resize(later);
        for (size_t t = 0; t < later; ++t) {
            Later &l = w.later[t];
            for (size_t c = 0; c < f.firstS.size(); ++c)
                if (const int at = f.firstT[c * later + t]) {
                    l.present.push_back(static_cast<int>(c));
                    l.offset.push_back(at - f.firstS[c]);
                }
            const size_t size = l.present.size();
            l.runEnd.resize(size);
            for (size_t k = size; k-- > 0;)
                l.runEnd[k]
                    = k + 1 < size && l.offset[k + 1] == l.offset[k] ? l.runEnd[k + 1] : static_cast<int>(k + 1);
        }
    }

    // For upstream primer u, the downstream candidates v in candidate order
    // and, for each, the later records T in order: the order of the plain
    // walk over every v and T. A candidate is a window, so a repeat of it in
    // S has its first occurrence's distances: a v that lies downstream of u
    // comes after that occurrence's place in the list, since no candidate
    // before it starts past it.
    struct Cursor {
        const int *present; // the later record's
        const int *offsets;
        const int *runEnd;
        int size;
        int k; // place in `present`
        int v; // present[k]
        int t; // later record, 0-based from s + 1
        int offset; // u's offset there
        // To the next candidate off u's offset, if any.
        bool skipCollinear()
        {
            for (; k < size; k = runEnd[k])
                if (offsets[k] != offset) {
                    v = present[k];
                    return true;
                }
            return false;
        }
    };
    std::vector<Cursor> cursors;
    auto walk = [&](auto sink) {
        for (int s = 0; s < n; ++s) {
            const LengthOutcome::Candidates &f = out.m_firsts[static_cast<size_t>(s)];
            const Walked &w = walked[static_cast<size_t>(s)];
            const size_t later = f.later;
            for (size_t u = 0; u < f.firstS.size(); ++u) {
                const int *rowU = f.firstT.data() + u * later;
                const auto first = std::lower_bound(w.scanned.begin(), w.scanned.end(), f.firstS[u]);
                const int origin = static_cast<int>(first - w.scanned.begin());
                cursors.clear();
                for (size_t t = 0; t < later; ++t) {
                    if (!rowU[t])
                        continue;
                    const Later &l = w.later[t];
                    Cursor c { l.present.data(), l.offset.data(), l.runEnd.data(), static_cast<int>(l.present.size()),
                        static_cast<int>(
                            std::lower_bound(l.present.begin(), l.present.end(), origin) - l.present.begin()),
                        0, static_cast<int>(t), rowU[t] - f.firstS[u] };
                    if (c.skipCollinear())
                        cursors.push_back(c);
                }
                while (!cursors.empty()) {
                    int v = cursors.front().v;
                    for (const Cursor &c : cursors)
                        v = std::min(v, c.v);
                    const int *rowV = f.firstT.data() + static_cast<size_t>(v) * later;
                    const int d1 = f.firstS[static_cast<size_t>(v)] - f.firstS[u];
                    size_t kept = 0;
                    for (Cursor c : cursors) {
                        if (c.v == v) {
                            const int d2 = rowV[c.t] - rowU[c.t];
                            if (d1 > 0 && d2 > 0 && !sink(s, LengthOutcome::Found { static_cast<int>(u), v, c.t }))
                                return;
                            ++c.k;
                            if (!c.skipCollinear())
                                continue;
                        }
                        cursors[kept++] = c;
                    }
                    cursors.resize(kept);
                }
            }
        }
    };
    // The walk runs twice: once to count, so the list is allocated once at
    // its size (a loose search lists millions of pairs), then to fill it.
    qsizetype found = 0;
    limit = std::max<qsizetype>(limit, 0);
    walk([&](int, const LengthOutcome::Found &) { return ++found <= limit; });
    out.cut = found > limit;
    out.m_found.reserve(static_cast<size_t>(std::min(found, limit)));
    if (limit > 0)
        walk([&](int s, const LengthOutcome::Found &p) {
            while (out.m_start.size() <= static_cast<size_t>(s))
                out.m_start.push_back(out.size());
            out.m_found.push_back(p);
            return out.size() < limit;
        });
    out.m_start.resize(static_cast<size_t>(n), out.size());
    if (out.cut)
        out.notices.push_back({ MultiMessage::TooManyPairs, 0, 0, {} });
    else if (out.empty())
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
