// The multi-sequence primer searches on ten related records (copies of one
// random sequence with 1 % substitutions and an insertion or deletion of a
// few bases each), under "Default values": 22-mers, 50 % GC +- 2, Simple
// 54.83 +- 2, runs of two, the dinucleotide step off. The Literal cases run
// the searches as the window's documentation walks them (a substring
// search per count and position) on shorter records, to estimate what the
// walk would take on 10 kb: the unique and shared search grows with the
// square of the length, the length-polymorphism search with its cube. The
// unique and shared search also runs on ten records of 100 kb.

#include "core/primers/multisearch.h"
#include "core/primers/search.h"
#include "tests/support/multiprimers_literal.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

using namespace yarwick::primers;

std::vector<MultiRecord> relatedRecords(qsizetype length)
{
    QRandomGenerator rng(2911);
    QString base(length, Qt::Uninitialized);
    for (QChar &c : base)
        c = QChar("ACGT"[rng.bounded(4)]);
    std::vector<MultiRecord> out;
    for (int r = 0; r < 10; ++r) {
        QString s = base;
        for (QChar &c : s)
            if (rng.bounded(100) == 0)
                c = QChar("ACGT"[rng.bounded(4)]);
        const qsizetype at = rng.bounded(static_cast<int>(length));
        if (r % 2)
            s.insert(at, QString("ACGTTG").left(1 + rng.bounded(6)));
        else
            s.remove(at, 1 + rng.bounded(6));
        out.push_back({ QStringLiteral("Seq%1").arg(r + 1), s, QStringLiteral("Seq%1").arg(r + 1) });
    }
    return out;
}

ConditionTexts defaults()
{
    ConditionTexts t;
    t.lengthS = "22";
    t.gc = "50";
    t.rangeGC = "2";
    t.formula = "Simple";
    t.tmUser = "54.83";
    t.tmVar = "2";
    t.repeat = "2";
    t.dinucleotide = "0";
    t.lengthMin = "450";
    t.lengthMax = "500";
    return t;
}

void BM_SharedSearch(benchmark::State &state)
{
    const auto records = relatedRecords(state.range(0));
    qsizetype lines = 0;
    for (auto _ : state) {
        const SharedOutcome o = sharedPrimerSearch(records, defaults(), QLocale::c());
        lines = static_cast<qsizetype>(o.different.size() + o.same.size() + o.sameAllS.size() + o.bestS.size());
        benchmark::DoNotOptimize(lines);
    }
    state.counters["sense lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SharedSearch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LengthSearch(benchmark::State &state)
{
    const auto records = relatedRecords(state.range(0));
    qsizetype pairs = 0;
    for (auto _ : state) {
        const LengthOutcome o = lengthPolymorphismSearch(records, defaults(), QLocale::c());
        pairs = o.size();
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_LengthSearch)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The walks as the window's documentation gives them.
void BM_LiteralShared(benchmark::State &state)
{
    const auto records = relatedRecords(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(literal::literalShared(records, defaults()));
}
BENCHMARK(BM_LiteralShared)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LiteralLength(benchmark::State &state)
{
    const auto records = relatedRecords(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(literal::literalLengthLines(records, defaults()));
}
BENCHMARK(BM_LiteralLength)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
