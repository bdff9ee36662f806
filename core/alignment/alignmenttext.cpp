/*
 * Turns a finished alignment into display lines and names how two sequences relate: blockLines
 * cuts the three aligned rows into 100-column blocks, each headed by a numbers line and a slice of
 * the position ruler. relatePair checks identity, then reversal, and only for nucleotide pairs the
 * complement and reverse complement.
 */
#include "core/alignment/alignmenttext.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>

namespace yarwick::alignment {

QStringList blockLines(const QString &rowA, const QString &matchLine, const QString &rowB)
{
    const qsizetype length = std::max({ rowA.size(), matchLine.size(), rowB.size() });
    QStringList lines;
    // Under 10 columns no position number fits, so a single block gets "1" and "|" as its header.
    if (length < 10) {
        lines << QStringLiteral("1") << QStringLiteral("|") << rowA.left(100) << matchLine.left(100) << rowB.left(100);
        return lines;
    }
    const QString ticks = ClaseSecuencia::PositionRuler(static_cast<int>(length));
    lines.reserve(static_cast<qsizetype>((length / 100 + 1) * 5));
    for (qsizetype start = 0; start < length; start += 100) {
        QString numbers;
        // Each multiple of 10 is right-aligned in a 10-wide field; start 100 with length 125 gives
        // "       110       120".
        for (qsizetype number = start + 10; number <= start + 100 && number <= length; number += 10) {
            const QString digits = QString::number(number);
            numbers += QString(10 - digits.size(), u' ') + digits;
        }
        lines << numbers << ticks.mid(start, 100) << rowA.mid(start, 100) << matchLine.mid(start, 100)
              << rowB.mid(start, 100);
    }
    return lines;
}

PairRelation relatePair(const QString &a, const QString &b, bool bothNucleotides)
{
    if (a == b)
        return PairRelation::Identical;
    ClaseSecuencia model;
    if (a.size() == b.size() && b == model.Reverse(a))
        return PairRelation::Reverse;
    // Complements are meaningful only for nucleotides, so other pairs stop after the reverse test.
    if (!bothNucleotides)
        return PairRelation::None;
    const QString complement = model.Complement(a);
    if (complement.size() == a.size() && b == complement)
        return PairRelation::Complement;
    const QString reverseComplement = model.ReverseComplement(b);
    if (reverseComplement.size() == b.size() && a == reverseComplement)
        return PairRelation::ReverseComplement;
    return PairRelation::None;
}

} // namespace yarwick::alignment
