// The drawing window's map on a bacterial genome's length: writing the
// sequence under the picture costs what is written, not the genome, and a
// tag costs nothing at all.
#include "core/draw/map.h"

#include <benchmark/benchmark.h>

namespace {

// Times the map's sequence block on a synthetic genome written as one unbroken line and as
// 60-letter lines, with a complexity fit over the length, then a range tag and a selection tag at
// two lengths. genome builds the text that both sequence benchmarks draw.
QString genome(qsizetype n, qsizetype lineLength)
{
    QString s;
    // Room for n letters plus one newline per full line; for example n = 50000 and lineLength = 60
    // reserve 50833, so appending never reallocates.
    s.reserve(n + (lineLength > 0 ? n / lineLength : 0));
    const QString unit = QStringLiteral("acgt");
    for (qsizetype i = 0; i < n; ++i) {
        s += unit[i % 4];
        // A newline follows every lineLength-th letter; lineLength 0 gives one line.
        if (lineLength > 0 && (i + 1) % lineLength == 0)
            s += QLatin1Char('\n');
    }
    return s;
}

void BM_SequenceUnderPicture_OneLine(benchmark::State &state)
{
    const QString text = genome(state.range(0), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::draw::sequenceBlock({}, text, 2000, 500, 180));
    state.SetComplexityN(state.range(0));
}
// Multiplier 10 from 50'000 to 5'000'000 runs 50 kb, 500 kb and 5 Mb; Complexity() fits the time
// against SetComplexityN.
BENCHMARK(BM_SequenceUnderPicture_OneLine)->RangeMultiplier(10)->Range(50'000, 5'000'000)->Complexity();

void BM_SequenceUnderPicture_Lines(benchmark::State &state)
{
    const QString text = genome(state.range(0), 60);
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::draw::sequenceBlock({}, text, 2000, 500, 180));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SequenceUnderPicture_Lines)->RangeMultiplier(10)->Range(50'000, 5'000'000)->Complexity();

void BM_Tags(benchmark::State &state)
{
    const qsizetype length = state.range(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(yarwick::draw::rangeTag(
            length, QStringLiteral("1200000"), QStringLiteral("4100000"), QStringLiteral("operon"), { 0, 0, 255 }));
        benchmark::DoNotOptimize(
            yarwick::draw::selectionTag(length, 2'000'000, 150'000, QStringLiteral("island"), true, { 0, 0, 255 }));
    }
}
// The same tags at both lengths, so any difference in time comes from the length alone.
BENCHMARK(BM_Tags)->Arg(50'000)->Arg(5'000'000);

} // namespace
