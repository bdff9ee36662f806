/*
 * Entry point to the engine's global alignment, plus helpers on finished rows: the gap slide, a
 * score recount under a Scoring, and the refusal text.
 */
#include "core/alignment/globalalignment.h"

#include "core/alignment/alignmentengine.h"

#include <algorithm>

namespace yarwick::alignment {

// Multiplied in 64 bits, so large lengths do not overflow.
std::int64_t cellsNeeded(qsizetype n, qsizetype m)
{
    return static_cast<std::int64_t>(n) * static_cast<std::int64_t>(m);
}

Outcome align(const QString &a, const QString &b, const Options &options, const Progress &progress)
{
    return engine::run(a, b, options, progress, {});
}

void slideGaps(QString &rowA, QString &matchLine, QString &rowB)
{
    const qsizetype length = matchLine.size();
    const qsizetype firstMatch = matchLine.indexOf(u'|');
    if (firstMatch < 0)
        return;
    // scanFrom remembers where the current gap run's end was last searched,
    // so a long run sliding a long way costs one step per column moved.
    qsizetype scanFrom = 0;
    // Columns before the first '|' are skipped, and a run reaching the end of the rows is left in
    // place. Example (0-based): rowA "AC--T", rowB "ACTGT": at j = 2 the run ends at k = 4, rowA's
    // 'T' there equals rowB's 'T' at 2, so rowA becomes "ACT--" with '|' at column 2.
    qsizetype j = firstMatch + 1;
    while (j < length) {
        if (matchLine.at(j) != u'-') {
            ++j;
            continue;
        }
        qsizetype k = std::max(j + 1, scanFrom);
        while (k < length && matchLine.at(k) == u'-')
            ++k;
        if (k >= length)
            break;
        // The row holding '-' at the run's first column is the one whose letter may move left.
        QString &gapped = rowA.at(j) == u'-' ? rowA : rowB;
        const QString &other = rowA.at(j) == u'-' ? rowB : rowA;
        if (gapped.at(k) == other.at(j)) {
            gapped[j] = gapped.at(k);
            gapped[k] = u'-';
            matchLine[j] = u'|';
            matchLine[k] = u'-';
            scanFrom = k + 1;
            ++j;
        } else {
            j = k + 1;
        }
    }
}

std::int64_t scoreOfRows(const QString &rowA, const QString &rowB, const Scoring &scoring)
{
    std::int64_t total = 0;
    // Columns past the shorter row are not scored; a column with '-' in either row scores a gap
    // before the letters are compared.
    for (qsizetype k = 0; k < rowA.size() && k < rowB.size(); ++k) {
        const char16_t ca = rowA.at(k).unicode();
        const char16_t cb = rowB.at(k).unicode();
        if (ca == u'-' || cb == u'-')
            total += scoring.gap;
        else if (ca == cb)
            total += scoring.match;
        else if (engine::complementOf(ca) == cb)
            total += scoring.complementMismatch;
        else
            total += scoring.mismatch;
    }
    return total;
}

QString tooLargeMessage(qsizetype n, qsizetype m, std::int64_t cellLimit, bool spanish)
{
    if (spanish)
        return QStringLiteral("Las secuencias son demasiado largas para alinearlas: %1 x %2 posiciones "
                              "superan el límite de %3 celdas. Alinee fragmentos más cortos")
            .arg(n)
            .arg(m)
            .arg(cellLimit);
    return QStringLiteral("The sequences are too long to align: %1 x %2 positions exceed the limit "
                          "of %3 cells. Align shorter pieces")
        .arg(n)
        .arg(m)
        .arg(cellLimit);
}

} // namespace yarwick::alignment
