#pragma once
// The alignment window's experimental methods: the common-block search and
// the block-anchored, equal-matrix and progressive alignments. They read
// A and B exactly as they stand and score with the window's three scores.
// The equal-matrix and progressive methods grow with the square of the
// lengths, so each refuses, before allocating anything, a pair whose work
// passes a stated number of cells.

#include "core/alignment/methods.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace yarwick::alignment {

/// Counts of a match line: "|" matches, "X" mismatches, "-" gaps, and the
/// longest run of consecutive "|".
struct LineCounts {
    int matches = 0;
    int longestRun = 0;
    int mismatches = 0;
    int gaps = 0;
};

LineCounts countLine(const QString &matchLine);

/// The block the five-pass search finds: a piece of the shorter text that
/// occurs in the longer one. Empty when no piece occurs.
QString findCommonBlock(const QString &a, const QString &b);

struct CommonBlockResult {
    QString block; ///< empty when the texts share no piece
    PanelRows rows; ///< rows cleaned of what CleanSequence removes
    LineCounts counts;
    QStringList text; ///< the alignment text, blocks of 100 columns
};

/// The common-block method: the two texts lined up on the block, flanks set
/// side by side without alignment.
CommonBlockResult commonBlockMethod(const QString &a, const QString &b);

struct BlockAnchoredResult {
    bool blockMissing = false; ///< the block is not in A or not in B
    bool refused = false;
    bool cancelled = false;
    PanelRows rows;
    QString threePrimeA; ///< the 3' parts, whose score matrix the grid shows
    QString threePrimeB;
};

/// The block-anchored method around a block found earlier (empty: the
/// whole of A against the whole of B).
BlockAnchoredResult blockAnchoredMethod(const QString &a, const QString &b, const QString &block,
    const LinearScores &scores, std::int64_t cellLimit = kMethodCellLimit, const MethodProgress &progress = {});

/// The score matrix of a global fill of a (columns) against b (rows), row by
/// row, (|b| + 1) x (|a| + 1) values; empty when it would pass cellLimit.
std::vector<std::int32_t> scoreMatrix(
    const QString &a, const QString &b, const LinearScores &scores, std::int64_t cellLimit);

/// Most cells the equal-matrix and progressive methods may fill in one run.
constexpr std::int64_t kExperimentWorkLimit = 200'000'000;

struct WindowMethodResult {
    bool refused = false;
    bool cancelled = false;
    std::int64_t work = 0; ///< cells the run would take
    bool found = false; ///< some window (prefix) had a match
    PanelRows rows;
    LineCounts counts;
    QStringList text; ///< the lines appended to the method's text box
};

/// Cells the equal-matrix method fills for texts of these lengths.
std::int64_t equalMatrixWork(qsizetype n, qsizetype m);
/// Cells and traceback steps of the progressive method.
std::int64_t progressiveWork(qsizetype n, qsizetype m);

/// The equal-matrix method: the shorter text against every window of the
/// longer one of its length; the window with the longest run wins.
WindowMethodResult equalMatrixMethod(const QString &a, const QString &b, const LinearScores &scores,
    std::int64_t workLimit = kExperimentWorkLimit, const MethodProgress &progress = {});

/// The progressive method: the shorter text against ever longer prefixes of
/// the longer one. Equal lengths: no alignment (found stays false).
WindowMethodResult progressiveMethod(const QString &a, const QString &b, const LinearScores &scores,
    std::int64_t workLimit = kExperimentWorkLimit, const MethodProgress &progress = {});

/// Compaction of the shorter text's row in the progressive method.
void compactRow(QString &row, QString &matchLine, const QString &other);

/// Refusal message of the two square methods.
QString experimentTooLargeMessage(qsizetype n, qsizetype m, std::int64_t work, std::int64_t limit);

} // namespace yarwick::alignment
