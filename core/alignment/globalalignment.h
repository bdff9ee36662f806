#pragma once
// Global alignment with linear gap scores and fixed tie rules, as the
// alignment window and the RFLP window run it. One engine serves both: the
// windows differ only in their pair scores. The fill keeps one rolling score
// row and a two-bit trace per cell, which gives the same rows as full score
// and trace matrices at a fraction of the memory; inputs whose trace would
// pass a stated cell limit are refused before anything is allocated.

#include <QString>

#include <cstdint>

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
    /// Most trace cells (n x m) one alignment may take; 2 bits each.
    std::int64_t cellLimit = kDefaultCellLimit;

    static constexpr std::int64_t kDefaultCellLimit = 1'000'000'000; // 250 MB of trace
};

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

/// Result of a run: a result, or a refusal when the cells pass the limit.
struct Outcome {
    bool refused = false;
    std::int64_t cells = 0; ///< n x m
    Result result;
};

/// Number of trace cells the alignment of texts of these lengths needs.
std::int64_t cellsNeeded(qsizetype n, qsizetype m);

/// Aligns a against b from end to end. Characters are compared exactly
/// (case-sensitive).
Outcome align(const QString &a, const QString &b, const Options &options = {});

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
