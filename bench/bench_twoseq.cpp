// The two-sequence workspace's kernels on a bacterial genome's length: the
// comparison, the length display and the side file's writer stay linear.
#include "core/app/sequencefile.h"
#include "core/twoseq/comparison.h"
#include "core/twoseq/twoseq.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

QString randomDna(qsizetype n)
{
    // Every call restarts the generator from seed 7, so a shorter text is always the prefix of a
    // longer one.
    QRandomGenerator rng(7);
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar("ACGTacgt"[rng.bounded(8)]);
    return s;
}

void BM_Comparison(benchmark::State &state)
{
    const QString a = randomDna(state.range(0));
    // Because of the shared seed, b is exactly the first half of a.
    const QString b = randomDna(state.range(0) / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::twoseq::compareSequences(a, b));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Comparison)->RangeMultiplier(10)->Range(50'000, 5'000'000)->Complexity(benchmark::oN);

void BM_LengthDisplay(benchmark::State &state)
{
    // Converts to upper case outside the timed loop, so its cost is not measured.
    const QString a = randomDna(state.range(0)).toUpper();
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::twoseq::lengthDisplay(a));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LengthDisplay)->RangeMultiplier(10)->Range(50'000, 5'000'000)->Complexity(benchmark::oN);

void BM_SideImage(benchmark::State &state)
{
    const QString a = randomDna(state.range(0));
    QStringList lines;
    // Splits the text into 80-character lines; the last line holds whatever is left.
    for (qsizetype i = 0; i < a.size(); i += 80)
        lines.append(a.mid(i, 80));
    QStringList formats;
    for (int i = 0; i < 1000; ++i)
        formats.append(QStringLiteral("%1-B5").arg(i % 300));
    for (auto _ : state) {
        // Copies the list fresh each iteration, so every call is handed the same 1000 entries
        // whatever the previous call did with its list.
        QStringList f = formats;
        benchmark::DoNotOptimize(
            yarwick::twoseq::sideImage(yarwick::seqfile::SequenceFileTemplate(), QDate(2026, 12, 13), lines, f));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SideImage)->RangeMultiplier(10)->Range(50'000, 5'000'000)->Complexity(benchmark::oN);

} // namespace
