#pragma once
// The RFLP result text: the site lines of row A, the aligned rows in blocks of
// 2000 columns with a number ruler and a tick ruler, and the site lines of row
// B in red below the first block.

#include "core/rflp/rflpsearch.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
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

// The size of a result text written whole, its lines joined by line breaks.
struct ResultSize {
    std::int64_t characters = 0; // line breaks included
    std::int64_t lines = 0;
    friend bool operator==(const ResultSize &, const ResultSize &) = default;
};

// The size of rflpResultText(rows, hits) written whole, counted from the
// rows' lengths and the hits alone: a site line is as long as its column, so
// the text of a long alignment with many sites can be far past anything that
// can hold it, and is never made to learn so.
ResultSize rflpResultSize(const AlignedRows &rows, const RflpHits &hits);

// The most characters a result text is written with. The editor counts its
// positions in an int (2^31), and its text store takes two bytes a character
// with the print, the find and the graph each reading the text whole once
// more: at this many the editor holds 512 MiB and a print of it a further
// gigabyte, past which a result is of no use to read anyway.
inline constexpr std::int64_t kResultLimit = std::int64_t(1) << 28;

// The refusal of a result of the given size, naming the limit.
QString resultTooLargeMessage(std::int64_t characters, bool spanish);

// Hands on the result text a piece at a time, each at most pieceSize
// characters and of one colour (red for the B-site lines), line breaks within
// the pieces, so that a long site line is never made whole; the pieces joined
// are textLines() joined by line breaks. Stops when write answers false and
// then returns false.
using ResultPieceWriter = std::function<bool(const QString &piece, bool red)>;
bool resultPieces(const RflpResult &result, qsizetype pieceSize, const ResultPieceWriter &write);

// A line of blanks, digits and "|" only: a ruler, never a site line (every
// site line holds a label).
bool isRulerLine(const QString &line);

// A result text read back as whole lines: the A-site lines, the number
// ruler, tick ruler, row A, match line and row B, each joined again from
// its blocks of kResultBlock columns, then the B-site lines. A text not in
// that shape comes back as it stands.
QStringList wholeResultLines(const QStringList &resultLines);

} // namespace yarwick::rflp
