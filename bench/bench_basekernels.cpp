// The byte kernels on random DNA of 50 kb, 1 Mb and 5 Mb (fixed seed): the
// three frames' residues, both ORF searches of the three frames in one pass
// each, the alternative-start ORFs of every start codon and frame, and the
// base composition from one byte histogram. Each is one pass over the bases;
// compare with the whole-process figures of the command-line tools that do
// the same (three-frame translation, ORF listing, word counts).

#include "core/app/composition.h"
#include "core/kernels/codons.h"
#include "core/kernels/filebytes.h"
#include "core/translation/basekernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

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

// Each run scans the next of several sequences: one short sequence scanned
// run after run lets the processor learn its branches, which no user's scan
// gets, and makes the smallest size look faster than it is.
void BM_ThreeFrameOrfs(benchmark::State &state)
{
    std::vector<QByteArray> texts;
    for (unsigned seed = 0; seed < 8; ++seed) {
        std::mt19937 rng(3000 + seed);
        QByteArray t(state.range(0), 'A');
        for (char &c : t)
            c = "ACGT"[rng() & 3];
        texts.push_back(t);
    }
    std::size_t orfs = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const QByteArray &s = texts[next++ % texts.size()];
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

// What the command-line tools do to a FASTA file's bytes before any kernel
// runs: header lines dropped, then the bases cleaned, a piece of 64 KiB at a
// time as the file is read.
void BM_CleanFastaPieces(benchmark::State &state)
{
    const QByteArray &s = randomDna(state.range(0));
    QByteArray fasta = ">random\n";
    for (qsizetype at = 0; at < s.size(); at += 60)
        fasta += s.mid(at, 60) + '\n';
    QByteArray work(fasta.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(work.data(), fasta.constData(), std::size_t(fasta.size()));
        yarwick::kernels::SequenceLines lines;
        yarwick::kernels::Index kept = 0;
        constexpr qsizetype kPiece = 1 << 16;
        for (qsizetype at = 0; at < work.size(); at += kPiece) {
            char *piece = work.data() + at;
            kept += yarwick::kernels::prepareInPlace(piece, lines.keep(piece, std::min(kPiece, work.size() - at)));
        }
        benchmark::DoNotOptimize(kept);
    }
    state.SetBytesProcessed(state.iterations() * fasta.size());
}
BENCHMARK(BM_CleanFastaPieces)->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

} // namespace
