#pragma once
// The sequence comparison: counts of A, G, C, T and U in two texts, the
// other characters, three molecular weights and the GC percentage per side,
// two verdicts, the chart's points and the printed report.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

namespace yarwick::twoseq {

/// One side's figures; every text is what its field shows.
struct ComparisonColumn {
    bool present = false; ///< the side had text; otherwise every field is empty
    std::array<int, 5> counts {}; ///< A, G, C, T, U
    QString a, g, c, t, u;
    QString others;
    QString total;
    QString singleDna; ///< empty when the side holds a U
    QString doubleDna; ///< empty when the side holds a U
    QString rna;
    QString gc; ///< empty when the side holds none of the five letters
    double gcPercent = 0; ///< the percentage the gc text shows, uncut
};

struct Comparison {
    QString identity; ///< "Equal" / "Unequal"
    QString length; ///< "Unequal Seq A > Seq B", ...
    ComparisonColumn columnA;
    ComparisonColumn columnB;
};

/// Single-stranded DNA weight: the products and 79 summed in double
/// precision, the sum held in single precision (one rule for both columns).
float singleDnaWeight(int a, int g, int c, int t);
/// Twice the single strand's formula: 626.42 A + 658.42 G + 578.36 C +
/// 608.4 T + 158.
float doubleDnaWeight(int a, int g, int c, int t);
/// RNA: 329.21 A + 345.21 G + 305.18 C + 306.17 U + 159.
float rnaWeight(int a, int g, int c, int u);

/// Compares the two texts as the window's fields show them: the weights,
/// others and GC percentage in the locale's general number form, cut two
/// characters after the decimal separator, whichever the locale uses, so
/// that both columns show their figures alike; counts and totals as
/// integers.
Comparison compareSequences(const QString &textA, const QString &textB, const QLocale &locale = QLocale());

/// The report's 43 lines; an empty name prints "Sequence A" / "Sequence B".
QStringList comparisonReportLines(const Comparison &result, const QString &nameA, const QString &nameB);

} // namespace yarwick::twoseq
