// The standard translation of a 5 Mb sequence: the three frame texts, the
// three-letter form, the mitochondrial frames and the all-frames display,
// and the reading-frame searches (largest ORF of each frame and overall, the
// nested listing with its peptides, every alternative start codon in every
// frame), beside one plain pass over the same text (NucleotidesOnly) for
// scale. Target: each within a small multiple of that pass; every ORF search
// on 5 Mb well under a second.

#include "core/app/clasesecuencia.h"
#include "core/translation/frames.h"
#include "core/translation/frameview.h"
#include "core/translation/orf.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

using namespace yarwick::translation;

const QString &randomDna(qsizetype n)
{
    static QString s;
    if (s.size() != n) {
        QRandomGenerator rng(2026);
        s = QString(n, Qt::Uninitialized);
        for (qsizetype i = 0; i < n; ++i)
            s[i] = QChar("ACGT"[rng.bounded(4)]);
    }
    return s;
}

void finish(benchmark::State &state)
{
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_OnePassNucleotidesOnly(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    yarwick::ClaseSecuencia m;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.NucleotidesOnly(s));
    finish(state);
}

void BM_ThreeFramesOneLetter(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(standardFrames(s));
    finish(state);
}

void BM_ThreeFramesThreeLetter(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(standardFrames(s, CellCode::ThreeLetter));
    finish(state);
}

void BM_ThreeFramesVertebrate(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(mitochondrialFrames(s, GeneticCode::Vertebrate));
    finish(state);
}

// The three frames as the window holds them.
void BM_ThreeFramesCompact(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(compactStandardFrames(s));
    finish(state);
}

// The all-frames view as the window's pane takes it: a few blocks at a
// time through one reused buffer, from the frames as the window holds them.
qsizetype displayInPieces(const QString &s, const CompactFrames &f)
{
    qsizetype written = 0;
    frameViewPieces({ s, { f[0], f[1], f[2] }, NumberRule::ThroughLength, QChar::LineSeparator }, qsizetype(1) << 18,
        [&](const QString &piece) {
            benchmark::DoNotOptimize(piece.constData());
            written += piece.size();
            return true;
        });
    return written;
}

void BM_AllFramesDisplay(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    const CompactFrames f = compactStandardFrames(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(displayInPieces(s, f));
    finish(state);
}

// The view made whole, as the printout takes it.
void BM_AllFramesWhole(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    const FrameTexts f = standardFrames(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(frameView(s, { f[0], f[1], f[2] }));
    finish(state);
}

void BM_TranslateAndDisplay(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    for (auto _ : state) {
        const CompactFrames f = compactStandardFrames(s);
        benchmark::DoNotOptimize(displayInPieces(s, f));
    }
    finish(state);
}

// "Label Met and Stops" on the view the window wrote: searched as its
// parts make it.
void BM_MarkStopsAndMetInPieces(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    const CompactFrames f = compactStandardFrames(s);
    const FrameViewParts parts { s, { f[0], f[1], f[2] }, NumberRule::ThroughLength, QChar::LineSeparator };
    for (auto _ : state) {
        benchmark::DoNotOptimize(joinTouching(frameViewMarks(parts, u"*", 1)));
        benchmark::DoNotOptimize(joinTouching(frameViewMarks(parts, u"M", 1)));
    }
    finish(state);
}

void BM_MarkStops(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    const FrameTexts f = standardFrames(s);
    const QString pane = frameView(s, { f[0], f[1], f[2] });
    for (auto _ : state)
        benchmark::DoNotOptimize(joinTouching(markRanges(pane, u"*", 1)));
    finish(state);
}

// The reading-frame searches start from the translation window's frame texts.
const FrameTexts &framesOf(qsizetype n)
{
    static FrameTexts frames;
    static qsizetype length = -1;
    if (length != n) {
        frames = standardFrames(randomDna(n));
        length = n;
    }
    return frames;
}

void BM_LargestOrfEveryFrameAndOverall(benchmark::State &state)
{
    const FrameTexts &f = framesOf(state.range(0));
    for (auto _ : state) {
        const LargestOrf largest[3]
            = { largestOrf(loadFrame(f[0])), largestOrf(loadFrame(f[1])), largestOrf(loadFrame(f[2])) };
        benchmark::DoNotOptimize(largestInAll(largest));
    }
    finish(state);
}

void BM_NestedOrfsThreeFrames(benchmark::State &state)
{
    const FrameTexts &f = framesOf(state.range(0));
    qsizetype count = 0;
    for (auto _ : state) {
        count = 0;
        for (const QString &text : f) {
            const LoadedFrame frame = loadFrame(text);
            const NestedListing listing = nestedOrfs(frame);
            for (const NestedOrf &o : listing.orfs)
                benchmark::DoNotOptimize(nestedPeptide(frame, o));
            count += qsizetype(listing.orfs.size());
        }
    }
    state.counters["orfs"] = double(count);
    finish(state);
}

void BM_AlternativeStartsEveryCodonAndFrame(benchmark::State &state)
{
    const QString &s = randomDna(state.range(0));
    const FrameTexts &f = framesOf(state.range(0));
    for (auto _ : state) {
        for (int k = 1; k <= 3; ++k) {
            const LoadedFrame frame = loadFrame(f[k - 1]);
            for (const StartCodon c : { StartCodon::Gtg, StartCodon::Ttg, StartCodon::Ctg, StartCodon::Att })
                benchmark::DoNotOptimize(alternativeStartOrfs(s, frame, k, c));
        }
    }
    finish(state);
}

#define TRANSLATION_BENCH(name)                                                                                        \
    BENCHMARK(name)                                                                                                    \
        ->Arg(50'000)                                                                                                  \
        ->Arg(1'000'000)                                                                                               \
        ->Arg(5'000'000)                                                                                               \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Complexity(benchmark::oN)

TRANSLATION_BENCH(BM_OnePassNucleotidesOnly);
TRANSLATION_BENCH(BM_ThreeFramesOneLetter);
TRANSLATION_BENCH(BM_ThreeFramesThreeLetter);
TRANSLATION_BENCH(BM_ThreeFramesVertebrate);
TRANSLATION_BENCH(BM_ThreeFramesCompact);
TRANSLATION_BENCH(BM_AllFramesDisplay);
TRANSLATION_BENCH(BM_AllFramesWhole);
TRANSLATION_BENCH(BM_TranslateAndDisplay);
TRANSLATION_BENCH(BM_MarkStops);
TRANSLATION_BENCH(BM_MarkStopsAndMetInPieces);
TRANSLATION_BENCH(BM_LargestOrfEveryFrameAndOverall);
TRANSLATION_BENCH(BM_NestedOrfsThreeFrames);
TRANSLATION_BENCH(BM_AlternativeStartsEveryCodonAndFrame);

} // namespace
