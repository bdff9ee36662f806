#include "core/restriction/site_search.h"

#include "search_helpers.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace yarwick::restriction {
namespace {

    using testing::allSelected;
    using testing::entryIndex;
    using testing::readFasta;
    using testing::selection;

    QStringList split(const char16_t *lines)
    {
        const QString joined = QString::fromUtf16(lines);
        return joined.isEmpty() ? QStringList() : joined.split(QLatin1Char('|'));
    }

    // The result list of a search, written with "|" between lines; a group
    // closes with "| " (its blank line).
    TEST(RestrictionSiteSearch, WorkedExamplesAndEdgeCases)
    {
        struct Case {
            const char *what;
            std::initializer_list<QStringView> selected;
            const char16_t *sequence;
            const char16_t *expected;
        };
        const Case cases[] = {
            { "plain, two cuts", { u"AatI" }, u"TTAGGCCTAAAGGCCTG", u"AatI|or StuI|5|8|4| " },
            { "two sites, the first found cuts", { u"AciI" }, u"CCGCGGATCCGC", u"AciI|1|2|6|3| " },
            { "variants marked in list order", { u"AccI" }, u"AAGTCGACTTGTATACA", u"AccI|4|8|5| " },
            { "spacer, a failed head passed letter by letter", { u"AlwNI" }, u"ACAGTTTCTGCAGCAGAAACTGTT",
                u"AlwNI|7|12|5| " },
            { "site at position 1", { u"AatI" }, u"AGGCCTAA", u"AatI|or StuI|3|5| " },
            { "variant cuts before the first and after the last letter", { u"AlwI" }, u"GATCCAAAGGATC",
                u"AlwI|0|13|0| " },
            { "site at the very end", { u"AatI" }, u"TTTTAGGCCT", u"AatI|or StuI|7|3| " },
            { "plain cut after the last letter", { u"NlaIII" }, u"AACATG", u"NlaIII|6|0| " },
            { "two cuts at one point", { u"AlwI" }, u"GGATCGATCC", u"AlwI|5|0|5| " },
            { "occurrence broken by an earlier variant's marker", { u"BbsI" }, u"GAAGACGTCTTC",
                u"BbsI|or BpiI|or BpuAI|6|6| " },
            { "same variant overlapping itself is marked once", { u"Fnu4HI" }, u"GCAGCAGC", u"Fnu4HI|or ItaI|2|6| " },
            { "plain occurrence beginning left of the last cut", { u"PacI" }, u"TTAATTAATTAA", u"PacI|5|7| " },
            { "self-overlap right of the cut is found", { u"BstUI" }, u"CGCGCG",
                u"BstUI|or FnuDII|or MvnI|or ThaI|2|2|2| " },
            { "spacer site beginning left of the last cut", { u"AlwNI" }, u"CAGCAGCTGCTG", u"AlwNI|6|6| " },
            { "the search column decides the cut, not the text", { u"AsuI" }, u"AGGTCCA", u"AsuI|or Sau96I|2|5| " },
            { "one right of the text's cut", { u"ApyI" }, u"ACCAGGT", u"ApyI|2|5| " },
            { "entries sharing a site give a group each", { u"AseI", u"AsnI" }, u"CATTAATG",
                u"AseI|or AsnI|3|5| |AsnI|or AseI|3|5| " },
            { "an entry without a site adds nothing", { u"AatI", u"EcoRI" }, u"GAATTC", u"EcoRI|1|5| " },
            { "BcgI: a group per orientation", { u"BcgI" }, u"TTCGAAAAAAATGCAAGCAAAAAAATCGTT",
                u"BcgI|3|27| |BcgI|17|13| " },
            { "lower case, plain", { u"AatI" }, u"ttaggcct", u"AatI|or StuI|5|3| " },
            { "lower case, variant", { u"AccI" }, u"aagtcgac", u"AccI|4|4| " },
            { "lower case, spacer", { u"AlwNI" }, u"acagtttctg", u"AlwNI|7|3| " },
            { "any letter fills a spacer's run", { u"AlwNI" }, u"CAGNUXCTG", u"AlwNI|6|3| " },
            { "U is not T", { u"AatI", u"AccI" }, u"AGGCCUGUAGAC", u"" },
            { "N matches no site letter", { u"AatI" }, u"AGGNCCT", u"" },
            { "empty sequence", { u"AatI", u"AccI", u"AlwNI" }, u"", u"" },
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            const auto states = selection(c.selected);
            const QString sequence = QString::fromUtf16(c.sequence);
            const SiteSearchResult result = searchSites(sequence, sequence, states);
            EXPECT_EQ(result.lines, split(c.expected));
            EXPECT_EQ(result.noneCut, result.lines.isEmpty());
        }
    }

    TEST(RestrictionSiteSearch, SelectionStatesAfterTheSearch)
    {
        // Grayed entries are searched, and those that cut become checked;
        // unchecked and checked ones are passed over. The closing count covers
        // the whole list, so a checked item left from before counts as a cut.
        auto states = selection({ u"AatI", u"EcoRI", u"BcgI" });
        const int aatI = entryIndex(u"AatI");
        const int ecoRI = entryIndex(u"EcoRI");
        const int bcgI = entryIndex(u"BcgI");
        const QString sequence = QStringLiteral("GAATTCCGAAAAAAATGCAAGCAAAAAAATCG");

        SiteSearchResult result = searchSites(sequence, sequence, states);
        ASSERT_EQ(result.states.size(), kCatalogueSize);
        EXPECT_EQ(result.cutEntries, (QList<int> { bcgI, ecoRI }));
        EXPECT_EQ(result.states[aatI], SelectionState::Grayed);
        EXPECT_EQ(result.states[ecoRI], SelectionState::Checked);
        EXPECT_EQ(result.states[bcgI], SelectionState::Checked);
        EXPECT_EQ(result.states[entryIndex(u"BamHI")], SelectionState::Unchecked);
        EXPECT_FALSE(result.noneCut);

        const QString noSite = QStringLiteral("TTTT");
        result = searchSites(noSite, noSite, states);
        EXPECT_TRUE(result.noneCut);
        EXPECT_TRUE(result.cutEntries.isEmpty());
        EXPECT_EQ(result.states, QList<SelectionState>(states.begin(), states.end()));

        states[static_cast<std::size_t>(ecoRI)] = SelectionState::Checked;
        result = searchSites(sequence, sequence, states);
        EXPECT_EQ(result.cutEntries, QList<int> { bcgI });
        EXPECT_FALSE(result.lines.contains(QStringLiteral("EcoRI")));
        result = searchSites(noSite, noSite, states);
        EXPECT_FALSE(result.noneCut);

        // A short state list leaves the rest unchecked.
        const std::vector<SelectionState> firstOnly { SelectionState::Grayed };
        const QString aatISite = QStringLiteral("AGGCCT");
        result = searchSites(aatISite, aatISite, firstOnly);
        EXPECT_EQ(result.cutEntries, QList<int> { 0 });
        EXPECT_EQ(result.states.size(), kCatalogueSize);
    }

    TEST(RestrictionSiteSearch, WindowTextsAndProgress)
    {
        // The progress bar passes the same positions whatever is selected.
        const QList<int> expected { 10, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100 };
        const QString sequence = QStringLiteral("acgtNnu\u00b7\u00e9zAGGCCT");
        EXPECT_EQ(searchSites(sequence, sequence, allSelected()).progress, expected);
        const SiteSearchResult none = searchSites(sequence, sequence, selection({}));
        EXPECT_EQ(none.progress, expected);
        EXPECT_TRUE(none.noneCut);
        // Only a to z change case.
        EXPECT_EQ(none.upperSequence, QStringLiteral("ACGTNNU\u00b7\u00e9ZAGGCCT"));
        ASSERT_EQ(progressPoints().size(), 10u);
        EXPECT_EQ(progressPoints().front().afterEntry, 23);
        EXPECT_EQ(progressPoints().back().afterEntry, 239);
    }

    // A string already in upper case comes back as itself, not as a copy of
    // a genome; any a to z makes the upper-cased copy, the original untouched.
    TEST(RestrictionSiteSearch, UpperCaseOfAStringSharesItWhenNothingChanges)
    {
        const struct {
            QString text;
            QString upper;
            bool shared;
        } cases[] = {
            { QStringLiteral("GAATTCNNU\u00b7\u00e9{@[`"), QStringLiteral("GAATTCNNU\u00b7\u00e9{@[`"), true },
            { QStringLiteral("GAATTCz"), QStringLiteral("GAATTCZ"), false },
            { QStringLiteral("aGAATTC"), QStringLiteral("AGAATTC"), false },
            { QStringLiteral("acgt\u00e9N"), QStringLiteral("ACGT\u00e9N"), false },
            { QString(), QString(), true },
        };
        for (const auto &c : cases) {
            const QString before = c.text;
            const QString upper = upperCaseLetters(c.text);
            EXPECT_EQ(upper, c.upper) << c.text.toStdString();
            EXPECT_EQ(upper.constData() == c.text.constData(), c.shared) << c.text.toStdString();
            EXPECT_EQ(upper, upperCaseLetters(QStringView(c.text))) << c.text.toStdString();
            EXPECT_EQ(c.text, before);
        }
    }

    TEST(RestrictionSiteSearch, PlainPresenceIsTestedInTheCleanCopy)
    {
        // The clean copy normally holds the sequence's letters; when it does
        // not, plain entries still take presence from it and spacer entries
        // their rest, as the window's recipes do.
        const auto states = selection({ u"AatI", u"AlwNI" });
        SiteSearchResult result = searchSites(u"TTTTCAGAAACTG", u"agGCCTxxxxxxxxxx", states);
        EXPECT_EQ(result.lines, split(u"AatI|or StuI|13| |AlwNI|10|6| "));
        result = searchSites(u"AGGCCT", u"TTTTTT", states);
        EXPECT_TRUE(result.noneCut);
    }

    // lambda_phage.fa is NC_001416.1 as Debian's bowtie2-examples ships it.
    TEST(RestrictionSiteSearch, LambdaPhageGivesThePublishedDigests)
    {
        const QString lambda = readFasta(QStringLiteral(YARWICK_TEST_DATA "/lambda_phage.fa"));
        ASSERT_EQ(lambda.size(), 48502);
        const SiteSearchResult result = searchSites(lambda, lambda, selection({ u"BamHI", u"EcoRI" }));
        EXPECT_EQ(result.lines,
            split(u"BamHI|5505|16841|5626|6527|7233|6770| |"
                  u"EcoRI|21226|4878|5643|7421|5804|3530| "));
    }

    std::vector<qsizetype> numbers(const QString &field)
    {
        std::vector<qsizetype> out;
        for (QStringView n : QStringView(field).split(u',', Qt::SkipEmptyParts))
            out.push_back(n.toLongLong());
        return out;
    }

    TEST(RestrictionSiteSearch, LambdaPhageAgreesWithBioRestriction)
    {
        // Cut points of Bio.Restriction on lambda phage, written once by
        // tools/biopython_restriction.py with the differences it explains
        // (overlapping sites, reverse-orientation cut as the entry text writes
        // it); the search must give exactly Bio.Restriction's points with
        // those differences applied.
        const QString lambda = readFasta(QStringLiteral(YARWICK_TEST_DATA "/lambda_phage.fa"));
        QFile file(QStringLiteral(YARWICK_TEST_DATA "/lambda_biopython_cuts.tsv"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            if (line.startsWith(u'#'))
                continue;
            const QStringList cells = line.split(u'\t');
            ASSERT_EQ(cells.size(), 5) << line.toStdString();
            const int index = cells[0].toInt();
            SCOPED_TRACE(cells[1].toStdString());
            std::vector<qsizetype> expected = numbers(cells[2]);
            for (qsizetype missing : numbers(cells[3])) {
                const auto it = std::find(expected.begin(), expected.end(), missing);
                ASSERT_NE(it, expected.end()) << missing;
                expected.erase(it);
            }
            for (qsizetype extra : numbers(cells[4]))
                expected.push_back(extra);
            std::sort(expected.begin(), expected.end());

            std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
            states[static_cast<std::size_t>(index)] = SelectionState::Grayed;
            std::vector<qsizetype> cuts;
            for (const CutGroup &group : findCutGroups(lambda, lambda, states)) {
                qsizetype point = 0;
                for (std::size_t f = 0; f + 1 < group.fragments.size(); ++f)
                    cuts.push_back(point += group.fragments[f]);
            }
            std::sort(cuts.begin(), cuts.end());
            EXPECT_EQ(cuts, expected) << "entry " << index;
            ++rows;
        }
        EXPECT_EQ(rows, 205);
    }

} // namespace
} // namespace yarwick::restriction

namespace yarwick::restriction {
namespace {

    // Collects the groups a streamed search hands on.
    // Random bases with every spacer site of the catalogue planted again and
    // again, its run filled at random, so that each spacer cuts many times.
    QString plantedSpacers(std::mt19937 &random, int rounds)
    {
        QString text;
        for (int round = 0; round < rounds; ++round) {
            for (const CatalogueEntry &entry : catalogue()) {
                if (entry.kind != EntryKind::Spacer)
                    continue;
                for (const SearchString &search : entry.search) {
                    const SpacerPattern pattern = spacerPattern(search);
                    text += testing::randomBases(random, 3);
                    text += QLatin1StringView(pattern.head.data(), qsizetype(pattern.head.size()));
                    text += testing::randomBases(random, pattern.run);
                    text += QLatin1StringView(pattern.tail.data(), qsizetype(pattern.tail.size()));
                }
            }
        }
        return text;
    }

    struct CollectGroups : CutGroupSink {
        std::vector<CutGroup> groups;
        int open = 0; // begin() without end()
        void begin(int entry) override
        {
            groups.push_back({ entry, {} });
            ++open;
        }
        void fragment(qsizetype length) override { groups.back().fragments.push_back(length); }
        void end() override { --open; }
    };

} // namespace

// A genome read from a file is searched a piece at a time and never held
// whole. Every piece size, down to one character, must give the groups of the
// one search over the whole text: a site (and a spacer's far tail) straddling
// pieces, a rolling code carried across, positions counted on.
TEST(SiteSearch, ThePieceByPieceSearchGivesTheWholeTextsGroups)
{
    std::mt19937 random(4242);
    const std::vector<SelectionState> all = allSelected();
    const std::vector<SelectionState> some = selection({ u"EcoRI", u"BcgI", u"AciI", u"BglI", u"HinfI", u"XmnI" });
    struct Case {
        const char16_t *alphabet;
        qsizetype length;
        const std::vector<SelectionState> *states;
    };
    const Case cases[] = {
        { u"ACGT", 6000, &all },
        { u"ACGTacgtN", 4000, &all },
        { u"GAATTCGCG", 3000, &all }, // dense sites
        { u"ACGT", 5000, &some },
        { u"ACGT", 0, &all },
        { u"ACGT", 5, &all },
        { nullptr, 0, &all },
    };
    int groups = 0;
    for (const Case &c : cases) {
        // A case of no alphabet is the planted spacer sites.
        const QString text
            = c.alphabet ? testing::randomBases(random, c.length, c.alphabet) : plantedSpacers(random, 20);
        const QByteArray bytes = text.toLatin1();
        const std::vector<CutGroup> expected = findCutGroups(text, text, *c.states);
        groups += int(expected.size());
        for (const qsizetype piece : { qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(64), qsizetype(100'000) }) {
            SCOPED_TRACE(QStringLiteral("%1 %2 piece %3")
                             .arg(c.alphabet ? QString::fromUtf16(c.alphabet) : QStringLiteral("spacers"))
                             .arg(text.size())
                             .arg(piece)
                             .toStdString());
            StreamedSiteSearch search(*c.states, c.length / 2);
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                search.feed(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
            CollectGroups got;
            search.finish(got);
            EXPECT_EQ(got.open, 0);
            ASSERT_EQ(got.groups.size(), expected.size());
            for (std::size_t g = 0; g < expected.size(); ++g) {
                EXPECT_EQ(got.groups[g].entry, expected[g].entry);
                EXPECT_EQ(got.groups[g].fragments, expected[g].fragments) << "entry " << expected[g].entry;
            }
        }
        // The byte search over the whole text, as the tool runs a file that
        // is not plain ASCII, agrees too.
        CollectGroups whole;
        findCutGroups(bytes, bytes, *c.states, whole);
        ASSERT_EQ(whole.groups.size(), expected.size());
        for (std::size_t g = 0; g < expected.size(); ++g)
            EXPECT_EQ(whole.groups[g].fragments, expected[g].fragments);
    }
    EXPECT_GT(groups, 200); // the cases do cut
}

} // namespace yarwick::restriction
