// The restriction window's linear cut with every catalogue entry selected
// (site search, cut positions and text map) on a random 5 Mb sequence, and
// the text map alone at several lengths with the same density of cuts, to
// show that it grows linearly. Target: the 5 Mb cut in a few seconds at most.

#include "../tests/core_restriction/cut_helpers.h"
#include "../tests/core_restriction/search_helpers.h"

#include "core/restriction/cutting.h"
#include "core/restriction/textmap.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace yarwick::restriction;

void BM_LinearCutAllEntries(benchmark::State &state)
{
    const QString &sequence = testing::cachedRandomSequence(state.range(0));
    const auto states = testing::allSelected();
    qsizetype mapChars = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        LinearCut cut = cutLinear(sequence, states);
        lines = cut.search.lines.size();
        mapChars = cut.textMap ? cut.textMap->size() : 0;
        benchmark::DoNotOptimize(cut);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.counters["list_lines"] = static_cast<double>(lines);
    state.counters["map_chars"] = static_cast<double>(mapChars);
}
BENCHMARK(BM_LinearCutAllEntries)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The map of a sequence's cuts with every entry, made by one step per run.
template <typename MakeMap> void textMapBench(benchmark::State &state, MakeMap makeMap)
{
    const QString &sequence = testing::cachedRandomSequence(state.range(0));
    const ResultLines positions = cutPositionList(searchSites(sequence, sequence, testing::allSelected()).lines);
    for (auto _ : state) {
        auto map = makeMap(positions, sequence);
        benchmark::DoNotOptimize(map);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.counters["cuts"] = static_cast<double>(positions.size());
}

// The whole text written, as a short map is for the editor.
void BM_TextMapAllEntries(benchmark::State &state)
{
    textMapBench(state, [](const ResultLines &positions, const QString &sequence) {
        return writeTextMap(positions, sequence, sequence.size());
    });
}
BENCHMARK(BM_TextMapAllEntries)
    ->Arg(50'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Arg(2'000'000)
    ->Arg(3'000'000)
    ->Arg(4'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The map as the window keeps it after every cut: built, never written whole.
void BM_TextMapKeptAllEntries(benchmark::State &state)
{
    textMapBench(state, [](const ResultLines &positions, const QString &sequence) {
        return TextMap::build(positions, sequence, sequence.size());
    });
}
BENCHMARK(BM_TextMapKeptAllEntries)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
