// The five protein windows differ only by the data of their rules.
#include "gui/protein/windowrules.h"

#include <gtest/gtest.h>

using namespace yarwick::protein;

// Each of the five windows gets its behaviour from one rule record, looked up by window number
// through proteinWindowRules, so the test reads values rather than driving windows.
TEST(ProteinWindowRules, DifferencesAreData)
{
    // Window 1 is checked on its own because it differs from all four others in grouping, the
    // vector line, hand-overs, tagging from the caret and its clear caption.
    const auto &one = proteinWindowRules(1);
    EXPECT_STREQ(one.className, "TForm29");
    EXPECT_EQ(one.oneLetterGroups, OneLetterGroups::AfterShortText);
    EXPECT_TRUE(one.vectorLineBlank);
    EXPECT_TRUE(one.takesHandOvers);
    EXPECT_TRUE(one.tagFromCaret);
    EXPECT_STREQ(one.clearCaption, "Clear all");
    // One field per rule in which windows 2 to 5 differ among themselves.
    struct Row {
        int number;
        const char *className;
        int percent;
        int margin;
        bool onFocus;
        bool keepsDot;
        const char *tagMet;
    };
    const Row rows[] = {
        { 2, "TForm51", 90, 40, false, false, "BtnTagMet" },
        { 3, "TForm52", 80, 40, true, true, "BtnTagMet" },
        { 4, "TForm53", 90, 40, true, true, "BtnTagMet" },
        { 5, "TForm54", 80, 45, false, true, "BtnReversa" },
    };
    // The checks after the table-driven ones use constants because all four rows must hold the
    // same value there, unlike window 1.
    for (const Row &r : rows) {
        const auto &w = proteinWindowRules(r.number);
        EXPECT_EQ(w.number, r.number);
        EXPECT_STREQ(w.className, r.className);
        EXPECT_EQ(w.percentAt1024x768, r.percent);
        EXPECT_EQ(w.editorMargin, r.margin);
        EXPECT_EQ(w.oneLetterOnFocus, r.onFocus);
        EXPECT_EQ(w.deleteKeepsSeparator, r.keepsDot);
        EXPECT_STREQ(w.tagMethioninesName, r.tagMet);
        EXPECT_EQ(w.oneLetterGroups, OneLetterGroups::AfterFullGroups);
        EXPECT_EQ(w.listingEnd, ListingEnd::ThroughLength);
        EXPECT_FALSE(w.vectorLineBlank);
        EXPECT_EQ(w.report, ReportStyle::ProteinWindow);
        EXPECT_FALSE(w.tagFromCaret);
        EXPECT_STREQ(w.clearCaption, "Delete Sequence");
    }
}
