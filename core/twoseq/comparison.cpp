/*
 * Counts A, G, C, T and U in each of two texts in one pass and turns the counts into the texts of
 * the comparison window's fields and report. compareSequences produces two verdicts. The identity
 * verdict compares the whole texts without regard to case, and the length verdict compares their
 * shown lengths. It then fills one ComparisonColumn per side through column. comparisonReportLines
 * only reads a finished Comparison, so compareSequences runs first.
 */
#include "core/twoseq/comparison.h"

#include "core/app/editing.h"
#include "core/common/numbers.h"

namespace yarwick::twoseq {

float singleDnaWeight(int a, int g, int c, int t)
{
    // Example: one A alone gives 313.21 + 79 = 392.21, which is then rounded to the nearest float.
    return static_cast<float>(313.21 * a + 329.21 * g + 289.18 * c + 304.2 * t + 79.0);
}

float doubleDnaWeight(int a, int g, int c, int t)
{
    return static_cast<float>(626.42 * a + 658.42 * g + 578.36 * c + 608.4 * t + 158.0);
}

float rnaWeight(int a, int g, int c, int u)
{
    // The RNA formula takes U in the place where the DNA formulas take T.
    return static_cast<float>(329.21 * a + 345.21 * g + 305.18 * c + 306.17 * u + 159.0);
}

namespace {

    QString numberText(double value, const QLocale &locale)
    {
        // Cut at the separator whichever it is: with a point the general
        // form would show 15 digits beside a column that happens to show
        // one ("47.9125248508946" beside "48.7"), and a single-precision
        // weight its float noise ("242306.34375").
        const QString text = numbers::generalFloatText(value, locale);
        const qsizetype point = text.indexOf(locale.decimalPoint());
        // Cutting at separator + 3 keeps the separator and two characters. Example: "47.9125"
        // becomes "47.91". A text without the locale's separator stays whole.
        return point < 0 ? text : text.left(point + 3);
    }

    // A, G, C, T and U in either case to their count's index; 5 for every
    // other character.
    constexpr std::array<unsigned char, 128> kLetterIndex = [] {
        // Index 5 collects everything that is not one of the five letters.
        std::array<unsigned char, 128> t {};
        t.fill(5);
        const char letters[] = "AGCTU";
        for (unsigned char k = 0; k < 5; ++k) {
            // The lower-case entry is the upper-case letter shifted by 'a' - 'A'. Both cases
            // therefore share the index order A 0, G 1, C 2, T 3, U 4.
            t[static_cast<unsigned char>(letters[k])] = k;
            t[static_cast<unsigned char>(letters[k] - 'A' + 'a')] = k;
        }
        return t;
    }();

    // One pass over the text as typed: an upper-cased copy per run would
    // double the memory traffic of a long sequence.
    ComparisonColumn column(const QString &text, const QLocale &locale)
    {
        ComparisonColumn col;
        // An empty side stays not present, with every text field empty.
        if (text.isEmpty())
            return col;
        col.present = true;
        std::array<qsizetype, 6> tally {};
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            // Characters at or above 128 fall outside the table and are counted as other.
            ++tally[u < 128 ? kLetterIndex[u] : 5];
        }
        std::array<int, 5> &k = col.counts;
        for (std::size_t i = 0; i < 5; ++i)
            k[i] = static_cast<int>(tally[i]);
        col.a = QString::number(k[0]);
        col.g = QString::number(k[1]);
        col.c = QString::number(k[2]);
        col.t = QString::number(k[3]);
        col.u = QString::number(k[4]);
        // A text holding any U gets no DNA weights. The RNA weight is always given, with T left
        // out of its sum. Example: "ACGU" gives an RNA weight of 329.21 + 305.18 + 345.21 + 306.17
        // + 159 = 1444.77.
        if (k[4] == 0) {
            col.singleDna = numberText(singleDnaWeight(k[0], k[1], k[2], k[3]), locale);
            col.doubleDna = numberText(doubleDnaWeight(k[0], k[1], k[2], k[3]), locale);
        }
        col.rna = numberText(rnaWeight(k[0], k[1], k[2], k[4]), locale);
        // The total counts only the five letters. Others is the shown length minus that total, so
        // it covers every other character the shown length counts.
        const float total = static_cast<float>(k[0] + k[1] + k[2] + k[3] + k[4]);
        col.total = QString::number(static_cast<qint64>(total));
        col.others = numberText(static_cast<double>(editing::shownLength(text)) - total, locale);
        // No letter at all leaves the percentage empty rather than 0/0.
        if (total > 0) {
            const float gc = static_cast<float>(k[1] + k[2]);
            // Example: "GAT" has one G or C among three letters, which gives 33.33… per cent
            // before numberText cuts it.
            col.gcPercent = static_cast<double>(gc) / static_cast<double>(total) * 100.0;
            col.gc = numberText(col.gcPercent, locale);
        }
        return col;
    }

} // namespace

Comparison compareSequences(const QString &textA, const QString &textB, const QLocale &locale)
{
    Comparison r;
    // Case folding keeps a text's length, so texts of two lengths differ.
    const bool equal = textA.size() == textB.size() && textA.compare(textB, Qt::CaseInsensitive) == 0;
    r.identity = equal ? QStringLiteral("Equal") : QStringLiteral("Unequal");
    // A positive difference means A is longer. Example: shown lengths 12 and 9 give "Unequal Seq A
    // > Seq B".
    const qsizetype d = editing::shownLength(textA) - editing::shownLength(textB);
    r.length = d > 0 ? QStringLiteral("Unequal Seq A > Seq B")
                     : (d < 0 ? QStringLiteral("Unequal Seq B > Seq A") : QStringLiteral("Equal Seq A = Seq B"));
    r.columnA = column(textA, locale);
    r.columnB = column(textB, locale);
    return r;
}

QStringList comparisonReportLines(const Comparison &result, const QString &nameA, const QString &nameB)
{
    // Six heading lines, 18 lines per side and one separator line make up the header's 43 lines.
    // The U count is not printed.
    QStringList lines { QStringLiteral("YWKRestriction"), QStringLiteral("Sequence Comparison"), QStringLiteral(" "),
        QStringLiteral("Sequences are ") + result.identity + QStringLiteral(" in the nucleotide composition"),
        QStringLiteral("Sequences are ") + result.length + QStringLiteral(" in length"), QStringLiteral(" ") };
    auto side = [&lines](const QString &name, const ComparisonColumn &c) {
        const QString pad(8, u' ');
        lines << name << QStringLiteral(" ") << pad + QStringLiteral("TOTAL NUCLEOTIDES:") + c.total
              << pad + QStringLiteral("A:") + c.a << pad + QStringLiteral("G:") + c.g
              << pad + QStringLiteral("C:") + c.c << pad + QStringLiteral("T:") + c.t << QStringLiteral(" ")
              << pad + QStringLiteral("Proportion GC: ") + c.gc + QStringLiteral("% ") << QStringLiteral(" ")
              << pad + QStringLiteral("OTHERS:") + c.others << QStringLiteral(" ")
              << pad + QStringLiteral("MW SINGLE DNA:") + c.singleDna << QStringLiteral(" ")
              << pad + QStringLiteral("MW DOUBLE DNA:") + c.doubleDna << QStringLiteral(" ")
              << pad + QStringLiteral("MW RNA:") + c.rna << QStringLiteral(" ");
    };
    // An empty name prints the side's default so that each block keeps a title line.
    side(nameA.isEmpty() ? QStringLiteral("Sequence A") : nameA, result.columnA);
    lines << QStringLiteral(" ") + QString(32, u'/') + QStringLiteral(" ");
    side(nameB.isEmpty() ? QStringLiteral("Sequence B") : nameB, result.columnB);
    return lines;
}

} // namespace yarwick::twoseq
