#pragma once
// Base composition of one nucleotide text: counts of A, G, C, T and U, the
// other characters, percentages, GC and molecular weights, as the
// composition window shows them, with its chart data and printed report.
//
// The window runs: asksChangeToDna on the handed text; when the user agrees,
// dnaText gives the converted text (written back by writeBackWindow's
// answer); analyse; boxTexts; and keeps the texts for the report.

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace yarwick::composition {

/// Counts of the five letters in the chart's order, and the characters
/// that are none of them.
struct BaseCounts {
    qint64 a = 0;
    qint64 g = 0;
    qint64 c = 0;
    qint64 t = 0;
    qint64 u = 0;
    qint64 others = 0;

    qint64 total() const { return a + g + c + t + u; }
    friend bool operator==(const BaseCounts &, const BaseCounts &) = default;
};

/// Counts A, G, C, T, U in either case (letters a to z are upper-cased);
/// every other character counts as other, a line break as two (CR LF), as
/// the editor's text counts it.
BaseCounts countBases(QStringView text);
/// The same counts of 8-bit text (Windows-1252), from one byte histogram.
BaseCounts countBases(QByteArrayView text);

/// True when the nucleotide letters of the text hold both T and U, so that
/// the window asks whether to change the text to DNA.
bool asksChangeToDna(const QString &handedText);
/// The question's text in the program's language.
QString changeToDnaQuestion(bool spanish);
inline constexpr QStringView kQuestionCaption = u"Yarwick";

/// The handed text with every U turned into T and u into t, nothing removed.
QString dnaText(const QString &handedText);

/// The sequence window that gets the converted text back: 1 to 5 when the
/// source box reads exactly "Sequence 1" to "Sequence 5"; 0 (none) for a
/// file path or anything else.
int writeBackWindow(const QString &sourceText);

/// The molecular weights the formulas give; each product of a count and its
/// weight and the final sum are held in single precision.
float singleStrandDnaWeight(const BaseCounts &counts);
float doubleStrandDnaWeight(const BaseCounts &counts);
/// RNA: the T count takes no part.
float rnaWeight(const BaseCounts &counts);

/// The analysis: what every box of the window receives.
struct Composition {
    BaseCounts counts;
    /// No A, C, G, T or U at all: every number is 0 (no division is made).
    bool empty = true;
    /// Percent of each letter in single precision, order A G C T U.
    std::array<float, 5> percent {};
    /// GC percent truncated toward zero.
    int gcPercent = 0;
    /// With U: only the RNA weight; without: only the two DNA weights.
    bool rna = false;
    float singleStrandDna = 0;
    float doubleStrandDna = 0;
    float rnaWeight = 0;
};

/// Analyses the handed text: its nucleotide letters when it was kept as it
/// is, or the whole converted text (others counted) after the change to DNA.
Composition analyse(const QString &handedText, bool changedToDna);

/// The boxes' texts. An empty text means the box is not written (the weight
/// boxes of the other kind of nucleic acid).
struct CompositionTexts {
    QString source; ///< Edit6, never cut
    QString total; ///< Edit13
    QString others; ///< Edit18
    std::array<QString, 5> counts; ///< Edit7 A, Edit8 G, Edit9 C, Edit10 T, Edit14 U
    std::array<QString, 5> percent; ///< Edit1 A, Edit2 G, Edit3 C, Edit4 T, Edit16 U
    QString gc; ///< Edit5
    QString doubleStrandDna; ///< Edit11
    QString singleStrandDna; ///< Edit12
    QString rna; ///< Edit15
};

/// Real numbers in the general float text (at most 15 significant digits)
/// with the locale's decimal separator, cut two characters after a comma
/// separator. The source box is shown as handed over.
CompositionTexts boxTexts(const Composition &composition, const QString &source, const QLocale &locale = QLocale());

/// One bar of the chart: the series title and bar label, its value and
/// colour (0xRRGGBB).
struct ChartBar {
    QString title;
    qint64 value = 0;
    std::uint32_t rgb = 0;
};

/// The five series "A", "G", "C", "T", "U" in red, aqua, blue, teal, yellow.
std::array<ChartBar, 5> chartBars(const BaseCounts &counts);
inline constexpr QStringView kChartTitle = u"Nucleotides";

/// The printed report from the boxes' current texts and the handed text.
QStringList reportLines(const CompositionTexts &boxes, const QString &sequenceText);
/// The report prints under this title whatever its source.
inline constexpr QStringView kReportTitle = u"Sequence 1";

} // namespace yarwick::composition
