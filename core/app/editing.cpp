#include "core/app/editing.h"

#include <algorithm>
#include <climits>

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

    // The ruler is blanks with "|" at every tenth position while the
    // position stays below the length (PositionRuler(n + 1)); its length:
    const qsizetype count = std::min<qsizetype>(n + 1, INT_MAX);
    const qsizetype rulerLength = 9 + 10 * (count > 10 ? (count - 10 + 9) / 10 : 1);
    const qsizetype lastNumber = numberAtLength ? n : n - 1;
    const qsizetype lastBlock = blockAtLength ? n : n - 1;

    // Two walks over the blocks, one to count and one to write, so the text
    // is allocated once at its size: a 5 Mb listing is 15 million
    // characters, and growing it in steps copies them again.
    const auto walk = [&](auto &&put, auto &&putNumber, auto &&putRuler, auto &&putLetters) {
        for (qsizetype b = 0; b <= lastBlock; b += 80) {
            if (b > 0)
                put(u'\n');
            int written = 0;
            for (qsizetype d = b + 10; d <= lastNumber && written < 8; ++written) {
                const int digits = putNumber(d);
                d += digits >= 8 ? 50 : 10;
            }
            put(u'\n');
            putRuler(b, std::clamp<qsizetype>(rulerLength - b, 0, 80));
            put(u'\n');
            putLetters(b, std::min<qsizetype>(80, n - b));
        }
    };
    const auto digitsOf = [](qsizetype d) {
        int digits = 1;
        for (; d >= 10; d /= 10)
            ++digits;
        return digits;
    };

    qsizetype size = 0;
    walk([&](char16_t) { ++size; },
        [&](qsizetype d) {
            const int digits = digitsOf(d);
            size += std::max(10, digits);
            return digits;
        },
        [&](qsizetype, qsizetype length) { size += length; }, [&](qsizetype, qsizetype length) { size += length; });

    QString out(size, Qt::Uninitialized);
    char16_t *at = reinterpret_cast<char16_t *>(out.data());
    walk([&](char16_t c) { *at++ = c; },
        [&](qsizetype d) {
            const int digits = digitsOf(d);
            for (int k = digits; k < 10; ++k)
                *at++ = u' ';
            for (int k = digits - 1; k >= 0; --k, d /= 10)
                at[k] = static_cast<char16_t>(u'0' + d % 10);
            at += digits;
            return digits;
        },
        [&](qsizetype from, qsizetype length) {
            for (qsizetype p = from; p < from + length; ++p)
                *at++ = p >= 9 && (p - 9) % 10 == 0 ? u'|' : u' ';
        },
        [&](qsizetype from, qsizetype length) {
            std::copy_n(reinterpret_cast<const char16_t *>(letters.utf16()) + from, length, at);
            at += length;
        });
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
