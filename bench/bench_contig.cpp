// The contig search (every placement's score and the winner) on random pairs
// whose downstream read starts with the upstream read's last 200 bases, at
// 1 kb, 50 kb and 1 Mb a side (fixed seed), and the join that follows it up
// to 1 Mb with 10 kb: its cost grows with the length of the rows. Peak memory
// of the process is reported beside each; a literal match matrix would take
// 4·|A|·|B| bytes. The search's items are its placements (|A|+|B|-1), so
// items per second stays level where the cost grows with the input: pairs of
// up to 4e7 facing letters are counted directly (the 1 kb pair), longer ones
// by transforms whose cost grows with (|A|+|B|) log.

#include "core/alignment/contig.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sys/resource.h>

namespace {

QByteArray randomBases(std::mt19937 &random, qsizetype length)
{
    QByteArray out(length, 'A');
    std::uniform_int_distribution<int> pick(0, 3);
    for (char &c : out)
        c = "ACGT"[pick(random)];
    return out;
}

void BM_ContigSearch(benchmark::State &state)
{
    std::mt19937 random(31);
    const qsizetype n = state.range(0);
    const QByteArray a = randomBases(random, n);
    QByteArray b = randomBases(random, n);
    b.replace(0, 200, a.right(200));
    yarwick::contig::Placement best;
    for (auto _ : state) {
        best = yarwick::contig::bestPlacement(a, b);
        benchmark::DoNotOptimize(best);
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["D"] = double(best.d);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["matrix_MB"] = 4.0 * double(n) * double(n) / 1e6;
    state.SetItemsProcessed(state.iterations() * (2 * n - 1));
}
BENCHMARK(BM_ContigSearch)->Arg(1'000)->Arg(50'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The join after a search: the two padded rows of the winning placement,
// the match line, the contig and its run record, for an upstream read of
// range(0) bases and a downstream read of range(1) bases that starts with
// the upstream read's last 200. Every step is one pass over the rows.
void BM_ContigJoin(benchmark::State &state)
{
    std::mt19937 random(31);
    const QByteArray a = randomBases(random, state.range(0));
    QByteArray b = randomBases(random, state.range(1));
    b.replace(0, 200, a.right(200));
    const int d = yarwick::contig::bestPlacement(a, b).d;
    const QString textA = QString::fromLatin1(a);
    const QString textB = QString::fromLatin1(b);
    yarwick::contig::Joined joined;
    for (auto _ : state) {
        const yarwick::contig::Rows rows = yarwick::contig::paddedRows(textA, textB, d);
        benchmark::DoNotOptimize(yarwick::contig::matchLine(rows));
        joined = yarwick::contig::join(rows);
        benchmark::DoNotOptimize(joined.runRecord());
    }
    state.counters["D"] = double(d);
    state.counters["contig"] = double(joined.contig.size());
    state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}
BENCHMARK(BM_ContigJoin)
    ->Args({ 10'000, 1'000 })
    ->Args({ 100'000, 10'000 })
    ->Args({ 1'000'000, 10'000 })
    ->Unit(benchmark::kMillisecond);

} // namespace
