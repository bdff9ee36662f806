/*
 * Checks the built-in multi-sequence example sets. It covers the names, lengths and ends of each
 * record, and the exact edits that link records within a set: a one-base deletion and insertion,
 * two SNPs, a CAG repeat count, and an overlap between species. It also checks the condition texts
 * each set installs and the search results those conditions give on the set. recordsOf turns an
 * example set into the MultiRecord list that multiCheck and the searches take, using the name as
 * both label and entry.
 */
#include "core/primers/examplesequence.h"
#include "core/primers/multiexamples.h"
#include "core/primers/multisearch.h"
#include "core/primers/search.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace yarwick::primers;

namespace {

std::vector<MultiRecord> recordsOf(const MultiExampleSet &set)
{
    // Each record's name serves as both label and entry.
    std::vector<MultiRecord> out;
    for (const MultiExampleRecord &r : set.records)
        out.push_back({ r.name, r.sequence, r.name });
    return out;
}

// The positions (1-based) where two texts of one length differ.
std::vector<int> differences(const QString &a, const QString &b)
{
    // Only positions up to the shorter text are compared, so a difference in length alone gives no
    // entries.
    std::vector<int> out;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            out.push_back(static_cast<int>(i + 1));
    return out;
}

} // namespace

TEST(MultiExamples, RecordsAsStated)
{
    struct Row {
        MultiExample set;
        int index;
        const char *name;
        int length;
        const char *head;
        const char *tail;
    };
    const Row rows[] = {
        { MultiExample::InsertionDeletion, 0, "Seq1", 1054, "AGCTGGCTCCATAACTTGAT", "TGTACTATGGCAGCCGCTAG" },
        { MultiExample::InsertionDeletion, 1, "Del", 1053, "AGCTGGCTCCATAACTTGAT", "TGTACTATGGCAGCCGCTAG" },
        { MultiExample::InsertionDeletion, 2, "Ins", 1055, "AGCTGGCTCCATAACTTGAT", "TGTACTATGGCAGCCGCTAG" },
        { MultiExample::SnpAlleles, 0, "CLRPA", 2642, "CGCCCGGGCAGGTCAAGGAT", "AGGGTGGTTCCTACAACCGC" },
        { MultiExample::SnpAlleles, 1, "CLRPB", 2642, "CGCCCGGGCAGGTCAAGGAT", "AGGGTGGTTCCTACAACCGC" },
        { MultiExample::TripletExpansion, 0, "Huntingtin1288", 1288, "GCTGCCGGGACGGGTCCAAG", "TGACCGGAGCCCTGGAGCTG" },
        { MultiExample::TripletExpansion, 1, "Huntingtin1351", 1351, "GCTGCCGGGACGGGTCCAAG", "TGACCGGAGCCCTGGAGCTG" },
        { MultiExample::Species, 0, "Rat_CLRP", 2261, "AGGGCATCAGCAGTATTGGG", "TGCTTCCTACAACCATTTAC" },
        { MultiExample::Species, 1, "CHO_CLRP", 2306, "GGGCATCAGCAGTATTGGGC", "GTCAAAAAAAAAAAAAAAAA" },
        { MultiExample::Species, 2, "Human_CLRP", 2642, "CGCCCGGGCAGGTCAAGGAT", "AGGGTGGTTCCTACAACCGC" },
    };
    for (const Row &r : rows) {
        const MultiExampleRecord rec = multiExample(r.set).records.at(static_cast<size_t>(r.index));
        EXPECT_EQ(rec.name, r.name);
        EXPECT_EQ(rec.sequence.size(), r.length) << r.name;
        EXPECT_TRUE(rec.sequence.startsWith(r.head)) << r.name;
        EXPECT_TRUE(rec.sequence.endsWith(r.tail)) << r.name;
        // Every example sequence must hold only upper-case A, C, G and T.
        EXPECT_FALSE(rec.sequence.contains(QRegularExpression("[^ACGT]"))) << r.name;
    }

    const auto indel = multiExample(MultiExample::InsertionDeletion).records;
    const QString seq1 = indel[0].sequence;
    // Bases 529 and 530 (indexes 528 and 529) are GG. Del drops index 528, one base of that pair.
    // Ins puts a T before index 537, which gives lengths 1053 and 1055 against 1054.
    EXPECT_EQ(seq1.mid(528, 2), "GG");
    EXPECT_EQ(indel[1].sequence, seq1.left(528) + seq1.mid(529));
    EXPECT_EQ(indel[2].sequence, seq1.left(537) + "T" + seq1.mid(537));
    // The single-template window's example, but for bases 529 and 530.
    const QString single = kExampleTemplate;
    EXPECT_EQ(seq1.left(528) + seq1.mid(530), single.left(528) + single.mid(530));

    const auto snp = multiExample(MultiExample::SnpAlleles).records;
    // The alleles differ at exactly two places. At index 1591 CLRPA has G and CLRPB has A; at
    // index 1604 it is C and T.
    EXPECT_EQ(differences(snp[0].sequence, snp[1].sequence), (std::vector<int> { 1592, 1605 }));
    EXPECT_EQ(QString(snp[0].sequence[1591]) + snp[1].sequence[1591], "GA");
    EXPECT_EQ(QString(snp[0].sequence[1604]) + snp[1].sequence[1604], "CT");

    const auto tri = multiExample(MultiExample::TripletExpansion).records;
    for (int k = 0; k < 2; ++k) {
        const int repeats = k == 0 ? 21 : 42;
        // The repeat starts at index 196, with 21 copies (63 bases) in the first record and 42
        // (126 bases) in the second. The checks on either side show the run is exactly that long.
        EXPECT_EQ(tri[k].sequence.mid(196, 3 * repeats), QString("CAG").repeated(repeats));
        EXPECT_NE(tri[k].sequence.mid(193, 3), "CAG");
        EXPECT_NE(tri[k].sequence.mid(196 + 3 * repeats, 3), "CAG");
    }
    // With the repeat cut out of both, the texts match, so the records differ only by 21 CAG
    // copies.
    EXPECT_EQ(tri[0].sequence.left(196) + tri[0].sequence.mid(196 + 63),
        tri[1].sequence.left(196) + tri[1].sequence.mid(196 + 126));

    const auto species = multiExample(MultiExample::Species).records;
    // Rat from its second base and CHO from its first share the first 20 bases.
    EXPECT_EQ(species[0].sequence.mid(1, 20), species[1].sequence.left(20));
    // CHO ends in a run of A. The base 18 from its end is not an A, so that run is shorter than
    // 18.
    EXPECT_NE(species[1].sequence[2306 - 18], u'A');
    // The human record of the species set is the same sequence as CLRPA.
    EXPECT_EQ(species[2].sequence, snp[0].sequence);
}

TEST(MultiExamples, ConditionsAsTheStepsLeaveThem)
{
    const QLocale c(QLocale::C);
    struct Row {
        MultiExample set;
        const char *length, *gc, *range, *tm, *tmVar, *repeat, *dint;
    };
    const Row rows[] = {
        { MultiExample::InsertionDeletion, "20", "60", "0", "64", "2", "2", "0" },
        { MultiExample::SnpAlleles, "18", "60", "10", "57.6", "5", "2", "0" },
        { MultiExample::TripletExpansion, "18", "50", "2", "54", "2", "2", "0" },
        { MultiExample::Species, "18", "50", "2", "54", "2", "2", "2" },
    };
    for (const Row &r : rows) {
        const ConditionTexts t = multiExampleConditions(r.set, c);
        // Every set uses the Basic formula. The rows differ in length, G/C, range, target,
        // tolerance and dinucleotide limit.
        EXPECT_EQ(t.formula, "Basic");
        EXPECT_EQ((QStringList { t.lengthS, t.gc, t.rangeGC, t.tmUser, t.tmVar, t.repeat, t.dinucleotide }),
            (QStringList { r.length, r.gc, r.range, r.tm, r.tmVar, r.repeat, r.dint }));
    }
}

TEST(MultiExamples, EachSetGivesItsResults)
{
    const QLocale c(QLocale::C);
    {
        // Length polymorphism: -1 against Del, +1 against Ins, +2 Del to Ins.
        const MultiExampleSet set = multiExample(MultiExample::InsertionDeletion);
        const ConditionTexts t = multiExampleConditions(MultiExample::InsertionDeletion, c);
        const auto records = recordsOf(set);
        EXPECT_TRUE(multiCheck(t, records).passed);
        const LengthOutcome o = lengthPolymorphismSearch(records, t, c);
        std::set<std::pair<int, int>> kinds;
        for (const LengthPair &p : o.pairs()) {
            kinds.insert({ p.first, p.second });
            // Pairs (0,1) differ by -1 (the deletion), (0,2) by +1 (the insertion) and (1,2) by
            // +2.
            EXPECT_EQ(p.secondLength - p.firstLength, p.first == 0 ? (p.second == 1 ? -1 : 1) : 2);
            // Each product starts before base 529 and ends, with its 20-base primer, past base
            // 538, so it spans both edit sites.
            EXPECT_LT(p.upstream, 529);
            EXPECT_GT(p.downstream + 20, 538);
        }
        EXPECT_EQ(kinds, (std::set<std::pair<int, int>> { { 0, 1 }, { 0, 2 }, { 1, 2 } }));
    }
    {
        // SNP: the 18-mers ending at 1592 pair on the sense strand, those
        // starting at 1605 on the antisense strand.
        const MultiExampleSet set = multiExample(MultiExample::SnpAlleles);
        const ConditionTexts t = multiExampleConditions(MultiExample::SnpAlleles, c);
        const auto records = recordsOf(set);
        EXPECT_TRUE(multiCheck(t, records).passed);
        const SharedOutcome o = sharedPrimerSearch(records, t, c);
        ASSERT_TRUE(o.asksBestPrimers());
        const QString a = records[0].sequence, b = records[1].sequence;
        EXPECT_EQ(
            lineTexts(o.bestS), (QStringList { a.mid(1574, 18) + ",CLRPA>1575", b.mid(1574, 18) + ",CLRPB>1575" }));
        // The antisense 18-mer starts at index 1604 (base 1605, the second SNP) and is listed
        // reverse-complemented.
        EXPECT_EQ(lineTexts(o.bestAS),
            (QStringList { reverseComplement(a.mid(1604, 18)) + ",CLRPA>1605",
                reverseComplement(b.mid(1604, 18)) + ",CLRPB>1605" }));
        EXPECT_FALSE(o.same.empty());
    }
    {
        const MultiExampleSet set = multiExample(MultiExample::TripletExpansion);
        const ConditionTexts t = multiExampleConditions(MultiExample::TripletExpansion, c);
        const auto records = recordsOf(set);
        EXPECT_TRUE(multiCheck(t, records).passed);
        const LengthOutcome o = lengthPolymorphismSearch(records, t, c);
        ASSERT_FALSE(o.empty());
        // Every length pair differs by the 63 bases of the extra 21 CAG copies.
        for (const LengthPair &p : o.pairs())
            EXPECT_EQ(p.secondLength - p.firstLength, 63);
    }
    {
        const MultiExampleSet set = multiExample(MultiExample::Species);
        const ConditionTexts t = multiExampleConditions(MultiExample::Species, c);
        const auto records = recordsOf(set);
        EXPECT_TRUE(multiCheck(t, records).passed);
        const SharedOutcome o = sharedPrimerSearch(records, t, c);
        EXPECT_TRUE(o.allRecordLists);
        // For the species set, all six shared-primer lists must be non-empty.
        for (const MultiPrimerList *l : { &o.different, &o.same, &o.sameAllS, &o.differentAS, &o.sameAS, &o.sameAllAS })
            EXPECT_FALSE(l->empty());
    }
}
