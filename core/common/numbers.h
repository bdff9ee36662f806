#pragma once
// Numbers as the user sees them: the platform's general float text and the
// "cut, don't round" rule, both with the decimal separator of the locale.

#include <QLocale>
#include <QString>

namespace yarwick::numbers {

/// Shortest text of the value with at most 15 significant digits; fixed
/// notation from 0.0001 up to 1E15, otherwise mantissa "E" exponent ("1E-6").
QString generalFloatText(double value, const QLocale &locale = QLocale());

/// The value cut (towards zero) to the given number of decimals.
double truncateDecimals(double value, int decimals);

/// generalFloatText of the value cut to the given number of decimals.
QString truncatedText(double value, int decimals, const QLocale &locale = QLocale());

/// The text cut after the given number of characters that follow its first
/// comma (no rounding: "392,209991455078" gives "392,20"); a text without a
/// comma is returned unchanged, so under a point separator nothing is cut.
QString cutAfterFirstComma(const QString &text, int characters = 2);

/// Parses a real number written with the locale's decimal separator and
/// without group separators; any other separator, an infinity or a NaN is
/// not a number (ok false, 0 returned).
double parseReal(const QString &text, bool *ok, const QLocale &locale = QLocale());

} // namespace yarwick::numbers
