// The sequence model's operations on long sequences: each must stay linear.
#include "core/app/clasesecuencia.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

// Builds the same text on every call, because the seed is fixed at 42, with upper- and lower-case
// bases mixed so that case handling is part of each measured operation.
QString randomDna(qsizetype n, bool decorated)
{
    QRandomGenerator rng(42);
    QString s;
    // The decorations add about an eighth to the length. For n = 50,000 that is 5,000 dots plus
    // 625 two-character line breaks, giving 56,250 characters, so the n + n / 5 = 60,000 reserved
    // never has to grow.
    s.reserve(n + n / 5);
    for (qsizetype i = 0; i < n; ++i) {
        s.append(QChar("ACGTacgt"[rng.bounded(8)]));
        if (decorated && i % 10 == 9)
            s.append(QChar(0x00B7));
        if (decorated && i % 80 == 79)
            s.append(QStringLiteral("\r\n"));
    }
    return s;
}

template <class Op> void run(benchmark::State &state, Op op, bool decorated = true)
{
    // The text is made once, before timing starts, and the one model object is kept across all
    // iterations.
    const QString s = randomDna(state.range(0), decorated);
    yarwick::ClaseSecuencia m;
    for (auto _ : state)
        benchmark::DoNotOptimize(op(m, s));
    state.SetComplexityN(state.range(0));
    // Counts only the n bases as bytes, not the dots and line breaks, so sizes compare by sequence
    // length.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The lambda's m is marked maybe_unused because the PositionRuler case calls a static function and
// never touches it.
#define SEQ_BENCH(name, expr)                                                                                          \
    void BM_##name(benchmark::State &state)                                                                            \
    {                                                                                                                  \
        run(state, []([[maybe_unused]] yarwick::ClaseSecuencia &m, const QString &s) { return expr; });                \
    }                                                                                                                  \
    BENCHMARK(BM_##name)                                                                                               \
        ->Arg(50'000)                                                                                                  \
        ->Arg(1'000'000)                                                                                               \
        ->Arg(5'000'000)                                                                                               \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Complexity(benchmark::oN)

SEQ_BENCH(CleanSequence, m.CleanSequence(s));
SEQ_BENCH(NucleotidesOnly, m.NucleotidesOnly(s));
SEQ_BENCH(ClassifySequence, (m.ClassifySequence(s), m.Kind));
SEQ_BENCH(Reverse, m.Reverse(s));
SEQ_BENCH(Complement, m.Complement(s));
SEQ_BENCH(ReverseComplement, m.ReverseComplement(s));
SEQ_BENCH(RnaToDna, m.RnaToDna(s));
SEQ_BENCH(ToUpperCase, m.ToUpperCase(s));
SEQ_BENCH(ToLowerCase, m.ToLowerCase(s));
// The comma operator sets Kind to 'A' before each call and yields the result of AminoAcidsOnly.
SEQ_BENCH(AminoAcidsOnly, (m.Kind = 'A', m.AminoAcidsOnly(s)));
SEQ_BENCH(ThreeToOneLetter, m.ThreeToOneLetter(s));
// The ruler is sized from the decorated text's full length, dots and line breaks included.
SEQ_BENCH(PositionRuler, yarwick::ClaseSecuencia::PositionRuler(int(s.size())));

} // namespace
