/*
 * Counts residues, stops and other characters in a protein text, and turns the counts into the
 * analysis table, bar chart, molecular weight and printed report. analysisText normalises a text
 * and countComposition tallies it. analysisTable, compositionPicture and molecularWeightText build
 * the displays from a Composition, and analysisReport prints a table's rows. Row r means the same
 * residue in kNames, residueMasses, kResidueOrder and Composition::counts.
 */
#include "core/protein/composition.h"

#include "core/app/clasesecuencia.h"
#include "core/common/numbers.h"

#include <algorithm>

namespace yarwick::protein {

namespace {

    // residueName and residueRow translate between row, name and letter in this order.
    constexpr std::array<QStringView, 20> kNames = { u"Ala", u"Arg", u"Asn", u"Asp", u"Cys", u"Gln", u"Glu", u"Gly",
        u"His", u"Ile", u"Leu", u"Lys", u"Met", u"Phe", u"Pro", u"Ser", u"Thr", u"Trp", u"Tyr", u"Val" };

    // The replacement order matters only where one name's letters could be read
    // across another's; it is kept as the window has always applied it.
    struct Replacement {
        QStringView name;
        QStringView letter;
    };
    constexpr std::array<Replacement, 22> kWholeTextOrder = { {
        { u"Asp", u"D" },
        { u"Asn", u"N" },
        { u"Ala", u"A" },
        { u"***", u"*" },
        { u"Arg", u"R" },
        { u"Cys", u"C" },
        { u"Gln", u"Q" },
        { u"Glu", u"E" },
        { u"Gly", u"G" },
        { u"His", u"H" },
        { u"Ile", u"I" },
        { u"Leu", u"L" },
        { u"Lys", u"K" },
        { u"Phe", u"F" },
        { u"Pro", u"P" },
        { u"Ser", u"S" },
        { u"Thr", u"T" },
        { u"Trp", u"W" },
        { u"Tyr", u"Y" },
        { u"Val", u"V" },
        { u"Met", u"M" },
    } };

    QString upperAsciiLetters(QString text)
    {
        for (QChar &c : text)
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 32);
        return text;
    }

    QString padCell(const QString &cell)
    {
        // Cells of 15 characters or more are kept whole, not cut, so a long cell shifts the later
        // columns of its line.
        return cell.size() >= 15 ? cell : cell + QString(15 - cell.size(), u' ');
    }

} // namespace

const std::array<ResidueMass, 20> &residueMasses()
{
    // Each row holds the two-decimal mass, used for the table's weight column, and the precise
    // mass, used for the total weight. Ile and Leu share a value.
    static const std::array<ResidueMass, 20> table = { {
        { 71.07, 71.07794 },
        { 156.18, 156.1859 },
        { 114.1, 114.1027 },
        { 115.08, 115.0874 },
        { 103.14, 103.1439 },
        { 128.12, 128.1293 },
        { 129.11, 129.114 },
        { 57.05, 57.05136 },
        { 137.13, 137.1394 },
        { 113.15, 113.1577 },
        { 113.15, 113.1577 },
        { 128.17, 128.1742 },
        { 131.19, 131.1971 },
        { 147.17, 147.1739 },
        { 97.11, 97.11522 },
        { 87.07, 87.07734 },
        { 101.1, 101.1039 },
        { 186.21, 186.21 },
        { 163.17, 163.1733 },
        { 99.13, 99.1311 },
    } };
    return table;
}

QStringView residueName(int row)
{
    return row >= 0 && row < 20 ? kNames[std::size_t(row)] : QStringView();
}

int residueRow(QChar c)
{
    const qsizetype i = kResidueOrder.indexOf(c);
    // The null character gives -1 whatever kResidueOrder holds; any other character not in
    // kResidueOrder gets indexOf's -1.
    return c.isNull() ? -1 : int(i);
}

qsizetype Composition::total() const
{
    qsizetype sum = 0;
    // Stops and other characters are left out, so the total counts residues only.
    for (const qsizetype c : counts)
        sum += c;
    return sum;
}

Composition countComposition(QStringView text)
{
    Composition out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const int row = residueRow(c); row >= 0)
            ++out.counts[std::size_t(row)];
        else if (c == u'*')
            ++out.stops;
        else if (c == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            out.others += 2;
        else
            ++out.others;
    }
    return out;
}

QString replaceNamesWholeText(QString text)
{
    // Names are replaced anywhere in the text, not by frames of three, and only in their exact
    // letter case.
    for (const Replacement &r : kWholeTextOrder)
        text.replace(r.name.toString(), r.letter.toString(), Qt::CaseSensitive);
    return text;
}

QString analysisText(const QString &text, ClaseSecuencia &model)
{
    QString t = text;
    t.remove(QChar(0x00B7));
    // Classification leaves its Kind in the caller's model. Only kind 'B' converts names before
    // the ASCII letters are raised, so an unconverted "ala" ends as the three characters "ALA".
    model.ClassifySequence(t);
    if (model.Kind == 'B')
        t = replaceNamesWholeText(t);
    return upperAsciiLetters(t);
}

QString proportionText(qsizetype count, qsizetype total, const QLocale &locale)
{
    if (total <= 0)
        return QString();
    // The percentage text is cut to its first five characters, decimal sign included; a zero total
    // gives an empty cell.
    return numbers::generalFloatText(double(count) / double(total) * 100.0, locale).left(5);
}

QString residueWeightText(int row, qsizetype count, const QLocale &locale)
{
    if (row < 0 || row >= 20)
        return QString();
    return numbers::generalFloatText(double(count) * residueMasses()[std::size_t(row)].twoDecimals, locale);
}

double molecularWeight(const Composition &composition)
{
    double sum = 0;
    for (std::size_t r = 0; r < 20; ++r)
        sum += double(composition.counts[r]) * residueMasses()[r].precise;
    // Stops and other characters add no weight, and kWaterTerm is added once, even to an empty
    // composition.
    return sum + kWaterTerm;
}

QString molecularWeightText(const Composition &composition, const QLocale &locale)
{
    const QString text = numbers::generalFloatText(molecularWeight(composition), locale);
    const qsizetype sep = text.indexOf(locale.decimalPoint());
    // Decimals beyond two are cut, not rounded: with a point as decimal sign, "1234.5678" gives
    // "1234.56". A text with no decimal sign comes back whole.
    return sep < 0 ? text : text.left(sep + 1 + 2);
}

QList<QStringList> analysisTable(const Composition &composition, bool spanish, const QLocale &locale)
{
    QList<QStringList> rows;
    const qsizetype total = composition.total();
    // A composition with no residues gives no table at all, not even a header, even when stops are
    // present.
    if (total == 0)
        return rows;
    rows.append(spanish ? QStringList { QStringLiteral("Aminoácido"), QStringLiteral("Cantidad"),
                    QStringLiteral("Proporción"), QStringLiteral("Peso molecular") }
                        : QStringList { QStringLiteral("Amino acid"), QStringLiteral("Amount"),
                            QStringLiteral("Proportion"), QStringLiteral("Mol. weight") });
    for (int r = 0; r < 20; ++r) {
        const qsizetype count = composition.counts[std::size_t(r)];
        rows.append({ QStringLiteral("%1 (%2)").arg(residueName(r)).arg(kResidueOrder[r]), QString::number(count),
            proportionText(count, total, locale), residueWeightText(r, count, locale) });
    }
    // The stop row ends the table at 22 rows, the number analysisReport prints.
    rows.append({ QStringLiteral("*"), QString::number(composition.stops), QString(), QString() });
    return rows;
}

picture::DisplayList compositionPicture(const Composition &composition, int width, int height)
{
    using namespace picture;
    constexpr Color kBlue { 0, 0, 255 };
    constexpr Color kSilver { 192, 192, 192 };
    DisplayList d;
    d.width = width;
    d.height = height;
    d.add(Rect { -1, -1, 450, 180, Pen { kBlack, 1 }, kWhite });
    d.add(Rect { 10, 20, 11, 160, Pen { kBlack, 1 }, kWhite });
    d.add(Rect { 10, 160, 450, 161, Pen { kBlack, 1 }, kWhite });
    // A floor of 1 keeps an all-zero composition from dividing by zero; all its bars then have top
    // = bottom = 160. With scale 10, a count of 5 gives top 160 - 70 = 90.
    const qsizetype scale = std::max<qsizetype>(1, *std::ranges::max_element(composition.counts));
    for (int i = 0; i < 20; ++i) {
        const qsizetype count = composition.counts[std::size_t(i)];
        // The top edge is cut towards zero, so the tallest bar reaches y = 20.
        const int top = int(160.0 - double(count) * 140.0 / double(scale));
        d.add(Rect { 15 + 20 * i, top, 30 + 20 * i, 160, Pen { kBlack, 1 }, kBlue });
    }
    for (int i = 0; i < 20; ++i) {
        // Ile and Leu stand a little apart so that the narrow "I" and wide
        // "L" labels do not touch.
        const int x = i == 9 ? 197 : i == 10 ? 213 : 15 + 20 * i;
        d.add(Text { x, 162, residueName(i).toString(), kBlack, kSilver });
    }
    // Counts are drawn above the bars only while the largest count has at most three digits.
    if (scale <= 999)
        for (int i = 0; i < 20; ++i)
            d.add(Text { 15 + 20 * i, 5, QString::number(composition.counts[std::size_t(i)]), kBlack, kSilver });
    return d;
}

QStringList analysisReport(const AnalysisReportFields &fields, const QList<QStringList> &table, bool spanish)
{
    const QString nine(9, u' ');
    QStringList out;
    out << nine + QStringLiteral("Yarwick 11") << QStringLiteral(" ") << QStringLiteral(" ") << nine + fields.path
        << QStringLiteral(" ");
    out << nine
            + (spanish ? QStringLiteral("Número total de aminoácidos= ")
                       : QStringLiteral("TOTAL NUMBER OF AMINO ACIDS= "))
            + fields.total
        << QStringLiteral(" ");
    out << nine + (spanish ? QStringLiteral("Peso molecular total= ") : QStringLiteral("TOTAL MOLECULAR WEIGHT= "))
            + fields.weight
        << QStringLiteral(" ");
    out << nine
            + (spanish ? QStringLiteral("Número total de caracteres= ")
                       : QStringLiteral("TOTAL NUMBER OF OTHER CHARACTERS= "))
            + fields.others;
    out << nine << QStringLiteral(" ");
    // The loop always prints 22 lines of four 15-character cells after a nine-space indent. Rows
    // or cells the table lacks are filled with blanks, so an empty table prints 22 blank rows.
    // Each row is followed by a line holding one space.
    for (int r = 0; r < 22; ++r) {
        QString line = nine;
        for (int c = 0; c < 4; ++c)
            line += padCell(r < table.size() && c < table[r].size() ? table[r][c] : QString());
        out << line << QStringLiteral(" ");
    }
    return out;
}

} // namespace yarwick::protein
