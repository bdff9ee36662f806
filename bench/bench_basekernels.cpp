// The byte kernels on random DNA of 50 kb, 1 Mb and 5 Mb (fixed seed): the
// three frames' residues, both ORF searches of the three frames in one pass
// each, the alternative-start ORFs of every start codon and frame, and the
// base composition from one byte histogram. Each is one pass over the bases;
// compare with the whole-process figures of the command-line tools that do
// the same (three-frame translation, ORF listing, word counts).

#include "core/app/composition.h"
#include "core/translation/basekernels.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace yarwick::translation;

const QByteArray &randomDna(qsizetype n)
{
    static QByteArray s;
    if (s.size() != n) {
        std::mt19937 rng(2026);
        s = QByteArray(n, 'A');
        for (char &c : s)
            c = "ACGT"[rng() & 3];
    }
    return s;
}

void BM_ThreeFrameResidues(benchmark::State &state)
{
    const QByteArray &s = randomDna(state.range(0));
    for (auto _ : state)
        for (int k = 1; k <= 3; ++k)
            benchmark::DoNotOptimize(bases::frameResidues(s, k));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ThreeFrameResidues)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void BM_ThreeFrameOrfs(benchmark::State &state)
{
    const QByteArray &s = randomDna(state.range(0));
    std::size_t orfs = 0;
    for (auto _ : state) {
        orfs = 0;
        for (int k = 1; k <= 3; ++k)
            orfs += bases::frameOrfs(s, k).nested.orfs.size();
    }
    state.counters["orfs"] = double(orfs);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ThreeFrameOrfs)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void BM_ThreeFrameAlternativeStarts(benchmark::State &state)
{
    const QByteArray &s = randomDna(state.range(0));
    std::size_t orfs = 0;
    for (auto _ : state) {
        orfs = 0;
        for (int k = 1; k <= 3; ++k)
            for (const StartCodon c : { StartCodon::Gtg, StartCodon::Ttg, StartCodon::Ctg, StartCodon::Att })
                orfs += bases::alternativeStarts(s, k, c).size();
    }
    state.counters["orfs"] = double(orfs);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ThreeFrameAlternativeStarts)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void BM_CompositionBytes(benchmark::State &state)
{
    const QByteArray &s = randomDna(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::composition::countBases(QByteArrayView(s)));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CompositionBytes)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

} // namespace
