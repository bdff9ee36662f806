// The user-enzyme cut (marking, fragments, highlights, result lines) on
// random sequences of 50 kb, 1 Mb and 5 Mb (fixed seed) with a four-letter
// site, which occurs about every 256 bases.

#include "../tests/core_restriction/search_helpers.h"

#include "core/restriction/userenzyme.h"

#include <benchmark/benchmark.h>

namespace {

using namespace yarwick::restriction;

void BM_UserEnzymeCut(benchmark::State &state)
{
    std::mt19937 random(12345);
    const QString sequence = testing::randomBases(random, state.range(0));
    qsizetype sites = 0;
    for (auto _ : state) {
        UserEnzymeCut cut = cutWithUserEnzyme(sequence, u"gatc", u"Mine");
        sites = static_cast<qsizetype>(cut.cutPositions.size());
        benchmark::DoNotOptimize(cut);
    }
    state.counters["sites"] = static_cast<double>(sites);
}
BENCHMARK(BM_UserEnzymeCut)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

} // namespace
