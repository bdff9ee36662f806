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

namespace {

using namespace yarwick::restriction;

void BM_DigestAllEntries(benchmark::State &state)
{
    const QString &sequence = testing::cachedRandomSequence(state.range(0));
    const auto states = testing::allSelected();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const SiteSearchResult result = searchLinear(sequence, states);
        QString text;
        for (const QString &line : result.lines) {
            text += line;
            text += u'\n';
        }
        const QByteArray out = text.toLocal8Bit();
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DigestAllEntries)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

// The groups alone, as the tool prints them: the same search without a
// million result-list entries.
void BM_CutGroupsAllEntries(benchmark::State &state)
{
    const QString &sequence = testing::cachedRandomSequence(state.range(0));
    const auto states = testing::allSelected();
    std::size_t fragments = 0;
    for (auto _ : state) {
        const QString upper = upperCaseLetters(sequence);
        const std::vector<CutGroup> groups = findCutGroups(upper, upper, states);
        fragments = 0;
        for (const CutGroup &group : groups)
            fragments += group.fragments.size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["fragments"] = static_cast<double>(fragments);
}
BENCHMARK(BM_CutGroupsAllEntries)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

} // namespace
