// The RFLP site search with every catalogue entry selected on two aligned
// rows (random, one change in twenty), result kept as the window keeps it,
// at 3000 and 6000 columns and at ten times those. A site's line is as long
// as its column, so the result is kept as sites and columns: the time grows
// with the columns, not with their square.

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
    state.SetItemsProcessed(state.iterations() * columns);
}
BENCHMARK(BM_RflpSearchAllEntries)->Arg(3000)->Arg(6000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);

} // namespace
