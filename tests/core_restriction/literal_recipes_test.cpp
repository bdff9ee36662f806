/*
 * The fast search and the literal recipes run on the same inputs with every entry selected, and
 * their lines and cut-entry lists must agree. The grouped results, formatted by resultLines, must
 * also equal the fast search's lines. corneredSequence draws inputs from seeded generators, so
 * each run sees the same sequences, and lambda phage supplies a real genome. One further test
 * checks the marker property that the literal variant recipe depends on.
 */
#include "literal_recipes.h"
#include "search_helpers.h"

#include "core/restriction/site_search.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace yarwick::restriction {
namespace {

    using testing::allSelected;
    using testing::randomBases;
    using testing::readFasta;

    TEST(RestrictionLiteralRecipes, CutMarkersCannotHoldOrSplitAVariant)
    {
        // The literal variant recipe relies on this: no variant (four letters
        // or more) can match inside a marker, and "/" stops one spanning it.
        static const QRegularExpression fourBases(
            QStringLiteral("[ACGT]{4}"), QRegularExpression::CaseInsensitiveOption);
        // Only variant entries matter, since only variantRecipe inserts markers.
        for (const CatalogueEntry &entry : catalogue()) {
            if (entry.kind != EntryKind::Variant)
                continue;
            const QString marker = literal::cutMarker(entry);
            EXPECT_FALSE(marker.contains(fourBases)) << marker.toStdString();
            // There is one slash at each end; a name holding "/" would add a third and fail here.
            EXPECT_EQ(marker.count(QLatin1Char('/')), 2) << marker.toStdString();
        }
        EXPECT_EQ(literal::cutMarker(*entryAt(7)), QStringLiteral("/AcyI+BbiII+BsaHI+HindI+Hsp92I+Msp17I/"));
    }

    void expectSameAsLiteral(const QString &sequence, const QString &cleanCopy, const std::string &label)
    {
        // Three checks are made: the cut-entry lists, the grouped results formatted against
        // searchSites' lines, and those lines against the literal recipe.
        const auto states = allSelected();
        const literal::Outcome expected = literal::siteSearch(sequence, cleanCopy, states);
        const SiteSearchResult actual = searchSites(sequence, cleanCopy, states);
        EXPECT_EQ(actual.cutEntries, expected.cutEntries) << label;
        EXPECT_EQ(resultLines(findCutGroups(sequence, cleanCopy, states)), actual.lines) << label;
        if (actual.lines == expected.lines)
            return;
        // On a mismatch only the first differing index, both lengths and the first 300 letters are
        // reported, rather than lists that grow with the sequence.
        qsizetype i = 0;
        while (i < actual.lines.size() && i < expected.lines.size() && actual.lines[i] == expected.lines[i])
            ++i;
        ADD_FAILURE() << label << ": lines differ from line " << i << " (" << actual.lines.size() << " lines, literal "
                      << expected.lines.size() << ")\n  sequence " << sequence.left(300).toStdString();
    }

    // Sequences built to hit the recipes' corners: plain random text, two- and
    // three-letter alphabets full of repeats and self-overlapping sites, and
    // catalogue sites strung together (spacer runs filled at random) so that
    // occurrences of different variants and entries overlap; some with letters
    // that match nothing, in upper, lower or mixed case.
    QString corneredSequence(std::mt19937 &random, qsizetype length)
    {
        // ACGTN and ACGU add letters no site holds; the two-letter alphabets give long repeats and
        // self-overlapping sites.
        static const QStringView alphabets[] = { u"ACGT", u"GC", u"AT", u"CG", u"ACG", u"GCT", u"ACGTN", u"ACGU" };
        std::uniform_int_distribution<int> style(0, 3);
        QString text;
        // style draws 0 to 3, and both 2 and 3 fall to default, so half the sequences are strung
        // sites.
        switch (style(random)) {
        case 0:
            text = randomBases(random, length);
            break;
        case 1: {
            std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabets) - 1);
            text = randomBases(random, length, alphabets[pick(random)]);
            break;
        }
        default: {
            std::uniform_int_distribution<std::size_t> entry(0, kCatalogueSize - 1);
            std::uniform_int_distribution<int> gap(0, 3);
            while (text.size() < length) {
                const CatalogueEntry &e = catalogue()[entry(random)];
                // A random search string of the entry is used, so different variants and
                // orientations of one entry all appear.
                std::uniform_int_distribution<std::size_t> which(0, e.search.size() - 1);
                const std::string_view site = e.search[which(random)].letters;
                for (char ch : site)
                    text += ch == 'N' ? randomBases(random, 1) : QString(QLatin1Char(ch));
                // Zero to three random bases between sites let neighbours touch or sit apart.
                text += randomBases(random, gap(random));
            }
            // The last site may be cut short, leaving a partial site at the end.
            text.truncate(length);
            break;
        }
        }
        std::uniform_int_distribution<int> caseStyle(0, 2);
        std::bernoulli_distribution coin(0.5);
        // Case is applied after building: unchanged, all lower, or each letter lowered with chance
        // one half.
        switch (caseStyle(random)) {
        case 0:
            break;
        case 1:
            text = text.toLower();
            break;
        default:
            for (QChar &ch : text)
                if (coin(random))
                    ch = ch.toLower();
        }
        return text;
    }

    TEST(RestrictionLiteralRecipes, RandomSequencesGiveTheSameResults)
    {
        // A fixed seed makes every run draw the same sequences, so a failure repeats.
        std::mt19937 random(20240611);
        std::uniform_int_distribution<qsizetype> length(0, 5000);
        for (int round = 0; round < 300; ++round) {
            // Rounds 0 to 19 use lengths 0 to 19, covering the empty sequence and texts shorter
            // than many sites.
            const qsizetype n = round < 20 ? round : length(random);
            const QString sequence = corneredSequence(random, n);
            expectSameAsLiteral(sequence, sequence, "round " + std::to_string(round));
        }
    }

    TEST(RestrictionLiteralRecipes, CleanCopyDifferingFromTheSequence)
    {
        // Outside the window's own use, but the contract is the recipes' one.
        std::mt19937 random(7);
        for (int round = 0; round < 20; ++round) {
            const QString sequence = corneredSequence(random, 300);
            // Odd rounds give 300 letters, and even rounds give 200 + 7 × round, e.g. 228 at round
            // 4. In the shorter rounds the clean copy's length no longer matches the sequence's,
            // and the spacer closing count is taken from that length.
            const QString cleanCopy = corneredSequence(random, round % 2 ? 300 : 200 + round * 7);
            expectSameAsLiteral(sequence, cleanCopy, "round " + std::to_string(round));
        }
    }

    TEST(RestrictionLiteralRecipes, LambdaPhageGivesTheSameResults)
    {
        const QString lambda = readFasta(QStringLiteral(YARWICK_TEST_DATA "/lambda_phage.fa"));
        // readFasta returns an empty string when the file does not open, so a missing file fails
        // here rather than as a line mismatch.
        ASSERT_EQ(lambda.size(), 48502);
        expectSameAsLiteral(lambda, lambda, "lambda");
        // Lower case sends every letter through the literal recipe's a-to-z shift and the fast
        // search's own upper-casing.
        expectSameAsLiteral(lambda.toLower(), lambda.toLower(), "lambda in lower case");
    }

} // namespace
} // namespace yarwick::restriction
