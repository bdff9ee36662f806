#include "core/restriction/catalogue.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace yarwick::restriction {
namespace {

    // Wraps the Latin-1 letters of a search string in a QString so they can be compared with text
    // taken from the entry.
    QString letters(std::string_view text)
    {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    TEST(RestrictionCatalogue, TextsInIndexOrderMatchTheirChecksum)
    {
        // Laboratory list files match entry texts whole, trailing blanks
        // included, and windows select entries by index: any change to a text
        // or to the order changes this sum.
        QByteArray joined = catalogueEntryTexts().join(QLatin1Char('\n')).toUtf8();
        EXPECT_EQ(QCryptographicHash::hash(joined, QCryptographicHash::Sha256).toHex(),
            "b0e40c0acb5db9dca47dea12539d4cfdebcf65961a0ee339269d397d2ce93942");
        // The count of texts must equal kCatalogueSize, so indices 0 to kCatalogueSize-1 cover
        // every text.
        EXPECT_EQ(catalogueEntryTexts().size(), kCatalogueSize);
    }

    TEST(RestrictionCatalogue, EntriesAtKnownIndices)
    {
        // One expected entry: its exact text with trailing blanks, the name shown in results, its
        // isoschizomer lines and its kind.
        struct Case {
            int index;
            const char16_t *text;
            const char16_t *nameLine;
            const char16_t *isoschizomers; // joined by "|"
            EntryKind kind;
        };
        // The name line can differ from the text's spelling: index 133 writes HinP11 but is named
        // HinP1I, and index 158 writes MunI but is named MfeI with MunI as an isoschizomer.
        const Case cases[] = {
            { 0, u"AatI          AGG/CCT                                  ", u"AatI", u"or StuI", EntryKind::Plain },
            { 5, u"AciI          C/CGC  and  G/CGG     ", u"AciI", u"", EntryKind::Plain },
            { 28, u"Asp700    GAANN/NNTTC             ", u"Asp700I", u"", EntryKind::Spacer },
            { 44, u"BcgI CGANNNNNNTGC/GCANNNNNNTCG   ", u"BcgI", u"", EntryKind::Spacer },
            { 88, u"BstYI           R/GATCY", u"BstYI", u"or MflI|or XhoII", EntryKind::Variant },
            { 97, u"DpnI           GA/TC    (if G is methylated)", u"DpnI", u"", EntryKind::Plain },
            { 133, u"HinP11       G/CGC                  ", u"HinP1I", u"", EntryKind::Plain },
            { 158, u"MunI         C/AATTG                ", u"MfeI", u"or MunI", EntryKind::Plain },
            { 221, u"SstII          CCGC/GG             ", u"KspI", u"or SacII|or SstII", EntryKind::Plain },
            { 233, u"Vsp I          ATT/AAT   ", u"VspI", u"", EntryKind::Plain },
            { 238, u"XmaI         C/CCGGG", u"XmaCI", u"or XmaI", EntryKind::Plain },
            { 241, u"XmnI         GAANN/NNTTC                       ", u"XmnI", u"", EntryKind::Spacer },
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.index);
            const CatalogueEntry *entry = entryAt(c.index);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->text, QStringView(c.text));
            EXPECT_EQ(entry->nameLine, QStringView(c.nameLine));
            QStringList isoschizomers;
            for (QStringView line : entry->isoschizomerLines)
                isoschizomers.append(line.toString());
            EXPECT_EQ(isoschizomers.join(QLatin1Char('|')), QString::fromUtf16(c.isoschizomers));
            EXPECT_EQ(entry->kind, c.kind);
        }
        // Both sides of the valid range give a null pointer rather than an entry.
        EXPECT_EQ(entryAt(-1), nullptr);
        EXPECT_EQ(entryAt(kCatalogueSize), nullptr);
    }

    TEST(RestrictionCatalogue, TextsAreDistinctAndResultLinesHoldIOrV)
    {
        // The restriction window tells name lines from number lines by "I" or
        // "V", and the laboratory list matches texts whole.
        QSet<QString> texts;
        for (const CatalogueEntry &entry : catalogue()) {
            SCOPED_TRACE(entry.text.toString().toStdString());
            // Collecting texts into a set catches a duplicate when it appears the second time.
            EXPECT_FALSE(texts.contains(entry.text.toString()));
            texts.insert(entry.text.toString());
            EXPECT_TRUE(entry.nameLine.contains(u'I') || entry.nameLine.contains(u'V'));
            for (QStringView line : entry.isoschizomerLines) {
                EXPECT_TRUE(line.startsWith(u"or "));
                // Isoschizomer lines are held to the same I-or-V rule as name lines, since they
                // appear in the same result list.
                EXPECT_TRUE(line.contains(u'I') || line.contains(u'V'));
            }
        }
    }

    // The concrete strings an IUPAC site stands for, in no particular order.
    QStringList expand(const QString &site)
    {
        // Each IUPAC letter maps to the bases it allows. A character outside the map, such as "/",
        // makes codes.at throw, so callers pass sites with the cut mark removed.
        static const std::map<char16_t, std::u16string_view> codes = {
            { u'A', u"A" },
            { u'C', u"C" },
            { u'G', u"G" },
            { u'T', u"T" },
            { u'R', u"AG" },
            { u'Y', u"CT" },
            { u'M', u"AC" },
            { u'K', u"GT" },
            { u'S', u"CG" },
            { u'W', u"AT" },
            { u'B', u"CGT" },
            { u'D', u"AGT" },
            { u'H', u"ACT" },
            { u'V', u"ACG" },
            { u'N', u"ACGT" },
        };
        // Starts from one empty prefix and multiplies it by each letter's choices. For "RN" the
        // list grows from 1 to 2 (A, G) to 8 strings; an empty site gives one empty string.
        QStringList out { QString() };
        for (QChar ch : site) {
            QStringList next;
            for (const QString &prefix : out)
                for (char16_t choice : codes.at(ch.unicode()))
                    next.append(prefix + QChar(choice));
            out = next;
        }
        return out;
    }

    // The sites written in an entry text: runs of IUPAC letters, with the cut
    // mark where the text has one, four letters or more (names and remarks
    // give shorter runs). BcgI writes its two orientations joined by "/".
    struct TextSite {
        QString letters;
        int cut; // letters left of "/", or -1
    };

    std::vector<TextSite> textSites(const CatalogueEntry &entry)
    {
        // The character class takes in the cut mark along with the letters, so "AGG/CCT" comes
        // back as one token.
        static const QRegularExpression run(QStringLiteral("[ACGTRYMKSWBDHVN/]+"));
        std::vector<TextSite> sites;
        auto it = run.globalMatch(entry.text);
        while (it.hasNext()) {
            const QString token = it.next().captured();
            QStringList parts { token };
            // Only a spacer entry with two search strings is split at "/". There the slash joins
            // two orientations, as in the BcgI text, so each half gets cut -1.
            if (entry.kind == EntryKind::Spacer && entry.search.size() == 2)
                parts = token.split(u'/');
            for (const QString &part : parts) {
                QString plain = part;
                plain.remove(u'/');
                // Short runs are dropped. For example, the name "AatI" yields the run "A", and
                // "AGG/CCT" yields letters "AGGCCT" with cut 3.
                if (plain.size() >= 4)
                    sites.push_back({ plain, static_cast<int>(part.indexOf(u'/')) });
            }
        }
        return sites;
    }

    TEST(RestrictionCatalogue, SearchDataMatchesTheSitesOfTheEntryText)
    {
        // Every variant list is exactly the expansion of its site (both
        // orientations where the text gives two), plain and spacer strings are
        // the sites themselves, and the cut agrees with the text's "/" unless
        // the entry's note says otherwise.
        for (int index = 0; index < kCatalogueSize; ++index) {
            const CatalogueEntry &entry = *entryAt(index);
            SCOPED_TRACE(entry.text.toString().toStdString());
            const std::vector<TextSite> sites = textSites(entry);
            // An entry with no site in its text would leave its search strings with nothing to be
            // checked against.
            ASSERT_FALSE(sites.empty());

            // The text site each search string belongs to, and where it cuts.
            std::map<QString, std::pair<std::size_t, int>> expected;
            for (std::size_t s = 0; s < sites.size(); ++s) {
                // Variant entries expect every concrete expansion; plain and spacer entries expect
                // the site's letters as written, N runs included.
                const QStringList concrete
                    = entry.kind == EntryKind::Variant ? expand(sites[s].letters) : QStringList { sites[s].letters };
                for (const QString &c : concrete)
                    expected.emplace(c, std::pair { s, sites[s].cut });
            }
            QStringList searched;
            for (const SearchString &search : entry.search) {
                const QString s = letters(search.letters);
                searched.append(s);
                auto found = expected.find(s);
                ASSERT_NE(found, expected.end()) << s.toStdString();
                // An entry with a note may have a boundary that differs from the text's slash, but
                // its strings must still be found.
                if (entry.note.empty()) {
                    EXPECT_EQ(search.boundary, found->second.second) << s.toStdString();
                }
            }
            // Every search string is found in expected, and the counts are equal; once duplicates
            // are removed the size is unchanged, so no string is searched twice. Together these
            // make the search list and the expected strings match one to one.
            EXPECT_EQ(searched.size(), static_cast<qsizetype>(expected.size()));
            searched.removeDuplicates();
            EXPECT_EQ(searched.size(), static_cast<qsizetype>(entry.search.size()));
        }
    }

    TEST(RestrictionCatalogue, SearchStringsSuitTheirRecipes)
    {
        for (const CatalogueEntry &entry : catalogue()) {
            SCOPED_TRACE(entry.text.toString().toStdString());
            // Only variant entries and the two texts that write two sites (AciI and BcgI) may
            // carry more than one search string.
            EXPECT_TRUE(entry.search.size() == 1 || entry.kind == EntryKind::Variant || entry.nameLine == u"AciI"
                || entry.nameLine == u"BcgI");
            for (const SearchString &search : entry.search) {
                const std::string_view s = search.letters;
                EXPECT_GE(search.boundary, 0);
                // The boundary counts the letters left of the cut, so it lies between 0 and the
                // string's length.
                EXPECT_LE(search.boundary, static_cast<int>(s.size()));
                switch (entry.kind) {
                case EntryKind::Plain:
                    // Each step of the plain loop must delete a letter.
                    EXPECT_GE(search.boundary, 1);
                    EXPECT_EQ(s.find_first_not_of("ACGT"), std::string_view::npos);
                    break;
                case EntryKind::Variant:
                    // Shorter variants could match inside a cut marker.
                    EXPECT_GE(s.size(), 4u);
                    EXPECT_EQ(s.find_first_not_of("ACGT"), std::string_view::npos);
                    break;
                case EntryKind::Spacer: {
                    // spacerPattern splits a spacer string into a fixed head, a run of N and a
                    // fixed tail. The three lengths must add up to the string's length, and the
                    // tail must hold no N.
                    const SpacerPattern pattern = spacerPattern(search);
                    EXPECT_GE(search.boundary, 1);
                    EXPECT_FALSE(pattern.head.empty());
                    EXPECT_FALSE(pattern.tail.empty());
                    EXPECT_GT(pattern.run, 0);
                    EXPECT_EQ(
                        pattern.head.size() + static_cast<std::size_t>(pattern.run) + pattern.tail.size(), s.size());
                    EXPECT_EQ(pattern.tail.find('N'), std::string_view::npos);
                    break;
                }
                }
            }
        }
        // Worked case for index 17: head CAG, a run of 3 and tail CTG make 9 letters, and boundary
        // 6 falls after the head and the run, just before the tail.
        const SpacerPattern alwNI = spacerPattern(entryAt(17)->search[0]);
        EXPECT_EQ(alwNI.head, "CAG");
        EXPECT_EQ(alwNI.run, 3);
        EXPECT_EQ(alwNI.tail, "CTG");
        EXPECT_EQ(alwNI.boundary, 6);
    }

} // namespace
} // namespace yarwick::restriction
