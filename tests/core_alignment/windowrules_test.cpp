/*
 * Checks the text rules behind the alignment windows as plain functions: picking a sequence out of
 * a saved file's lines, cleaning it, laying out the printed list in blocks, proposing a list name
 * from a path, and composing printed headers and rows of method results. Each test compares whole
 * strings or line counts, so a change in spacing or in a header word fails here.
 */
#include "core/alignment/windowrules.h"

#include <gtest/gtest.h>

using namespace yarwick::alignment;

TEST(WindowRules, SlotTextFromSequenceFileLines)
{
    // Builds sixteen header lines, all "h" except an optional "font" at index fontAt, then appends
    // the tail, so sequence lines start at the seventeenth line.
    const auto file = [](QStringList tail, int fontAt = -1) {
        QStringList lines;
        for (int k = 0; k < 16; ++k)
            lines << (k == fontAt ? QStringLiteral("font") : QStringLiteral("h"));
        return lines + tail;
    };
    EXPECT_EQ(slotTextFromFileLines(file({ "ACGT", "Font" })), QStringLiteral("ACGT"));
    // The end marker matches in any case, and lines after it, such as "0-r2", are dropped; without
    // a marker every tail line is kept.
    EXPECT_EQ(slotTextFromFileLines(file({ "ACGT", "GG", "FONT", "0-r2" })), QStringLiteral("ACGT\nGG"));
    EXPECT_EQ(slotTextFromFileLines(file({ "ACGT", "TT" })), QStringLiteral("ACGT\nTT"));
    // A header line that reads "Font" does not empty the sequence.
    EXPECT_EQ(slotTextFromFileLines(file({ "ACGT" }, 4)), QStringLiteral("ACGT"));
    // A marker on the first sequence line leaves nothing, and a file too short to reach past the
    // header also gives an empty text.
    EXPECT_EQ(slotTextFromFileLines(file({ "Font", "ACGT" })), QString());
    EXPECT_EQ(slotTextFromFileLines({ "a", "b" }), QString());
    // Worked case: lower case is raised, while spaces, the line break, digits, the bar and the
    // middle dot are dropped, so the letters left read ACGTTGGX.
    EXPECT_EQ(normalisedSlot(QStringLiteral("acg tt\r\n12 gg|\u00b7x")), QStringLiteral("ACGTTGGX"));
}

TEST(WindowRules, ListPrintBlocksFollowTheLongestLine)
{
    struct Case {
        QStringList lines;
        int blocks;
    };
    const Case cases[] = {
        { { QString(100, u'A') }, 1 },
        { { QString(110, u'A') }, 1 },
        { { QString(111, u'A') }, 2 },
        // A short first line no longer cuts the longer lines below it.
        { { QStringLiteral("title"), QString(221, u'C') }, 3 },
        { { QString() }, 1 },
    };
    for (const Case &c : cases) {
        const QStringList out = listPrintLines(QStringLiteral("p"), c.lines);
        const qsizetype perBlock = c.lines.size();
        // Three heading lines, then every input line once per block, and two separator lines
        // between blocks: the 221-letter case gives 3 + 3*2 + 2*2 = 13 lines.
        ASSERT_EQ(out.size(), 3 + c.blocks * perBlock + (c.blocks - 1) * 2) << c.lines.last().size();
        EXPECT_EQ(out.at(0), QStringLiteral("          Yarwick-ALIGNMENT LIST"));
        EXPECT_EQ(out.at(1), QStringLiteral("          p"));
        qsizetype printed = 0;
        // Adding up the non-blank lines other than the title must give the longest line's length,
        // so each letter is printed once and none is lost at a block edge.
        for (const QString &line : out.mid(3))
            if (!line.trimmed().isEmpty() && line != QStringLiteral("title"))
                printed += line.size();
        EXPECT_EQ(printed, c.lines.last().size());
    }
}

TEST(WindowRules, ProposedListName)
{
    // A dot inside a directory name is not taken for an extension; a path without one, or an empty
    // path, comes back unchanged.
    const std::pair<const char *, const char *> cases[] = {
        { "/home/ana/lists/run1.YWA", "/home/ana/lists/run1" },
        { "/home/ana/v1.2/run1.YWA", "/home/ana/v1.2/run1" },
        { "/home/ana/run1", "/home/ana/run1" },
        { "", "" },
    };
    for (const auto &[path, expected] : cases)
        EXPECT_EQ(proposedListName(QString::fromLatin1(path)), QString::fromLatin1(expected)) << path;
}

TEST(WindowRules, ResultPrintHeader)
{
    // The last argument is split at its line breaks into one printed line each, and two
    // single-space lines close the printout.
    const QStringList lines = resultPrintLines(QStringLiteral("A1"), QStringLiteral("B1"), matchesLine(4),
        mismatchesLine(0), gapsLine(1), QStringLiteral("1\n|"));
    EXPECT_EQ(lines,
        QStringList({ "       Yarwick. Align. Method 1", "       A1  vs  ", "       B1", "       ",
            "       Number of total matchs: 4 nt", "       Number of mismatchs: 0 nt", "       Number of gaps: 1 nt",
            "       ", "1", "|", " ", " " }));
}

// Six-line groups become five long rows, printed 100 columns at a time.
TEST(WindowRules, MethodResultPrintJoinsGroupsIntoRows)
{
    QStringList text;
    for (const char *group : { "a", "b", "c" }) {
        for (int k = 1; k <= 5; ++k)
            text << QString(50, QChar::fromLatin1(group[0])) + QString::number(k);
        text << QStringLiteral("skipped");
    }
    const QStringList out = methodResultPrintLines(3, QStringLiteral("A"), QString(), QStringLiteral("m"),
        QStringLiteral("c"), QStringLiteral("x"), text.join(u'\n'));
    EXPECT_EQ(out.mid(0, 7), QStringList({ "       Yarwick. Align. Method 3", " ", " ", "m", "c", "x", " " }));
    // Rows of 153 characters: one set for columns 1-100 and one for 101-153.
    ASSERT_EQ(out.size(), 7 + 2 * 6);
    // Row 1 joins the first line of each group into 153 letters; its first set shows columns 1 to
    // 100 after seven spaces: 51 from group a and 49 from group b.
    EXPECT_EQ(out.at(7), QStringLiteral("       ") + QString(50, u'a') + QStringLiteral("1") + QString(49, u'b'));
    EXPECT_EQ(out.at(12), QString());
    EXPECT_EQ(out.at(13), QStringLiteral("       ") + QStringLiteral("b1") + QString(50, u'c') + QStringLiteral("1"));
    EXPECT_FALSE(out.join(u'\n').contains(QStringLiteral("skipped")));
}
