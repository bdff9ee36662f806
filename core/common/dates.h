#pragma once
// Dates in files: the locale's short date, always with a four-digit year.

#include <QDate>
#include <QLocale>
#include <QString>

namespace yarwick::dates {

/// The locale's short date format with the year widened to four digits.
QString shortDateFormat(const QLocale &locale = QLocale());

/// Date as text in that format.
QString shortDateText(const QDate &date, const QLocale &locale = QLocale());

/// Parses a date in that format (also with a two-digit year and with "/",
/// "-" or "." as the separator); an invalid QDate when it does not parse.
QDate parseShortDate(const QString &text, const QLocale &locale = QLocale());

/// The date text a window keeps for a date read from a file: the file's own
/// text when it uses the separator this machine writes ("/" or another),
/// otherwise the date written the way this machine writes dates.
QString dateTextAsKept(const QString &fileText, const QDate &date, const QLocale &locale = QLocale());

} // namespace yarwick::dates
