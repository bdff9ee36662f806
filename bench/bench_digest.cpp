// What the digest tool does after reading its file, with every entry: the
// linear search of the kept copy (cleaned and upper-cased) and the result
// lines written into one buffer, at 50 kb, 1 Mb and 5 Mb (fixed seed). The
// map and the cut-position list are not built, as the tool does not print
// them.

#include "../tests/core_restriction/cut_helpers.h"
#include "../tests/core_restriction/search_helpers.h"

#include "core/restriction/cutting.h"
#include "core/restriction/site_search.h"

#include <benchmark/benchmark.h>

#include <string>

#include <sys/resource.h>

namespace {

using namespace yarwick::restriction;

// Pages touched for the first time, which cost more on this machine than the
// search's own work: shown per call beside the time.
long pageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void countPageFaults(benchmark::State &state, long before)
{
    state.counters["page_faults"]
        = benchmark::Counter(static_cast<double>(pageFaults() - before), benchmark::Counter::kAvgIterations);
}

void BM_DigestAllEntries(benchmark::State &state)
{
    const QString &sequence = testing::cachedRandomSequence(state.range(0));
    const auto states = testing::allSelected();
    qsizetype bytes = 0;
    qsizetype lines = 0;
    const long faults = pageFaults();
    for (auto _ : state) {
        const SiteSearchResult result = searchLinear(sequence, states);
        // Counted, then written once: the buffer never grows by copying.
        qsizetype size = 0;
        for (const QString &line : result.lines)
            size += line.size() + 1;
        QString text;
        text.reserve(size);
        for (const QString &line : result.lines) {
            text += line;
            text += u'\n';
        }
        const QByteArray out = text.toLocal8Bit();
        bytes = out.size();
        lines = result.lines.size();
        benchmark::DoNotOptimize(out);
    }
    countPageFaults(state, faults);
    // The output is counted so that its growth can be set beside the time's.
    state.counters["output_bytes"] = static_cast<double>(bytes);
    state.counters["result_lines"] = static_cast<double>(lines);
    state.counters["lines_per_kb"] = static_cast<double>(lines) * 1000.0 / static_cast<double>(state.range(0));
}
BENCHMARK(BM_DigestAllEntries)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

// The groups alone, as the tool prints them: the same search without a
// million result-list entries.
void BM_CutGroupsAllEntries(benchmark::State &state)
{
    const QString &sequence = testing::cachedRandomSequence(state.range(0));
    const auto states = testing::allSelected();
    std::size_t fragments = 0;
    const long faults = pageFaults();
    for (auto _ : state) {
        const QString upper = upperCaseLetters(sequence);
        const std::vector<CutGroup> groups = findCutGroups(upper, upper, states);
        fragments = 0;
        for (const CutGroup &group : groups)
            fragments += group.fragments.size();
        benchmark::DoNotOptimize(groups);
    }
    countPageFaults(state, faults);
    state.counters["fragments"] = static_cast<double>(fragments);
}
BENCHMARK(BM_CutGroupsAllEntries)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

// The search as the tool runs it on a plain file: the bytes of the sequence
// fed a piece of 64 KiB at a time, the groups handed on as found and written
// as lines into a reused buffer, the whole sequence never held as UTF-16.
void BM_StreamedCutGroupsAllEntries(benchmark::State &state)
{
    const QByteArray bytes = testing::cachedRandomSequence(state.range(0)).toLatin1();
    const auto states = testing::allSelected();
    struct Lines : CutGroupSink {
        std::string text;
        void begin(int entry) override { text += entryAt(entry)->nameLine.toString().toStdString() + '\n'; }
        void fragment(qsizetype length) override { (text += std::to_string(length)) += '\n'; }
        void end() override { text += " \n"; }
    };
    std::size_t written = 0;
    const long faults = pageFaults();
    for (auto _ : state) {
        StreamedSiteSearch search(states, bytes.size());
        constexpr qsizetype kPiece = 1 << 16;
        for (qsizetype at = 0; at < bytes.size(); at += kPiece)
            search.feed(QByteArrayView(bytes).sliced(at, std::min(kPiece, bytes.size() - at)));
        Lines lines;
        search.finish(lines);
        written = lines.text.size();
        benchmark::DoNotOptimize(lines.text);
    }
    countPageFaults(state, faults);
    state.counters["output_bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_StreamedCutGroupsAllEntries)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

} // namespace
