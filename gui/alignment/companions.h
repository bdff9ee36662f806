#pragma once
// The alignment family's windows that open one another: the alignment
// window its result, score-matrix and list windows, a method's result its
// list, the contig windows their save window and the all-contigs view. A
// window calls the opener the composition root registered for its companion,
// so no window here includes another's header; a test can put in its own
// opener to see what a window asks for. An empty opener does nothing.

#include "gui/alignment/contigpair.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace yarwick::alignment {

/// The most cells the score-matrix window shows; a larger matrix is not
/// handed to it.
inline constexpr std::int64_t kMatrixViewMaxCells = 250'000;

struct Companions {
    /// The alignment list window, shown, with the lines added at its end.
    std::function<void(const QStringList &lines)> listAppend;
    /// The alignment list window, shown, with its text replaced.
    std::function<void(const QString &text)> listReplace;
    /// A new result window, maximized and in front, showing the pair's
    /// names, its counts and the alignment text.
    std::function<void(
        const QString &nameA, const QString &nameB, int matches, int mismatches, int gaps, const QString &text)>
        result;
    /// The score-matrix window showing rows x columns values.
    std::function<void(const std::vector<std::int32_t> &values, int rows, int columns)> matrix;
    /// The save-contig window for a contig and the records of its run.
    std::function<void(const QString &contig, const QStringList &runRecords)> saveContig;
    /// A new all-contigs window sliding the pair the source holds.
    std::function<void(contigview::PairSource &source)> allContigs;
};

/// The one table of the family's openers.
Companions &companions();

} // namespace yarwick::alignment
