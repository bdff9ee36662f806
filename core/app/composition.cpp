/*
 * Turns a nucleotide text into the composition window's numbers and texts. countBases tallies the
 * letters, analyse derives percentages, GC and weights from those counts, boxTexts formats them
 * for the boxes, and reportLines lays the box texts and the sequence out for printing. The two
 * countBases overloads must agree: one walks UTF-16 characters, the other hands 8-bit text to a
 * byte-counting kernel. The change to DNA goes through a temporary ClaseSecuencia, so none of its
 * marks are kept.
 */
#include "core/app/composition.h"

#include "core/kernels/basecounts.h"

#include "core/app/clasesecuencia.h"
#include "core/common/numbers.h"

#include <array>
#include <cstring>

namespace yarwick::composition {

namespace {

    // The weights are products held in single precision and summed at the
    // platform's extended precision; long double keeps that order of
    // rounding on x86.
    float weight(const std::array<long double, 4> &perBase, const std::array<qint64, 4> &counts, long double addend)
    {
        // Starting from the addend, each product is rounded to float before it joins the
        // extended-precision sum, and only the total is rounded again: one A in single-strand DNA
        // gives 79 + 313.21, shown as 392.21.
        long double sum = addend;
        for (std::size_t i = 0; i < 4; ++i)
            sum += static_cast<float>(perBase[i] * static_cast<long double>(counts[i]));
        return static_cast<float>(sum);
    }

    float percentOf(qint64 part, qint64 total)
    {
        // The total must be nonzero; analyse returns before calling this when nothing was counted.
        return static_cast<float>(static_cast<long double>(part) / static_cast<long double>(total) * 100.0L);
    }

    QString realText(float value, const QLocale &locale)
    {
        return numbers::cutAfterFirstComma(numbers::generalFloatText(double(value), locale));
    }

} // namespace

BaseCounts countBases(QStringView text)
{
    BaseCounts n;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        switch (text[i].unicode()) {
        case u'A':
        case u'a':
            ++n.a;
            break;
        case u'G':
        case u'g':
            ++n.g;
            break;
        case u'C':
        case u'c':
            ++n.c;
            break;
        case u'T':
        case u't':
            ++n.t;
            break;
        case u'U':
        case u'u':
            ++n.u;
            break;
        case u'\n':
            // A lone LF stands for the editor's CR LF.
            n.others += (i > 0 && text[i - 1] == u'\r') ? 1 : 2;
            break;
        default:
            ++n.others;
            break;
        }
    }
    return n;
}

BaseCounts countBases(QByteArrayView text)
{
    const kernels::BaseCounts n = kernels::countBases(text.data(), text.size());
    // Copied field by field in BaseCounts' order a, g, c, t, u, others.
    return { n.a, n.g, n.c, n.t, n.u, n.others };
}

bool asksChangeToDna(const QString &handedText)
{
    const BaseCounts n = countBases(handedText);
    return n.t > 0 && n.u > 0;
}

QString changeToDnaQuestion(bool spanish)
{
    return spanish ? QStringLiteral("La secuencia contiene T y U. ¿Cambiar a ADN?")
                   : QStringLiteral("The sequence contains both T and U. Change to DNA?");
}

QString dnaText(const QString &handedText)
{
    ClaseSecuencia model;
    return model.RnaToDna(handedText);
}

int writeBackWindow(const QString &sourceText)
{
    for (int i = 1; i <= 5; ++i) {
        // Only an exact, case-sensitive match counts: "sequence 1" or "Sequence 6" give 0.
        if (sourceText == QStringLiteral("Sequence %1").arg(i))
            return i;
    }
    return 0;
}

float singleStrandDnaWeight(const BaseCounts &n)
{
    return weight({ 313.21L, 329.21L, 289.18L, 304.2L }, { n.a, n.g, n.c, n.t }, 79.0L);
}

float doubleStrandDnaWeight(const BaseCounts &n)
{
    return weight({ 626.42L, 658.42L, 578.36L, 608.4L }, { n.a, n.g, n.c, n.t }, 158.0L);
}

float rnaWeight(const BaseCounts &n)
{
    return weight({ 329.21L, 345.21L, 305.18L, 306.17L }, { n.a, n.g, n.c, n.u }, 159.0L);
}

Composition analyse(const QString &handedText, bool changedToDna)
{
    Composition r;
    r.counts = countBases(changedToDna ? dnaText(handedText) : handedText);
    // Kept as it is, the text is reduced to its nucleotide letters first, so
    // nothing else is left to count.
    if (!changedToDna)
        r.counts.others = 0;

    // The total leaves others out, so percentages are of nucleotide letters only.
    const qint64 total = r.counts.total();
    r.empty = total == 0;
    r.rna = r.counts.u > 0;
    // Returning here leaves every percent and weight at 0 and avoids dividing by a zero total.
    if (r.empty)
        return r;

    const qint64 letters[] = { r.counts.a, r.counts.g, r.counts.c, r.counts.t, r.counts.u };
    for (std::size_t i = 0; i < 5; ++i)
        r.percent[i] = percentOf(letters[i], total);
    // Integer division truncates: with G = 1 and C = 1 out of 3 letters, 200 / 3 gives 66.
    r.gcPercent = int((r.counts.g + r.counts.c) * 100 / total);
    // Any U makes the text RNA; its T count still appears in the counts and percentages but takes
    // no part in the weight.
    if (r.rna) {
        r.rnaWeight = rnaWeight(r.counts);
    } else {
        r.singleStrandDna = singleStrandDnaWeight(r.counts);
        r.doubleStrandDna = doubleStrandDnaWeight(r.counts);
    }
    return r;
}

CompositionTexts boxTexts(const Composition &r, const QString &source, const QLocale &locale)
{
    CompositionTexts t;
    t.source = source;
    // Counts go out as plain integers without the locale; only the real numbers pass through
    // realText.
    t.total = QString::number(r.counts.total());
    t.others = QString::number(r.counts.others);
    const qint64 letters[] = { r.counts.a, r.counts.g, r.counts.c, r.counts.t, r.counts.u };
    for (std::size_t i = 0; i < 5; ++i) {
        t.counts[i] = QString::number(letters[i]);
        t.percent[i] = realText(r.percent[i], locale);
    }
    t.gc = QString::number(r.gcPercent);
    if (r.rna) {
        t.rna = realText(r.rnaWeight, locale);
    } else {
        t.singleStrandDna = realText(r.singleStrandDna, locale);
        t.doubleStrandDna = realText(r.doubleStrandDna, locale);
    }
    return t;
}

std::array<ChartBar, 5> chartBars(const BaseCounts &n)
{
    return { {
        { QStringLiteral("A"), n.a, 0xFF0000 },
        { QStringLiteral("G"), n.g, 0x00FFFF },
        { QStringLiteral("C"), n.c, 0x0000FF },
        { QStringLiteral("T"), n.t, 0x008080 },
        { QStringLiteral("U"), n.u, 0xFFFF00 },
    } };
}

QStringList reportLines(const CompositionTexts &b, const QString &sequenceText)
{
    const QString indent(10, u' ');
    const QString blank = QStringLiteral(" ");
    // Each blank line is a single space rather than an empty string.
    QStringList lines { indent + QStringLiteral("Yarwick"), blank, indent + b.source, blank,
        indent + QStringLiteral("TOTAL NUCLEOTIDES:") + b.total };
    // Only A, G, C and T get a line, so the U count and percentage are not printed. Each
    // percentage is cut to its first five characters, so "12.3456" prints as "12.34".
    const char *const letters[] = { "A", "G", "C", "T" };
    for (std::size_t i = 0; i < 4; ++i) {
        lines << indent + QLatin1String(letters[i]) + u':' + b.counts[i] + QStringLiteral("     Proportion: ")
                + b.percent[i].left(5);
    }
    lines << blank << indent + QStringLiteral("Proportion GC: ") + b.gc + QStringLiteral("% ");
    lines << blank << indent + QStringLiteral("OTHERS:") + b.others;
    lines << blank << indent + QStringLiteral("MW DOUBLE DNA:") + b.doubleStrandDna;
    lines << blank << indent + QStringLiteral("MW SINGLE DNA:") + b.singleStrandDna;
    lines << blank << indent + QStringLiteral("MW RNA:") + b.rna << blank;
    constexpr qsizetype kPiece = 80;
    // The sequence follows in indented 80-character lines: 170 characters give lines of 80, 80 and
    // 10, and an empty sequence adds none.
    for (qsizetype from = 0; from < sequenceText.size(); from += kPiece)
        lines << indent + sequenceText.mid(from, kPiece);
    return lines;
}

} // namespace yarwick::composition
