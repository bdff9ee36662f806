#pragma once
// The RFLP result text: the site lines of row A, the aligned rows in blocks of
// 2000 columns with a number ruler and a tick ruler, and the site lines of row
// B in red below the first block.

#include "core/rflp/rflpsearch.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace yarwick::rflp {

inline constexpr int kResultBlock = 2000;

struct ResultLine {
    QString text;
    bool red = false; // the B-site lines
    friend bool operator==(const ResultLine &, const ResultLine &) = default;
};

// One line of the result as kept: its leading run of "*" as a count. A site
// line is as long as its column, so the lines themselves are made only where
// they are shown or written.
struct ResultPart {
    int stars = 0;
    QString text;
    bool red = false;
    QString line() const;
};

struct RflpResult {
    std::vector<ResultPart> parts; // one per line, in order
    QString numberRuler; // the whole-length number ruler, kept for the window
    bool noDifferences = false; // neither row has a site line

    std::vector<ResultLine> lines() const;
    QStringList textLines() const;
};

// For every multiple of ten up to length, the number right-aligned in a field
// of ten characters; empty below 10.
QString numberRuler(int length);

// The result text of one run. The length is that of the longer row; blocks
// follow while their first column lies within the match line. A B-site line
// equal to the line after it is written once.
RflpResult rflpResultText(const AlignedRows &rows, const RflpHits &hits);

// A line of blanks, digits and "|" only: a ruler, never a site line (every
// site line holds a label).
bool isRulerLine(const QString &line);

// A result text read back as whole lines: the A-site lines, the number
// ruler, tick ruler, row A, match line and row B, each joined again from
// its blocks of kResultBlock columns, then the B-site lines. A text not in
// that shape comes back as it stands.
QStringList wholeResultLines(const QStringList &resultLines);

} // namespace yarwick::rflp
