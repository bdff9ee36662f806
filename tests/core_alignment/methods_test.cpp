/*
 * Checks the alignment methods behind the method panel and the experiments against hand-worked
 * pairs, reference files and limits. Most tests run a table of cases through one entry point and
 * compare the three rows (row A, match line, row B) plus any counts the method returns. Size
 * guards must refuse a pair, with a fixed message, before any matrix is built. The last test runs
 * every method three times, without a progress callback, with one that always continues and with
 * one that stops halfway, to show that reporting never changes the rows and that a false answer
 * cancels the run.
 */
#include "core/alignment/experiment.h"
#include "core/alignment/methods.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <functional>

using namespace yarwick::alignment;

namespace {

// Turns a Latin-1 literal into a QString, so the case tables can stay plain C strings.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// Compares all three rows of a result and tags each failure with what, so a failing table case
// names its input.
void expectRows(const PanelRows &r, const char *rowA, const char *matchLine, const char *rowB, const char *what)
{
    EXPECT_EQ(r.rowA, s(rowA)) << what;
    EXPECT_EQ(r.matchLine, s(matchLine)) << what;
    EXPECT_EQ(r.rowB, s(rowB)) << what;
}

} // namespace

TEST(AlignMethod2, LabelLengthOfTheWorkedPairs)
{
    struct Case {
        const char *a;
        const char *b;
        int length;
        qsizetype columns;
        bool empty;
    };
    // In the first two pairs the label length is the column count plus one; with no matching
    // column, or with an empty input, length is 1 and the rows are empty, and only an empty input
    // sets emptyInput.
    const Case cases[] = {
        { "CAAAT", "CAAT", 6, 5, false },
        { "GATTACA", "GCATGCT", 12, 11, false },
        { "AAAA", "TTTT", 1, 0, false }, // no match column: all n + m positions used, rows empty
        { "", "ACGT", 1, 0, true },
        { "ACGT", "", 1, 0, true },
    };
    for (const Case &c : cases) {
        const Method2Result r = alignMethod2(s(c.a), s(c.b));
        EXPECT_EQ(r.length, c.length) << c.a << "/" << c.b;
        EXPECT_EQ(r.rows.rowA.size(), c.columns) << c.a << "/" << c.b;
        EXPECT_EQ(r.emptyInput, c.empty) << c.a << "/" << c.b;
        EXPECT_FALSE(r.rows.matchLine.contains(u'X')) << "a mismatch always becomes two gap columns";
    }
}

// Method 2 writes its rows from the last column backwards and marks gaps with '_', not '-'.
// Reversing both rows and dropping the underscores gives back CAAAT and CAAT.
TEST(AlignMethod2, RowsReadFromTheEndAndGapsAreUnderscores)
{
    const Method2Result r = alignMethod2(s("CAAAT"), s("CAAT"));
    QString a = r.rows.rowA;
    QString b = r.rows.rowB;
    std::reverse(a.begin(), a.end());
    std::reverse(b.begin(), b.end());
    EXPECT_EQ(a, s("CAAAT"));
    EXPECT_EQ(b.remove(u'_'), s("CAAT"));
    // One '|' for each of the four letters that CAAT shares with CAAAT.
    EXPECT_EQ(r.rows.matchLine.count(u'|'), 4);
}

TEST(PanelAlignment, WorkedPairsWithTheirPasses)
{
    struct Case {
        PanelMethod method;
        const char *a;
        const char *b;
        const char *rowA;
        const char *match;
        const char *rowB;
    };
    // Each expected row set follows from the traceback rows and the passes the method runs. The
    // same pair can end with its gap in different places under different pass sets, as CAAAT/CAAT
    // does.
    const Case cases[] = {
        // No gaps: no pass moves anything.
        { PanelMethod::AllPasses, "GATTACA", "GCATGCT", "GATTACA", "|XX|X|X", "GCATGCT" },
        { PanelMethod::Pass1, "GATTACA", "GCATGCT", "GATTACA", "|XX|X|X", "GCATGCT" },
        // The leading TT of A is left out by the traceback.
        { PanelMethod::Pass1, "TTACGT", "ACGT", "ACGT", "||||", "ACGT" },
        { PanelMethod::CompleteBThenPasses1And3, "ACGT", "TTACGT", "---ACGT", "---||||", "TTAACGT" },
        // Pass 2 slides B's gap right; pass 4 leaves a short alignment alone.
        { PanelMethod::AllPasses, "CAAAT", "CAAT", "CAAAT", "||| |", "CAA-T" },
        { PanelMethod::Passes1And3, "CAAAT", "CAAT", "CAAAT", "| |||", "C-AAT" },
        { PanelMethod::CompleteBThenPasses1And3, "CAAAT", "CAAT", "CAAAT", "| |||", "C-AAT" },
        { PanelMethod::Pass1, "CGA", "CGGAC", "CG-A-", "|| | ", "CGGAC" },
        { PanelMethod::Pass1, "CTC", "GTCCCTGG", "CTC-----", "X||     ", "GTCCCTGG" },
        { PanelMethod::Passes1And3, "CTC", "GTCCCTGG", "CT-C----", "X| |    ", "GTCCCTGG" },
    };
    for (const Case &c : cases) {
        const PanelResult r = runPanelMethod(c.method, s(c.a), s(c.b));
        expectRows(r.rows, c.rowA, c.match, c.rowB, c.a);
    }
}

// panelAlign gives the raw traceback. For CGA/CGGAC row A is C-GA-, and gapsInA counts its two
// '-'. Pass 1 in the table above turns this into CG-A-.
TEST(PanelAlignment, TracebackRowsBeforeAnyPass)
{
    const PanelResult cga = panelAlign(s("CGA"), s("CGGAC"));
    expectRows(cga.rows, "C-GA-", "| || ", "CGGAC", "CGA");
    EXPECT_EQ(cga.gapsInA, 2);
    EXPECT_EQ(cga.gapsInB, 0);
    const PanelResult ctc = panelAlign(s("CTC"), s("GTCCCTGG"));
    expectRows(ctc.rows, "CT--C---", "X|  |   ", "GTCCCTGG", "CTC");
}

// With an empty A, AllPasses gives three empty rows. The completing method still writes B and the
// gap columns.
TEST(PanelAlignment, EmptySequences)
{
    const PanelResult none = runPanelMethod(PanelMethod::AllPasses, QString(), s("ACG"));
    expectRows(none.rows, "", "", "", "empty A");
    const PanelResult completed = runPanelMethod(PanelMethod::CompleteBThenPasses1And3, QString(), s("ACG"));
    expectRows(completed.rows, "----", "----", "ACG", "empty A completed");
}

// correctRowBEnd returns true for the short alignment and false for the mismatched one. The rows
// stay as they were in both cases.
TEST(PanelAlignment, PassFourLeavesShortOrMismatchedAlignments)
{
    // A short alignment is written back unchanged.
    PanelRows shortRows { s("CAAAT"), s("||| |"), s("CAA-T") };
    ASSERT_TRUE(correctRowBEnd(shortRows));
    expectRows(shortRows, "CAAAT", "||| |", "CAA-T", "short");
    // Five mismatches or more: the rows stay as they were.
    PanelRows mismatched { s("ACGTACGTAA"), s("XXXXX|||||"), s("TGCATACGTA") };
    EXPECT_FALSE(correctRowBEnd(mismatched));
    expectRows(mismatched, "ACGTACGTAA", "XXXXX|||||", "TGCATACGTA", "mismatched");
}

// 2000 x 3000 is 6,000,000 cells. A limit one below refuses both methods, and a limit of exactly
// 6,000,000 is accepted, so a pair may use the limit in full.
TEST(MethodPanel, RefusesBeyondTheCellLimitBeforeAllocating)
{
    const QString a(2000, u'A');
    const QString b(3000, u'C');
    EXPECT_TRUE(alignMethod2(a, b, 5'999'999).refused);
    EXPECT_TRUE(panelAlign(a, b, 5'999'999).refused);
    EXPECT_FALSE(panelAlign(a, b, 6'000'000).refused);
    // The message quotes both lengths, their product and the limit.
    EXPECT_EQ(methodTooLargeMessage(2000, 3000, 5'999'999),
        s("Sequences of 2000 and 3000 characters need 6000000 cells, more than the 5999999 this method allows. "
          "Align shorter pieces."));
}

// The block is the text both inputs share. The rows place B under A so that the block lines up. In
// the first case B gets two '-' on each side, which gives 4 matches in a run of 4, no mismatch and
// 4 gaps.
TEST(CommonBlock, WorkedPairs)
{
    struct Case {
        const char *a;
        const char *b;
        const char *block;
        const char *rowA;
        const char *match;
        const char *rowB;
        LineCounts counts;
    };
    const Case cases[] = {
        { "TTACGTAA", "ACGT", "ACGT", "TTACGTAA", "--||||--", "--ACGT--", { 4, 4, 0, 4 } },
        { "TGACGT", "TCACGT", "ACGT", "TGACGT", "|X||||", "TCACGT", { 5, 4, 1, 0 } },
        { "CCGAACGTTA", "GAAACGTA", "AACG", "CCGAACGTTA", "-XX|||||X-", "-GAAACGTA-", { 5, 5, 3, 2 } },
        // Nothing shared: side by side from the first letters.
        { "AAA", "CC", "", "AAA", "XX-", "CC-", { 0, 0, 2, 1 } },
    };
    for (const Case &c : cases) {
        const CommonBlockResult r = commonBlockMethod(s(c.a), s(c.b));
        EXPECT_EQ(r.block, s(c.block)) << c.a;
        expectRows(r.rows, c.rowA, c.match, c.rowB, c.a);
        EXPECT_EQ(r.counts.matches, c.counts.matches) << c.a;
        EXPECT_EQ(r.counts.longestRun, c.counts.longestRun) << c.a;
        EXPECT_EQ(r.counts.mismatches, c.counts.mismatches) << c.a;
        EXPECT_EQ(r.counts.gaps, c.counts.gaps) << c.a;
        // The text has five lines, and the third is row A as it stands.
        ASSERT_EQ(r.text.size(), 5);
        EXPECT_EQ(r.text.at(2), s(c.rowA));
    }
}

// The space in A is dropped from the rows, but the match line keeps a column for it. That leaves
// five marks against four letters in row A.
TEST(CommonBlock, RowsAreCleanedButTheMatchLineIsNot)
{
    const CommonBlockResult r = commonBlockMethod(s("AC GT"), s("AC"));
    EXPECT_EQ(r.block, s("AC"));
    EXPECT_EQ(r.rows.rowA, s("ACGT"));
    EXPECT_EQ(r.rows.matchLine, s("||---"));
}

// The block anchors the alignment. In TTACGTAA/ACGT the rows start at the block, so A's leading TT
// is absent. An empty block aligns the whole of A against the whole of B.
TEST(BlockAnchored, WorkedPairs)
{
    struct Case {
        const char *a;
        const char *b;
        const char *block;
        const char *rowA;
        const char *match;
        const char *rowB;
    };
    const Case cases[] = {
        { "CCGAACGTTA", "GAAACGTA", "AACG", "CCGAACGTTA", "XX ||||-||", "GA-AACG-TA" },
        { "TTACGTAA", "ACGT", "ACGT", "ACGTAA", "||||--", "ACGT--" },
        // No block yet: the whole of A against the whole of B.
        { "GATTACA", "GCATGCT", "", "GATTACA", "|XX|X|X", "GCATGCT" },
    };
    // These scores give 2 for a match, -1 for a mismatch and -2 for each gap letter. The matrix
    // trace below bears out the values for match and gap.
    const LinearScores window { 2, -1, -2 };
    for (const Case &c : cases) {
        const BlockAnchoredResult r = blockAnchoredMethod(s(c.a), s(c.b), s(c.block), window);
        ASSERT_FALSE(r.blockMissing);
        expectRows(r.rows, c.rowA, c.match, c.rowB, c.a);
    }
    // ACG does not occur in GGGG, so the block is reported missing and no rows are built.
    EXPECT_TRUE(blockAnchoredMethod(s("ACGT"), s("GGGG"), s("ACG"), window).blockMissing);
}

TEST(BlockAnchored, GridMatrixIsTheFillOfTheThreePrimeParts)
{
    // The grid for AC against A is 2 x 3 = 6 cells. Row 1, column 1 is 0 + 2 for A/A. Row 1,
    // column 2 takes the best of left 2 - 2 = 0, diagonal -2 - 1 = -3 and up -4 - 2 = -6, which is
    // 0. With a limit of 5 the 6 cells are refused and the vector is empty.
    const std::vector<std::int32_t> m = scoreMatrix(s("AC"), s("A"), { 2, -1, -2 }, 100);
    // Rows B (0..1), columns A (0..2).
    EXPECT_EQ(m, (std::vector<std::int32_t> { 0, -2, -4, -2, 2, 0 }));
    // A limit below the cell count gives an empty matrix, not an error flag.
    EXPECT_TRUE(scoreMatrix(s("AC"), s("A"), { 2, -1, -2 }, 5).empty());
}

TEST(EqualMatrix, WorkedPairs)
{
    const LinearScores window { 2, -1, -2 };
    // CAT sits under its exact place in GGCATT. The padding '-' columns in the match line do not
    // count as gaps, so gaps stay 0.
    const WindowMethodResult r = equalMatrixMethod(s("GGCATT"), s("CAT"), window);
    expectRows(r.rows, "GGCATT", "--|||-", "--CAT-", "GGCATT/CAT");
    EXPECT_EQ(r.counts.matches, 3);
    EXPECT_EQ(r.counts.longestRun, 3);
    EXPECT_EQ(r.counts.mismatches, 0);
    EXPECT_EQ(r.counts.gaps, 0);
    // In TTACGAA the longest run shared with ACGT is ACG, 3 letters. Row A is padded with two '-'
    // on each side, and the text ends with a line holding one space.
    const WindowMethodResult tie = equalMatrixMethod(s("ACGT"), s("TTACGAA"), window);
    EXPECT_EQ(tie.rows.rowA, s("--ACGT--"));
    EXPECT_EQ(tie.rows.rowB, s("TTACGAA"));
    EXPECT_EQ(tie.counts.longestRun, 3);
    EXPECT_EQ(tie.text, QStringList({ s("--ACGT--"), tie.rows.matchLine, s("TTACGAA"), s(" ") }));
}

TEST(Progressive, WorkedPairs)
{
    const LinearScores window { 2, -1, -2 };
    // B's leading G is left out of row B. The one '-' that closes row A counts as a gap, and the
    // six text lines hold row A third.
    const WindowMethodResult r = progressiveMethod(s("GATC"), s("GGATCC"), window);
    ASSERT_TRUE(r.found);
    expectRows(r.rows, "GATC-", "||||-", "GATCC", "GATC/GGATCC");
    EXPECT_EQ(r.counts.matches, 4);
    EXPECT_EQ(r.counts.mismatches, 0);
    EXPECT_EQ(r.counts.gaps, 1);
    ASSERT_EQ(r.text.size(), 6);
    EXPECT_EQ(r.text.at(2), s("GATC-"));
    // ACGT and TTTT give no usable alignment, so found is false.
    EXPECT_FALSE(progressiveMethod(s("ACGT"), s("TTTT"), window).found);
}

// The third argument is the text the row comes from. Letters move left into the gap columns, and
// their match marks move with them, so A--CT becomes AC-T- and |--|| becomes ||-|-.
TEST(Progressive, CompactionMovesAResidueIntoItsRun)
{
    QString row = s("A--CT");
    QString match = s("|--||");
    compactRow(row, match, s("ACCTT"));
    EXPECT_EQ(row, s("AC-T-"));
    EXPECT_EQ(match, s("||-|-"));
}

TEST(SquareMethods, GuardRefusesOversizedPairsWithItsMessage)
{
    const QString a(1200, u'A');
    const QString b(6000, u'C');
    // An empty LinearScores still runs the guard. The refused result reports the work figure that
    // the message quotes.
    const WindowMethodResult eq = equalMatrixMethod(a, b, {});
    EXPECT_TRUE(eq.refused);
    EXPECT_EQ(eq.work, equalMatrixWork(1200, 6000));
    EXPECT_TRUE(progressiveMethod(a, QString(15000, u'C'), {}).refused);
    // For 1200 x 6000 the work figure is 6,882,000,000, far past the 200,000,000 limit.
    EXPECT_EQ(experimentTooLargeMessage(1200, 6000, 6'882'000'000, kExperimentWorkLimit),
        s("Sequences of 1200 and 6000 characters need 6882000000 cells in this method, more than the 200000000 "
          "it allows. Use the Align command, or shorter pieces."));
    // About 1 kb against itself still runs.
    EXPECT_LE(equalMatrixWork(1000, 1000), kExperimentWorkLimit);
    // Pairs of about 1 kb must still pass both guards, so the limit cannot be tightened below
    // them.
    EXPECT_LE(progressiveWork(1000, 1100), kExperimentWorkLimit);
}

// The panel fill's last cell against Biopython's PairwiseAligner (global,
// 1/-1/-2 linear) on the pairs tools/panel_score_reference.py wrote. Align
// Method 2 fills the same recurrence with other marks, so its traceback
// must use every letter exactly once as well.
TEST(PanelAlignment, FinalScoreAgreesWithBiopython)
{
    QFile file(QStringLiteral(YARWICK_TEST_DATA "/alignment/panel_scores.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int pairs = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
        // Only lines with exactly three tab fields count. Lines starting with '#' are headers.
        if (fields.size() != 3 || fields.at(0).startsWith('#'))
            continue;
        const QString a = QString::fromLatin1(fields.at(0));
        const QString b = QString::fromLatin1(fields.at(1));
        const PanelResult r = panelAlign(a, b);
        ASSERT_EQ(r.score, fields.at(2).toLongLong()) << "pair " << pairs;
        // The rows are the ends of A and B; what is missing is a prefix.
        ASSERT_TRUE(a.endsWith(QString(r.rows.rowA).remove(u'-'))) << "pair " << pairs;
        ASSERT_TRUE(b.endsWith(QString(r.rows.rowB).remove(u'-'))) << "pair " << pairs;
        const Method2Result m2 = alignMethod2(a, b);
        QString rowA = m2.rows.rowA;
        std::reverse(rowA.begin(), rowA.end());
        // Method 2 leaves its rows empty when no column matches, and such pairs have no letters to
        // compare.
        if (!rowA.isEmpty()) {
            ASSERT_EQ(rowA.remove(u'_'), a) << "pair " << pairs;
        }
        ++pairs;
    }
    EXPECT_EQ(pairs, 200);
}

// All four passes against a literal step-by-step rendering of them
// (tools/panel_passes_reference.py) on alignments long enough for the end
// correction of row B to move letters.
TEST(PanelAlignment, AllPassesAgreeWithTheStepByStepRendering)
{
    QFile file(QStringLiteral(YARWICK_TEST_DATA "/alignment/panel_passes.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int pairs = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Only the newline is cut, not trimmed, because match lines can end in spaces that are
        // part of the expected rows.
        line.chop(line.endsWith('\n') ? 1 : 0);
        const QList<QByteArray> f = line.split('\t');
        if (f.size() != 5 || line.startsWith('#'))
            continue;
        const PanelResult r
            = runPanelMethod(PanelMethod::AllPasses, QString::fromLatin1(f.at(0)), QString::fromLatin1(f.at(1)));
        ASSERT_EQ(r.rows.rowA, QString::fromLatin1(f.at(2))) << "pair " << pairs;
        ASSERT_EQ(r.rows.matchLine, QString::fromLatin1(f.at(3))) << "pair " << pairs;
        ASSERT_EQ(r.rows.rowB, QString::fromLatin1(f.at(4))) << "pair " << pairs;
        ++pairs;
    }
    EXPECT_EQ(pairs, 60);
}

namespace {

// A fixed multiply-add step with its high bits choosing the letter. The same seed always gives the
// same text, so every run of a case sees the same inputs.
QString randomText(qsizetype length, quint32 seed)
{
    std::uint32_t x = seed;
    QString out(length, u'A');
    for (QChar &c : out) {
        x = x * 1664525u + 1013904223u;
        c = QLatin1Char("ACGT"[(x >> 24) & 3]);
    }
    return out;
}

// What a run gave, as one comparable text, and whether it was cancelled.
struct MethodRun {
    // cancelled comes from the result, and rows joins whatever the method printed so that the
    // three runs can be compared as plain strings.
    bool cancelled = false;
    QString rows;
};

QString joined(const PanelRows &r)
{
    return r.rowA + u'\n' + r.matchLine + u'\n' + r.rowB;
}

} // namespace

TEST(MethodProgress, EveryMethodReportsStopsAndOtherwiseGivesItsRows)
{
    const LinearScores scores { 2, -1, -2 };
    struct Case {
        const char *name;
        qsizetype n, m;
        std::function<MethodRun(const QString &, const QString &, const MethodProgress &)> run;
    };
    const Case cases[] = {
        { "method 2", 3000, 3000,
            [](const QString &a, const QString &b, const MethodProgress &p) {
                const Method2Result r = alignMethod2(a, b, kMethodCellLimit, p);
                // Method 2's label length joins the compared text, so a progress callback that
                // changed it would also fail the test.
                return MethodRun { r.cancelled, joined(r.rows) + QString::number(r.length) };
            } },
        { "panel", 3000, 3000,
            [](const QString &a, const QString &b, const MethodProgress &p) {
                const PanelResult r = runPanelMethod(PanelMethod::AllPasses, a, b, kMethodCellLimit, p);
                return MethodRun { r.cancelled, joined(r.rows) };
            } },
        { "block anchored", 3000, 3000,
            [&scores](const QString &a, const QString &b, const MethodProgress &p) {
                // The block is cut from A at 1000. The loop below copies B's letters 1500 to 1511
                // there, so the block also occurs in B and is not reported missing.
                const BlockAnchoredResult r = blockAnchoredMethod(a, b, a.mid(1000, 12), scores, kMethodCellLimit, p);
                return MethodRun { r.cancelled, joined(r.rows) };
            } },
        { "equal matrix", 200, 700,
            [&scores](const QString &a, const QString &b, const MethodProgress &p) {
                const WindowMethodResult r = equalMatrixMethod(a, b, scores, kExperimentWorkLimit, p);
                return MethodRun { r.cancelled, r.text.join(u'\n') };
            } },
        { "progressive", 3000, 1000,
            [&scores](const QString &a, const QString &b, const MethodProgress &p) {
                const WindowMethodResult r = progressiveMethod(a, b, scores, kExperimentWorkLimit, p);
                return MethodRun { r.cancelled, r.text.join(u'\n') };
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString a = randomText(c.n, 3);
        const QString b = randomText(c.m, 4);
        if (QString(c.name) == QStringLiteral("block anchored"))
            a.replace(1000, 12, b.mid(1500, 12));
        // An empty callback means no reporting, which makes this the reference run.
        const MethodRun plain = c.run(a, b, {});
        ASSERT_FALSE(plain.cancelled);
        ASSERT_FALSE(plain.rows.trimmed().isEmpty());

        QList<double> fractions;
        // A callback that always answers true must leave the rows unchanged. Its fractions must
        // number at least two, never decrease and never pass 1.0.
        const MethodRun reported = c.run(a, b, [&fractions](double f) {
            fractions << f;
            return true;
        });
        EXPECT_FALSE(reported.cancelled);
        EXPECT_EQ(reported.rows, plain.rows);
        ASSERT_GE(fractions.size(), 2);
        EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
        EXPECT_LE(fractions.last(), 1.0);

        int calls = 0;
        // Answering false once the fraction reaches 0.5 must cancel the run. Fewer calls than the
        // full run shows that the method stopped at that answer instead of running on.
        const MethodRun stopped = c.run(a, b, [&calls](double f) {
            ++calls;
            return f < 0.5;
        });
        EXPECT_TRUE(stopped.cancelled);
        EXPECT_LT(calls, fractions.size()) << "the run stopped at the answer";
    }
}
