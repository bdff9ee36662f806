#include "core/restriction/resultlist.h"
#include "core/restriction/userenzyme.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

namespace yarwick::restriction {
namespace {

    QStringList lines(std::initializer_list<const char *> texts)
    {
        QStringList out;
        for (const char *text : texts)
            out << QString::fromUtf8(text);
        return out;
    }

    TEST(UserEnzyme, WorkedExampleMarksBothSitesAndListsTheFragments)
    {
        const UserEnzymeCut cut = cutWithUserEnzyme(u"AAGAATTCAAGAATTCAA", u"GAATTC", u"Xx");
        ASSERT_TRUE(cut.found);
        EXPECT_EQ(cut.markedSequence, QStringLiteral("AAGAATTC/Xx/AAGAATTC/Xx/AA"));
        EXPECT_EQ(cut.resultLines, lines({ "LINEAL", " ", "Xx I", "8", "8", "2", " " }));
        const std::vector<HighlightRange> expected { { 2, 10 }, { 14, 10 } };
        EXPECT_EQ(cut.highlights, expected);
        for (const HighlightRange &range : cut.highlights)
            EXPECT_EQ(cut.markedSequence.mid(range.start, range.length), QStringLiteral("GAATTC/Xx/"));
        EXPECT_EQ(cut.cutPositions, (std::vector<qsizetype> { 8, 16 }));
        EXPECT_EQ(cut.cutPositionLines(), lines({ "Xx I", "8", "16", " " }));
    }

    struct Case {
        const char *sequence;
        const char *site;
        const char *name;
        const char *marked; // nullptr: the site is reported absent
        std::vector<qsizetype> fragments;
    };

    TEST(UserEnzyme, EdgeCases)
    {
        const Case cases[] = {
            // a site at the very start: the first fragment is the site's length
            { "GAATTCAAA", "GAATTC", "E", "GAATTC/E/AAA", { 6, 3 } },
            // a site that ends the sequence: the rest is 0
            { "AAGAATTC", "GAATTC", "E", "AAGAATTC/E/", { 8, 0 } },
            // occurrences do not overlap
            { "AAAA", "AA", "a", "AA/a/AA/a/", { 2, 2, 0 } },
            { "AAA", "AA", "a", "AA/a/A", { 2, 1 } },
            // a lower-case site is found, and shown as typed
            { "TGAATTCT", "gaattc", "E", "Tgaattc/E/T", { 7, 1 } },
            // a lower-case sequence is cut too (the presence test ignores case)
            { "tgaattct", "GAATTC", "E", "tGAATTC/E/t", { 7, 1 } },
            // letters the sequence cannot hold
            { "ACGTACGT", "N", "E", nullptr, {} },
            { "ACGT", "A/C", "E", nullptr, {} },
            { "ACGT", "A C", "E", nullptr, {} },
            { "ACGT", "", "E", nullptr, {} },
            { "ACG", "ACGT", "E", nullptr, {} },
            // a name made of the site's own letters changes nothing
            { "GAAGAA", "GAA", "GAA", "GAA/GAA/GAA/GAA/", { 3, 3, 0 } },
            // nor does a name holding "/" or the marker's own shape
            { "CACAC", "C", "/C/", "C//C//AC//C//AC//C//", { 1, 2, 2, 0 } },
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.sequence + std::string(" / ") + c.site);
            const UserEnzymeCut cut = cutWithUserEnzyme(
                QString::fromUtf8(c.sequence), QString::fromUtf8(c.site), QString::fromUtf8(c.name));
            if (!c.marked) {
                EXPECT_FALSE(cut.found);
                EXPECT_TRUE(cut.resultLines.isEmpty());
                continue;
            }
            const QString marked = QString::fromUtf8(c.marked);
            const QString site = QString::fromUtf8(c.site);
            const QString name = QString::fromUtf8(c.name);
            ASSERT_TRUE(cut.found);
            EXPECT_EQ(cut.markedSequence, marked);
            EXPECT_EQ(cut.group.fragments, c.fragments);
            EXPECT_EQ(cut.group.nameLine, name + QStringLiteral(" I"));
            for (const HighlightRange &range : cut.highlights)
                EXPECT_EQ(cut.markedSequence.mid(range.start, range.length), site + u'/' + name + u'/');
        }
    }

    TEST(UserEnzyme, FieldsMustBothHoldText)
    {
        EXPECT_TRUE(userEnzymeComplete(u"GAATTC", u"E"));
        EXPECT_FALSE(userEnzymeComplete(u"", u"E"));
        EXPECT_FALSE(userEnzymeComplete(u"GAATTC", u""));
    }

    // A name is the user's own text; whatever it holds, the list reads it
    // back as the group's name, never as an isoschizomer or a number.
    TEST(UserEnzyme, NameIsNeverReadBackAsAnotherKindOfLine)
    {
        for (const char *name : { "Cor1", "or X", "or", "123", "LINEAL", " ", "V", "I", "0" }) {
            SCOPED_TRACE(name);
            const UserEnzymeCut cut = cutWithUserEnzyme(u"AAGAATTCAAGAATTCAA", u"GAATTC", QString::fromUtf8(name));
            const std::optional<ResultList> list = readResultList(cut.resultLines);
            ASSERT_TRUE(list);
            EXPECT_TRUE(list->userEnzymeLead);
            ASSERT_EQ(list->groups.size(), 1u);
            EXPECT_EQ(list->groups[0].nameLine, QString::fromUtf8(name) + QStringLiteral(" I"));
            EXPECT_TRUE(list->groups[0].isoschizomerLines.isEmpty());
            EXPECT_EQ(list->groups[0].fragments, (std::vector<qsizetype> { 8, 8, 2 }));
            // The circular step removes the lead's "LINEAL" first; the rest
            // still reads the same.
            QStringList withoutLead = cut.resultLines;
            withoutLead.removeFirst();
            const std::optional<ResultList> circular = readResultList(withoutLead);
            ASSERT_TRUE(circular);
            EXPECT_EQ(circular->groups, list->groups);
        }
    }

    // The cut against a regular-expression model: std::regex finds the
    // leftmost non-overlapping matches ignoring case; the marked text is the
    // replacement of each by the site as typed and the marker.
    TEST(UserEnzyme, AgreesWithRegularExpressionModelOnRandomText)
    {
        std::mt19937 random(16);
        const std::string letters = "ACGTacgtN";
        const std::string nameLetters = "ACGTor I/x";
        auto pick = [&](const std::string &alphabet, int length) {
            std::uniform_int_distribution<std::size_t> at(0, alphabet.size() - 1);
            std::string out;
            for (int i = 0; i < length; ++i)
                out += alphabet[at(random)];
            return out;
        };
        std::uniform_int_distribution<int> siteLength(1, 5);
        std::uniform_int_distribution<int> sequenceLength(0, 400);
        std::uniform_int_distribution<int> nameLength(1, 6);
        for (int round = 0; round < 2000; ++round) {
            const std::string sequence = pick("ACGTN", sequenceLength(random)); // as loaded: upper case
            const std::string site = pick(letters, siteLength(random));
            const std::string name = pick(nameLetters, nameLength(random));
            SCOPED_TRACE(sequence + " / " + site + " / " + name);

            const std::regex pattern(site, std::regex::icase);
            std::vector<qsizetype> ends;
            std::vector<qsizetype> starts;
            for (auto it = std::sregex_iterator(sequence.begin(), sequence.end(), pattern);
                 it != std::sregex_iterator(); ++it) {
                starts.push_back(it->position());
                ends.push_back(it->position() + it->length());
            }
            const UserEnzymeCut cut = cutWithUserEnzyme(
                QString::fromStdString(sequence), QString::fromStdString(site), QString::fromStdString(name));
            ASSERT_EQ(cut.found, !ends.empty());
            if (ends.empty())
                continue;

            std::vector<qsizetype> fragments;
            qsizetype previous = 0;
            for (qsizetype end : ends) {
                fragments.push_back(end - previous);
                previous = end;
            }
            fragments.push_back(static_cast<qsizetype>(sequence.size()) - previous);
            EXPECT_EQ(cut.group.fragments, fragments);
            EXPECT_EQ(cut.cutPositions, ends);

            const std::string marked = std::regex_replace(sequence, pattern, site + "/" + name + "/");
            EXPECT_EQ(cut.markedSequence.toStdString(), marked);

            ASSERT_EQ(cut.highlights.size(), starts.size());
            const qsizetype markedSite = static_cast<qsizetype>(site.size() + name.size() + 2);
            for (std::size_t i = 0; i < starts.size(); ++i) {
                EXPECT_EQ(cut.highlights[i].start,
                    starts[i] + static_cast<qsizetype>(i) * (markedSite - static_cast<qsizetype>(site.size())));
                EXPECT_EQ(cut.highlights[i].length, markedSite);
            }
        }
    }

} // namespace
} // namespace yarwick::restriction
