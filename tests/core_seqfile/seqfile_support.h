#pragma once
// Small helpers shared by the sequence file tests.

#include "core/app/formatrecord.h"
#include "core/app/sequencefile.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>

#include <ostream>

namespace yarwick::seqfile {

inline void PrintTo(const FormatRecord &r, std::ostream *os)
{
    *os << r.text().toStdString();
}

inline void PrintTo(const FormatSpan &s, std::ostream *os)
{
    const RunFormat &f = s.format;
    *os << '[' << s.start << '+' << s.length << (f.bold ? " B" : "") << (f.italic ? " I" : "")
        << (f.underline ? " U" : "") << (f.strikeOut ? " S" : "") << (f.courierNew ? " courier" : "");
    if (f.colour)
        *os << " #" << QByteArray::number(*f.colour, 16).toStdString();
    *os << ']';
}

} // namespace yarwick::seqfile

namespace seqfiletest {

/// Pins the default locale for one test, since dates in the file follow it.
class LocaleScope {
public:
    explicit LocaleScope(const char *name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~LocaleScope() { QLocale::setDefault(saved_); }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

private:
    QLocale saved_;
};

/// File bytes: each line Windows-1252 encoded and followed by the break.
QByteArray fileBytes(const QStringList &lines, const QByteArray &lineBreak = "\r\n");

/// Records from their texts, e.g. records({"0-B3", "2-r1"}).
QList<yarwick::seqfile::FormatRecord> records(const QStringList &texts);

} // namespace seqfiletest
