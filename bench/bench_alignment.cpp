// The global alignment on pairs of 1 kb, 10 kb and 30 kb (a random text and
// a mutated copy of it): time, and the process's peak resident memory after
// the run. With YARWICK_BENCH_FASTA_DIR set, each pair is also written there
// as FASTA so tools/alignment_bench.sh can run needle and Biopython on the
// very same pairs. Target: 10 kb x 10 kb well under a second on one core.
// BM_RowKernel runs the same alignment on each row kernel the processor
// has, one cell per step up to sixteen.

#include "core/alignment/alignmentengine.h"
#include "core/alignment/globalalignment.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sys/resource.h>

namespace {

using namespace yarwick::alignment;

struct Pair {
    QString a;
    QString b;
};

void writeFasta(const QString &path, const QString &name, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(">" + name.toLatin1() + "\n");
    for (qsizetype k = 0; k < text.size(); k += 60)
        file.write(text.mid(k, 60).toLatin1() + "\n");
}

Pair makePair(qsizetype n)
{
    QRandomGenerator rng(static_cast<quint32>(n));
    const auto base = [&] { return QChar(u"ACGT"[rng.bounded(4)]); };
    Pair p;
    for (qsizetype k = 0; k < n; ++k)
        p.a += base();
    // A copy with about 5 % substitutions, 3 % deletions and 3 % insertions.
    for (QChar c : std::as_const(p.a)) {
        const quint32 r = rng.bounded(100);
        if (r < 3)
            continue;
        p.b += r < 8 ? base() : c;
        if (rng.bounded(100) < 3)
            p.b += base();
    }
    const QByteArray dir = qgetenv("YARWICK_BENCH_FASTA_DIR");
    if (!dir.isEmpty()) {
        const QString stem = QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("pair_%1").arg(n));
        writeFasta(stem + QStringLiteral("_a.fa"), QStringLiteral("a%1").arg(n), p.a);
        writeFasta(stem + QStringLiteral("_b.fa"), QStringLiteral("b%1").arg(n), p.b);
    }
    return p;
}

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_GlobalAlignment(benchmark::State &state)
{
    const Pair pair = makePair(state.range(0));
    Outcome out;
    for (auto _ : state) {
        out = align(pair.a, pair.b);
        benchmark::DoNotOptimize(out.result.score);
    }
    state.counters["score"] = static_cast<double>(out.result.score);
    state.counters["cells"] = static_cast<double>(out.cells);
    state.counters["peak_MB"] = peakMegabytes();
    state.SetItemsProcessed(state.iterations() * out.cells);
}
BENCHMARK(BM_GlobalAlignment)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RowKernel(benchmark::State &state)
{
    const auto kernel = static_cast<engine::Kernel>(state.range(1));
    if (!engine::kernelAvailable(kernel)) {
        state.SkipWithError("kernel not available here");
        return;
    }
    const Pair pair = makePair(state.range(0));
    Outcome out;
    for (auto _ : state) {
        out = engine::run(pair.a, pair.b, {}, {}, { kernel, 0 });
        benchmark::DoNotOptimize(out.result.score);
    }
    state.SetLabel(kernel == engine::Kernel::Scalar ? "scalar" : kernel == engine::Kernel::Avx2 ? "avx2" : "avx512");
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(state.iterations() * out.cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RowKernel)
    ->ArgsProduct({ { 3000, 10000 },
        { static_cast<int>(engine::Kernel::Scalar), static_cast<int>(engine::Kernel::Avx2),
            static_cast<int>(engine::Kernel::Avx512) } })
    ->Unit(benchmark::kMillisecond);

// Above the limit the engine refuses before allocating anything.
void BM_RefusalAboveTheLimit(benchmark::State &state)
{
    const QString a(100001, u'A');
    const QString b(100000, u'C');
    Outcome out;
    for (auto _ : state) {
        out = align(a, b);
        benchmark::DoNotOptimize(out.refused);
    }
    state.counters["refused"] = out.refused ? 1 : 0;
    state.SetLabel(tooLargeMessage(a.size(), b.size(), Options::kDefaultCellLimit, false).toStdString());
}
BENCHMARK(BM_RefusalAboveTheLimit)->Unit(benchmark::kMicrosecond);

} // namespace
