/*
 * Tests the restriction cut on linear text and the lists derived from its result lines: the
 * circular fragment list, the cut positions, reading and writing result blocks, the refusals
 * checked before cutting, and the removal of characters that are not nucleotides. Expected lists
 * are written as "|"-joined lines through splitLines, where a group closes with a blank line. The
 * later tests run cutLinear, searchLinear and searchSites on the same input and show that the cut
 * and the search-only path give equal lines, states, progress and upper-cased sequence. They also
 * show that clean upper-case input is searched in the caller's own buffer.
 */
#include "core/restriction/cutting.h"
#include "core/restriction/resultlist.h"

#include "cut_helpers.h"
#include "qstring_print.h"
#include "search_helpers.h"

#include "core/app/clasesecuencia.h"
#include "core/app/examplesequence.h"

#include <gtest/gtest.h>

namespace yarwick::restriction {
namespace {

    using testing::entryIndex;
    using testing::selection;
    using testing::splitLines;

    TEST(RestrictionCutting, ExampleSequenceWithEcoRIAndPstI)
    {
        struct Case {
            const char *what;
            std::initializer_list<QStringView> selected;
            const char16_t *linear;
            const char16_t *circular;
            const char16_t *positions;
        };
        // Linearly EcoRI gives 1866, 242 and 852. Circularly the last and first fragments join
        // (852+1866=2718). The positions are running sums of every length but the last (1866, then
        // 1866+242=2108).
        const Case cases[] = {
            { "EcoRI", { u"EcoRI" }, u"EcoRI|1866|242|852| ", u"EcoRI|242|2718| ", u"EcoRI|1866|2108| " },
            { "PstI", { u"PstI" }, u"PstI|609|469|912|970| ", u"PstI|469|912|1579| ", u"PstI|609|1078|1990| " },
            { "both, in catalogue order", { u"PstI", u"EcoRI" }, u"EcoRI|1866|242|852| |PstI|609|469|912|970| ",
                u"EcoRI|242|2718| |PstI|469|912|1579| ", u"EcoRI|1866|2108| |PstI|609|1078|1990| " },
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            const LinearCut cut = cutLinear(exampleSequence(), selection(c.selected));
            EXPECT_EQ(cut.search.lines, splitLines(c.linear));
            EXPECT_EQ(circularResultList(cut.search.lines), splitLines(c.circular));
            EXPECT_EQ(cut.cutPositions, splitLines(c.positions));
            // Every case here has cuts, so a text map must be present.
            ASSERT_TRUE(cut.textMap.has_value());
        }
    }

    TEST(RestrictionCutting, DerivedListsFollowTheLineRules)
    {
        struct Case {
            const char *what;
            const char16_t *linear;
            const char16_t *circular;
            const char16_t *positions;
        };
        // For 3|4|5|6, the circular list keeps 4 and 5 and joins 6+3=9, while the positions are 3,
        // 7 and 12. At both ends, 0|13|0 gives 13 and 0+0=0. After LINEAL, 8|8|2 gives 8 and
        // 2+8=10, with positions 8 and 16. A lone XbaI 40 keeps only its name and blank.
        const Case cases[] = {
            { "one cut", u"EcoRI|5|20| ", u"EcoRI|25| ", u"EcoRI|5| " },
            { "three cuts a b c d", u"PstI|3|4|5|6| ", u"PstI|4|5|9| ", u"PstI|3|7|12| " },
            { "isoschizomers stay behind the name and leave the first length first", u"AatI|or StuI|5|8|4| ",
                u"AatI|or StuI|8|9| ", u"AatI|or StuI|5|13| " },
            { "a single number gives neither fragment nor position", u"XbaI|40| |PstI|1|2| ", u"XbaI| |PstI|3| ",
                u"XbaI| |PstI|1| " },
            { "cuts at both ends keep their zero lengths", u"AlwI|0|13|0| ", u"AlwI|13|0| ", u"AlwI|0|13| " },
            { "two groups: the first length is per group", u"EcoRI|1|9| |PstI|2|3|5| ", u"EcoRI|10| |PstI|3|7| ",
                u"EcoRI|1| |PstI|2|5| " },
            { "a user-enzyme group after LINEAL", u"LINEAL| |MyEnz I|8|8|2| ", u"LINEAL| |MyEnz I|8|10| ",
                u"LINEAL| |MyEnz I|8|16| " },
            { "a last group without its blank still closes", u"EcoRI|4|6", u"EcoRI|10", u"EcoRI|4" },
            { "empty list", u"", u"", u"" },
        };
        // Both derived lists are built from the lines alone, with no sequence, so they depend only
        // on the group layout: name, isoschizomer lines, numbers and a blank.
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(circularResultList(splitLines(c.linear)), splitLines(c.circular));
            EXPECT_EQ(cutPositionList(splitLines(c.linear)), splitLines(c.positions));
        }
    }

    TEST(RestrictionCutting, LinealLineIsDroppedOnceBeforeTheCircularStep)
    {
        ResultLines list = splitLines(u"Lineal| |MyEnz I|8|8|2| ");
        // "Lineal" in mixed case is recognised; only that line is removed, and the blank after it
        // stays at the front.
        EXPECT_TRUE(dropLinealLine(list));
        EXPECT_EQ(list, splitLines(u" |MyEnz I|8|8|2| "));
        // A second call finds no such line and reports false, leaving the list as it was.
        EXPECT_FALSE(dropLinealLine(list));
        // A leading blank does not stop the circular step, which still joins 2+8=10.
        EXPECT_EQ(circularResultList(list), splitLines(u" |MyEnz I|8|10| "));
    }

    TEST(RestrictionCutting, ResultBlocksReadAndWriteTheList)
    {
        const QStringList lines = splitLines(u"LINEAL| |AatI|or StuI|5|8|4| |EcoRI|1866|242|852| ");
        const std::optional<ResultList> list = readResultList(lines);
        ASSERT_TRUE(list);
        // The LINEAL line sets userEnzymeLead instead of becoming a group, and writing the list
        // back must reproduce the same lines.
        EXPECT_TRUE(list->userEnzymeLead);
        ASSERT_EQ(list->groups.size(), 2u);
        EXPECT_EQ(list->groups[0].nameLine, u"AatI");
        EXPECT_EQ(list->groups[0].isoschizomerLines, QStringList { QStringLiteral("or StuI") });
        EXPECT_EQ(list->groups[0].fragments, (std::vector<qsizetype> { 5, 8, 4 }));
        EXPECT_EQ(list->groups[1].fragments, (std::vector<qsizetype> { 1866, 242, 852 }));
        EXPECT_EQ(resultListLines(*list), lines);

        // The search's own list goes through unchanged.
        const LinearCut cut = cutLinear(exampleSequence(), testing::allSelected());
        // The search's own output for the example sequence must also survive a read and a write
        // unchanged.
        const std::optional<ResultList> searched = readResultList(cut.search.lines);
        ASSERT_TRUE(searched);
        EXPECT_EQ(resultListLines(*searched), cut.search.lines);
    }

    TEST(RestrictionCutting, RefusalsInTheWindowsOrder)
    {
        using S = SelectionState;
        const std::vector<S> none(kCatalogueSize, S::Unchecked);
        // The states build up: none is all Unchecked, grayed adds a Grayed entry at 114, and
        // checked adds a Checked entry at 200 on top of that.
        std::vector<S> grayed = none;
        grayed[114] = S::Grayed;
        std::vector<S> checked = grayed;
        checked[200] = S::Checked;
        struct Case {
            const char *what;
            const char16_t *text;
            const std::vector<S> &states;
            CutRefusal refusal;
            const char16_t *message;
            const char16_t *caption;
        };
        // Each refusal is the first that applies. Empty text is refused even with a Checked entry,
        // and text holding a map's "*" lines is refused before the entries are looked at. A
        // Checked entry refuses before the Grayed one counts as selected. Only Grayed entries with
        // none Checked are ready.
        const Case cases[] = {
            { "empty editor first", u"", checked, CutRefusal::NoSequence, u"Load one sequence",
                u"Yarwick-RESTRICTION" },
            { "a shown map", u"****EcoRI\nACGT", checked, CutRefusal::MapShown, u"Please reload the sequence",
                u"Yarwick-RESTRICTION" },
            { "a checked entry", u"ACGT", checked, CutRefusal::EntryChecked,
                u"Reload sequence, load a new sequence, or change enzymes on the list", u"Yarwick-RESTRICTION" },
            { "nothing selected", u"ACGT", none, CutRefusal::NothingSelected, u"Please, select enzymes on the list",
                u"Yarwick" },
            { "ready", u"ACGT", grayed, CutRefusal::None, u"", u"" },
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            const CutRefusal refusal = cutRefusal(QStringView(c.text), c.states);
            EXPECT_EQ(refusal, c.refusal);
            EXPECT_EQ(refusalMessage(refusal).text, QStringView(c.message));
            EXPECT_EQ(refusalMessage(refusal).caption, QStringView(c.caption));
        }
    }

    TEST(RestrictionCutting, RemoveForNucCountsEveryDroppedCharacter)
    {
        struct Case {
            const char16_t *text;
            const char16_t *kept;
            qsizetype removed;
        };
        // A lone line feed counts 2, as CR LF does, while the kept text loses it. U, N and digits
        // are removed, and lower-case a, c, g and t are kept as typed.
        const Case cases[] = {
            { u"ACGTXX GT", u"ACGTGT", 3 },
            { u"ACGTN", u"ACGT", 1 },
            { u"acgUtn12", u"acgt", 4 },
            { u"AC\nGT", u"ACGT", 2 }, // a line break is CR LF in the count the user sees
            { u"AC\r\nGT", u"ACGT", 2 },
            { u"ACGT", u"ACGT", 0 },
            { u"", u"", 0 },
        };
        for (const Case &c : cases) {
            const NucleotideRemoval r = removeForNuc(QStringView(c.text));
            EXPECT_EQ(r.kept, QStringView(c.kept));
            EXPECT_EQ(r.removed, c.removed) << QString::fromUtf16(c.text).toStdString();
        }
        // Zero gives no message, one gives the singular wording and more give the plural; the flag
        // switches to Spanish.
        EXPECT_EQ(removalMessage(0, false), QString());
        EXPECT_EQ(removalMessage(1, false),
            QStringLiteral("The sequence had 1 character without nucleotide code and was removed"));
        EXPECT_EQ(removalMessage(3, false),
            QStringLiteral("The sequence had 3 characters without nucleotide code in it and were removed"));
        EXPECT_EQ(removalMessage(1, true),
            QStringLiteral("La secuencia tenía 1 caracter sin código de nuleótidos y ha sido eliminado"));
        EXPECT_EQ(removalMessage(12, true),
            QStringLiteral("La secuencia tenía 12 caracteres sin código de nuleótidos y han sido eliminados"));
    }

    TEST(RestrictionCutting, LinearCutOfATypedLowerCaseSequence)
    {
        const QString example = exampleSequence();
        const LinearCut upper = cutLinear(example, selection({ u"EcoRI", u"PstI" }));
        const LinearCut lower = cutLinear(example.toLower(), selection({ u"EcoRI", u"PstI" }));
        // Lower-case input must give the same lines and map as upper case, and after the cut
        // EcoRI's state reads Checked.
        EXPECT_EQ(lower.search.lines, upper.search.lines);
        ASSERT_TRUE(lower.textMap && upper.textMap);
        EXPECT_EQ(lower.textMap->text(), upper.textMap->text());
        EXPECT_EQ(lower.search.states[static_cast<std::size_t>(entryIndex(u"EcoRI"))], SelectionState::Checked);
    }

    TEST(RestrictionCutting, NothingCutsGivesNoMap)
    {
        const LinearCut cut = cutLinear(u"AAAAAAAAAA", selection({ u"EcoRI" }));
        EXPECT_TRUE(cut.search.noneCut);
        EXPECT_TRUE(cut.search.lines.isEmpty());
        EXPECT_TRUE(cut.cutPositions.isEmpty());
        EXPECT_FALSE(cut.textMap.has_value());
        EXPECT_TRUE(circularResultList(cut.search.lines).isEmpty());
    }

    // The search alone, as the command-line tool asks for it, gives the very
    // lines and marks the whole cut does, lower case and decoration included.
    TEST(RestrictionCutting, SearchAloneMatchesTheCut)
    {
        const auto states = testing::allSelected();
        QString text = testing::cachedRandomSequence(20'000).toLower();
        // Lower case plus a space, digits, a line break and "|" at position 100 make the search
        // clean the text before matching, while still producing lines.
        text.insert(100, QStringLiteral(" 12\n|"));
        const LinearCut cut = cutLinear(text, states);
        const SiteSearchResult alone = searchLinear(text, states);
        EXPECT_EQ(alone.lines, cut.search.lines);
        EXPECT_EQ(alone.cutEntries, cut.search.cutEntries);
        EXPECT_FALSE(alone.lines.isEmpty());
    }

    // The cut shares the sequence it cleaned and upper-cased rather than
    // copying it; what it finds is the general search's, field for field,
    // for clean and decorated text in either case.
    TEST(RestrictionCutting, CutGivesTheGeneralSearchOfItsCleanedCopy)
    {
        const auto states = testing::allSelected();
        const QString bases = testing::cachedRandomSequence(20'000);
        QString decorated = bases.left(5'000).toLower() + bases.mid(5'000);
        decorated.insert(100, QStringLiteral(" 12\r\n|."));
        // The inputs are clean upper case, all lower case, mixed case with decoration, 61 bases
        // and a lone lower-case site. Each is compared with searchSites run on the CleanSequence
        // of its upperCaseLetters copy.
        for (const QString &text : { bases, bases.toLower(), decorated, bases.left(61), QStringLiteral("gaattc") }) {
            SCOPED_TRACE(text.size());
            const QString kept = upperCaseLetters(text);
            const SiteSearchResult general = searchSites(ClaseSecuencia().CleanSequence(kept), kept, states);
            // Both the QString and QStringView overloads of cutLinear and searchLinear must give
            // identical fields.
            for (const SiteSearchResult &search : { cutLinear(text, states).search, searchLinear(text, states),
                     cutLinear(QStringView(text), states).search, searchLinear(QStringView(text), states) }) {
                EXPECT_EQ(search.lines, general.lines);
                EXPECT_EQ(search.states, general.states);
                EXPECT_EQ(search.cutEntries, general.cutEntries);
                EXPECT_EQ(search.noneCut, general.noneCut);
                EXPECT_EQ(search.progress, general.progress);
                EXPECT_EQ(search.upperSequence, general.upperSequence);
            }
        }
    }

    // A genome already clean and upper case is searched and cut as it is:
    // the result's upper-cased sequence is the caller's string, not a copy.
    TEST(RestrictionCutting, CleanUpperCaseTextIsSearchedWithoutACopy)
    {
        const auto states = testing::selection({ u"EcoRI" });
        const QString bases = testing::cachedRandomSequence(20'000);
        // Equal data pointers show that the result shares the caller's buffer instead of copying
        // it.
        EXPECT_EQ(searchLinear(bases, states).upperSequence.constData(), bases.constData());
        EXPECT_EQ(cutLinear(bases, states).search.upperSequence.constData(), bases.constData());
        const QString lower = bases.toLower();
        const SiteSearchResult search = searchLinear(lower, states);
        // Lower-case input needs a new upper-case buffer, and the caller's string is left
        // unchanged.
        EXPECT_NE(search.upperSequence.constData(), lower.constData());
        EXPECT_EQ(search.upperSequence, bases);
        EXPECT_EQ(lower, bases.toLower());
    }

} // namespace
} // namespace yarwick::restriction
