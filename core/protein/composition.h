#pragma once
// The protein analysis: residue counts, proportions, residue weights and the
// total molecular weight of one protein, the table and report that show
// them and the small bar picture of the composition. The residue order is
// that of the three-letter names sorted alphabetically.

#include "core/common/displaylist.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace yarwick {
class ClaseSecuencia;
}

namespace yarwick::protein {

/// The 20 residues as one-letter codes in table order.
inline constexpr QStringView kResidueOrder = u"ARNDCQEGHILKMFPSTWYV";

/// Added once to the sum of the residue masses: the water of the chain ends
/// as this program has always reckoned it (not 18.01528).
inline constexpr double kWaterTerm = 18.033;

struct ResidueMass {
    double twoDecimals; ///< the table's "Mol. weight" factor
    double precise; ///< what the total molecular weight adds up
};

/// Average residue masses (daltons) in table order.
const std::array<ResidueMass, 20> &residueMasses();

/// The three-letter name of table row r (0 to 19): "Ala" ... "Val".
QStringView residueName(int row);

/// Table row (0 to 19) of a one-letter code, -1 for any other character.
int residueRow(QChar c);

/// Counts of one run: the 20 residues, stops ("*") and everything else.
struct Composition {
    std::array<qsizetype, 20> counts {};
    qsizetype stops = 0;
    qsizetype others = 0;
    qsizetype total() const;
    friend bool operator==(const Composition &, const Composition &) = default;
};

/// Counts every character: residue codes (upper case) to their rows, "*" to
/// the stops, anything else to the others; a line break counts twice (the
/// CR LF the user has always seen counted).
Composition countComposition(QStringView text);

/// The whole-text three-to-one replacement of the analysis: each name in
/// a fixed order, case-sensitive, over the text with its line breaks and
/// blanks; a name broken by either stays letters.
QString replaceNamesWholeText(QString text);

/// What the analysis makes of the holder's text before counting: "·"
/// removed, three-letter code replaced (when the model classifies it so),
/// upper-cased.
QString analysisText(const QString &text, ClaseSecuencia &model);

/// Proportion of a count in per cent, as general text cut to 5 characters.
QString proportionText(qsizetype count, qsizetype total, const QLocale &locale = QLocale());

/// Weight column: count times the two-decimal mass of the row, general text.
QString residueWeightText(int row, qsizetype count, const QLocale &locale = QLocale());

/// Sum of count times precise mass plus the water term.
double molecularWeight(const Composition &composition);

/// The molecular weight's general text cut two characters after its
/// decimal separator (digits cut, not rounded).
QString molecularWeightText(const Composition &composition, const QLocale &locale = QLocale());

/// The result table: 22 rows of 4 cells, row 0 the headings; empty when
/// the total is 0 (the run writes no table then).
QList<QStringList> analysisTable(const Composition &composition, bool spanish, const QLocale &locale = QLocale());

/// The composition bar picture on a bitmap of the given size (533 x 215 at
/// design size). Bars scale to the largest count; counts above 999 are not
/// written above the bars.
picture::DisplayList compositionPicture(const Composition &composition, int width = 533, int height = 215);

/// What the printed report shows besides the table.
struct AnalysisReportFields {
    QString path; ///< the file path box
    QString total; ///< total number of amino acids box
    QString weight; ///< total molecular weight box
    QString others; ///< other characters box
};

/// The report's lines in print order; every table row padded to 15
/// characters per cell.
QStringList analysisReport(const AnalysisReportFields &fields, const QList<QStringList> &table, bool spanish);

/// The report's print title.
inline constexpr QStringView kAnalysisReportTitle = u"ProteinAnalysis";

} // namespace yarwick::protein
