#pragma once
// Global alignment with linear gap scores and fixed tie rules, as the
// alignment window and the RFLP window run it. One engine serves both: the
// windows differ only in their pair scores. The fill keeps a score row every
// few rows and the traceback recomputes the moves block by block, which gives
// the same rows as full score and trace matrices in memory that grows with
// the square root of the cells; inputs beyond a stated cell limit are refused
// before anything is allocated.

#include <QString>

#include <cstdint>
#include <functional>

namespace yarwick::alignment {

/// Scores of one column. A mismatch of complementary bases (A/T, T/A, G/C,
/// C/G, upper case as compared) scores complementMismatch; every other
/// mismatch scores mismatch.
struct Scoring {
    int match = 2;
    int mismatch = -1;
    int complementMismatch = -1;
    int gap = -2; ///< one gap column, inside or at either end

    /// The alignment window's scores: +2, -1, -2.
    static Scoring alignmentWindow() { return {}; }
    /// The RFLP window's scores: +2, complementary mismatch -1, other
    /// mismatch 0, gap -2.
    static Scoring rflp() { return { 2, 0, -1, -2 }; }
};

/// Which move a cell takes when two moves give the same score. Both windows
/// use DiagonalUpLeft: the diagonal unless the cell above is strictly
/// better, and the cell to the left only when strictly better than both.
enum class TieOrder {
    DiagonalUpLeft,
    DiagonalLeftUp, ///< the same with the roles of up and left exchanged
};

struct Options {
    Scoring scoring;
    TieOrder ties = TieOrder::DiagonalUpLeft;
    bool slideGaps = true; ///< move gap runs after the first match to the right
    bool removeLineBreaks = true; ///< drop CR and LF from the finished rows
    /// Most cells (n x m) one alignment may take.
    std::int64_t cellLimit = kDefaultCellLimit;

    /// 100 kb against 100 kb: about 70 MB of working memory and some seconds
    /// of one core. Time, not memory, is what grows past use beyond it.
    static constexpr std::int64_t kDefaultCellLimit = 10'000'000'000;
};

/// Told the fraction of the work done (0 to 1) every so many rows; returning
/// false stops the alignment, which then answers "cancelled".
using Progress = std::function<bool(double fraction)>;

/// The rows and counts of one alignment. The counts are those of the
/// traceback: the gap slide moves letters but never changes them.
struct Result {
    QString rowA; ///< A with "-" for gaps
    QString matchLine; ///< "|" equal, "X" unequal, "-" gap column
    QString rowB;
    std::int64_t score = 0; ///< the optimal score (the last cell of the fill)
    int matches = 0;
    int mismatches = 0;
    int gaps = 0; ///< gap columns, end gaps included, whichever row holds them
};

/// Result of a run: a result, a refusal when the cells pass the limit, or
/// nothing when the progress function cancelled it.
struct Outcome {
    bool refused = false;
    bool cancelled = false;
    std::int64_t cells = 0; ///< n x m
    Result result;
};

/// Number of cells the alignment of texts of these lengths computes.
std::int64_t cellsNeeded(qsizetype n, qsizetype m);

/// Aligns a against b from end to end. Characters are compared exactly
/// (case-sensitive). With a progress function, the run reports its progress
/// and can be cancelled.
Outcome align(const QString &a, const QString &b, const Options &options = {}, const Progress &progress = {});

/// The gap slide, in place: after the first "|", each gap run moves right
/// one column at a time while the letter after the run on the gapped row
/// equals the letter opposite the run's first column.
void slideGaps(QString &rowA, QString &matchLine, QString &rowB);

/// Score of finished rows under the scoring: lets a caller check rows
/// against the score of the fill.
std::int64_t scoreOfRows(const QString &rowA, const QString &rowB, const Scoring &scoring);

/// The refusal message for inputs beyond the limit, English or Spanish.
QString tooLargeMessage(qsizetype n, qsizetype m, std::int64_t cellLimit, bool spanish);

} // namespace yarwick::alignment
