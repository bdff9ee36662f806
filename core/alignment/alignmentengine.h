#pragma once
// The fill and traceback behind align(), with the choices a caller never
// needs but a test or a benchmark does: which row kernel runs (the widest
// the processor offers, unless told) and how many rows one traceback block
// holds.
//
// The fill keeps only a score row every few rows (a checkpoint). The
// traceback then walks the blocks between checkpoints from the last one
// back, recomputing each block's rows with their moves, and only the
// columns the path can still reach. Every cell is computed with the same
// comparisons as the plain row-by-row fill, so the path is the same.

#include "core/alignment/globalalignment.h"

#include <QString>

#include <cstdint>

namespace yarwick::alignment::engine {

/// Row kernels by vector width: Scalar one cell at a time, Avx2 eight, Avx512
/// sixteen. Automatic takes the widest the processor runs.
enum class Kernel {
    Automatic,
    Scalar,
    Avx2,
    Avx512,
};

struct Tuning {
    Kernel kernel = Kernel::Automatic;
    /// Rows between checkpoints; 0 chooses the one that needs least memory.
    qsizetype blockRows = 0;
};

/// The complementary base of A, C, G or T (upper case); 0 for any other
/// letter, which then has no complementary mismatch.
char16_t complementOf(char16_t c);

/// Whether this processor and build can run the kernel.
bool kernelAvailable(Kernel kernel);

/// Bytes the fill and traceback take for texts of these lengths with the
/// block height Tuning would choose (the finished rows not included).
std::int64_t workingBytes(qsizetype n, qsizetype m, qsizetype blockRows = 0);

/// align() with a chosen kernel and block height.
Outcome run(const QString &a, const QString &b, const Options &options, const Progress &progress, const Tuning &tuning);

} // namespace yarwick::alignment::engine
