/*
 * Builds the editor's text layouts and its search helpers. The length listing is made in two
 * passes over one walk: Listing::size counts the characters a range of blocks needs, and
 * Listing::write fills a buffer of exactly that size, so both must visit the same characters in
 * the same order. lengthListing writes all blocks into one allocation, lengthListingSize only
 * counts, and lengthListingPieces writes runs of blocks into a reused piece. replaceAll repeats
 * findText; repeatRuns, runsWhere and shownLength stand alone.
 */
#include "core/app/editing.h"

#include "core/common/longtext.h"

#include <algorithm>
#include <climits>

namespace yarwick::editing {

QString groupsOfTen(const QString &letters)
{
    const qsizetype n = letters.size();
    // Room for one separator per full ten letters, plus one for a text under ten letters; the
    // unused tail is truncated at the end.
    QString out(n + n / 10 + 1, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const char16_t *>(letters.utf16());
    char16_t *at = reinterpret_cast<char16_t *>(out.data());
    qsizetype i = 0;
    for (qsizetype group = 1; 10 * group <= n; ++group) {
        at = std::copy(in + i, in + 10 * group, at);
        i = 10 * group;
        // The first separator always stands; later ones only with two or
        // more letters after them.
        if (group == 1 || n > 10 * group + 1)
            *at++ = u'\u00B7';
    }
    at = std::copy(in + i, in + n, at);
    // A text of under ten letters, including an empty one, ends with the separator: "ACGTA"
    // becomes "ACGTA·".
    if (n < 10)
        *at++ = u'\u00B7';
    out.truncate(at - reinterpret_cast<const char16_t *>(out.constData()));
    return out;
}

QString lengthDisplay(const QString &letters)
{
    return lengthListing(letters, true, true);
}

namespace {

    // The length listing block by block: a number line, a ruler line and
    // up to 80 letters for each block start 0, 80, ... up to the last.
    class Listing {
    public:
        // The ruler count is clamped to INT_MAX. With 160 letters and blockAtLength, 160 / 80 + 1
        // = 3 blocks start at 0, 80 and 160, the last one with no letters; without blockAtLength,
        // 159 / 80 + 1 = 2.
        Listing(QStringView letters, bool numberAtLength, bool blockAtLength)
            : m_letters(letters)
            , m_n(letters.size())
            // The ruler is blanks with "|" at every tenth position while the
            // position stays below the length (PositionRuler(n + 1)).
            , m_rulerLength(rulerLengthOf(std::min<qsizetype>(m_n + 1, INT_MAX)))
            , m_lastNumber(numberAtLength ? m_n : m_n - 1)
            , m_blocks((blockAtLength ? m_n : m_n - 1) / 80 + 1)
        {
        }

        qsizetype blocks() const { return m_blocks; }

        /// The length of blocks [first, last), each but the first preceded
        /// by the line break that ends the block before it.
        qsizetype size(qsizetype first, qsizetype last) const
        {
            qsizetype size = 0;
            walk(
                first, last, [&](char16_t) { ++size; },
                [&](qsizetype d) {
                    const int digits = digitsOf(d);
                    size += std::max(10, digits);
                    return digits;
                },
                [&](qsizetype, qsizetype length) { size += length; },
                [&](qsizetype, qsizetype length) { size += length; });
            return size;
        }

        /// Writes blocks [first, last) from at on; returns the end.
        char16_t *write(qsizetype first, qsizetype last, char16_t *at) const
        {
            walk(
                first, last, [&](char16_t c) { *at++ = c; },
                [&](qsizetype d) {
                    const int digits = digitsOf(d);
                    // Each number is right-aligned in a field of at least ten characters, so its
                    // last digit sits over the ruler's bar. For example, 10 is eight blanks then
                    // "10", ending at column 9 like the first "|".
                    for (int k = digits; k < 10; ++k)
                        *at++ = u' ';
                    // Digits are written from the last cell backwards, taking d % 10 each time;
                    // then at skips past them.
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
                    std::copy_n(reinterpret_cast<const char16_t *>(m_letters.utf16()) + from, length, at);
                    at += length;
                });
            return at;
        }

    private:
        // Nine blanks before the first bar, plus ten positions per started ten of the count beyond
        // ten: a count of 26 gives 9 + 10 * 2 = 29 positions, with bars at 9 and 19.
        static qsizetype rulerLengthOf(qsizetype count) { return 9 + 10 * (count > 10 ? (count - 10 + 9) / 10 : 1); }

        static int digitsOf(qsizetype d)
        {
            int digits = 1;
            for (; d >= 10; d /= 10)
                ++digits;
            return digits;
        }

        template <class Put, class PutNumber, class PutRuler, class PutLetters>
        void walk(qsizetype first, qsizetype last, Put &&put, PutNumber &&putNumber, PutRuler &&putRuler,
            PutLetters &&putLetters) const
        {
            for (qsizetype k = first; k < last; ++k) {
                const qsizetype b = 80 * k;
                // The line break before every block but the first ends the previous block's letter
                // line, so the listing has no trailing break.
                if (b > 0)
                    put(u'\n');
                int written = 0;
                // Each line holds at most eight numbers, starting ten past the block start and
                // stopping at m_lastNumber. From eight digits on, the next number is 50 further on
                // instead of 10.
                for (qsizetype d = b + 10; d <= m_lastNumber && written < 8; ++written) {
                    const int digits = putNumber(d);
                    d += digits >= 8 ? 50 : 10;
                }
                put(u'\n');
                // The slice is the part of the ruler inside this block; it is empty once the block
                // starts past the ruler's end.
                putRuler(b, std::clamp<qsizetype>(m_rulerLength - b, 0, 80));
                put(u'\n');
                putLetters(b, std::min<qsizetype>(80, m_n - b));
            }
        }

        QStringView m_letters;
        qsizetype m_n;
        qsizetype m_rulerLength;
        qsizetype m_lastNumber;
        qsizetype m_blocks;
    };

    QString shortListing(QStringView letters)
    {
        return QStringLiteral("1\n|\n") + letters.toString();
    }

} // namespace

QString lengthListing(QStringView letters, bool numberAtLength, bool blockAtLength)
{
    // Up to nine letters need no numbers: "ACG" becomes "1\n|\nACG", whose four fixed characters
    // are the ones lengthListingSize adds.
    if (letters.size() <= 9)
        return shortListing(letters);
    // Counted first, so the text is allocated once at its size: a 5 Mb
    // listing is 15 million characters, and growing it in steps copies
    // them again.
    const Listing listing(letters, numberAtLength, blockAtLength);
    QString out = text::uninitialisedText(listing.size(0, listing.blocks()));
    listing.write(0, listing.blocks(), reinterpret_cast<char16_t *>(out.data()));
    return out;
}

qsizetype lengthListingSize(QStringView letters, bool numberAtLength, bool blockAtLength)
{
    if (letters.size() <= 9)
        return 4 + letters.size();
    const Listing listing(letters, numberAtLength, blockAtLength);
    return listing.size(0, listing.blocks());
}

bool lengthListingPieces(QStringView letters, bool numberAtLength, bool blockAtLength, qsizetype pieceLength,
    const std::function<bool(const QString &piece)> &sink)
{
    if (letters.size() <= 9)
        return sink(shortListing(letters));
    const Listing listing(letters, numberAtLength, blockAtLength);
    // A block is at most 80 letters, 81 ruler marks, eight numbers and its
    // line breaks: under 300 characters.
    const qsizetype perPiece = std::max<qsizetype>(1, pieceLength / 300);
    QString piece;
    for (qsizetype first = 0; first < listing.blocks(); first += perPiece) {
        const qsizetype last = std::min(listing.blocks(), first + perPiece);
        // Written into the buffer of the piece before, unless the sink kept it.
        piece.resize(listing.size(first, last));
        listing.write(first, last, reinterpret_cast<char16_t *>(piece.data()));
        if (!sink(piece))
            return false;
    }
    return true;
}

QList<Span> repeatRuns(const QString &text, qsizetype minimum)
{
    QList<Span> runs;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i + 1;
        // Each run is maximal, and the scan resumes where it ends, so runs never overlap: "AAAAAC"
        // with minimum 5 gives the single span {0, 5}.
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
    // The search retries from one past each rejected match, so overlapping occurrences are tried.
    // In "cat concat cat", a whole-word search from 1 rejects the "cat" at 7 (preceded by "n") and
    // returns 11.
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
        // The search resumes after the inserted text, so a replacement that contains the searched
        // text is not searched again: replacing "a" with "aa" in "aa" gives "aaaa" with spans {0,
        // 1} and {2, 1}. Each span keeps the matched length, and the whole-word test sees earlier
        // replacements.
        pos = found + with.size();
    }
    return result;
}

qsizetype shownLength(const QString &text)
{
    // Each "\n" adds one, so "AC\nGT" has five characters and is shown as 6.
    return text.size() + text.count(u'\n');
}

} // namespace yarwick::editing
