#pragma once
// What the window shows for a selected pair: the pair read back from its list
// lines, the amplicon map, the product's composition and Tm, where the pair
// is marked in the editor, and finding a primer in a list.

#include "core/common/displaylist.h"

#include <QLocale>
#include <QString>

#include <functional>

namespace yarwick::primers {

/// A list line split at its first "-": the primer and the position.
struct LineParts {
    QString primer;
    int position = 0;
};
/// "12-ACGT": position 12, primer ACGT.
LineParts parseSenseLine(const QString &line);
/// "CTGA-9": primer CTGA, position 9.
LineParts parseAntisenseLine(const QString &line);

/// The product panel's texts; all empty when the product holds none of A, C,
/// G and T (no percentages or Tm can be given then).
struct ProductProperties {
    bool valid = false;
    int a = 0, g = 0, c = 0, t = 0;
    QString length; ///< Edit27
    QString percentA, percentG, percentC, percentT; ///< Edit28 to Edit31
    QString tm; ///< EditTMAmplicon
};
/// The product from S, LAS + A - S characters of the working copy.
ProductProperties productProperties(
    const QString &workingCopy, int s, int a, int antisenseLength, const QLocale &locale = QLocale());

/// A percentage as the panel shows it: count/N in single precision times
/// 100, its general text cut to five characters.
QString percentText(int count, int total, const QLocale &locale = QLocale());

/// The salt formula on a product: GC = 100 (G + C) / N held in single
/// precision, the result held in single precision.
float productTm(int gcCount, int total);

/// Which picture the map shows.
enum class MapView { AxisOnly, Pair, SingleSense, SingleAntisense };

struct AmpliconMap {
    MapView view = MapView::AxisOnly;
    picture::DisplayList picture;
};
inline constexpr int kMapWidth = 660;
inline constexpr int kMapHeight = 113;

/// The map of the selected pair on a template of templateLength characters:
/// sensePrimer and antisensePrimer are the pair fields (empty when unset),
/// s and a the positions. A template of no characters shows only a blank
/// picture.
AmpliconMap ampliconMap(int templateLength, const QString &sensePrimer, const QString &antisensePrimer, int s, int a);

/// Where the pair is marked in the editor (0-based character positions).
struct TagRanges {
    bool found = false;
    int start = 0; ///< the product's first character
    int senseLength = 0;
    int antisenseStart = 0;
    int antisenseLength = 0;
    int productLength = 0;
    int caret = 0;
};
/// The pair's own position S when the editor's letters are the working
/// copy's; otherwise the first occurrence of the sense primer, letter case
/// ignored; not found when the primer is not in the editor.
TagRanges tagRanges(const QString &editorText, const QString &workingCopy, const QString &sensePrimer, int s,
    int senseLength, int antisenseLength, int productLength);

/// The last line (0-based) that contains the text, or -1.
qsizetype findLastLine(qsizetype count, const std::function<QString(qsizetype)> &lineAt, const QString &text);

} // namespace yarwick::primers
