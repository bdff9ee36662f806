// The primer window's searches: the pair search under the example's
// conditions on templates up to 50 kb, and the one-strand lists up to a
// 5 Mb genome. Both must grow linearly with the template (the complexity
// fit reports O(N)); the one-strand list of 5 Mb in well under a second.

#include "core/primers/conditions.h"
#include "core/primers/search.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <vector>

namespace {

using namespace yarwick::primers;

QString randomDna(qsizetype n, quint32 seed = 2027)
{
    QRandomGenerator rng(seed);
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar("ACGT"[rng.bounded(4)]);
    return s;
}

// The example's conditions: 22-mers, 50 % GC +- 2, Simple 54.83 +- 2, runs
// of at most 2, dinucleotides at most twice, products 450 to 500.
ConditionTexts exampleConditions()
{
    ConditionTexts t;
    t.lengthS = t.lengthAS = "22";
    t.gc = "50";
    t.rangeGC = "2";
    t.formula = "Simple";
    t.tmUser = t.tmUserAs = "54.83";
    t.tmVar = t.tmVarAs = "2";
    t.repeat = "2";
    t.dinucleotide = "2";
    t.lengthMin = "450";
    t.lengthMax = "500";
    return t;
}

// Each run searches the next of several templates: the same short
// template run after run lets the processor learn its branches, which no
// user's search gets, and makes the small sizes look faster than they are.
void BM_PairSearch(benchmark::State &state)
{
    std::vector<QString> templates;
    for (quint32 seed = 2027; seed < 2027 + 16; ++seed)
        templates.push_back(randomDna(state.range(0), seed));
    const ConditionTexts t = exampleConditions();
    const QLocale c = QLocale::c();
    qsizetype pairs = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const QString &templ = templates[next++ % templates.size()];
        const SearchOutcome o = pairSearch(templ, t, c);
        pairs = o.sense.size();
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = double(pairs);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PairSearch)
    ->RangeMultiplier(2)
    ->Range(6250, 50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_OneStrandList(benchmark::State &state)
{
    const QString templ = randomDna(state.range(0));
    const ConditionTexts t = exampleConditions();
    const QLocale c = QLocale::c();
    qsizetype lines = 0;
    for (auto _ : state) {
        const SearchOutcome o = oneStrandSearch(templ, t, false, c);
        lines = o.sense.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OneStrandList)
    ->RangeMultiplier(4)
    ->Range(312500, 5000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
