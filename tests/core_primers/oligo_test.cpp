/*
 * Tests the oligonucleotide figures against worked rows and a Biopython table. The figures are
 * base counts, %GC, weight and melting temperatures. The tests also check that a primer with a
 * foreign letter, or an empty primer, is refused. They check the line layout of the self and cross
 * complementarity diagrams, and the three report documents built from panel texts. Figures come
 * back as locale-formatted text and are cut rather than rounded, so each check fixes a locale.
 */
#include "core/primers/oligo.h"

#include <QFile>
#include <QRandomGenerator>

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace yarwick::primers;

TEST(OligoFigures, WorkedExamplesAndTheShortLongBorder)
{
    const QLocale c = QLocale::c();
    struct Row {
        const char *primer;
        const char *a, *g, *cc, *t, *length, *gc, *weight, *basic, *salt;
    } rows[] = {
        { "AGCTTGCATGCCTGCAGGTC", "3", "6", "6", "5", "20", "60", "6249.97", "55.88", "62.50" },
        // 13 letters: the integer rule for both; 14: the two formulas.
        { "ACGTACGTACGTA", "4", "3", "3", "3", "13", "46", "4099.61", "38", "38" },
        { "ACGTACGTACGTAC", "4", "3", "4", "3", "14", "50", "4388.79", "37.37", "40.83" },
        // Lower case counts as upper case.
        { "acgtacgtacgtac", "4", "3", "4", "3", "14", "50", "4388.79", "37.37", "40.83" },
        // GC is cut, not rounded: 2/3 gives 66.
        { "GCA", "1", "1", "1", "0", "3", "66", "1010.6", "10", "10" },
    };
    // In the 13-letter row, both temperatures use the integer rule 2*(A+T)+4*(G+C): 2*7+4*6 = 38.
    // For GCA it gives 2*1+4*2 = 10.
    for (const Row &r : rows) {
        const OligoFigures f = oligoFigures(r.primer, c);
        SCOPED_TRACE(r.primer);
        ASSERT_TRUE(f.valid);
        EXPECT_EQ(f.aText, r.a);
        EXPECT_EQ(f.gText, r.g);
        EXPECT_EQ(f.cText, r.cc);
        EXPECT_EQ(f.tText, r.t);
        EXPECT_EQ(f.length, r.length);
        EXPECT_EQ(f.gc, r.gc);
        EXPECT_EQ(f.weight, r.weight);
        EXPECT_EQ(f.tmBasic, r.basic);
        EXPECT_EQ(f.tmSalt, r.salt);
    }
    // The German locale gives the same figures with a decimal comma.
    const OligoFigures comma = oligoFigures("AGCTTGCATGCCTGCAGGTC", QLocale(QLocale::German));
    EXPECT_EQ(comma.weight, "6249,97");
    EXPECT_EQ(comma.tmSalt, "62,50");
}

TEST(OligoFigures, AForeignLetterOrNothingRefusesThePrimer)
{
    // Each primer holds U, a tab, N, a digit, or nothing. A refused primer has every text set to a
    // single space.
    for (const char *primer : { "ACGU", "ACG\tT", "", "ACN", "AC1" }) {
        const OligoFigures f = oligoFigures(primer, QLocale::c());
        EXPECT_FALSE(f.valid) << primer;
        EXPECT_EQ(f.length, " ");
        EXPECT_EQ(f.tmSalt, " ");
        EXPECT_EQ(f.aText, " ");
    }
    // Only spaces are removed. A tab stays, so "A\tC" comes back unchanged and oligoFigures would
    // still refuse it.
    EXPECT_EQ(withoutBlanks(" AC G T "), "ACGT");
    EXPECT_EQ(withoutBlanks("   "), "");
    EXPECT_EQ(withoutBlanks("A\tC"), "A\tC");
}

TEST(OligoFigures, AgreeWithBiopythonOn500Oligos)
{
    QFile file(QStringLiteral(YARWICK_TEST_DATA "/oligo_biopython.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int checked = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.startsWith('#') || line.isEmpty())
            continue;
        const QStringList f = line.split('\t');
        ASSERT_EQ(f.size(), 5);
        const QString seq = f[0];
        // Only upper-case letters are counted.
        const int a = int(seq.count('A')), g = int(seq.count('G')), c = int(seq.count('C')), t = int(seq.count('T'));
        const int n = int(seq.size());
        // Our weight carries the 5' phosphate Biopython's does not.
        EXPECT_NEAR(oligoMolecularWeight(a, g, c, t), f[1].toDouble() + 60.985, 0.01 * n) << seq.toStdString();
        EXPECT_NEAR(oligoTmBasic(g + c, n), f[2].toDouble(), 1e-6) << seq.toStdString();
        EXPECT_NEAR(oligoTmSalt(g + c, n), f[3].toDouble(), 1e-4) << seq.toStdString();
        // int() truncates the table value, so the short-oligo rule must match its whole-number
        // part.
        EXPECT_EQ(oligoTmShort(a + t, g + c), int(f[4].toDouble())) << seq.toStdString();
        // The shown texts are the figures cut, never rounded up.
        const OligoFigures shown = oligoFigures(seq, QLocale::c());
        // Below 14 letters the shown value follows the short rule and must equal that integer.
        // From 14 letters it follows the salt formula and, being cut, may sit up to 0.1 below.
        const double expected = n < 14 ? f[4].toDouble() : f[3].toDouble();
        EXPECT_LE(shown.tmSalt.toDouble(), expected + 1e-3) << seq.toStdString();
        EXPECT_GT(shown.tmSalt.toDouble(), expected - (n < 14 ? 1e-9 : 0.1)) << seq.toStdString();
        ++checked;
    }
    // Exactly 500 data rows must be read, so a truncated table fails.
    EXPECT_EQ(checked, 500);
}

TEST(ComplementarityDiagram, GaattcSelfDiagram)
{
    const QStringList d = senseSelfDiagram("GAATTC");
    // Six letters give three lines per shift plus two trailing blank lines: 6*3+2 = 20.
    ASSERT_EQ(d.size(), 6 * 3 + 2);
    const QString top = QStringLiteral("5\u00B4 GAATTC");
    const char *marks[] = { "CTTAAG", "-T-A--", "------", "------", "------", "------" };
    // At shift k the bottom line is indented by 3+k spaces and ends in " 5´". It shows a letter
    // where the bases pair and a dash where they do not. Because GAATTC is its own reverse
    // complement, shift 0 pairs fully.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(d[3 * k], top);
        EXPECT_EQ(d[3 * k + 1], QString(3 + k, ' ') + marks[k] + QStringLiteral(" 5\u00B4")) << k;
        EXPECT_EQ(d[3 * k + 2], " ");
    }
    EXPECT_EQ(d[18], " ");
    EXPECT_EQ(d[19], " ");
}

TEST(ComplementarityDiagram, CrossDiagramKeepsTheSenseLengthAndCase)
{
    // Longer antisense: its letters beyond the sense length are not shown.
    QStringList d = complementarityDiagram("gaa", "TTCCC", kCrossClose);
    // Nine lines is three per sense letter, so the sense primer sets the length.
    ASSERT_EQ(d.size(), 9);
    EXPECT_EQ(d[0], QStringLiteral("5\u00B4 gaa"));
    // Reversed bottom CCCTT: G/C pairs, A/C and A/C do not.
    EXPECT_EQ(d[1], QStringLiteral("   C-- 5\u00B4 ANTISENSE PRIMER"));
    // Shorter antisense: missing letters give dashes.
    d = complementarityDiagram("GAATTC", "TC", kAntisenseSelfClose);
    // At shift 0, the reversed CT is padded with dashes to the sense length. The closing constant
    // supplies the text after the letters.
    EXPECT_EQ(d[1], QStringLiteral("   CT---- 5\u00B4 "));
    // An empty sense primer gives no lines at all.
    EXPECT_TRUE(complementarityDiagram("", "ACGT", kCrossClose).isEmpty());
}

TEST(ComplementarityDiagram, SixtyLettersStayQuadraticAndWhole)
{
    QString primer;
    auto *rng = QRandomGenerator::global();
    for (int i = 0; i < 60; ++i)
        primer += QChar("ACGT"[rng->bounded(4)]);
    const QStringList d = complementarityDiagram(primer, primer, kSenseSelfClose);
    // 60 letters give 60 triples with no trailing blank lines.
    ASSERT_EQ(d.size(), 180);
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(d[3 * k + 1].size(), 3 + k + 60 + kSenseSelfClose.size());
}

TEST(OligoReports, DocumentsCarryValuesAndDropSpacerLines)
{
    OligoPanelTexts s;
    s.sequence = "GAATTC";
    s.position = "12";
    s.length = "6";
    s.diagram = senseSelfDiagram("GAATTC");
    OligoPanelTexts as;
    const QList<QStringList> docs
        = oligoReports(s, as, complementarityDiagram("GAATTC", "GAATTC", kCrossClose), "        \u00B1");
    ASSERT_EQ(docs.size(), 3);
    const QStringList &first = docs[0];
    EXPECT_EQ(first[0], "        Yarwick OLIGONUCLEOTIDE ANALYSIS ");
    EXPECT_EQ(first[5], "        SEQUENCE 5'- GAATTC-3'");
    EXPECT_EQ(first[6], "        Position in sequence:12");
    EXPECT_EQ(first[7], "        LENGTH= 6");
    EXPECT_EQ(first[16], "        SELF COMPLEMENTARITY= ");
    // Five header lines, eleven values, two lines, twelve diagram lines, one closing.
    EXPECT_EQ(first.size(), 5 + 11 + 2 + 12 + 1);
    EXPECT_EQ(first[18], QStringLiteral("        5\u00B4 GAATTC"));
    EXPECT_EQ(first.last(), " ");
    const QStringList &second = docs[1];
    EXPECT_EQ(second[0], "        PRIMER ANTISENSE");
    EXPECT_EQ(second[1], QStringLiteral("        \u00B1"));
    EXPECT_EQ(second[4], "        SEQUENCE 5'- -3'");
    // The antisense panel has no diagram, so its document holds four header lines, eleven values,
    // two lines and one closing line.
    EXPECT_EQ(second.size(), 4 + 11 + 2 + 1);
    const QStringList &third = docs[2];
    // The 18-line cross diagram loses its six single-space lines, leaving 12. The first document's
    // 20-line self diagram loses eight the same way.
    EXPECT_EQ(third.size(), 3 + 12);
    // The last shift, k = 5, indents by 3+5 spaces after the 8-space document prefix. Nothing
    // pairs there, so the line shows only dashes.
    EXPECT_EQ(third.last(), QStringLiteral("                ------ 5\u00B4 ANTISENSE PRIMER"));
}
