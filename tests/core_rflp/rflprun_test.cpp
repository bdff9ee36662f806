/*
 * Tests the two-sequence RFLP run in the order a run takes. lineUp catches containment and the
 * reversed, complementary and reverse-complementary cases before alignment, and entryDecision
 * checks the entry in a fixed order. The aligner is tested on gap placement, on row invariants
 * over 1000 random and mutated pairs, on refusing oversized inputs, and on scores from a reference
 * file. rflpPrintLines is checked for its sections and header. The only shared helpers are
 * randomBases and mutated, which draw from one seeded generator so the random pairs repeat between
 * runs.
 */
#include "core/rflp/rflprun.h"

#include "qstring_print.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace yarwick::rflp {
namespace {

    struct LineUpCase {
        const char *a, *b;
        LineUp how;
        const char *rowA, *match, *rowB;
        const char *message;
        bool resultOnly;
    };

    // The padding columns of a contained sequence show '-' in some cases and 'X' in others, as the
    // table sets out, so each row of expectations is exact. resultOnly is true for the
    // equal-reverse and equal-complement cases but not for the equal reverse complement
    // "ACG"/"CGT". A Global answer leaves all rows empty.
    TEST(RflpLineUp, ContainmentAndOrientationExamples)
    {
        const char *rev = "Sequences are equal but reverse";
        const char *comp = "Sequences are complementary";
        const char *rc = "Sequences are equal, but reverse and complementary";
        const LineUpCase cases[] = {
            { "GAATTC", "TTGAATTCAA", LineUp::AWithinB, "--GAATTC--", "--||||||--", "TTGAATTCAA", "", false },
            { "ACGT", "ACGT", LineUp::AWithinB, "ACGT", "||||", "ACGT", "", false },
            { "TTGAATTCAA", "GAATTC", LineUp::BWithinA, "TTGAATTCAA", "--||||||--", "--GAATTC--", "", false },
            { "ACGGT", "TGGCA", LineUp::Reverse, "ACGGT", "|||||", "ACGGT", rev, true },
            { "ACGGT", "CCTGGCAAA", LineUp::Reverse, "--ACGGT--", "--|||||--", "AAACGGTCC", "", false },
            { "CCTGGCAAA", "ACGGT", LineUp::Reverse, "AAACGGTCC", "XX|||||XX", "--ACGGT--", "", false },
            { "AACGT", "TTGCAGG", LineUp::Complementary, "TTGCA--", "|||||XX", "TTGCAGG", comp, false },
            { "TTGCAGG", "AACGT", LineUp::Complementary, "TTGCAGG", "|||||XX", "TTGCA--", comp, false },
            { "AACGT", "GGACGTT", LineUp::ReverseComplement, "AACGT--", "|||||--", "AACGTCC", rc, false },
            { "GGACGTT", "AACGT", LineUp::ReverseComplement, "AACGTCC", "|||||XX", "AACGT--", rc, false },
            { "ACG", "CGT", LineUp::ReverseComplement, "ACG", "|||", "ACG", rc, false },
            { "AACGG", "TTGCC", LineUp::Complementary, "AACGG", "|||||", "AACGG", comp, true },
            // U has no own complement: TUGCA faces AUCGT only where U meets U.
            { "AUCGT", "TUGCA", LineUp::Complementary, "AUCGT", "|||||", "AUCGT", comp, true },
            { "GGATCCAT", "GGTTCCAT", LineUp::Global, "", "", "", "", false },
        };
        for (const LineUpCase &c : cases) {
            SCOPED_TRACE(std::string(c.a) + " / " + c.b);
            const LinedUp got = lineUp(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
            EXPECT_EQ(got.how, c.how);
            EXPECT_EQ(got.rowA, QString::fromLatin1(c.rowA));
            EXPECT_EQ(got.matchLine, QString::fromLatin1(c.match));
            EXPECT_EQ(got.rowB, QString::fromLatin1(c.rowB));
            EXPECT_EQ(got.message, QString::fromLatin1(c.message));
            EXPECT_EQ(got.resultOnly, c.resultOnly);
        }
    }

    // The expected stops show the order of the checks. Emptiness comes before type, so an empty A
    // stops there even when flagged bad, then same text, then a missing enzyme selection, then
    // orientation. "acgt" and "ACGT" are not the same text. A reversed pair with no enzyme stops
    // at NoEnzyme first.
    TEST(RflpEntry, ChecksStopInTheirOrder)
    {
        struct Case {
            const char *a, *b;
            bool aOk, bOk, selected;
            EntryStop stop;
        };
        const Case cases[] = {
            { "", "ACGT", false, false, false, EntryStop::EmptyInput },
            { "ACGT", "", true, true, true, EntryStop::EmptyInput },
            { "MKVL", "ACGT", false, true, false, EntryStop::TypeRefused },
            { "ACGT", "ACGZ", true, false, true, EntryStop::TypeRefused },
            { "ACGT", "ACGT", true, true, false, EntryStop::SameText },
            { "acgt", "ACGT", true, true, false, EntryStop::NoEnzyme },
            { "ACGGT", "TGGCA", true, true, false, EntryStop::NoEnzyme },
            { "ACGGT", "TGGCA", true, true, true, EntryStop::Reversed },
            { "ACGGT", "TGCCA", true, true, true, EntryStop::Complemented },
            { "AACGT", "ACGTT", true, true, true, EntryStop::ReverseComplemented },
            // Lower case passes here; the tests after upper-casing find it.
            { "acggt", "TGGCA", true, true, true, EntryStop::Proceed },
            { "GAATTC", "TTGAATTCAA", true, true, true, EntryStop::Proceed },
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.a) + " / " + c.b);
            EXPECT_EQ(entryDecision({ QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.aOk, c.bOk, c.selected }),
                c.stop);
        }
        // The caption is compared exactly, and Proceed carries no text.
        EXPECT_EQ(entryMessage(EntryStop::SameText).caption, QStringLiteral("Align-Restriction"));
        EXPECT_TRUE(entryMessage(EntryStop::Proceed).text.isEmpty());
    }

    // Gaps go right after a run of the same base: ACCCGT against ACCGT puts the gap after "ACC",
    // giving "ACC-GT". In the match line, '-' marks a gap column and 'X' a mismatch.
    TEST(RflpAlignment, ExamplesOfTheGapShift)
    {
        const struct {
            const char *a, *b, *rowA, *match, *rowB;
        } cases[] = {
            { "ACCCGT", "ACCGT", "ACCCGT", "|||-||", "ACC-GT" },
            { "GTTTTC", "GTTC", "GTTTTC", "|||--|", "GTT--C" },
            { "AAGCTT", "AAGGCTTA", "AAG-CTT-", "|||-|||-", "AAGGCTTA" },
            { "GGATCCAT", "GGTTCCAT", "GGATCCAT", "||X|||||", "GGTTCCAT" },
        };
        for (const auto &c : cases) {
            const auto out
                = alignment::align(QString::fromLatin1(c.a), QString::fromLatin1(c.b), rflpAlignmentOptions());
            ASSERT_FALSE(out.refused);
            EXPECT_EQ(out.result.rowA, QString::fromLatin1(c.rowA));
            EXPECT_EQ(out.result.matchLine, QString::fromLatin1(c.match));
            EXPECT_EQ(out.result.rowB, QString::fromLatin1(c.rowB));
        }
    }

    // The bases come from the caller's generator, so one seed gives the same sequence on each run.
    QString randomBases(std::mt19937 &rng, int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u"ACGT"[rng() % 4]);
        return s;
    }

    // Applies 0 to 5 edits at random places: a substitution, a deletion of 1 to 3 bases or an
    // insertion of 1 to 3 random bases. The loop stops early if the string empties, which also
    // keeps the modulo by size from dividing by zero.
    QString mutated(std::mt19937 &rng, QString s)
    {
        for (int k = int(rng() % 6); k > 0 && !s.isEmpty(); --k) {
            const int at = int(rng() % s.size());
            switch (rng() % 3) {
            case 0:
                s[at] = QChar(u"ACGT"[rng() % 4]);
                break;
            case 1:
                // A deletion running past the end only removes what is left.
                s.remove(at, 1 + int(rng() % 3));
                break;
            default:
                s.insert(at, randomBases(rng, 1 + int(rng() % 3)));
            }
        }
        return s;
    }

    // Odd rounds align a mutated copy so gaps appear, and even rounds align two unrelated
    // sequences.
    TEST(RflpAlignment, RowsKeepTheirInvariantsOnRandomAndMutatedPairs)
    {
        std::mt19937 rng(35);
        const auto options = rflpAlignmentOptions();
        for (int k = 0; k < 1000; ++k) {
            const QString a = randomBases(rng, 1 + int(rng() % 60));
            const QString b = k % 2 ? mutated(rng, a) : randomBases(rng, 1 + int(rng() % 60));
            // Deletions can empty the copy, and such a round is skipped.
            if (b.isEmpty())
                continue;
            const auto out = alignment::align(a, b, options);
            const auto &r = out.result;
            ASSERT_EQ(r.rowA.size(), r.matchLine.size());
            ASSERT_EQ(r.rowB.size(), r.matchLine.size());
            // Removing the gaps from each row must give back the input exactly.
            EXPECT_EQ(QString(r.rowA).remove(u'-'), a);
            EXPECT_EQ(QString(r.rowB).remove(u'-'), b);
            for (qsizetype c = 0; c < r.matchLine.size(); ++c) {
                const bool gapA = r.rowA[c] == u'-', gapB = r.rowB[c] == u'-';
                // No column may have a gap in both rows.
                ASSERT_FALSE(gapA && gapB) << a.toStdString() << " " << b.toStdString();
                // The match character must follow from the column: '-' for any gap, '|' for equal
                // bases, 'X' otherwise.
                const QChar want = gapA || gapB ? u'-' : r.rowA[c] == r.rowB[c] ? u'|' : u'X';
                ASSERT_EQ(r.matchLine[c], want) << a.toStdString() << " " << b.toStdString() << " col " << c;
            }
            // Rescoring the rows with the same scoring must give the score the aligner reported.
            EXPECT_EQ(alignment::scoreOfRows(r.rowA, r.rowB, options.scoring), r.score);
        }
    }

    TEST(RflpAlignment, RefusesAboveTheCellLimitBeforeAllocating)
    {
        // 200 000 x 200 000 cells would need 10 GB: refused at once.
        const QString a(200'000, u'A');
        const QString b(200'000, u'C');
        const auto out = alignment::align(a, b, rflpAlignmentOptions());
        EXPECT_TRUE(out.refused);
        // The cell count is the product of the lengths, 200 000 × 200 000, reported even though
        // nothing is built.
        EXPECT_EQ(out.cells, 40'000'000'000);
        EXPECT_TRUE(out.result.rowA.isEmpty());
        // The too-large message is checked only for being non-empty.
        EXPECT_FALSE(alignment::tooLargeMessage(a.size(), b.size(), 1'000'000'000, false).isEmpty());
    }

    TEST(RflpPrint, SectionsCoverTheLongestLine)
    {
        // Editors of 100 characters, an aligned row of 200: three sections.
        const QString row = QString(95, u'A') + QString(10, u'-') + QString(95, u'C');
        // The first line is 90 asterisks and then "EcoRI", so its first 90 columns are all '*'.
        const QStringList result { QString(90, u'*') + QStringLiteral("EcoRI"), row, QStringLiteral("short") };
        const QStringList lines = rflpPrintLines(QStringLiteral("A>"), QStringLiteral("B>"), 100, 100, result);
        ASSERT_GE(lines.size(), 5);
        // The header lines are compared exactly, including their leading spaces.
        EXPECT_EQ(lines[0], QStringLiteral("        Yarwick. Alignment_Restriction"));
        EXPECT_EQ(lines[2], QStringLiteral("         A>  vs. "));
        EXPECT_EQ(lines[3], QStringLiteral("         B>"));
        // The 200-column row sets three sections, one separator each.
        EXPECT_EQ(lines.count(QString(96, u'_') + u' '), 3);
        // The all-asterisk slice is dropped; its label survives in section 2.
        EXPECT_FALSE(lines.contains(QStringLiteral("         ") + QString(90, u'*')));
        EXPECT_TRUE(lines.contains(QStringLiteral("         EcoRI")));
        EXPECT_TRUE(lines.contains(QStringLiteral("         ") + row.mid(180)));
        // Nothing at all: one section of separators only.
        EXPECT_EQ(rflpPrintLines({}, {}, 0, 0, {}).size(), 8);
    }

} // namespace
} // namespace yarwick::rflp

namespace yarwick::rflp {
namespace {

    // Optimal scores of 20 pairs of 1-3 kb from Biopython's aligner with the
    // same scores (tools/rflp_alignment_reference.py).
    TEST(RflpAlignment, ScoresMatchBiopython)
    {
        // Each line holds A, B and the expected optimal score, separated by tabs.
        QFile file(QStringLiteral(YARWICK_TEST_DATA "/rflp_alignment_scores.tsv"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        int pairs = 0;
        while (!file.atEnd()) {
            const QStringList f = QString::fromLatin1(file.readLine()).trimmed().split(u'\t');
            ASSERT_EQ(f.size(), 3);
            const auto out = alignment::align(f[0], f[1], rflpAlignmentOptions());
            // The score is read as a long long to match the aligner's score type.
            EXPECT_EQ(out.result.score, f[2].toLongLong()) << "pair " << pairs;
            ++pairs;
        }
        // A count of 20 catches a short or truncated file, which would otherwise pass with fewer
        // checks.
        EXPECT_EQ(pairs, 20);
    }

} // namespace
} // namespace yarwick::rflp
