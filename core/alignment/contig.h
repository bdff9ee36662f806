#pragma once
// Contigs of an upstream sequence A and a downstream sequence B: the
// ungapped placement of B against A at which the most facing letters agree,
// the two rows padded into a placement, the match line, the join and its red
// run record, the 80-column result blocks and the contig file.
//
// Placement D runs from 1 to |A|+|B|-1: D = 1 faces A's last letter with B's
// first, and each further D slides B one letter towards A's start. The score
// of a placement is the number of facing pairs with equal characters.

#include "core/app/sequencefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace yarwick::contig {

/// Told the fraction of the work done (0 to 1) every few thousand steps;
/// returning false stops the work, which then answers nothing.
using Progress = std::function<bool(double fraction)>;

/// S(D) for every placement, index D - 1; empty when either text is.
/// Counts are exact: small pairs are counted directly, large ones by a
/// per-letter cross-correlation whose cost grows with (|A|+|B|) log, not
/// with |A|·|B|.
std::vector<std::int64_t> placementScores(const QByteArray &a, const QByteArray &b);

/// The same counts, always by the direct pass (for checks and small pairs).
std::vector<std::int64_t> placementScoresDirect(const QByteArray &a, const QByteArray &b);
/// The same counts, always by the cross-correlation (for checks).
std::vector<std::int64_t> placementScoresByTransform(const QByteArray &a, const QByteArray &b);

/// The winning placement: the first D whose score is strictly greater than
/// every earlier one, starting from a best of 0. d is 0 when no placement
/// has any agreeing pair.
struct Placement {
    int d = 0;
    std::int64_t score = 0;
};
Placement bestPlacement(const QByteArray &a, const QByteArray &b);
/// The same search reporting its progress; nothing when stopped.
std::optional<Placement> bestPlacement(const QByteArray &a, const QByteArray &b, const Progress &progress);

/// The two rows of placement (or position) \a d, padded with blanks to one
/// length. Positions beyond |A|+|B|-1 are allowed (the all-contigs window
/// can hold a stale range): no blank run is longer than |A|+|B|-1.
struct Rows {
    QString a;
    QString b;
};
Rows paddedRows(const QString &a, const QString &b, int d);

/// "-" where either row holds a blank, "|" where both agree, "X" otherwise.
QString matchLine(const Rows &rows);
std::optional<QString> matchLine(const Rows &rows, const Progress &progress);

/// Match ("|") and mismatch ("X") columns of a match line.
struct Counts {
    int matches = 0;
    int mismatches = 0;
};
Counts countColumns(const QString &matchLine);

/// One 80-column slice of the rows and match line; the window shows a and
/// the match in black, b in red, then a line holding one blank.
struct Block {
    QString a;
    QString match;
    QString b;
};
std::vector<Block> blocks(const Rows &rows, const QString &matchLine, int width = 80);

/// The contig joined from two rows: b where a is a blank, a where b is a
/// blank, "X" where they differ, the common letter where they agree.
/// firstAgree is the 0-based column of the first agreeing pair, -1 when
/// no column agrees.
struct Joined {
    QString contig;
    int firstAgree = -1;
    /// The red run from the first agreeing column to the end, as a format
    /// record ("2698-r114"); empty when no column agrees, so nothing is
    /// coloured or recorded.
    QString runRecord() const;
};
Joined join(const Rows &rows);
std::optional<Joined> join(const Rows &rows, const Progress &progress);

/// How many characters a clean-up removed, as the user counts them: a line
/// break is two characters (CR LF), as in the file the text came from.
qsizetype removedCharacters(const QString &before, const QString &after);

/// A path shortened for a name field: while longer than \a limit, the six
/// characters from position 20 give way to "...".
QString shortenName(QString name, int limit);

/// A run record "start-Xlength" read the way the save window paints it (the
/// code letter skipped); false for anything that is not two whole numbers.
bool parseRunRecord(const QString &record, int *start, int *length);

/// The lines of a contig's sequence file: the 16 template lines with the
/// record in lines 8 to 14, the contig from line 16 (one line per line the
/// user broke it into) and, when there are records or a contig line reads
/// "font", "Font" and the records.
QStringList contigFileLines(const QString &dateText, const seqfile::SequenceRecord &record, const QString &contig,
    const QStringList &runRecords);

/// Records that reach past the end of a contig of \a length letters are
/// dropped: the contig may have been edited after the join.
QStringList recordsWithin(const QStringList &runRecords, int length);

/// The built-in upstream example: 2787 letters whose last 89 begin the
/// downstream example.
const QString &exampleUpstream();
/// The built-in downstream example (114 letters).
const QString &exampleDownstream();

} // namespace yarwick::contig
