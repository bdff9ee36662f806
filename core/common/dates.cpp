#include "core/common/dates.h"

#include <QRegularExpression>

namespace yarwick::dates {

QString shortDateFormat(const QLocale &locale)
{
    QString f = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression years(QStringLiteral("y+"));
    f.replace(years, QStringLiteral("yyyy"));
    return f;
}

QString shortDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

QDate parseShortDate(const QString &text, const QLocale &locale)
{
    // No short date is longer than this; the locale's parser takes time that
    // grows faster than the text, so a long line is refused before it.
    constexpr qsizetype kLongestDate = 64;
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kLongestDate)
        return {};
    const QString format = shortDateFormat(locale);
    QDate d = locale.toDate(t, format);
    if (d.isValid())
        return d;
    QString twoDigit = format;
    twoDigit.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    d = locale.toDate(t, twoDigit);
    if (d.isValid())
        return d.year() < 1950 ? d.addYears(100) : d;
    // Files from machines with another separator: try the others.
    for (const QChar sep : { u'/', u'-', u'.' }) {
        QString alt = t;
        alt.replace(QRegularExpression(QStringLiteral("[/\\-.]")), QString(sep));
        d = locale.toDate(alt, format);
        if (d.isValid())
            return d;
        QString f2 = format;
        f2.replace(QRegularExpression(QStringLiteral("[/\\-.]")), QString(sep));
        d = locale.toDate(alt, f2);
        if (d.isValid())
            return d;
    }
    return {};
}

QString dateTextAsKept(const QString &fileText, const QDate &date, const QLocale &locale)
{
    const QString machine = shortDateText(date, locale);
    const bool exchanged = machine.contains(u'/') != fileText.contains(u'/');
    return exchanged ? machine : fileText;
}

} // namespace yarwick::dates
