#pragma once
// Lines of a text split one break at a time, CR LF as one break: the plain
// reference the readers' one-pass splitting is compared with.

#include <QStringList>

namespace yarwick::test {

/// finalLine: the text after the last break is a line even when empty.
inline QStringList splitLines(const QString &text, bool finalLine)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines.append(text.mid(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (finalLine || start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace yarwick::test
