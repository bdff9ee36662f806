// The multi-sequence comparison with every catalogue entry selected, on
// random 50 kb records: five in each list (25 pairs), and ten in each list
// (100 pairs). Target: under a second for ten records. Every pair writes
// its own lines for every entry, so the size is the number of pairs; the
// records' sites, found once each, grow with its square root.

#include "core/rflp/multicompare.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using namespace yarwick::rflp;

std::vector<MultiRecord> records(int count, std::mt19937 &random)
{
    std::vector<MultiRecord> out;
    for (int r = 0; r < count; ++r) {
        QString sequence(50'000, u'A');
        for (QChar &c : sequence)
            c = QLatin1Char("ACGT"[random() % 4]);
        out.push_back({ QStringLiteral("R%1>").arg(r), sequence });
    }
    return out;
}

void BM_CompareAllEntries(benchmark::State &state)
{
    std::mt19937 random(37);
    const auto perList = static_cast<int>(std::lround(std::sqrt(static_cast<double>(state.range(0)))));
    const std::vector<MultiRecord> a = records(perList, random);
    const std::vector<MultiRecord> b = records(perList, random);
    const SiteList list = buildSiteList(EnzymeSelection().set(), SiteWindow::Multi);
    for (auto _ : state) {
        MultiComparison result = compareRecords(a, b, list);
        benchmark::DoNotOptimize(result);
        state.counters["lines"] = static_cast<double>(result.LBXA.size());
    }
}
BENCHMARK(BM_CompareAllEntries)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
