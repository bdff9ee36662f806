#pragma once
// Letter case as the user's locale converts 8-bit text: accented letters
// change too, but a letter whose other case lies outside Windows-1252 (or
// is more than one letter, as for "ß") stays as it is.

#include <QString>

namespace yarwick::text {

QString toUpperAnsi(const QString &text);
QString toLowerAnsi(const QString &text);
/// One character as toUpperAnsi converts it.
QChar upperAnsi(QChar c);

} // namespace yarwick::text
