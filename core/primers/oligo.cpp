/*
 * Works out a primer's base counts, length, GC percent, molecular weight and melting temperatures
 * as display texts. It draws complementarity diagrams by sliding one strand's reverse under the
 * other, one row per offset. It assembles the three-part analysis report from panel texts and
 * diagrams that are already formatted.
 */
#include "core/primers/oligo.h"

#include "core/common/numbers.h"

#include <algorithm>

namespace yarwick::primers {

QString withoutBlanks(const QString &text)
{
    QString out = text;
    // Only the space character is removed; tabs and line breaks stay.
    out.remove(QLatin1Char(' '));
    return out;
}

double oligoMolecularWeight(int a, int g, int c, int t)
{
    // One each of A, G, C and T gives 313.21 + 304.2 + 289.18 + 329.21 + 79 = 1314.8.
    return 313.21 * a + 304.2 * t + 289.18 * c + 329.21 * g + 79;
}

// The counts enter as single-precision reals and the formulas run in extended
// precision; a long double keeps the figures' last digits where the general
// text shows fifteen of them.
double oligoTmBasic(int gc, int n)
{
    const long double g = float(gc), len = float(n);
    // With gc 10 and n 20 this is 64.9 + 41 × (10 − 16.4) / 20 = 51.78.
    return double(64.9L + 41.0L * (g - 16.4L) / len);
}

double oligoTmSalt(int gc, int n)
{
    const long double g = float(gc), len = float(n);
    // With gc 10 and n 20 this is 100.5 + 20.5 − 41 − 21.59709 = 58.40291.
    return double(100.5L + 41.0L * g / len - 820.0L / len - 21.59709L);
}

int oligoTmShort(int at, int gc)
{
    // Two degrees per A or T and four per G or C, so at 6 and gc 4 give 28.
    return 2 * at + 4 * gc;
}

namespace {

    QString cut5(const QString &text)
    {
        // A longer figure is cut, not rounded: "58.40291" becomes "58.40".
        return text.left(5);
    }

} // namespace

OligoFigures oligoFigures(const QString &primer, const QLocale &locale)
{
    OligoFigures f;
    const QString blank = QStringLiteral(" ");
    // An empty primer counts as one empty letter, which is foreign.
    bool ok = !primer.isEmpty();
    for (QChar ch : primer) {
        // Letters match regardless of case, and the first other letter ends the loop.
        switch (ch.toUpper().unicode()) {
        case 'A':
            ++f.a;
            break;
        case 'G':
            ++f.g;
            break;
        case 'C':
            ++f.c;
            break;
        case 'T':
            ++f.t;
            break;
        default:
            ok = false;
            break;
        }
        if (!ok)
            break;
    }
    if (!ok) {
        // On failure every count is reset and every text is a single blank, so valid stays false.
        f = OligoFigures {};
        f.length = f.gc = f.weight = f.tmBasic = f.tmSalt = blank;
        f.aText = f.gText = f.cText = f.tText = blank;
        return f;
    }
    f.valid = true;
    const int n = f.a + f.g + f.c + f.t;
    const int gc = f.g + f.c;
    f.aText = QString::number(f.a);
    f.gText = QString::number(f.g);
    f.cText = QString::number(f.c);
    f.tText = QString::number(f.t);
    f.length = QString::number(n);
    // Here n is at least 1, because the primer is non-empty and every letter was counted. The
    // qint64 conversion truncates: gc 7 of n 9 gives 77.77, shown as "77".
    const long double percent = (long double)float(gc) / (long double)float(n) * 100.0L;
    f.gc = QString::number(qint64(percent));
    f.weight = numbers::generalFloatText(oligoMolecularWeight(f.a, f.g, f.c, f.t), locale);
    // Both temperatures then use the short rule. The letter count equals n, since every letter
    // passed the switch.
    if (primer.size() < 14) {
        f.tmBasic = f.tmSalt = cut5(QString::number(oligoTmShort(f.a + f.t, gc)));
    } else {
        f.tmBasic = cut5(numbers::generalFloatText(oligoTmBasic(gc, n), locale));
        f.tmSalt = cut5(numbers::generalFloatText(oligoTmSalt(gc, n), locale));
    }
    return f;
}

namespace {

    QChar mark(QChar top, QChar bottom)
    {
        const char16_t t = top.unicode(), b = bottom.unicode();
        // Only these four uppercase pairings show the bottom letter; a mismatch or a null
        // character past either strand's end shows "-".
        if ((t == 'A' && b == 'T') || (t == 'G' && b == 'C') || (t == 'T' && b == 'A') || (t == 'C' && b == 'G'))
            return bottom;
        return QLatin1Char('-');
    }

} // namespace

QStringList complementarityDiagram(const QString &top, const QString &bottom, const QString &closing)
{
    const QString upper = top.toUpper();
    QString reversed = bottom.toUpper();
    // With top "ACGT" and bottom "ACGT", reversed is "TGCA". Row 0 then reads "TGCA" (all paired),
    // and row 1 compares C/T, G/G, T/C and null/A, giving "----".
    std::reverse(reversed.begin(), reversed.end());
    const qsizetype n = top.size();
    const QString topLine = QStringLiteral("5\u00B4 ") + top;
    QStringList lines;
    lines.reserve(3 * n);
    for (qsizetype k = 0; k < n; ++k) {
        // The 3 + k spaces match the "5´ " prefix, so mark j sits under top letter k + j.
        QString marks = QString(3 + k, QLatin1Char(' '));
        marks.reserve(3 + k + n + closing.size());
        for (qsizetype j = 0; j < n; ++j) {
            const qsizetype at = k + j;
            const QChar t = at < n ? upper.at(at) : QChar();
            const QChar b = j < reversed.size() ? reversed.at(j) : QChar();
            marks += mark(t, b);
        }
        marks += closing;
        // Each offset adds three lines, so n letters give 3n lines.
        lines << topLine << marks << QStringLiteral(" ");
    }
    return lines;
}

QStringList senseSelfDiagram(const QString &primer)
{
    // The primer is set against itself, and two more spacer lines close the block.
    QStringList lines = complementarityDiagram(primer, primer, kSenseSelfClose);
    lines << QStringLiteral(" ") << QStringLiteral(" ");
    return lines;
}

namespace {

    const QString kIndent = QStringLiteral("        ");

    void valueLines(QStringList &doc, const OligoPanelTexts &p)
    {
        doc << kIndent + QStringLiteral("SEQUENCE 5'- ") + p.sequence + QStringLiteral("-3'");
        doc << kIndent + QStringLiteral("Position in sequence:") + p.position;
        doc << kIndent + QStringLiteral("LENGTH= ") + p.length;
        doc << kIndent + QStringLiteral("GC CONTENT= ") + p.gc;
        doc << kIndent + QStringLiteral("MOLECULAR WEIGHT= ") + p.weight;
        doc << kIndent + QStringLiteral("MELTING TEMPERATURE (BASIC)= ") + p.tmBasic;
        doc << kIndent + QStringLiteral("MELTING TEMPERATURE (SALT)= ") + p.tmSalt;
        doc << kIndent + QStringLiteral("A= ") + p.a;
        doc << kIndent + QStringLiteral("G= ") + p.g;
        doc << kIndent + QStringLiteral("C= ") + p.c;
        doc << kIndent + QStringLiteral("T= ") + p.t;
    }

    // Lines that are a single blank are the diagram's spacers; the report
    // leaves them out.
    void diagramLines(QStringList &doc, const QStringList &diagram)
    {
        for (const QString &line : diagram)
            if (line != QStringLiteral(" "))
                doc << kIndent + line;
    }

} // namespace

QList<QStringList> oligoReports(const OligoPanelTexts &sense, const OligoPanelTexts &antisense,
    const QStringList &crossDiagram, const QString &rangeLine)
{
    // The first part carries the sense panel, the second opens with rangeLine and the antisense
    // panel, and the third holds only the cross diagram.
    QStringList first { kIndent + QStringLiteral("Yarwick OLIGONUCLEOTIDE ANALYSIS "), QStringLiteral(" "),
        kIndent + QStringLiteral("PRIMER SENSE"), QStringLiteral("_______________________________ "),
        QStringLiteral(" ") };
    valueLines(first, sense);
    // The self-complementarity line has no value of its own; the diagram lines that follow are its
    // content.
    first << kIndent + QStringLiteral("SELF COMPLEMENTARITY= ") << QStringLiteral(" ");
    diagramLines(first, sense.diagram);
    first << QStringLiteral(" ");

    QStringList second { kIndent + QStringLiteral("PRIMER ANTISENSE"), rangeLine, QStringLiteral("_______________ "),
        QStringLiteral(" ") };
    valueLines(second, antisense);
    second << kIndent + QStringLiteral("SELF COMPLEMENTARITY= ") << QStringLiteral(" ");
    diagramLines(second, antisense.diagram);
    second << QStringLiteral(" ");

    QStringList third { kIndent + QStringLiteral("COMPLEMENTARITY BETWEEN SENSE AND ANTISENSE PRIMERS"),
        QStringLiteral("___________________________________________________ "), QStringLiteral(" ") };
    diagramLines(third, crossDiagram);
    return { first, second, third };
}

} // namespace yarwick::primers
