/*
 * Tests the restriction window's command helpers against literal inputs: find-next with its case
 * and whole-word options, the print layout as lines and as paragraphs, the checks that decide
 * whether the graph and gel views may open, and the fixed message texts and menus. The paragraph
 * test also splits each paragraph at the line separator and requires the line layout back, so the
 * two print forms stay in step.
 */
#include "core/restriction/commands.h"

#include "view_helpers.h"

#include <gtest/gtest.h>

namespace yarwick::restriction {
namespace {

    using testing::lines;

    // One find-next row: the search starts at from, and expected is the start of the hit or -1
    // when none is left.
    struct FindCase {
        const char16_t *text;
        const char16_t *what;
        qsizetype from;
        FindOptions options;
        qsizetype expected; // -1: nothing further
    };

    TEST(Find, NextHitFromTheSelectionEndDownwards)
    {
        // Traces: from 6 the first hit, at 0, is passed and the one at 7 is found; from 8 nothing
        // starts later. Matching ignores case unless matchCase is set. Under wholeWord, "xGAATTC"
        // and "GAATTC_" are rejected because the letter or underscore before or after joins the
        // word, while a blank, '.', '*' or a line break ends it. An empty or overlong pattern
        // finds nothing, and a negative start acts as 0.
        const FindCase cases[] = {
            { u"GAATTC GAATTC", u"gaattc", 0, {}, 0 },
            { u"GAATTC GAATTC", u"gaattc", 6, {}, 7 }, // a second find-next moves on
            { u"GAATTC GAATTC", u"gaattc", 8, {}, -1 }, // after the last hit: end of document
            { u"GAATTC GAATTC", u"gaattc", 0, { .matchCase = true }, -1 },
            { u"xGAATTC GAATTC", u"GAATTC", 0, { .wholeWord = true }, 8 },
            { u"GAATTC_ GAATTC.", u"GAATTC", 0, { .wholeWord = true }, 8 },
            { u"***EcoRI\n****|", u"EcoRI", 0, { .wholeWord = true }, 3 }, // "*" and a line break end words
            { u"AC", u"", 0, {}, -1 },
            { u"AC", u"ACG", 0, {}, -1 },
            { u"ACAC", u"ac", -5, {}, 0 },
        };
        for (const FindCase &c : cases) {
            const std::optional<FindHit> hit = findNext(c.text, c.what, c.from, c.options);
            if (c.expected < 0) {
                EXPECT_FALSE(hit) << QString::fromUtf16(c.text).toStdString();
            } else {
                ASSERT_TRUE(hit) << QString::fromUtf16(c.text).toStdString();
                EXPECT_EQ(hit->start, c.expected);
                // A hit always spans exactly the pattern's length.
                EXPECT_EQ(hit->length, QStringView(c.what).size());
            }
        }
        EXPECT_EQ(kFindEndMessage, u"End of Document Reached!");
    }

    // Header and map lines get an eight-blank lead, while the header's own blank lines stay a bare
    // " ".
    TEST(Print, HeaderAndEveryLineIndentedByEight)
    {
        EXPECT_EQ(restrictionPrintLines(u"Sequence 1", u"**EcoRI\n*|**\nACGT"),
            lines({ u"        Yarwick-Restriction", u" ", u"        Sequence 1", u" ", u"        **EcoRI",
                u"        *|**", u"        ACGT" }));
        // With an empty map nothing is printed, not even the header, whatever the name.
        EXPECT_TRUE(restrictionPrintLines(u"/tmp/a.YWK", u"").isEmpty());
        EXPECT_EQ(kRestrictionPrintTitle, u"Restriction");
    }

    TEST(Print, EachBlockOfTheMapIsOneParagraph)
    {
        // U+2028 joins the lines of one map block into a single paragraph, while the header lines
        // stay separate paragraphs.
        const QChar sep = QChar::LineSeparator;
        // One paragraph of lines, each led by eight blanks.
        const auto block = [sep](const QStringList &lines) {
            QStringList led;
            for (const QString &l : lines)
                led << QString(8, u' ') + l;
            return led.join(sep);
        };
        // The two " " lines between the map blocks each become their own one-line paragraph and,
        // unlike the header's blanks, get the eight-blank lead.
        const QStringList paragraphs
            = restrictionPrintParagraphs(u"S1", u"**EcoRI\n*|**\nACGT\n \n \n*PstI\n|***\nCTGC");
        const QStringList expected { u"        Yarwick-Restriction"_qs, u" "_qs, u"        S1"_qs, u" "_qs,
            block({ u"**EcoRI"_qs, u"*|**"_qs, u"ACGT"_qs }), block({ u" "_qs }), block({ u" "_qs }),
            block({ u"*PstI"_qs, u"|***"_qs, u"CTGC"_qs }) };
        EXPECT_EQ(paragraphs, expected);
        // The same text, line for line.
        QStringList back;
        // Splitting every paragraph back at the separator must give the exact list that
        // restrictionPrintLines writes.
        for (const QString &p : paragraphs)
            back += p.split(sep);
        EXPECT_EQ(back, restrictionPrintLines(u"S1", u"**EcoRI\n*|**\nACGT\n \n \n*PstI\n|***\nCTGC"));
        EXPECT_TRUE(restrictionPrintParagraphs(u"S1", u"").isEmpty());
    }

    // The graph opens for a map with a '*' and '|' tick line, not for bases with only a '|'; the
    // gel needs just a '|', and '*' alone is not enough.
    TEST(Openers, GraphNeedsAMapGelNeedsATickLine)
    {
        EXPECT_TRUE(graphMayOpen(u"*|*\nACG"));
        EXPECT_FALSE(graphMayOpen(u"ACGT"));
        EXPECT_FALSE(graphMayOpen(u"AC|GT"));
        EXPECT_TRUE(gelMayOpen(u"AC|GT"));
        EXPECT_FALSE(gelMayOpen(u"ACGT*"));
        // Messages are compared character for character, the double blank included.
        EXPECT_EQ(kGelNeedsCut, u"Please, first CUT  the sequence ");
        EXPECT_EQ(kGelNeedsCutCaption, u"Yarwick RESTRICTION");
        EXPECT_EQ(kGraphNeedsCut, u"Please, cut the sequence first with the enzymes");
    }

    // The Spanish help menu has one more item than the English one, so its separator sits at 10
    // instead of 9 and the shared tail is offset by one: Spanish 11 to 20 equal English 10 to 19.
    TEST(Language, PopupAndHelpMenus)
    {
        const auto popup = restrictionPopupMenu();
        ASSERT_EQ(popup.size(), 4u);
        EXPECT_EQ(popup[2].spanish, u"Pegar");
        EXPECT_EQ(popup[3].spanish, u"Seleccionar todo");
        EXPECT_EQ(popup[3].shortcut, u"Ctrl+A");

        const auto english = restrictionHelpMenuEnglish();
        const auto spanish = restrictionHelpMenuSpanish();
        ASSERT_EQ(english.size(), 20u);
        ASSERT_EQ(spanish.size(), 21u);
        EXPECT_EQ(english[0], u"HELP FOR THIS FORM");
        EXPECT_EQ(
            english[6], u"                 -Alternatively choose the enzymes in the polylinker of various  VECTORS");
        EXPECT_EQ(english[18], u"");
        EXPECT_EQ(english[11], u"Click REPORT ENZYMES to check enzimes that either cut or do not cut the sequence");
        EXPECT_EQ(spanish[2], u"1. Abra, copie o pegue una secuencia de nucle\u00f3tidos ");
        EXPECT_EQ(spanish[10], u"-");
        // From "AFTER RESTRICTION" on both menus hold the same items.
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(spanish[11 + i], english[10 + i]) << i;
        EXPECT_EQ(english[9], u"-");
    }

} // namespace
} // namespace yarwick::restriction
