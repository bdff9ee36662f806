#include "core/common/numbers.h"

#include <cmath>

namespace yarwick::numbers {

QString generalFloatText(double value, const QLocale &locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0.0)
        return QStringLiteral("0");

    // Round to 15 significant digits first, then decide on the notation from
    // the rounded exponent, as the platform's general format does.
    QString e = QString::number(value, 'e', 14); // d.dddddddddddddde±XX
    qsizetype ePos = e.indexOf(u'e');
    if (std::isinf(e.toDouble())) {
        // Within a hair of the largest double the rounded digits name a
        // number past it, which reads back as no number: the digits are cut
        // there instead, which stays within the range.
        e = QString::number(value, 'e', 16);
        ePos = e.indexOf(u'e');
        e.remove(ePos - 2, 2);
        ePos -= 2;
    }
    int exponent = e.mid(ePos + 1).toInt();
    QString mantissa = e.left(ePos);
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    QString digits = mantissa;
    digits.remove(u'.');
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const QString sep = locale.decimalPoint();
    QString out;
    if (exponent >= 15 || exponent < -4) {
        out = digits.left(1);
        if (digits.size() > 1)
            out += sep + digits.mid(1);
        out += u'E' + QString::number(exponent);
    } else if (exponent >= 0) {
        const int intDigits = exponent + 1;
        if (digits.size() <= intDigits) {
            out = digits + QString(intDigits - digits.size(), u'0');
        } else {
            out = digits.left(intDigits) + sep + digits.mid(intDigits);
        }
    } else {
        out = u'0' + sep + QString(-exponent - 1, u'0') + digits;
    }
    return negative ? u'-' + out : out;
}

double truncateDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double product = value * scale;
    // A value so large that it cannot be scaled has no digits left that far
    // after the point: it is cut already.
    if (!std::isfinite(product))
        return value;
    // A value such as 0.29 * 100 lands a hair below 29; the shortest decimal
    // text of the product is what the user would compute by hand.
    const double scaled = QString::number(product, 'g', 15).toDouble();
    const double cut = std::trunc(std::isfinite(scaled) ? scaled : product) / scale;
    return std::isfinite(cut) ? cut : value;
}

QString truncatedText(double value, int decimals, const QLocale &locale)
{
    return generalFloatText(truncateDecimals(value, decimals), locale);
}

QString cutAfterFirstComma(const QString &text, int characters)
{
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? text : text.left(comma + 1 + characters);
}

double parseReal(const QString &text, bool *ok, const QLocale &locale)
{
    // One reading only: the locale's decimal separator and no group
    // separator, so "1.500" under a comma locale is refused, not 1500; and
    // no infinity or NaN, which no field of the program can mean.
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool good = false;
    const double v = strict.toDouble(text.trimmed(), &good);
    good = good && std::isfinite(v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

} // namespace yarwick::numbers
