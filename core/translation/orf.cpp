/*
 * Finds open reading frames, from an M to the next "*", in a translated frame text and in its
 * bases. loadFrame reduces a frame text to one-letter cells and returns its leading fillers as the
 * base offset. largestOrf, nestedOrfs and alternativeStartOrfs scan that text (the last also the
 * bases) with NextOf, which caches the next occurrence so that each forward scan searches the text
 * once. largestInAll compares three largestOrf results.
 */
#include "core/translation/orf.h"

#include "core/app/clasesecuencia.h"
#include "core/common/longtext.h"
#include "core/translation/frames.h"
#include "core/translation/geneticcode.h"

namespace yarwick::translation {

namespace {

    // The next occurrence of one character at or after a position that only
    // grows: found once, kept until the scan passes it.
    class NextOf {
    public:
        NextOf(QStringView text, QChar c)
            : m_text(text)
            , m_c(c)
        {
        }
        /// 0-based index of the next occurrence at or after i, or -1.
        qsizetype from(qsizetype i)
        {
            if (m_at == -1 || m_at >= i)
                return m_at;
            m_at = m_text.indexOf(m_c, i);
            return m_at;
        }

    private:
        QStringView m_text;
        QChar m_c;
        // -2: not searched yet.
        qsizetype m_at = -2;
    };

    QString withoutDots(QStringView cells)
    {
        QString out;
        out.reserve(cells.size() / 3 + 1);
        for (const QChar c : cells) {
            if (c != kCellDot)
                out += c;
        }
        return out;
    }

    struct StartCodonInfo {
        const char16_t *codon;
        char residue;
    };
    // Indexed by StartCodon: each start codon with the residue its cell must show.
    constexpr StartCodonInfo kStarts[] = { { u"GTG", 'V' }, { u"TTG", 'L' }, { u"CTG", 'L' }, { u"ATT", 'I' } };

} // namespace

LoadedFrame loadFrame(const QString &frameText)
{
    qsizetype dots = 0;
    // At most two leading fillers, giving an offset of 0, 1 or 2.
    while (dots < 2 && dots < frameText.size() && frameText[dots] == kCellDot)
        ++dots;
    // Every residue name but the stop's holds a lower-case letter, and
    // one-letter cells never put three "*" side by side: a text with neither
    // is one-letter already and only loses its leading fillers.
    bool threeLetter = false;
    int stars = 0;
    for (const QChar c : frameText) {
        const char16_t u = c.unicode();
        stars = u == '*' ? stars + 1 : 0;
        // The star count resets at any other character, so one-letter "*..*.." never reaches 3.
        if ((u >= 'a' && u <= 'z') || stars == 3) {
            threeLetter = true;
            break;
        }
    }
    if (threeLetter)
        return { ClaseSecuencia().ThreeToOneLetter(frameText), int(dots) };
    return { dots ? text::sharedPart(frameText, dots, frameText.size() - dots) : frameText, int(dots) };
}

QString LargestOrf::peptide() const
{
    return withoutDots(cells) + u'*';
}

LargestOrf largestOrf(const LoadedFrame &frame)
{
    const QStringView t = frame.text;
    LargestOrf r;
    r.offset = frame.offset;
    r.cells = QStringLiteral("0");
    // Without either character no ORF exists: cells stay "0" and hasMetAndStop stays false, unlike
    // a search that finds none, which leaves cells empty.
    if (!t.contains(u'M') || !t.contains(u'*'))
        return r;
    r.hasMetAndStop = true;
    NextOf nextM(t, u'M');
    NextOf nextStop(t, u'*');
    qsizetype q = 0; // the scan's 0-based position
    qsizetype bestAt = -1;
    do {
        const qsizetype m = nextM.from(q);
        const qsizetype s = nextStop.from(q);
        if (m < 0 || s < 0)
            break;
        // Only a stop after the M counts, and strict > keeps the first of equally long ORFs.
        // Worked: "M..A..*.." gives M at 0 and the stop at 6, so length 6, start 1 and cells
        // "M..A..".
        if (s > m && s - m > r.length) {
            r.length = s - m;
            bestAt = m;
        }
        // On past the stop: its cell's last character.
        q = s + 2;
    } while (q + 1 < t.size());
    if (bestAt >= 0) {
        r.start = bestAt + 1;
        r.cells = t.mid(bestAt, r.length).toString();
    } else {
        r.cells.clear();
    }
    return r;
}

LargestInAll largestInAll(const LargestOrf (&frames)[3])
{
    using O = LargestInAll::Outcome;
    // Cells are three characters each; the "0" of a frame without M and stop counts as 0.
    const qsizetype c1 = frames[0].cells.size() / 3;
    const qsizetype c2 = frames[1].cells.size() / 3;
    const qsizetype c3 = frames[2].cells.size() / 3;
    if (c1 == 0 && c2 == 0 && c3 == 0)
        return { O::NoOrf, 0 };
    // Each tie needs the remaining frame strictly shorter, so three equal nonzero counts reach
    // AllEqual; c1 = c2 = 5 with c3 = 2 gives Tie12.
    if (c1 == c2 && c3 < c1)
        return { O::Tie12, 0 };
    if (c3 == c2 && c1 < c3)
        return { O::Tie23, 0 };
    if (c3 == c1 && c2 < c3)
        return { O::Tie13, 0 };
    if (c1 > 0 && c1 > c2 && c1 > c3)
        return { O::Winner, 1 };
    if (c2 > 0 && c2 > c1 && c2 > c3)
        return { O::Winner, 2 };
    if (c3 > 0 && c3 > c1 && c3 > c2)
        return { O::Winner, 3 };
    return { O::AllEqual, 0 };
}

NestedListing nestedOrfs(const LoadedFrame &frame)
{
    const QStringView t = frame.text;
    NestedListing r;
    if (t.isEmpty())
        return r;
    NextOf nextM(t, u'M');
    NextOf nextStop(t, u'*');
    qsizetype q = 0;
    do {
        const qsizetype m = nextM.from(q);
        const qsizetype s = nextStop.from(q);
        if (m < 0 || s < 0) {
            // Set only when the very first search finds no M or no stop.
            r.noOrfMessage = q == 0;
            break;
        }
        // A stop before the next M ends nothing; the scan moves just past it.
        if (s < m) {
            q = s + 1;
        } else {
            // 1-based positions in the text, then the same positions plus offset for the bases.
            r.orfs.push_back({ m + 1, s + 1, m + 1 + frame.offset, s + 1 + frame.offset });
            // Just past this "M": a later one before the same stop is a
            // further, shorter ORF.
            q = m + 1;
        }
    } while (q + 1 < t.size());
    return r;
}

QString nestedPeptide(const LoadedFrame &frame, const NestedOrf &orf)
{
    // From the M's cell through the stop's cell: three characters past the length.
    return withoutDots(QStringView(frame.text).mid(orf.start - 1, orf.length() + 3));
}

std::vector<AlternativeStartOrf> alternativeStartOrfs(
    QStringView bases, const LoadedFrame &frame, int f, StartCodon codon)
{
    std::vector<AlternativeStartOrf> out;
    const QStringView t = frame.text;
    if (t.isEmpty() || f < 1 || f > 3)
        return out;
    const StartCodonInfo &info = kStarts[int(codon)];
    // Number of the start codon, by the same indexing the bases are read with.
    const int wanted = codonIndex(reinterpret_cast<const QChar *>(info.codon), true);
    // The cell the frame text must show at that base: the residue and two fillers.
    const QString accepted = QChar(info.residue) + QString(2, kCellDot);
    const qsizetype n = bases.size();
    const qsizetype offset = frame.offset;

    // Next base at or after p (1-based) where frame f reads the start codon.
    qsizetype cachedStart = -2;
    auto nextStart = [&](qsizetype p) -> qsizetype {
        if (cachedStart == -1 || cachedStart >= p)
            return cachedStart;
        // First base a at or after p with a − f a multiple of 3: f 2 with p 1 gives 2, and f 2
        // with p 5 gives 5. Only codons whose three bases exist are read.
        qsizetype a = p + ((f - p) % 3 + 3) % 3;
        for (; a + 2 <= n; a += 3) {
            if (codonIndex(bases.data() + a - 1, true) == wanted)
                return cachedStart = a;
        }
        return cachedStart = -1;
    };
    NextOf nextStop(t, u'*');
    auto stopBase = [&](qsizetype p) -> qsizetype {
        // Base positions map to text indices by subtracting offset + 1; a position before the text
        // searches from its beginning.
        const qsizetype j = nextStop.from(std::max<qsizetype>(p - offset - 1, 0));
        return j < 0 ? -1 : j + 1 + offset;
    };

    qsizetype p = 1;
    for (;;) {
        const qsizetype a = nextStart(p);
        const qsizetype s = stopBase(p);
        if (a < 0 || s < 0)
            break;
        // A stop at p moves the scan one base on.
        if (s == p) {
            p = p + 1;
        } else if (s < a) {
            // A stop before the next start: resume past its codon.
            p = s + 3;
        } else {
            const qsizetype cell = a - offset - 1;
            // Recorded only where the translation shows the start's residue. The length is in
            // bases from start to stop, and the text runs through the stop's cell.
            if (cell >= 0 && t.mid(cell, 3) == accepted)
                out.push_back({ a, s - a, t.mid(cell, s + 3 - a).toString() });
            p = a + 3;
        }
    }
    return out;
}

QStringList alternativeStartLines(const std::vector<AlternativeStartOrf> &orfs, bool spanish)
{
    QStringList lines;
    for (const AlternativeStartOrf &o : orfs) {
        const QString start = QString::number(o.start);
        const QString n = QString::number(o.aminoAcids());
        if (spanish) {
            lines << QStringLiteral("Marco de lectura a ") + start + QStringLiteral(" pb")
                  << QStringLiteral("Longitud de proteína:  ") + n + QStringLiteral(" aminoácidos");
        } else {
            lines << QStringLiteral("ORF at ") + start + QStringLiteral(" bp")
                  << QStringLiteral("Length of protein ") + n + QStringLiteral(" aminoacids");
        }
        // Each ORF gives four lines: its position, its protein length, its text and a line of one
        // blank.
        lines << o.text << QStringLiteral(" ");
    }
    return lines;
}

} // namespace yarwick::translation
