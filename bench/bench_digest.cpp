// What the digest tool does after reading its file, with every entry: the
// linear search of the kept copy (cleaned and upper-cased) and the result
// lines written into one buffer, at 50 kb, 1 Mb and 5 Mb (fixed seed). The
// map and the cut-position list are not built, as the tool does not print
// them.

#include "../tests/core_restriction/cut_helpers.h"
#include "../tests/core_restriction/search_helpers.h"

#include "core/restriction/cutting.h"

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

} // namespace
