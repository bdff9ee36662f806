#include "core/common/textcase.h"

#include "core/common/textfile.h"

namespace yarwick::text {

namespace {

    template <bool Upper> QString convert(const QString &text)
    {
        QString out = text;
        QChar *d = out.data();
        const qsizetype n = out.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = d[i].unicode();
            if (u < 0x80) {
                if (Upper && u >= 'a' && u <= 'z')
                    d[i] = QChar(char16_t(u - 32));
                else if (!Upper && u >= 'A' && u <= 'Z')
                    d[i] = QChar(char16_t(u + 32));
                continue;
            }
            const QChar c = Upper ? d[i].toUpper() : d[i].toLower();
            if (c != d[i] && fitsCp1252(c))
                d[i] = c;
        }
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

} // namespace yarwick::text
