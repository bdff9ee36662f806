#pragma once
// The protein comparison: the two sides' conversion and counts, the name a
// file gives a side, the sequence a file gives it, and the printed report.

#include "core/protein/composition.h"

#include <QString>
#include <QStringList>

namespace yarwick {
class ClaseSecuencia;
}

namespace yarwick::protein {

/// Three-letter text to one-letter by pieces of three for the comparison:
/// cleaned first of what the classifier ignores, each piece that is a name
/// in any case becomes its letter, a piece that is not then one of the 21
/// symbols is dropped. Upper case.
QString threeToOneDropping(const QString &text);

/// What the comparison does to one side's text: "·" removed, and for a
/// three-letter side the conversion, kept only when it is not empty.
QString comparisonText(const QString &text, char kind);

/// One side's boxes.
struct SideCounts {
    std::array<qsizetype, 20> counts {};
    qsizetype total = 0;
    qsizetype stops = 0;
    qsizetype other = 0; ///< the text's length (a line break counts 2) less total and stops
    friend bool operator==(const SideCounts &, const SideCounts &) = default;
};

/// Counts upper-case residue codes and stops; everything else is "other".
SideCounts countSide(QStringView text);

/// A file path shortened for a name box: while longer than limit, the six
/// characters from the 20th on give way to "...".
QString shortenedName(QString path, qsizetype limit = 44);

/// The sequence a file gives a comparison side: lines 16 up to the line
/// that opens the run list (seqfile::fontMarkLine), joined with nothing
/// between them.
QString comparisonSequenceFromLines(const QStringList &lines);

/// What the report shows of one side.
struct ComparisonSide {
    QString name;
    QStringList counts; ///< the 20 count boxes in table order
    QString total;
    QString others;
};

/// The 58 report lines (English in every language).
QStringList comparisonReport(const ComparisonSide &a, const ComparisonSide &b);

inline constexpr QStringView kComparisonReportTitle = u"Comparisson";

} // namespace yarwick::protein
