/*
 * Checks how primer condition texts become target melting temperatures for each formula, the
 * two-decimal cut and tolerance helpers, and the CandidateTest that judges each template window by
 * base runs, dinucleotide repeats, G/C percent and Tm. The helpers build ConditionTexts in two
 * ways: typical defaults, or loose rules that let every composition through so one rule can be
 * seen alone. accepts builds rules from those texts with the C locale and tests a single window as
 * a whole primer of its own length. A random test checks the sliding scan against the answer for
 * each window alone, and a data file checks the three Tm formulas against reference values.
 */
#include "core/primers/conditions.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <random>

using namespace yarwick::primers;

namespace {

// Only the formula varies between calls, so rows that share these texts differ only by the
// formula's effect.
ConditionTexts defaults(const QString &formula)
{
    ConditionTexts t;
    t.formula = formula;
    t.gc = "50";
    t.rangeGC = "2";
    t.lengthS = "22";
    t.lengthAS = "22";
    t.lengthMin = "450";
    t.lengthMax = "500";
    t.repeat = "2";
    t.tmVar = "2";
    t.tmVarAs = "2";
    t.tmUser = "66";
    t.tmUserAs = "66";
    t.dinucleotide = "1";
    return t;
}

// Rules that let every composition through, so one step is seen alone.
ConditionTexts loose(const QString &repeat, const QString &dinucleotide)
{
    ConditionTexts t;
    t.formula = "Basic";
    t.gc = "50";
    t.rangeGC = "50";
    t.repeat = repeat;
    t.dinucleotide = dinucleotide;
    // A Tm window of 0 ± 1000 and a G/C window of 50 ± 50 % hold every window, so only the run and
    // dinucleotide limits can refuse one.
    t.tmUser = "0";
    t.tmVar = "1000";
    return t;
}

bool accepts(const ConditionTexts &t, const QString &window)
{
    const QLocale c = QLocale::c();
    // The rules take the target and tolerance from the texts themselves, and the window's size is
    // the primer length, so the whole window is judged as one primer.
    return CandidateTest(CandidateTest::rulesFor(t, t.tmUser, t.tmVar, true, c), int(window.size())).passes(window);
}

} // namespace

TEST(PrimerTargets, FormulasGiveTheShownTargets)
{
    const QLocale c = QLocale::c();
    const QLocale comma(QLocale::German, QLocale::Germany);
    struct Row {
        const char *formula;
        const char *full;
        const char *cut;
    } rows[] = {
        { "Basic", "66", "66" },
        { "Simple", "54.8363636363636", "54.83" },
        { "Salt 50mM", "49.7381820678711", "49.73" },
    };
    for (const Row &r : rows) {
        const Targets t = targetTemperatures(defaults(r.formula), c);
        ASSERT_TRUE(t.set) << r.formula;
        EXPECT_EQ(targetText(t.sense, c), r.full) << r.formula;
        EXPECT_EQ(targetText(t.antisense, c), r.full) << r.formula;
        EXPECT_EQ(cutTwoDecimals(targetText(t.sense, c)), r.cut) << r.formula;
        // The cut is applied after formatting, so with the German locale the same digits come out
        // with a comma.
        EXPECT_EQ(cutTwoDecimals(targetText(t.sense, comma)), QString(r.cut).replace('.', ',')) << r.formula;
    }
    // Lengths 22 and 20 with the simple formula: 51.78 for the antisense.
    ConditionTexts t = defaults("Simple");
    t.lengthAS = "20";
    EXPECT_EQ(cutTwoDecimals(targetText(targetTemperatures(t, c).antisense, c)), "51.78");
    // No formula named, or a length unset: nothing changes.
    EXPECT_FALSE(targetTemperatures(defaults("Help me"), c).set);
    t = defaults("Basic");
    t.lengthS = "0";
    // A length of "0" makes targetTemperatures report nothing set.
    EXPECT_FALSE(targetTemperatures(t, c).set);
    t.lengthS = "00"; // set, since "0" is compared as text
    EXPECT_TRUE(targetTemperatures(t, c).set);
}

TEST(PrimerTargets, TwoDecimalCutAndToleranceFromRange)
{
    EXPECT_EQ(cutTwoDecimals("54.836"), "54.83");
    // The cut counts from the first separator it meets, comma or point, so "1,5.999" keeps only
    // the two characters after the comma.
    EXPECT_EQ(cutTwoDecimals("1,5.999"), "1,5.");
    EXPECT_EQ(cutTwoDecimals("66"), "66");
    // The tolerance is half the range, truncated toward zero: 5 gives 2 and -5 gives -2. Empty
    // text throws.
    EXPECT_EQ(toleranceFromRange("5"), "2");
    EXPECT_EQ(toleranceFromRange("-5"), "-2");
    EXPECT_THROW(toleranceFromRange(""), ConversionError);
    // toInt must throw; the message quotes the text it failed on.
    try {
        toInt("abc");
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), "'abc' is not a valid integer value");
    }
}

// Repeat R refuses a run of more than R equal bases: with R = 2, GAAC (a run of 2) passes and
// GAAAC (a run of 3) fails. Dinucleotide D refuses D + 1 copies of a two-base pair: with D = 1,
// ACAC fails and ACA passes.
TEST(CandidateTest, RepeatAndCompositionTable)
{
    struct Row {
        const char *repeat;
        const char *dinucleotide;
        const char *window;
        bool pass;
    } rows[] = {
        { "2", "100", "GAAC", true }, { "2", "100", "GAAAC", false }, { "0", "100", "GAAC", false }, // 0 stands for 1
        { "1", "100", "GAAC", false }, { "1", "100", "GACT", true }, { "100", "1", "ACAC", false },
        { "100", "1", "ACA", true }, { "100", "2", "ACACAC", false }, { "100", "2", "ACACA", true },
        { "100", "0", "ACAC", false }, // "0" stands for 1
        { "100", "0", "ACA", true }, { "100", "00", "AC", false }, // "00" is D = 0
        { "100", "00", "AAAA", true }, { "100", "1", "TTGAGAT", false }, // repeat in the middle
        { "2", "1", "acacaaa", true }, // lower case is never matched
    };
    for (const Row &r : rows)
        EXPECT_EQ(accepts(loose(r.repeat, r.dinucleotide), r.window), r.pass)
            << r.repeat << " " << r.dinucleotide << " " << r.window;
}

TEST(CandidateTest, GcWindowIsExactAndTmWindowInclusive)
{
    // 25 bases with 11 to 14 G/C: 44, 48, 52, 56 %.
    const QString base = "ATATATATATATATATATATATATA";
    for (int gc : { 11, 12, 13, 14 }) {
        QString w = base;
        for (int i = 0; i < gc; ++i)
            w[i] = (i % 2) ? u'G' : u'C';
        ConditionTexts t = loose("100", "100");
        t.gc = "50";
        t.rangeGC = "2";
        // 11 to 14 G/C of 25 bases gives 44, 48, 52 and 56 %. Only 48 and 52 lie in 50 ± 2, so
        // both bounds count as inside.
        EXPECT_EQ(accepts(t, w), gc == 12 || gc == 13) << gc;
    }
    // No G or C under Basic: 0 % and Tm = 2 L, accepted at the exact bound.
    ConditionTexts t = loose("100", "100");
    t.gc = "0";
    t.rangeGC = "0";
    t.tmUser = "20";
    t.tmVar = "0";
    EXPECT_TRUE(accepts(t, "ATATATATAT"));
    // With a tolerance of 0, moving the target by 0.01 puts the window's Tm of 20 just outside.
    t.tmUser = "20.01";
    EXPECT_FALSE(accepts(t, "ATATATATAT"));
    // Any other formula text is taken as Salt by a search.
    EXPECT_EQ(searchFormula("whatever"), Formula::Salt);
    EXPECT_EQ(searchFormula("Basic"), Formula::Basic);
}

TEST(CandidateTest, SaltWindowKeepsTheConstantInDoublePrecision)
{
    // 12 G/C of 15 (80 %) under Salt: Tm 47.7199974 as the window's steps
    // give it; rounding the constant to single precision as well gives
    // 47.7200012, on the other side of a bound at 47.72.
    struct {
        const char *target;
        const char *tolerance;
        bool accepted;
    } cases[] = {
        { "45.72", "2", true }, // upper bound 47.72
        { "49.72", "2", false }, // lower bound 47.72
        { "47.72", "0.0001", true },
    };
    const QString window = "GGGGGGGGGGGGAAA";
    for (const auto &c : cases) {
        ConditionTexts t = loose("100", "100");
        t.formula = "Salt 50mM";
        t.gc = "80";
        t.rangeGC = "0";
        t.tmUser = c.target;
        t.tmVar = c.tolerance;
        // 47.7199974 lies below 47.72, so it passes when 47.72 is the upper bound and fails when
        // it is the lower bound.
        EXPECT_EQ(accepts(t, window), c.accepted) << c.target << " +- " << c.tolerance;
    }
    EXPECT_EQ(tmSaltWindow(gcPercent(12, 15), 15), 47.7199974f);
    EXPECT_NE(tmSaltWindow(gcPercent(12, 15), 15), static_cast<float>(tmSalt(gcPercent(12, 15), 15)));
}

TEST(PrimerTargets, ZeroLengthGivesZeroNeverInfinity)
{
    // "00" counts as set, so the targets are computed with a length of 0.
    const QLocale c = QLocale::c();
    for (const char *formula : { "Basic", "Simple", "Salt 50mM" }) {
        ConditionTexts t = defaults(formula);
        t.lengthS = "00";
        const Targets targets = targetTemperatures(t, c);
        ASSERT_TRUE(targets.set) << formula;
        // Only the sense length is "00", so the antisense target is still computed from 22 bases
        // and is not zero.
        EXPECT_EQ(targetText(targets.sense, c), "0") << formula;
        EXPECT_NE(targetText(targets.antisense, c), "0") << formula;
    }
}

TEST(CandidateTest, ScanEqualsWindowByWindowTest)
{
    // The sliding scan must answer exactly what a test of each window alone
    // answers, at every position, also next to letters that are no bases.
    std::mt19937 rng(7);
    // N makes up one letter in 17, so some windows sit next to or over letters that are no bases.
    const QString alphabet = "ACGTACGTACGTACGTN";
    for (int round = 0; round < 300; ++round) {
        QString templ;
        const int n = 5 + int(rng() % 80);
        for (int i = 0; i < n; ++i)
            templ += alphabet[int(rng() % alphabet.size())];
        ConditionTexts t;
        t.repeat = QString::number(int(rng() % 4));
        // Every seventh round uses "00", which gives a dinucleotide limit of 0, so that case is
        // always exercised.
        t.dinucleotide = round % 7 == 0 ? "00" : QString::number(int(rng() % 3));
        t.gc = QString::number(30 + int(rng() % 40));
        t.rangeGC = QString::number(int(rng() % 30));
        t.formula = QStringList { "Basic", "Simple", "Salt" }[int(rng() % 3)];
        t.tmUser = QString::number(20 + int(rng() % 50));
        t.tmVar = QString::number(int(rng() % 20));
        const int length = 2 + int(rng() % 12);
        const CandidateTest test(CandidateTest::rulesFor(t, t.tmUser, t.tmVar, true, QLocale::c()), length);
        // first and last are 1-based. A window is expected only if it starts in first..last and
        // ends by position n.
        const int first = 1 + int(rng() % 5);
        const int last = n - int(rng() % 5);
        std::vector<int> expected;
        for (int p = first; p <= last && p + length - 1 <= n; ++p) {
            const QString w = templ.mid(p - 1, length);
            // The patterns as the user reads them: runs and repeats in the text.
            const int runs = t.repeat.toInt() == 0 ? 1 : t.repeat.toInt();
            // Like the rule table above, "0" acts as 1 while "00" reads as 0, so with "00" a
            // single pair of different bases already counts as a repeat.
            const int copies = t.dinucleotide == "0" ? 1 : t.dinucleotide.toInt();
            // The pattern matches one base followed by runs more of the same, that is, a run of
            // runs + 1.
            bool bad = QRegularExpression(QStringLiteral("([ACGT])\\1{%1}").arg(runs)).match(w).hasMatch();
            for (QChar x : QString("ACGT"))
                for (QChar y : QString("ACGT"))
                    if (x != y && w.contains(QString(QString(x) + y).repeated(copies + 1)))
                        bad = true;
            const int gc = int(w.count(u'G') + w.count(u'C'));
            // The composition check takes only the G/C count, so the reference needs no other
            // per-window work beyond the pattern checks.
            if (!bad && test.compositionPasses(gc))
                expected.push_back(p);
        }
        EXPECT_EQ(test.scan(templ, first, last), expected) << templ.toStdString() << " L=" << length;
    }
}

TEST(CandidateTest, FormulasAgreeWithBiopython)
{
    QFile f(YARWICK_TEST_DATA "/primer_tm_biopython.tsv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int rows = 0;
    while (!f.atEnd()) {
        // Columns: sequence, then the Basic, Simple and Salt values. Lines starting with # and
        // blank lines are skipped.
        const QString line = QString::fromLatin1(f.readLine()).trimmed();
        if (line.startsWith('#') || line.isEmpty())
            continue;
        const QStringList c = line.split('\t');
        const QString seq = c[0];
        const int n = int(seq.count(u'G') + seq.count(u'C'));
        const int length = int(seq.size());
        EXPECT_NEAR(tmBasic(n, length), c[1].toDouble(), 1e-9) << seq.toStdString();
        EXPECT_NEAR(tmSimple(n, length), c[2].toDouble(), 1e-9) << seq.toStdString();
        // Single-precision terms: within a ten-thousandth of a degree.
        EXPECT_NEAR(tmSalt(gcPercent(n, length), length), c[3].toDouble(), 1e-4) << seq.toStdString();
        ++rows;
    }
    // Counting the rows makes a short or unreadable data file fail instead of passing with fewer
    // checks.
    EXPECT_EQ(rows, 500);
}
