/*
 * Tests ResultLines, a list that can hold a line as a number yet must read back exactly like a
 * QStringList of its text. Lines enter through the constructor, append and appendNumber. They are
 * then compared, searched and sliced against plain string lists, and a copy must not see later
 * changes to the original.
 */
#include "core/restriction/resultlines.h"

#include <gtest/gtest.h>

namespace yarwick::restriction {
namespace {

    // Only a line that reads back exactly as its number is kept as one; every
    // other line, digits or not, comes back as it was written.
    TEST(ResultLines, EveryLineReadsBackAsWritten)
    {
        struct Case {
            const char16_t *line;
            bool number;
        };
        // A line counts as a number only in plain form: ASCII digits, no leading zero, sign or
        // blanks, and a value within 0..2147483647. One past that, 2147483648, stays text.
        const Case cases[] = {
            { u"812", true },
            { u"0", true },
            { u"2147483647", true },
            { u"0812", false },
            { u"+5", false },
            { u"-3", false },
            { u"2147483648", false },
            { u"99999999999", false },
            { u"12 ", false },
            { u" 12", false },
            { u"\u0661\u0662", false },
            { u"", false },
            { u" ", false },
            { u"EcoRI", false },
            { u"or StuI", false },
            { u"LINEAL", false },
        };
        QStringList plain;
        for (const Case &c : cases)
            plain << QString::fromUtf16(c.line);
        const ResultLines lines(plain);
        ASSERT_EQ(lines.size(), plain.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(plain[i].toStdString());
            EXPECT_EQ(lines.at(i), plain[i]);
            EXPECT_EQ(lines.isNumber(i), cases[i].number);
            EXPECT_TRUE(lines.lineIs(i, plain[i]));
            // indexOf must find the first line with equal text, as a QStringList would.
            EXPECT_EQ(lines.indexOf(plain[i]), plain.indexOf(plain[i]));
        }
        EXPECT_EQ(lines.toStringList(), plain);
        EXPECT_TRUE(lines == plain);
        EXPECT_TRUE(plain == lines);
        // mid(3, 4) gives the four lines from index 3, matching the plain list's slice.
        EXPECT_EQ(lines.mid(3, 4), plain.mid(3, 4));

        // "812" and "0812" are different lines, as in a plain list.
        EXPECT_FALSE(lines.lineIs(0, u"0812"));
        // Comparison is by text, so a held number never equals a zero-padded line of the same
        // value.
        EXPECT_FALSE(lines.lineIs(3, u"812"));
        QStringList other = plain;
        other[0] = QStringLiteral("0812");
        EXPECT_FALSE(lines == ResultLines(other));
        EXPECT_FALSE(lines == other);
    }

    TEST(ResultLines, NumbersAppendedAsValuesReadAsTheirText)
    {
        ResultLines lines;
        // Negative values and values beyond int still append. Their text is what reads back; for
        // example, 5'000'000'000 reads as "5000000000".
        lines.appendNumber(0);
        lines.appendNumber(4'999'999);
        lines.appendNumber(-7);
        lines.appendNumber(5'000'000'000);
        lines.append(QStringLiteral("4999999"));
        EXPECT_EQ(lines, (QStringList { "0", "4999999", "-7", "5000000000", "4999999" }));
        EXPECT_EQ(lines.number(1), 4'999'999);
        // A line appended as text that reads as a number is a number too.
        EXPECT_TRUE(lines.isNumber(4));
        // Searching from index 2 skips the "4999999" at index 1 and finds the text one at index 4.
        EXPECT_EQ(lines.indexOf(u"4999999", 2), 4);
    }

    // A copy is a value: changing one list leaves the other as it was.
    TEST(ResultLines, CopiesAreIndependentValues)
    {
        ResultLines first { "EcoRI", "5", " " };
        const ResultLines kept = first;
        // The copy made before these edits keeps all three lines.
        first.removeAt(0);
        first.append(QStringLiteral("PstI"));
        first.appendNumber(9);
        EXPECT_EQ(kept, (QStringList { "EcoRI", "5", " " }));
        EXPECT_EQ(first, (QStringList { "5", " ", "PstI", "9" }));
        first.clear();
        EXPECT_TRUE(first.isEmpty());
        EXPECT_EQ(kept.size(), 3);
        QStringList iterated;
        for (const QString &line : kept)
            iterated << line;
        EXPECT_EQ(iterated, kept.toStringList());
    }

} // namespace
} // namespace yarwick::restriction
