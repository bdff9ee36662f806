#pragma once
// The alignment as the result window shows it, and the checks that decide
// whether a pair is worth aligning at all.

#include <QString>
#include <QStringList>

namespace yarwick::alignment {

/// Lines of the alignment text: blocks of 100 columns, each a number line,
/// a tick line, row A, the match line and row B. Below 10 columns: "1",
/// "|" and the three rows.
QStringList blockLines(const QString &rowA, const QString &matchLine, const QString &rowB);

/// How B stands to A, by whole texts.
enum class PairRelation {
    None,
    Identical, ///< A equals B
    Reverse, ///< B is A read backwards
    Complement, ///< B is the complement of A (nucleotides only)
    ReverseComplement, ///< A is the reverse complement of B (nucleotides only)
};

/// The pair check on cleaned, upper-case texts. The complement checks run
/// only when both texts are nucleotides, and a complement counts only when
/// it kept every letter (Complement drops what is not A, C, G or T).
PairRelation relatePair(const QString &a, const QString &b, bool bothNucleotides);

} // namespace yarwick::alignment
