#include "core/restriction/site_search.h"

#include "core/restriction/site_scan.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace yarwick::restriction {

namespace {

    using detail::Position;
    using detail::SiteHits;
    using detail::SiteTable;

    constexpr std::array<ProgressPoint, 10> kProgressPoints = { {
        { 23, 20 },
        { 47, 30 },
        { 71, 40 },
        { 100, 50 },
        { 121, 60 },
        { 143, 70 },
        { 186, 80 },
        { 191, 90 },
        { 213, 95 },
        { 239, 100 },
    } };
    constexpr int kProgressStart = 10;

    bool isSelected(std::span<const SelectionState> states, int entry)
    {
        return static_cast<std::size_t>(entry) < states.size()
            && states[static_cast<std::size_t>(entry)] == SelectionState::Grayed;
    }

    char16_t upperLetter(char16_t ch)
    {
        return (ch >= u'a' && ch <= u'z') ? static_cast<char16_t>(ch - (u'a' - u'A')) : ch;
    }

    const char16_t *charsOf(QStringView text)
    {
        return text.utf16();
    }

    const unsigned char *charsOf(QByteArrayView text)
    {
        return reinterpret_cast<const unsigned char *>(text.data());
    }

    template <typename View> bool sameLettersIgnoringCase(View a, View b)
    {
        if (a.size() != b.size())
            return false;
        const auto *x = charsOf(a);
        const auto *y = charsOf(b);
        if (x == y)
            return true;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (x[i] != y[i] && upperLetter(x[i]) != upperLetter(y[i]))
                return false;
        }
        return true;
    }

    // The search hands each group to a sink as it finds it: begin(entry) once
    // the entry is known to cut, then its fragment lengths, then end().
    // reserve() gets an upper bound on the lines to come before the walk.

    // Plain recipe: cut at the boundary of the first site at or after the last
    // cut, so an occurrence that begins left of a cut is never seen. With two
    // sites (AciI) each step takes whichever begins first; on a tie the second.
    template <typename Sink>
    void plainRecipe(const SiteHits &hits, std::span<const int> ids, std::span<const SearchString> search,
        qsizetype length, Sink &sink)
    {
        std::array<std::size_t, 2> next {};
        Q_ASSERT(ids.size() <= next.size());
        qsizetype lastCut = 0;
        for (;;) {
            std::size_t best = ids.size();
            qsizetype bestStart = 0;
            for (std::size_t s = 0; s < ids.size(); ++s) {
                const std::vector<Position> &starts = hits.strings[static_cast<std::size_t>(ids[s])];
                std::size_t &i = next[s];
                while (i < starts.size() && starts[i] < lastCut)
                    ++i;
                if (i < starts.size() && (best == ids.size() || starts[i] <= bestStart)) {
                    best = s;
                    bestStart = starts[i];
                }
            }
            if (best == ids.size())
                break;
            const qsizetype cut = bestStart + search[best].boundary;
            sink.fragment(cut - lastCut);
            lastCut = cut;
        }
        sink.fragment(length - lastCut);
    }

    // Variant recipe: each variant in list order marks its occurrences, left to
    // right without overlap, and an occurrence with an earlier variant's marker
    // strictly inside it is broken and not marked. Markers are kept as sorted
    // cut positions in the sequence; equal positions give fragments of length 0.
    // Returns the markers, empty when no variant occurs.
    std::vector<Position> variantMarkers(
        const SiteHits &hits, std::span<const int> ids, std::span<const SearchString> search)
    {
        std::vector<Position> markers;
        std::vector<Position> added;
        std::vector<Position> merged;
        for (std::size_t v = 0; v < ids.size(); ++v) {
            const std::vector<Position> &starts = hits.strings[static_cast<std::size_t>(ids[v])];
            const Position variantLength = static_cast<Position>(search[v].letters.size());
            const Position boundary = static_cast<Position>(search[v].boundary);
            added.clear();
            Position freeFrom = 0;
            std::size_t m = 0; // first earlier marker right of the occurrence's start
            for (Position start : starts) {
                if (start < freeFrom)
                    continue;
                while (m < markers.size() && markers[m] <= start)
                    ++m;
                if (m < markers.size() && markers[m] < start + variantLength)
                    continue;
                added.push_back(start + boundary);
                freeFrom = start + variantLength;
            }
            if (added.empty())
                continue;
            if (markers.empty()) {
                markers.swap(added);
                continue;
            }
            merged.clear();
            merged.reserve(markers.size() + added.size());
            std::merge(markers.begin(), markers.end(), added.begin(), added.end(), std::back_inserter(merged));
            markers.swap(merged);
        }
        return markers;
    }

    template <typename Sink>
    void variantRecipe(const SiteHits &hits, int entry, std::span<const int> ids, std::span<const SearchString> search,
        qsizetype length, Sink &sink)
    {
        const std::vector<Position> markers = variantMarkers(hits, ids, search);
        if (markers.empty())
            return;
        sink.begin(entry);
        qsizetype previous = 0;
        for (Position marker : markers) {
            sink.fragment(marker - previous);
            previous = marker;
        }
        sink.fragment(length - previous);
        sink.end();
    }

    // Spacer recipe, one pattern: a head whose tail does not follow is passed a
    // letter at a time, so only complete sites matter and they are taken like
    // plain sites. The rest is measured against the clean copy's length.
    template <typename Sink>
    void spacerRecipe(const std::vector<Position> &starts, int entry, int boundary, qsizetype cleanLength, Sink &sink)
    {
        qsizetype lastCut = 0;
        bool found = false;
        for (Position start : starts) {
            if (start < lastCut)
                continue;
            if (!found)
                sink.begin(entry);
            found = true;
            const qsizetype cut = start + boundary;
            sink.fragment(cut - lastCut);
            lastCut = cut;
        }
        if (found) {
            sink.fragment(cleanLength - lastCut);
            sink.end();
        }
    }

    // The sites the selected entries search for, by id.
    struct WantedSites {
        std::vector<char> strings;
        std::vector<char> spacers;
        std::vector<char> plainStrings; // the strings of plain entries
        bool anyPlain = false;
    };

    WantedSites wantedSites(std::span<const SelectionState> states)
    {
        const SiteTable &table = SiteTable::instance();
        const auto entries = catalogue();
        WantedSites wanted;
        wanted.strings.assign(table.stringLengths.size(), 0);
        wanted.spacers.assign(table.spacers.size(), 0);
        wanted.plainStrings.assign(table.stringLengths.size(), 0);
        for (int e = 0; e < kCatalogueSize; ++e) {
            if (!isSelected(states, e))
                continue;
            const bool spacer = entries[static_cast<std::size_t>(e)].kind == EntryKind::Spacer;
            const bool plain = entries[static_cast<std::size_t>(e)].kind == EntryKind::Plain;
            wanted.anyPlain = wanted.anyPlain || plain;
            for (int id : table.entrySites[static_cast<std::size_t>(e)]) {
                (spacer ? wanted.spacers : wanted.strings)[static_cast<std::size_t>(id)] = 1;
                if (plain)
                    wanted.plainStrings[static_cast<std::size_t>(id)] = 1;
            }
        }
        return wanted;
    }

    // Each selected entry's recipe over the hits, in entry order. present(id)
    // tells whether a plain entry's string is in the clean copy.
    template <typename Present, typename Sink>
    void applyRecipes(const SiteHits &hits, Present present, qsizetype length, qsizetype cleanLength,
        std::span<const SelectionState> states, Sink &sink)
    {
        const SiteTable &table = SiteTable::instance();
        const auto entries = catalogue();
        // Every cut is a hit, so the hits bound the lines to come.
        qsizetype bound = 0;
        for (int e = 0; e < kCatalogueSize; ++e) {
            if (!isSelected(states, e))
                continue;
            const CatalogueEntry &entry = entries[static_cast<std::size_t>(e)];
            const std::vector<int> &ids = table.entrySites[static_cast<std::size_t>(e)];
            const qsizetype groupLines = 3 + static_cast<qsizetype>(entry.isoschizomerLines.size());
            bound += entry.kind == EntryKind::Spacer ? groupLines * static_cast<qsizetype>(ids.size()) : groupLines;
            for (int id : ids) {
                const auto &list = entry.kind == EntryKind::Spacer ? hits.spacers : hits.strings;
                bound += static_cast<qsizetype>(list[static_cast<std::size_t>(id)].size());
            }
        }
        sink.reserve(bound);

        for (int e = 0; e < kCatalogueSize; ++e) {
            if (!isSelected(states, e))
                continue;
            const CatalogueEntry &entry = entries[static_cast<std::size_t>(e)];
            const std::vector<int> &ids = table.entrySites[static_cast<std::size_t>(e)];
            switch (entry.kind) {
            case EntryKind::Plain:
                if (std::any_of(ids.begin(), ids.end(), present)) {
                    sink.begin(e);
                    plainRecipe(hits, ids, entry.search, length, sink);
                    sink.end();
                }
                break;
            case EntryKind::Variant:
                variantRecipe(hits, e, ids, entry.search, length, sink);
                break;
            case EntryKind::Spacer:
                for (std::size_t s = 0; s < ids.size(); ++s)
                    spacerRecipe(
                        hits.spacers[static_cast<std::size_t>(ids[s])], e, entry.search[s].boundary, cleanLength, sink);
                break;
            }
        }
    }

    template <typename View, typename Sink>
    void walkEntries(View sequence, View cleanCopy, std::span<const SelectionState> states, Sink &sink)
    {
        if (sequence.size() > detail::kMaxScanLength || cleanCopy.size() > detail::kMaxScanLength)
            return;
        const WantedSites wanted = wantedSites(states);
        const SiteHits hits = detail::scanSites(sequence, wanted.strings, wanted.spacers);

        // Plain entries test presence in the clean copy. It normally holds the
        // sequence's letters, and then the sequence's own hits answer; otherwise
        // the clean copy gets a scan of its own.
        std::vector<char> presentInClean;
        const bool cleanIsSequence = sameLettersIgnoringCase(sequence, cleanCopy);
        if (wanted.anyPlain && !cleanIsSequence) {
            const SiteHits cleanHits
                = detail::scanSites(cleanCopy, wanted.plainStrings, std::vector<char>(wanted.spacers.size(), 0));
            presentInClean.resize(cleanHits.strings.size());
            for (std::size_t id = 0; id < cleanHits.strings.size(); ++id)
                presentInClean[id] = !cleanHits.strings[id].empty();
        }
        auto present = [&](int id) {
            return cleanIsSequence ? !hits.strings[static_cast<std::size_t>(id)].empty()
                                   : presentInClean[static_cast<std::size_t>(id)] != 0;
        };
        applyRecipes(hits, present, sequence.size(), cleanCopy.size(), states, sink);
    }

    // Name and isoschizomer lines refer to the catalogue's constant text.
    QString constantLine(QStringView text)
    {
        return QString::fromRawData(text.data(), text.size());
    }

    // Writes the result list's lines and notes the entries that cut.
    struct LineSink {
        ResultLines &lines;
        QList<int> &entries;

        void reserve(qsizetype count) { lines.reserve(count); }
        void begin(int entry)
        {
            const CatalogueEntry &e = *entryAt(entry);
            lines.append(constantLine(e.nameLine));
            for (QStringView isoschizomer : e.isoschizomerLines)
                lines.append(constantLine(isoschizomer));
            entries.append(entry);
        }
        void fragment(qsizetype length) { lines.appendNumber(length); }
        void end() { lines.append(constantLine(u" ")); }
    };

    // Hands the groups on as they are found.
    struct StreamSink {
        CutGroupSink &to;

        void reserve(qsizetype) { }
        void begin(int entry) { to.begin(entry); }
        void fragment(qsizetype length) { to.fragment(length); }
        void end() { to.end(); }
    };

    // A group's count is known only at its end, so its lengths gather in one
    // buffer reused by every group and are then copied to a list of exactly
    // that size: a genome's lists are written once, without the copies and
    // the spare half of lists grown a length at a time.
    struct GroupSink {
        explicit GroupSink(std::vector<CutGroup> &to)
            : groups(to)
        {
        }

        std::vector<CutGroup> &groups;
        std::vector<qsizetype> lengths;
        int entry = -1;

        void reserve(qsizetype) { }
        void begin(int e)
        {
            entry = e;
            lengths.clear();
        }
        void fragment(qsizetype length) { lengths.push_back(length); }
        void end() { groups.push_back({ entry, { lengths.begin(), lengths.end() } }); }
    };

} // namespace

std::span<const ProgressPoint> progressPoints()
{
    return kProgressPoints;
}

QString upperCaseLetters(QStringView text)
{
    QString upper(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(upper.data());
    const char16_t *in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = upperLetter(in[i]);
    return upper;
}

QString upperCaseLetters(const QString &text)
{
    const bool anyLower = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'a' && ch <= u'z'; });
    return anyLower ? upperCaseLetters(QStringView(text)) : text;
}

std::vector<CutGroup> findCutGroups(QStringView sequence, QStringView cleanCopy, std::span<const SelectionState> states)
{
    std::vector<CutGroup> groups;
    GroupSink sink { groups };
    walkEntries(sequence, cleanCopy, states, sink);
    return groups;
}

void findCutGroups(
    QByteArrayView sequence, QByteArrayView cleanCopy, std::span<const SelectionState> states, CutGroupSink &sink)
{
    StreamSink stream { sink };
    walkEntries(sequence, cleanCopy, states, stream);
}

struct StreamedSiteSearch::Work {
    std::vector<SelectionState> states;
    WantedSites wanted;
    detail::SiteScanner scanner;
    std::vector<unsigned char> pending; // characters not yet scanned
    qsizetype scanned = 0;
};

StreamedSiteSearch::StreamedSiteSearch(std::span<const SelectionState> states, qsizetype expectedLength)
{
    WantedSites wanted = wantedSites(states);
    detail::SiteScanner scanner(wanted.strings, wanted.spacers, expectedLength);
    m_work.reset(new Work { { states.begin(), states.end() }, std::move(wanted), std::move(scanner), {}, 0 });
}

StreamedSiteSearch::~StreamedSiteSearch() = default;

void StreamedSiteSearch::feed(QByteArrayView piece)
{
    Work &w = *m_work;
    w.pending.insert(w.pending.end(), piece.begin(), piece.end());
    const qsizetype ready = static_cast<qsizetype>(w.pending.size()) - w.scanner.lookahead();
    if (ready <= 0)
        return;
    w.scanner.scan(w.pending.data(), static_cast<qsizetype>(w.pending.size()), ready, w.scanned);
    w.scanned += ready;
    w.pending.erase(w.pending.begin(), w.pending.begin() + ready);
}

void StreamedSiteSearch::finish(CutGroupSink &sink)
{
    Work &w = *m_work;
    const auto rest = static_cast<qsizetype>(w.pending.size());
    w.scanner.scan(w.pending.data(), rest, rest, w.scanned);
    const qsizetype length = w.scanned + rest;
    if (length > detail::kMaxScanLength)
        return;
    const SiteHits hits = w.scanner.take();
    // The clean copy is the sequence: its own hits tell presence.
    auto present = [&hits](int id) { return !hits.strings[static_cast<std::size_t>(id)].empty(); };
    StreamSink stream { sink };
    applyRecipes(hits, present, length, length, w.states, stream);
}

ResultLines resultLines(std::span<const CutGroup> groups)
{
    ResultLines lines;
    QList<int> entries;
    LineSink sink { lines, entries };
    for (const CutGroup &group : groups) {
        if (!entryAt(group.entry))
            continue;
        sink.begin(group.entry);
        for (qsizetype fragment : group.fragments)
            sink.fragment(fragment);
        sink.end();
    }
    return lines;
}

namespace {

    // The search of sequence, whose upper-cased form is upper.
    SiteSearchResult searchKeeping(
        QString upper, QStringView sequence, QStringView cleanCopy, std::span<const SelectionState> states)
    {
        SiteSearchResult result;
        result.upperSequence = std::move(upper);

        QList<int> groupEntries;
        LineSink sink { result.lines, groupEntries };
        walkEntries(sequence, cleanCopy, states, sink);

        result.states.resize(kCatalogueSize, SelectionState::Unchecked);
        std::copy_n(states.begin(), std::min<std::size_t>(states.size(), kCatalogueSize), result.states.begin());
        for (int entry : groupEntries) {
            if (result.states[entry] != SelectionState::Checked) {
                result.states[entry] = SelectionState::Checked;
                result.cutEntries.append(entry);
            }
        }
        // The closing count covers the whole list, as the window's does.
        result.noneCut = std::none_of(result.states.begin(), result.states.end(),
            [](SelectionState state) { return state == SelectionState::Checked; });

        result.progress = { kProgressStart, kProgressStart };
        for (const ProgressPoint &point : kProgressPoints)
            result.progress.append(point.position);
        return result;
    }

} // namespace

SiteSearchResult searchSites(QStringView sequence, QStringView cleanCopy, std::span<const SelectionState> states)
{
    return searchKeeping(upperCaseLetters(sequence), sequence, cleanCopy, states);
}

SiteSearchResult searchUpperCaseSites(
    const QString &upperSequence, QStringView cleanCopy, std::span<const SelectionState> states)
{
    Q_ASSERT(std::none_of(upperSequence.begin(), upperSequence.end(), [](QChar c) { return c >= u'a' && c <= u'z'; }));
    return searchKeeping(upperSequence, upperSequence, cleanCopy, states);
}

} // namespace yarwick::restriction
