/*
 * Residue code tables and the text transforms of the protein editors. One 21-entry table pairs
 * each one-letter code with its name, and "*" with "***", and drives both code conversions.
 * Cleaning goes through ClaseSecuencia's AminoAcidsOnly with Kind set. The grouping, stop counts,
 * listings and reading-frame search then work on the cleaned text.
 */
#include "core/protein/residues.h"

#include "core/app/clasesecuencia.h"
#include "core/app/editing.h"

#include <array>

namespace yarwick::protein {

namespace {

    struct Residue {
        char16_t letter;
        QStringView name;
    };

    // Both lookups scan this table in order, and each letter and each name appears in it once.
    constexpr std::array<Residue, 21> kResidues = { { { u'A', u"Ala" }, { u'C', u"Cys" }, { u'D', u"Asp" },
        { u'E', u"Glu" }, { u'F', u"Phe" }, { u'G', u"Gly" }, { u'H', u"His" }, { u'I', u"Ile" }, { u'K', u"Lys" },
        { u'L', u"Leu" }, { u'M', u"Met" }, { u'N', u"Asn" }, { u'P', u"Pro" }, { u'Q', u"Gln" }, { u'R', u"Arg" },
        { u'S', u"Ser" }, { u'T', u"Thr" }, { u'V', u"Val" }, { u'W', u"Trp" }, { u'Y', u"Tyr" }, { u'*', u"***" } } };

    qsizetype digits(qsizetype n)
    {
        return QString::number(n).size();
    }

} // namespace

QStringView threeLetterName(QChar oneLetter)
{
    for (const Residue &r : kResidues) {
        if (r.letter == oneLetter.unicode())
            return r.name;
    }
    return {};
}

QChar oneLetterOf(QStringView name)
{
    if (name.size() != 3)
        return {};
    for (const Residue &r : kResidues) {
        if (r.name == name)
            return QChar(r.letter);
    }
    return {};
}

QString toOneLetter(QStringView names)
{
    QString out;
    out.reserve(names.size() / 3);
    // One or two characters left over at the end are ignored: "AlaCy" gives "A".
    for (qsizetype i = 0; i + 3 <= names.size(); i += 3) {
        const QChar c = oneLetterOf(names.sliced(i, 3));
        if (!c.isNull())
            out.append(c);
    }
    return out;
}

QString toThreeLetter(QStringView text)
{
    QString out;
    out.reserve(text.size() * 3);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Only ASCII a to z are raised to capitals, by subtracting 32. Any character without a
        // name appends an empty view, that is, nothing.
        out.append(threeLetterName(QChar(u >= 'a' && u <= 'z' ? char16_t(u - 32) : u)));
    }
    return out;
}

QString residuesOf(const QString &text, char kind)
{
    ClaseSecuencia model;
    model.Kind = kind;
    return model.AminoAcidsOnly(text);
}

QString groupsOf(QStringView cleaned, qsizetype size)
{
    QString out;
    // The reserve allows for one separator per full piece, plus one spare.
    out.reserve(cleaned.size() + cleaned.size() / size + 1);
    for (qsizetype i = 0; i < cleaned.size(); i += size) {
        const QStringView piece = cleaned.mid(i, size);
        out.append(piece);
        if (piece.size() == size)
            out.append(QChar(kGroupSeparator));
    }
    return out;
}

std::optional<QString> groupedText(const QString &text, char kind, OneLetterGroups rule)
{
    if (kind != 'A' && kind != 'B')
        return std::nullopt;
    const QString cleaned = residuesOf(text, kind);
    if (kind == 'B' || rule == OneLetterGroups::AfterFullGroups)
        return groupsOf(cleaned, kind == 'B' ? 9 : 10);
    // The first separator always stands; later ones only with a letter after them.
    QString out = groupsOf(cleaned, 10);
    const qsizetype n = cleaned.size();
    // Traced cases: 20 letters give "…10·…10·", and the last "·" is chopped. 7 letters gain a "·".
    // Exactly 10 keep "…10·". 15 stay "…10·…5".
    if (n > 10 && n % 10 == 0)
        out.chop(1);
    else if (n < 10)
        out.append(QChar(kGroupSeparator));
    return out;
}

std::optional<QString> continuousText(const QString &text, char kind)
{
    if (kind != 'A' && kind != 'B')
        return std::nullopt;
    return residuesOf(text, kind);
}

qsizetype stopCount(QStringView cleaned, char kind)
{
    if (kind == 'A')
        return cleaned.count(u'*');
    qsizetype stops = 0;
    if (kind == 'B') {
        // Only triplets starting at 0, 3, 6, ... count, so "***" lying across a triplet boundary
        // is not a stop.
        for (qsizetype i = 0; i + 3 <= cleaned.size(); i += 3)
            stops += cleaned.sliced(i, 3) == u"***";
    }
    return stops;
}

QString oneLetterListing(QStringView letters, ListingEnd end)
{
    // The numbers stop below the length, unlike the main window's display.
    return editing::lengthListing(letters, false, end == ListingEnd::ThroughLength);
}

QString oneLetterLengthLabel(QStringView letters)
{
    // "MA*" gives "Length= 2".
    return QStringLiteral("Length= ") + QString::number(letters.size() - stopCount(letters, 'A'));
}

QString threeLetterListing(QStringView names, ListingEnd end)
{
    const qsizetype n = names.size();
    const qsizetype count = n / 3 - stopCount(names, 'B');
    // ThroughLength lets b reach n itself, which adds an extra block when n is a multiple of 81.
    const qsizetype last = end == ListingEnd::ThroughLength ? n : n - 1;
    QString out;
    qsizetype k = 1;
    for (qsizetype b = 0; b <= last; b += 81) {
        QString numbers = b == 0 ? QStringLiteral(" ") : QString::number(k);
        QString ticks = b == 0 ? QStringLiteral("         |") : QStringLiteral("|        |");
        // For the first block, k reaches 4 before the inner loop, which writes 4, 7, ... 25 and
        // leaves k at 28. The second block's number line therefore opens with 28, the number of
        // its first name (81 / 3 + 1).
        k += 3;
        for (int written = 0; written < 8 && k <= count; ++written) {
            if (written < 7)
                ticks.append(QStringLiteral("        |"));
            numbers.append(QString::number(k).rightJustified(9, u' '));
            // Each number field is nine characters wide, three per name, so k steps by 3. Once k
            // has seven digits, it steps by 28 instead.
            k += digits(k) >= 7 ? 28 : 3;
        }
        if (b > 0)
            out.append(u'\n');
        out.append(numbers).append(u'\n').append(ticks).append(u'\n').append(names.mid(b, 81));
    }
    return out;
}

QString threeLetterLengthLabel(QStringView names)
{
    return QStringLiteral("Aminoacids= ") + QString::number(names.size() / 3 - stopCount(names, 'B'));
}

QList<Span> tagHits(QStringView text, QChar what, qsizetype width, Qt::CaseSensitivity cs)
{
    QList<Span> hits;
    // The next search starts after the tagged width, so a "*" inside a three-wide hit is never
    // tagged again.
    for (qsizetype p = text.indexOf(what, 0, cs); p >= 0; p = text.indexOf(what, p + width, cs)) {
        // A hit near the end is clipped: width 3 at position 1 of "A*" gives length 1.
        hits.append({ p, std::min(width, text.size() - p) });
        if (p + width >= text.size())
            break;
    }
    return hits;
}

QList<Span> stopTags(QStringView text, char kind)
{
    if (kind != 'A' && kind != 'B')
        return {};
    return tagHits(text, u'*', kind == 'B' ? 3 : 1, Qt::CaseSensitive);
}

QList<Span> methionineTags(QStringView text)
{
    // The "Met" test is case-sensitive, while the "M" search is not.
    return tagHits(text, u'M', text.contains(u"Met") ? 3 : 1, Qt::CaseInsensitive);
}

std::optional<Span> longestOpenReadingFrame(QStringView cleaned)
{
    // One pass: a stop closes the frame opened by the first "M" since the
    // previous stop; a strictly longer frame replaces the best one.
    std::optional<Span> best;
    qsizetype open = -1;
    for (qsizetype i = 0; i < cleaned.size(); ++i) {
        const QChar c = cleaned[i];
        // A later "M" inside an open frame is ignored. A "*" with no frame open only resets, and a
        // frame still open at the end of the text is discarded.
        if (c == u'M' && open < 0) {
            open = i;
        } else if (c == u'*') {
            // The strict comparison keeps the first of equal frames: "MA*MB*" gives {0, 2}, and
            // the length leaves out the "*".
            if (open >= 0 && (!best || i - open > best->length))
                best = Span { open, i - open };
            open = -1;
        }
    }
    return best;
}

} // namespace yarwick::protein
