// The RFLP site search with every catalogue entry selected on two aligned
// rows of 3000 and 6000 columns (random, one change in twenty), result text
// included.

#include "core/rflp/rflpresult.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace yarwick::rflp;

void BM_RflpSearchAllEntries(benchmark::State &state)
{
    std::mt19937 random(39);
    const auto columns = static_cast<qsizetype>(state.range(0));
    QString a(columns, u'A'), b(columns, u'A');
    for (qsizetype i = 0; i < columns; ++i) {
        a[i] = QLatin1Char("ACGT"[random() % 4]);
        b[i] = random() % 20 == 0 ? QLatin1Char("ACGT"[random() % 4]) : a[i];
    }
    const AlignedRows rows { a, b, matchLine(a, b) };
    const EnzymeSelection all = EnzymeSelection().set();
    for (auto _ : state) {
        const RflpHits hits = rflpSearch(rows, all);
        RflpResult result = rflpResultText(rows, hits);
        benchmark::DoNotOptimize(result);
        state.counters["sites"] = static_cast<double>(hits.a.size() + hits.b.size());
    }
}
BENCHMARK(BM_RflpSearchAllEntries)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond);

} // namespace
