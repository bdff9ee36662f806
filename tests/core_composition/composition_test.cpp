// Base composition: counts, percentages, GC, molecular weights, the number
// texts under a point and a comma separator, the T-and-U question, the chart
// and the report.
#include "core/app/composition.h"
#include "core/app/examplesequence.h"
#include "core/common/numbers.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include <cmath>

using namespace yarwick;
using namespace yarwick::composition;

namespace {

// Both tests and helpers name the locale explicitly, so the decimal separator never depends on the
// machine: the English one writes a point, the Spanish one a comma, which brings in the
// two-character cut.
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::Spanish, QLocale::Spain);

// Runs analyse and then boxTexts under the fixed source name "Sequence 1"; toDna defaults to
// false, so the text is analysed as given, without the U-to-T change.
CompositionTexts textsOf(const QString &sequence, const QLocale &locale, bool toDna = false)
{
    return boxTexts(analyse(sequence, toDna), QStringLiteral("Sequence 1"), locale);
}

} // namespace

// The cut keeps at most two characters after the first comma, whatever they are: "a,b,c,d" keeps
// "b," and ends as "a,b,". Text without a comma, a point-separated number among them, comes back
// unchanged, and so does a lone comma.
TEST(CompositionNumbers, CommaCutKeepsTwoCharactersAfterTheFirstComma)
{
    const struct {
        const char *text, *cut;
    } cases[] = {
        { "392,209991455078", "392,20" },
        { "42,8571434020996", "42,85" },
        { "33,3333320617676", "33,33" },
        { "0,5", "0,5" },
        { "25", "25" },
        { "42.8571434020996", "42.8571434020996" }, // a point separator is never cut
        { "a,b,c,d", "a,b," },
        { ",", "," },
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbers::cutAfterFirstComma(QString::fromLatin1(c.text)), QString::fromLatin1(c.cut)) << c.text;
}

// One row per number rule: single-precision percentages in the general text,
// GC truncated, weights in single precision, the comma cut.
TEST(CompositionNumbers, WorkedExamplesUnderBothSeparators)
{
    const struct {
        const char *sequence;
        int letter; // index into A G C T U
        // The point text is the full single-precision value, the comma text the same value after
        // the cut: 3 A of 7 in GATTACA is 42.8571434020996 and 42,85.
        const char *percentPoint, *percentComma;
    } cases[] = {
        { "ACGT", 0, "25", "25" }, { "ACGT", 4, "0", "0" }, { "GATTACA", 0, "42.8571434020996", "42,85" },
        { "ACC", 0, "33.3333320617676", "33,33" }, { "ACC", 2, "66.6666641235352", "66,66" },
        { "AAAAAAAAAC", 2, "10", "10" },
        { "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAG", 1,
            "0.961538434028625", "0,96" }, // 1 of 104
    };
    // Each sequence is analysed once per locale, so one value is checked both uncut under the
    // point and cut under the comma.
    for (const auto &c : cases) {
        const QString s = QString::fromLatin1(c.sequence);
        EXPECT_EQ(textsOf(s, kPoint).percent[c.letter], QString::fromLatin1(c.percentPoint)) << c.sequence;
        EXPECT_EQ(textsOf(s, kComma).percent[c.letter], QString::fromLatin1(c.percentComma)) << c.sequence;
    }
    // Two G or C in four letters: 50 exactly, nothing to cut.
    EXPECT_EQ(textsOf("ACGT", kPoint).gc, "50");
    EXPECT_EQ(textsOf("GATTACA", kPoint).gc, "28"); // 28.57 is cut, not rounded
    // Two of three is 66.67, shown as 66, a second case where cutting and rounding differ.
    EXPECT_EQ(textsOf("GGA", kPoint).gc, "66");
}

TEST(CompositionNumbers, GcIsTruncatedExactlyWhereFloatingPointWouldSlipBelow)
{
    // 29 of 100 and 57 of 100: the binary product lands a hair under the
    // whole number; the percentage shown must still be 29 and 57.
    for (const int gc : { 29, 57, 58, 1, 99 }) {
        // gc letters G followed by 100 - gc letters A make the exact percentage gc; 1 and 99 check
        // the ends of the range.
        const QString s = QString(gc, u'G') + QString(100 - gc, u'A');
        EXPECT_EQ(analyse(s, false).gcPercent, gc);
    }
}

TEST(CompositionNumbers, WeightsOfOneBaseUnderBothSeparators)
{
    // An empty expected text means that weight is not shown: the DNA weights are blank for a text
    // with U and the RNA weight is blank for one without. The double strand is twice the single: 2
    // × 392.209991455078 = 784.419982910156, cut to 784,41 under the comma.
    const struct {
        const char *sequence;
        const char *single, *doubleStrand, *rna;
        const char *singleComma, *doubleComma, *rnaComma;
    } cases[] = {
        { "A", "392.209991455078", "784.419982910156", "", "392,20", "784,41", "" },
        { "ACGT", "1314.80004882813", "2629.60009765625", "", "1314,80", "2629,60", "" },
        { "U", "", "", "465.170013427734", "", "", "465,17" },
        { "ACGU", "", "", "1444.77001953125", "", "", "1444,77" },
    };
    for (const auto &c : cases) {
        const QString s = QString::fromLatin1(c.sequence);
        const CompositionTexts p = textsOf(s, kPoint);
        const CompositionTexts k = textsOf(s, kComma);
        EXPECT_EQ(p.singleStrandDna, QString::fromLatin1(c.single)) << c.sequence;
        EXPECT_EQ(p.doubleStrandDna, QString::fromLatin1(c.doubleStrand)) << c.sequence;
        EXPECT_EQ(p.rna, QString::fromLatin1(c.rna)) << c.sequence;
        EXPECT_EQ(k.singleStrandDna, QString::fromLatin1(c.singleComma)) << c.sequence;
        EXPECT_EQ(k.doubleStrandDna, QString::fromLatin1(c.doubleComma)) << c.sequence;
        EXPECT_EQ(k.rna, QString::fromLatin1(c.rnaComma)) << c.sequence;
    }
}

TEST(CompositionNumbers, NumberTextsCarryNoGroupSeparator)
{
    // The total is checked as bare digits in every locale; German, which groups thousands with a
    // point, must not turn 59200 into a grouped number.
    const QString big = exampleSequence().repeated(20); // 59,200 bases
    for (const QLocale &l : { kPoint, kComma, QLocale(QLocale::German) }) {
        const CompositionTexts t = textsOf(big, l);
        EXPECT_EQ(t.total, "59200");
        // A grouping mark next to the decimal mark would put both a point and a comma into one
        // weight.
        EXPECT_FALSE(t.singleStrandDna.contains(u'.') && t.singleStrandDna.contains(u','));
        // The decimal separator appears at most once, so no grouping mark of the same character
        // slipped in either.
        EXPECT_EQ(t.singleStrandDna.count(l.decimalPoint()), t.singleStrandDna.contains(l.decimalPoint()) ? 1 : 0);
    }
}

TEST(CompositionNumbers, DefaultLocaleGivesTheSeparator)
{
    // The default locale is copied on entry and restored at the end; the checks are EXPECT rather
    // than ASSERT, so the restore runs even when one fails and later tests keep the default.
    const QLocale saved;
    QLocale::setDefault(kComma);
    // boxTexts without a locale argument takes the process default, so the same analysis changes
    // separator with the default.
    EXPECT_EQ(boxTexts(analyse("GATTACA", false), "x").percent[0], "42,85");
    QLocale::setDefault(kPoint);
    EXPECT_EQ(boxTexts(analyse("GATTACA", false), "x").percent[0], "42.8571434020996");
    QLocale::setDefault(saved);
}

TEST(Composition, AcgtFillsEveryBoxAsExpected)
{
    // One each of A, G, C and T and no U: the counts and percentages follow the A G C T U order,
    // and with no U the RNA weight is blank while both DNA weights are filled.
    const CompositionTexts t = textsOf("ACGT", kPoint);
    EXPECT_EQ(t.counts, (std::array<QString, 5> { "1", "1", "1", "1", "0" }));
    EXPECT_EQ(t.total, "4");
    EXPECT_EQ(t.percent, (std::array<QString, 5> { "25", "25", "25", "25", "0" }));
    EXPECT_EQ(t.gc, "50");
    EXPECT_EQ(t.others, "0");
    EXPECT_FALSE(t.singleStrandDna.isEmpty());
    EXPECT_FALSE(t.doubleStrandDna.isEmpty());
    EXPECT_TRUE(t.rna.isEmpty());
}

TEST(Composition, LowerCaseAndDecorationCountLikeTheCleanText)
{
    const Composition clean = analyse("GATTACAGGU", false);
    // Lower case, a middle dot, blanks, digits, a bar and a line break are all left out of the
    // counts, so this text counts like GATTACAGGU and no others are counted without the change to
    // DNA.
    const Composition messy = analyse(QStringLiteral("gat\u00B7tac 12 a|gg\nu"), false);
    EXPECT_EQ(messy.counts, clean.counts);
    EXPECT_EQ(messy.counts.others, 0);
    EXPECT_EQ(messy.percent, clean.percent);
}

// An empty text, or one with no nucleotide letter, gives zeros: no division
// by zero, no "NAN" in a box.
TEST(Composition, EmptyAndForeignTextsGiveZeros)
{
    // A null text, digits with decoration, only a foreign letter and only the middle dot: each
    // gives the empty flag and a zero in every box.
    for (const QString &s :
        { QString(), QStringLiteral("123 456\n|"), QStringLiteral("XXXX"), QStringLiteral("\u00B7") }) {
        const Composition r = analyse(s, false);
        EXPECT_TRUE(r.empty);
        const CompositionTexts t = boxTexts(r, "Sequence 1", kPoint);
        EXPECT_EQ(t.total, "0");
        EXPECT_EQ(t.percent, (std::array<QString, 5> { "0", "0", "0", "0", "0" }));
        EXPECT_EQ(t.gc, "0");
        EXPECT_EQ(t.singleStrandDna, "0");
        EXPECT_EQ(t.doubleStrandDna, "0");
        EXPECT_EQ(t.others, "0");
    }
    // After the change to DNA the foreign characters are still counted.
    EXPECT_EQ(analyse("12 X", true).counts.others, 4);
}

TEST(Composition, TAndUQuestion)
{
    // The question is asked only when both T and U are present, in either case and among other
    // characters; a text with only one of them, or none, asks nothing.
    EXPECT_TRUE(asksChangeToDna("ACGTU"));
    EXPECT_TRUE(asksChangeToDna("acg t 12 u"));
    EXPECT_FALSE(asksChangeToDna("ACGT"));
    EXPECT_FALSE(asksChangeToDna("ACGU"));
    EXPECT_FALSE(asksChangeToDna(""));
    // The flag picks the language of the question: false gives English, true Spanish.
    EXPECT_EQ(changeToDnaQuestion(false), "The sequence contains both T and U. Change to DNA?");
    EXPECT_EQ(changeToDnaQuestion(true), QStringLiteral("La secuencia contiene T y U. ¿Cambiar a ADN?"));
}

TEST(Composition, AnswerNoKeepsUAndGivesOnlyTheRnaWeight)
{
    // Without the change both letters are counted; the U alone makes the text RNA, so the DNA
    // weights stay blank.
    const Composition r = analyse("ACGTU", false);
    EXPECT_EQ(r.counts.t, 1);
    EXPECT_EQ(r.counts.u, 1);
    EXPECT_TRUE(r.rna);
    const CompositionTexts t = boxTexts(r, "Sequence 1", kPoint);
    EXPECT_TRUE(t.singleStrandDna.isEmpty());
    EXPECT_TRUE(t.doubleStrandDna.isEmpty());
    // The T takes no part: the same weight as without it.
    EXPECT_EQ(rnaWeight(r.counts), rnaWeight(analyse("ACGU", false).counts));
    EXPECT_EQ(t.others, "0");
}

TEST(Composition, AnswerYesConvertsTheHandedTextWhole)
{
    const QString handed = QStringLiteral("acgu 12\nUU\u00B7T");
    // Only U becomes T, keeping its case; digits, blanks, the dot and the line break stay where
    // they were.
    EXPECT_EQ(dnaText(handed), QStringLiteral("acgt 12\nTT\u00B7T"));
    const Composition r = analyse(handed, true);
    EXPECT_EQ(r.counts.u, 0);
    // Three U changed to T plus the one T already there make 4.
    EXPECT_EQ(r.counts.t, 4);
    EXPECT_FALSE(r.rna);
    // Blank, two digits, "·" and the line break, which counts as CR LF.
    EXPECT_EQ(r.counts.others, 6);
    // A CR LF pair counts as two others, the same as the lone LF above.
    EXPECT_EQ(analyse("AC\r\nGT", true).counts.others, 2);
}

TEST(Composition, WriteBackOnlyToANamedSequenceWindow)
{
    const struct {
        const char *source;
        int window;
    } cases[] = { { "Sequence 1", 1 }, { "Sequence 5", 5 }, { "Sequence 3", 3 }, { "Sequence 6", 0 },
        { "sequence 1", 0 }, { "Sequence 1 ", 0 }, { "/home/u/pUC19.ywk", 0 }, { "", 0 } };
    // Only an exact "Sequence n" names a window: 1, 3 and 5 are accepted, 6 gives 0, and lower
    // case, a trailing blank, a file path or an empty source give 0 as well.
    for (const auto &c : cases)
        EXPECT_EQ(writeBackWindow(QString::fromLatin1(c.source)), c.window) << c.source;
}

TEST(Composition, SourceBoxIsNeverCut)
{
    // The path holds commas under the comma locale, yet the source text is not a number and keeps
    // every character after the first comma.
    const QString path = QStringLiteral("/data/clone 3,4,5.ywk");
    EXPECT_EQ(boxTexts(analyse("A", false), path, kComma).source, path);
}

TEST(Composition, ChartBarsInSeriesOrderWithTheirColours)
{
    // AAGCCTTTT counts 2 A, 1 G, 2 C, 4 T and 0 U; the bars come in A G C T U order whatever the
    // order of letters in the text, each with its own fixed colour.
    const auto bars = chartBars(countBases(QStringLiteral("AAGCCTTTT")));
    const char *titles[] = { "A", "G", "C", "T", "U" };
    const qint64 values[] = { 2, 1, 2, 4, 0 };
    const std::uint32_t colours[] = { 0xFF0000, 0x00FFFF, 0x0000FF, 0x008080, 0xFFFF00 };
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bars[i].title, QLatin1String(titles[i]));
        EXPECT_EQ(bars[i].value, values[i]);
        EXPECT_EQ(bars[i].rgb, colours[i]);
    }
}

TEST(CompositionReport, LinesOfAShortSequence)
{
    const CompositionTexts t = textsOf("ACGT", kComma);
    // Every line is indented by ten blanks and spacer lines hold a single blank; the proportions
    // and weights are the comma-cut texts, and MW RNA stays empty because ACGT has no U.
    const QStringList expected = {
        "          Yarwick",
        " ",
        "          Sequence 1",
        " ",
        "          TOTAL NUCLEOTIDES:4",
        "          A:1     Proportion: 25",
        "          G:1     Proportion: 25",
        "          C:1     Proportion: 25",
        "          T:1     Proportion: 25",
        " ",
        "          Proportion GC: 50% ",
        " ",
        "          OTHERS:0",
        " ",
        "          MW DOUBLE DNA:2629,60",
        " ",
        "          MW SINGLE DNA:1314,80",
        " ",
        "          MW RNA:",
        " ",
        "          ACGT",
    };
    EXPECT_EQ(reportLines(t, "ACGT"), expected);
}

TEST(CompositionReport, ProportionsShowFiveCharactersAndTheSequenceComesInEighties)
{
    // 80 A and one C: 80 / 81 = 98.765..., shown as 98.76, five characters.
    const QString s = QString(80, u'A') + u'C';
    const CompositionTexts t = textsOf(s, kPoint);
    const QStringList lines = reportLines(t, s);
    EXPECT_EQ(lines[5], "          A:80     Proportion: 98.76");
    // Twenty fixed lines, then the 81 letters as one line of 80 and one of 1.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[20], QString(10, u' ') + QString(80, u'A'));
    EXPECT_EQ(lines[21], QString(10, u' ') + u'C');
    // An empty sequence adds no sequence line, leaving the twenty fixed ones.
    EXPECT_EQ(reportLines(t, QString()).size(), 20);
}

// Reference values from Biopython (tools/biopython_composition.py).
TEST(CompositionReference, AgreesWithBiopython)
{
    QFile f(QStringLiteral(YARWICK_TEST_DATA "/biopython_composition.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Stays 0 until the "# water" row is read; the check after the loop fails if that row was
    // missing.
    double water = 0;
    int checked = 0;
    bool sawExample = false;
    while (!f.atEnd()) {
        // Rows are tab-separated: name, DNA or RNA, the five counts A G C T U, GC fraction, single
        // weight, double weight and the sequence, eleven columns.
        const QStringList cols = QString::fromLatin1(f.readLine()).trimmed().split(u'\t');
        if (cols[0] == QLatin1String("# water")) {
            water = cols[1].toDouble();
            continue;
        }
        if (cols[0].startsWith(u'#'))
            continue;
        ASSERT_EQ(cols.size(), 11);
        const QString &name = cols[0];
        const bool dna = cols[1] == QLatin1String("DNA");
        const QString s = cols[10];
        if (name == QLatin1String("example")) {
            EXPECT_EQ(s, exampleSequence());
            sawExample = true;
        }
        // Analysed without the change to DNA, as the other columns expect.
        const Composition r = analyse(s, false);
        const qint64 bio[] = { cols[2].toLongLong(), cols[3].toLongLong(), cols[4].toLongLong(), cols[5].toLongLong(),
            cols[6].toLongLong() };
        EXPECT_EQ(r.counts.a, bio[0]) << name.toStdString();
        EXPECT_EQ(r.counts.g, bio[1]) << name.toStdString();
        EXPECT_EQ(r.counts.c, bio[2]) << name.toStdString();
        EXPECT_EQ(r.counts.t, bio[3]) << name.toStdString();
        EXPECT_EQ(r.counts.u, bio[4]) << name.toStdString();

        // GC: Biopython's fraction, cut to a whole percent.
        const double gcFraction = cols[7].toDouble();
        const qint64 total = r.counts.total();
        // Biopython's fraction times the total gives back the G plus C count once rounded to the
        // nearest whole number.
        EXPECT_EQ(std::llround(gcFraction * double(total)), r.counts.g + r.counts.c) << name.toStdString();
        // The 1e-9 keeps a fraction such as 0.29, whose product with 100 lands a hair under 29,
        // from flooring to 28.
        EXPECT_EQ(r.gcPercent, int(std::floor(gcFraction * 100.0 + 1e-9))) << name.toStdString();

        // An RNA text without U is weighed as DNA, as every text without U.
        if (!dna && !r.rna)
            continue;
        // Single strand: the per-base weights are Biopython's nucleotide
        // weights less one water, to the constants' two decimals (at most
        // 0.007 a base); the end group differs (+79 here, one water there).
        const double bioResidues = cols[8].toDouble() - water;
        // Subtracting the constant end terms leaves only the per-base sums for comparison.
        const double ours = dna ? double(r.singleStrandDna) - 79.0 : double(r.rnaWeight) - 159.0;
        // 0.007 a base for the two-decimal constants, a relative slack for single precision and a
        // fixed 0.01: 100 bases near 30000 allow about 0.7 + 0.003 + 0.01 = 0.713.
        const double tolerance = 0.007 * double(total) + std::abs(ours) * 1e-7 + 0.01;
        EXPECT_NEAR(ours, bioResidues, tolerance) << name.toStdString();

        if (dna) {
            // Double strand: the weights here double each base, Biopython
            // adds the complementary strand; they part by the A-T and G-C
            // imbalance times the weight differences of the pairs.
            const double bioDouble = cols[9].toDouble() - 2 * water;
            // Twice the single strand's 79, as each base is doubled.
            const double oursDouble = double(r.doubleStrandDna) - 158.0;
            const double imbalance = 9.01 * double(r.counts.a - r.counts.t) + 40.03 * double(r.counts.g - r.counts.c);
            EXPECT_NEAR(oursDouble - bioDouble, imbalance, 2 * tolerance) << name.toStdString();
        }
        ++checked;
    }
    EXPECT_TRUE(sawExample);
    EXPECT_GT(water, 18.0);
    // More than 55 data rows checked guards against a short or empty file passing unnoticed.
    EXPECT_GT(checked, 55);
}

// The byte histogram counts what the character loop counts, line ends
// included (a lone LF or CR LF is two others, a lone CR one).
TEST(CompositionCounts, BytesCountAsCharacters)
{
    // A fixed seed, so a failing byte string comes back on every run.
    QRandomGenerator rng(11);
    const char alphabet[] = "ACGTUacgtuNX \r\n\xB7|1";
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        // The first 20 rounds take lengths 0 to 19, the empty text among them, then random lengths
        // from 1 to 3999.
        const int n = round < 20 ? round : int(rng.bounded(1, 4000));
        for (int i = 0; i < n; ++i)
            bytes += alphabet[rng.bounded(int(sizeof alphabet - 1))];
        // The same bytes go through the byte histogram and through a Latin-1 decoded string; the
        // two counts must be equal member by member.
        EXPECT_EQ(yarwick::composition::countBases(QByteArrayView(bytes)),
            yarwick::composition::countBases(QStringView(QString::fromLatin1(bytes))))
            << bytes.toStdString();
    }
}
