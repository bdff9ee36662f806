// The site search with every catalogue entry selected, result lines
// included, over random sequences of 50 kb, 1 Mb and 5 Mb (fixed seed);
// the literal step-by-step recipes at 50 kb beside it for scale.
// Target: 5 Mb in at most 0.5 s on one core, aiming at 0.25 s.

#include "../tests/core_restriction/cut_helpers.h"
#include "../tests/core_restriction/literal_recipes.h"
#include "../tests/core_restriction/search_helpers.h"

#include "core/restriction/site_search.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace yarwick::restriction;

const QString &randomSequence(qsizetype length)
{
    return testing::cachedRandomSequence(length);
}

void BM_SiteSearchAllEntries(benchmark::State &state)
{
    const QString &sequence = randomSequence(state.range(0));
    const auto states = testing::allSelected();
    qsizetype lines = 0;
    for (auto _ : state) {
        SiteSearchResult result = searchSites(sequence, sequence, states);
        lines = result.lines.size();
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SiteSearchAllEntries)
    ->Arg(50'000)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_LiteralRecipesAllEntries(benchmark::State &state)
{
    const QString &sequence = randomSequence(state.range(0));
    const auto states = testing::allSelected();
    for (auto _ : state) {
        literal::Outcome outcome = literal::siteSearch(sequence, sequence, states);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LiteralRecipesAllEntries)->Arg(25'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

} // namespace
