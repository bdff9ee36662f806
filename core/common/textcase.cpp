/*
 * Changes letter case one character at a time, so the text keeps its length. ASCII letters shift
 * by 32. Any other character takes Qt's case mapping only when the result still fits Windows-1252.
 */
#include "core/common/textcase.h"

#include "core/common/textfile.h"

namespace yarwick::text {

namespace {

    template <bool Upper> QChar convertOne(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (Upper && u >= 'a' && u <= 'z')
                return QChar(char16_t(u - 32));
            if (!Upper && u >= 'A' && u <= 'Z')
                return QChar(char16_t(u + 32));
            return c;
        }
        const QChar other = Upper ? c.toUpper() : c.toLower();
        // A result outside the code page, or no change at all, keeps the original character, so
        // the converted text still encodes to Windows-1252.
        return other != c && fitsCp1252(other) ? other : c;
    }

    template <bool Upper> QString convert(const QString &text)
    {
        // Converts a copy in place through its data pointer, one QChar in and one out.
        QString out = text;
        QChar *d = out.data();
        const qsizetype n = out.size();
        for (qsizetype i = 0; i < n; ++i)
            d[i] = convertOne<Upper>(d[i]);
        return out;
    }

} // namespace

QString toUpperAnsi(const QString &text)
{
    return convert<true>(text);
}

QString toLowerAnsi(const QString &text)
{
    return convert<false>(text);
}

QChar upperAnsi(QChar c)
{
    return convertOne<true>(c);
}

} // namespace yarwick::text
