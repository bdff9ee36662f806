/*
 * Tests reading the result lines of a site search back into a ResultList of groups. The search
 * runs on the example sequence with every catalogue entry grayed. resultLines writes the groups
 * out, readResultList reads them back, and resultListLines must then reproduce the same lines.
 */
#include "core/app/examplesequence.h"
#include "core/restriction/resultlist.h"
#include "core/restriction/site_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace yarwick::restriction {
namespace {

    // Every group the catalogue search writes reads back as the group it came
    // from: its entry's name and isoschizomer lines and its fragment lengths.
    TEST(ResultList, ReadsBackTheCatalogueSearch)
    {
        const QString sequence = yarwick::exampleSequence();
        const std::vector<SelectionState> all(kCatalogueSize, SelectionState::Grayed);
        const std::vector<CutGroup> groups = findCutGroups(sequence, sequence, all);
        // More than 50 groups means the round trip covers many entries.
        ASSERT_GT(groups.size(), 50u);
        const std::optional<ResultList> list = readResultList(resultLines(groups));
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->userEnzymeLead);
        ASSERT_EQ(list->groups.size(), groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const CatalogueEntry &entry = *entryAt(groups[i].entry);
            EXPECT_EQ(list->groups[i].nameLine, entry.nameLine);
            ASSERT_EQ(list->groups[i].isoschizomerLines.size(), static_cast<qsizetype>(entry.isoschizomerLines.size()));
            for (qsizetype k = 0; k < list->groups[i].isoschizomerLines.size(); ++k)
                EXPECT_EQ(list->groups[i].isoschizomerLines[k], entry.isoschizomerLines[static_cast<std::size_t>(k)]);
            EXPECT_EQ(list->groups[i].fragments, groups[i].fragments);
        }
        // Writing the read list back must give the same lines the search wrote.
        EXPECT_EQ(resultListLines(*list), resultLines(groups));
    }

    TEST(ResultList, RefusesLinesNoListHolds)
    {
        // Each list breaks the line order of a group, with either misplaced text or a length that
        // is not plain digits, and each must give nullopt.
        const QStringList bad[] = {
            { "AatI", "or StuI", "12", "x", " " }, // text among the lengths
            { "AatI", "12", "or StuI", " " }, // an isoschizomer after a length
            { "AatI", "-3", " " },
            { "AatI", "1 2", " " },
        };
        for (const QStringList &lines : bad)
            EXPECT_FALSE(readResultList(lines)) << lines.join(u'|').toStdString();
        // No lines at all is a valid, empty list, not a failure.
        EXPECT_EQ(readResultList({}), ResultList {});
    }

} // namespace
} // namespace yarwick::restriction
