#include "core/app/editing.h"

#include "core/app/clasesecuencia.h"

namespace yarwick::editing {

QString groupsOfTen(const QString &letters)
{
    const qsizetype n = letters.size();
    QString out;
    out.reserve(n + n / 10 + 2);
    for (qsizetype i = 0; i < n; ++i) {
        out.append(letters[i]);
        if ((i + 1) % 10 == 0) {
            const qsizetype group = (i + 1) / 10;
            // The first separator always stands; later ones only with two
            // or more letters after them.
            if (group == 1 || n > 10 * group + 1)
                out.append(QChar(0x00B7));
        }
    }
    if (n < 10)
        out.append(QChar(0x00B7));
    return out;
}

QString lengthDisplay(const QString &letters)
{
    return lengthListing(letters, true, true);
}

QString lengthListing(QStringView letters, bool numberAtLength, bool blockAtLength)
{
    const qsizetype n = letters.size();
    if (n <= 9)
        return QStringLiteral("1\n|\n") + letters.toString();

    const QString ruler = ClaseSecuencia::PositionRuler(int(std::min<qsizetype>(n + 1, INT_MAX)));
    const qsizetype lastNumber = numberAtLength ? n : n - 1;
    const qsizetype lastBlock = blockAtLength ? n : n - 1;
    QString out;
    // Each row of 80 letters comes with its numbers and its ruler, each of
    // at most 80 characters, and three line breaks.
    out.reserve((lastBlock / 80 + 1) * 243);
    for (qsizetype b = 0; b <= lastBlock; b += 80) {
        if (b > 0)
            out.append(u'\n');
        int written = 0;
        for (qsizetype d = b + 10; d <= lastNumber && written < 8; ++written) {
            const QString number = QString::number(d);
            out.append(number.rightJustified(10, u' '));
            d += number.size() >= 8 ? 50 : 10;
        }
        out.append(u'\n');
        out.append(QStringView(ruler).mid(b, 80));
        out.append(u'\n');
        out.append(letters.mid(b, std::min<qsizetype>(80, n - b)));
    }
    return out;
}

QList<Span> repeatRuns(const QString &text, qsizetype minimum)
{
    QList<Span> runs;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i + 1;
        while (j < n && text[j] == text[i])
            ++j;
        if (j - i >= minimum)
            runs.append({ i, j - i });
        i = j;
    }
    return runs;
}

qsizetype findText(const QString &text, const QString &what, qsizetype from, bool matchCase, bool wholeWord)
{
    if (what.isEmpty() || from < 0)
        return -1;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype pos = text.indexOf(what, from, cs); pos >= 0; pos = text.indexOf(what, pos + 1, cs)) {
        if (!wholeWord)
            return pos;
        const qsizetype end = pos + what.size();
        if ((pos == 0 || !isWordChar(text[pos - 1])) && (end >= text.size() || !isWordChar(text[end])))
            return pos;
    }
    return -1;
}

QList<Span> runsWhere(const QString &text, const std::function<bool(QChar)> &accept)
{
    QList<Span> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!accept(text[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && accept(text[j]))
            ++j;
        runs.append({ i, j - i });
        i = j;
    }
    return runs;
}

ReplaceAllResult replaceAll(
    const QString &text, const QString &what, const QString &with, qsizetype from, bool matchCase, bool wholeWord)
{
    ReplaceAllResult result { {}, text };
    if (what.isEmpty())
        return result;
    qsizetype pos = from;
    for (;;) {
        const qsizetype found = findText(result.text, what, pos, matchCase, wholeWord);
        if (found < 0)
            break;
        result.text.replace(found, what.size(), with);
        result.replaced.append({ found, what.size() });
        pos = found + with.size();
    }
    return result;
}

qsizetype shownLength(const QString &text)
{
    return text.size() + text.count(u'\n');
}

} // namespace yarwick::editing
