#pragma once
// The alignment window's method panel: Align Method 2, the panel alignment
// with its four correction passes and the start completion of B. All score
// a match +1, a mismatch -1 and a gap -2 and compare characters exactly,
// blanks and line breaks included. Each keeps a two-bit trace per cell
// instead of full score matrices, so the rows are those of the full fill at
// a sixteenth of the memory, and inputs beyond a cell limit are refused
// before anything is allocated.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace yarwick::alignment {

/// Told the fraction of the work done (0 to 1) every so many cells;
/// returning false stops the method, whose result then says "cancelled".
using MethodProgress = std::function<bool(double fraction)>;

/// A progress function for one part of a longer run: fractions from 0 to 1
/// of the part are told as from..to of the whole.
MethodProgress progressPart(const MethodProgress &whole, double from, double to);

/// Most cells (n x m) one method-panel alignment may take; 2 bits each.
constexpr std::int64_t kMethodCellLimit = 400'000'000; // 100 MB of trace

/// The rows of one panel-style alignment, one character per column.
struct PanelRows {
    QString rowA;
    QString matchLine; ///< "|" equal, "X" unequal, blank (or "-") in a gap column
    QString rowB;
};

struct Method2Result {
    bool refused = false;
    bool cancelled = false;
    bool emptyInput = false; ///< A or B empty: the warning comes first, then the rest
    /// The rows as the traceback wrote them, from the end of the alignment
    /// towards its start; gaps are "_", and the rows hold no mismatch column.
    PanelRows rows;
    int length = 0; ///< the figure the label shows after "Length= "
};

/// Align Method 2 of a against b.
Method2Result alignMethod2(
    const QString &a, const QString &b, std::int64_t cellLimit = kMethodCellLimit, const MethodProgress &progress = {});

/// The warning of Align Method 2 on an empty sequence.
QString loadTwoSequencesMessage();

struct PanelResult {
    bool refused = false;
    bool cancelled = false;
    PanelRows rows;
    std::int64_t score = 0; ///< the last cell of the fill
    int gapsInA = 0; ///< gap columns the traceback put into row A
    int gapsInB = 0;
};

/// Column scores of a score-only fill.
struct LinearScores {
    int match = 1;
    int mismatch = -1;
    int gap = -2;
};

/// The steps a score-only fill keeps: for each cell whether its score equals
/// the left neighbour's plus the gap, and the above neighbour's plus the
/// gap. The traceback needs nothing else. Rows stand for p, columns for q.
class ScoreTrace {
public:
    /// Fills p (rows) against q (columns). Refused (empty) beyond cellLimit.
    ScoreTrace(const QString &p, const QString &q, const LinearScores &scores, std::int64_t cellLimit,
        const MethodProgress &progress = {});
    bool refused() const { return m_refused; }
    /// The progress function stopped the fill: nothing to trace.
    bool cancelled() const { return m_cancelled; }
    std::int64_t finalScore() const { return m_score; }
    /// The traceback from row `rows` (a prefix of p) and the last column of
    /// q, while both indices are above 0. rowA of the result is q's row,
    /// rowB p's row; a gap column gets gapMark in the match line.
    PanelRows traceback(qsizetype rows, QChar gapMark, int *gapsInQ = nullptr, int *gapsInP = nullptr) const;

private:
    bool equalsLeft(qsizetype i, qsizetype j) const;
    bool equalsUp(qsizetype i, qsizetype j) const;
    QString m_p;
    QString m_q;
    std::vector<std::uint8_t> m_bits;
    std::int64_t m_score = 0;
    bool m_refused = false;
    bool m_cancelled = false;
};

/// The panel alignment: fill with +1/-1/-2, then a traceback that stops at
/// the first row or column, so unused leading letters are left out.
PanelResult panelAlign(
    const QString &a, const QString &b, std::int64_t cellLimit = kMethodCellLimit, const MethodProgress &progress = {});

/// Pass 1: gap runs of row A slide right while the letter after the run
/// equals row B's letter at the run's start.
void slideRowAGapsRight(PanelRows &rows);
/// Pass 2: the same for the gaps of row B.
void slideRowBGapsRight(PanelRows &rows);
/// Pass 3: gap runs in the first half of row A slide left.
void slideRowAGapsLeft(PanelRows &rows);
/// Pass 4: corrects row B towards the end of the alignment. Returns false
/// and leaves the rows as they were when the corrected match line would
/// hold five or more mismatches.
bool correctRowBEnd(PanelRows &rows);
/// Start completion: puts the letters of b that the traceback left out
/// (and one more) before row B, with "-" before row A and the match line.
void completeStartOfB(PanelRows &rows, const QString &b);

/// The panel buttons: which passes follow the panel alignment.
enum class PanelMethod {
    AllPasses, ///< passes 1, 2, 3 and 4, each when its row has gaps
    Passes1And3, ///< when row A has gaps
    Pass1, ///< when row A has gaps
    CompleteBThenPasses1And3,
};

/// The panel alignment followed by the method's passes.
PanelResult runPanelMethod(PanelMethod method, const QString &a, const QString &b,
    std::int64_t cellLimit = kMethodCellLimit, const MethodProgress &progress = {});

/// Refusal message for a pair beyond the method panel's cell limit.
QString methodTooLargeMessage(qsizetype n, qsizetype m, std::int64_t cellLimit);

} // namespace yarwick::alignment
