#include "core/primers/multiconditions.h"
#include "core/primers/multimap.h"
#include "core/primers/multirecords.h"
#include "core/primers/multisearch.h"
#include "core/primers/search.h"
#include "tests/support/multiprimers_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <tuple>

using namespace yarwick::primers;
using namespace yarwick::primers::literal;

namespace {

// Every window of L letters passes: %GC 0 to 100, any Tm, long runs and
// repeats allowed (or, with dint "0" in the unique search, not looked at).
ConditionTexts loose(int length, const QString &dint = "100")
{
    ConditionTexts t;
    t.lengthS = QString::number(length);
    t.gc = "50";
    t.rangeGC = "50";
    t.formula = "Basic";
    t.tmUser = "50";
    t.tmVar = "1000";
    t.repeat = "100";
    t.dinucleotide = dint;
    t.lengthMin = "0";
    t.lengthMax = "0";
    return t;
}

std::vector<MultiRecord> recordsOf(const QStringList &seqs)
{
    std::vector<MultiRecord> out;
    for (qsizetype i = 0; i < seqs.size(); ++i)
        out.push_back({ QStringLiteral("R%1").arg(i + 1), seqs[i], QStringLiteral("/d/R%1.ywk").arg(i + 1) });
    return out;
}

QStringList joined(const LengthOutcome &o, const std::vector<MultiRecord> &records)
{
    QStringList out;
    for (qsizetype i = 0; i < o.size(); ++i)
        out << o.senseLine(records, i) + "|" + o.antisenseLine(records, i) + "|" + o.lengthLine(records, i);
    return out;
}

QString randomBases(std::mt19937 &rng, int n, const char *alphabet = "ACGT")
{
    const int k = static_cast<int>(std::strlen(alphabet));
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(alphabet[std::uniform_int_distribution<int>(0, k - 1)(rng)]);
    return s;
}

// Related records: copies of one base with substitutions, insertions and
// deletions, now and then a U or N, and now and then one shorter than L.
std::vector<MultiRecord> randomRelated(std::mt19937 &rng, int length)
{
    const QString base = randomBases(rng, std::uniform_int_distribution<int>(10, 60)(rng), "ACGT");
    const int n = std::uniform_int_distribution<int>(2, 5)(rng);
    QStringList seqs;
    for (int r = 0; r < n; ++r) {
        QString s = base;
        const int edits = std::uniform_int_distribution<int>(0, 4)(rng);
        for (int e = 0; e < edits && !s.isEmpty(); ++e) {
            const int at = std::uniform_int_distribution<int>(0, static_cast<int>(s.size()) - 1)(rng);
            switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
            case 0:
                s[at] = QChar("ACGT"[std::uniform_int_distribution<int>(0, 3)(rng)]);
                break;
            case 1:
                s.insert(at, randomBases(rng, std::uniform_int_distribution<int>(1, 6)(rng)));
                break;
            case 2:
                s.remove(at, std::uniform_int_distribution<int>(1, 6)(rng));
                break;
            case 3:
                s[at] = QChar(std::uniform_int_distribution<int>(0, 1)(rng) ? u'U' : u'N');
                break;
            default:
                s = s.left(std::uniform_int_distribution<int>(0, length)(rng));
                break;
            }
        }
        seqs << s;
    }
    return recordsOf(seqs);
}

} // namespace

TEST(MultiSearch, IndexedSearchesMatchTheLiteralWalk)
{
    std::mt19937 rng(2911);
    for (int round = 0; round < 300; ++round) {
        const int length = std::uniform_int_distribution<int>(1, 6)(rng);
        const auto records = randomRelated(rng, length);
        ConditionTexts texts = loose(length, round % 3 == 0 ? "0" : "1");
        if (round % 2) { // a strict window too: %GC 50 exactly, runs of two
            texts.rangeGC = "0";
            texts.repeat = "2";
        }
        SCOPED_TRACE(round);
        const SharedOutcome got = sharedPrimerSearch(records, texts);
        const Literal want = literalShared(records, texts);
        EXPECT_EQ(got.poolSense, want.poolS);
        EXPECT_EQ(got.poolAntisense, want.poolAS);
        EXPECT_EQ(lineTexts(got.different), want.diff);
        EXPECT_EQ(lineTexts(got.differentAS), want.diffAS);
        EXPECT_EQ(lineTexts(got.same), want.same);
        EXPECT_EQ(lineTexts(got.sameAS), want.sameAS);
        EXPECT_EQ(lineTexts(got.sameAllS), want.allS);
        EXPECT_EQ(lineTexts(got.sameAllAS), want.allAS);
        EXPECT_EQ(lineTexts(got.bestS), want.bestS);
        EXPECT_EQ(lineTexts(got.bestAS), want.bestAS);
        EXPECT_EQ(got.notices, want.notices);
        EXPECT_EQ(joined(lengthPolymorphismSearch(records, texts), records), literalLengthLines(records, texts));
    }
}

TEST(MultiSearch, LengthPairsOfRearrangedRecordsMatchTheLiteralWalk)
{
    // Longer records whose shared windows lie in many stretches of one
    // offset, not in the few a single indel makes: blocks moved, copied
    // (a window twice in one record) and swapped, so the search steps over
    // and into stretches in every order; a window repeated in the first
    // record pairs as its first occurrence does.
    std::mt19937 rng(6121);
    auto block = [&](const QString &s) {
        const int from = std::uniform_int_distribution<int>(0, static_cast<int>(s.size()) - 30)(rng);
        return std::pair { from, std::uniform_int_distribution<int>(8, 30)(rng) };
    };
    for (int round = 0; round < 12; ++round) {
        const QString base = randomBases(rng, std::uniform_int_distribution<int>(100, 200)(rng));
        QStringList seqs;
        const int n = 2 + round % 3;
        for (int r = 0; r < n; ++r) {
            QString s = base;
            const int edits = std::uniform_int_distribution<int>(1, 5)(rng);
            for (int e = 0; e < edits; ++e) {
                const auto [from, size] = block(s);
                const QString piece = s.mid(from, size);
                const int to = std::uniform_int_distribution<int>(0, static_cast<int>(s.size()))(rng);
                switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
                case 0: // moved
                    s.remove(from, size);
                    s.insert(std::min(to, static_cast<int>(s.size())), piece);
                    break;
                case 1: // copied
                    s.insert(to, piece);
                    break;
                case 2: // a few bases in or out
                    s.insert(to, randomBases(rng, std::uniform_int_distribution<int>(1, 9)(rng)));
                    break;
                default:
                    s.remove(from, std::uniform_int_distribution<int>(1, 9)(rng));
                    break;
                }
            }
            seqs << s;
        }
        const auto records = recordsOf(seqs);
        const int length = 4 + round % 3;
        SCOPED_TRACE(round);
        const LengthOutcome o = lengthPolymorphismSearch(records, loose(length), QLocale(), 1'000'000'000);
        const QStringList want = literalLengthLines(records, loose(length));
        ASSERT_GT(want.size(), 100);
        EXPECT_EQ(joined(o, records), want);
        for (const LengthPair &p : o.pairs()) {
            const QString &first = records[static_cast<size_t>(p.first)].sequence;
            const QString &second = records[static_cast<size_t>(p.second)].sequence;
            const QString up = first.mid(p.upstream - 1, length), down = first.mid(p.downstream - 1, length);
            ASSERT_EQ(std::tuple(first.indexOf(up) + 1, first.indexOf(down) + 1, second.indexOf(up) + 1,
                          second.indexOf(down) + 1, p.secondDownstream - p.secondUpstream + length),
                std::tuple(p.upstream, p.downstream, p.secondUpstream, p.secondDownstream, p.secondLength));
        }
    }
}

TEST(MultiSearch, UniqueAndSharedClasses)
{
    // Records of four letters and L = 4 with every window passing: what
    // each list holds follows from where each window occurs.
    struct Case {
        const char *name;
        QStringList seqs;
        QString primer;
        const char *list; // "different", "same", "all" or "none"
        QString line;
    };
    const Case cases[] = {
        { "identical", { "ACGTTA", "ACGTTA" }, "CGTT", "same", "CGTT,-R1>2-R2>2" },
        { "one and three of three", { "CCCCACGT", "GGGGGGG", "TTACGTT" }, "ACGT", "same", "ACGT,-R1>5-R3>3" },
        { "all three", { "AACGTA", "ACGTCC", "GGACGT" }, "ACGT", "all", "ACGT,-R1>2-R2>1-R3>3" },
        { "three of four", { "ACGTA", "TACGT", "CACGT", "GGGGG" }, "ACGT", "none", "" },
        { "twice in one", { "AAAGTCAAGTCA", "CCCCCC" }, "AGTC", "different", "AGTC,R1>3" },
        { "reverse complement elsewhere", { "AACCGTA", "TACGGTT" }, "AACC", "different", "AACC,R1>1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto records = recordsOf(c.seqs);
        const SharedOutcome o = sharedPrimerSearch(records, loose(4));
        auto find = [&](const MultiPrimerList &list) {
            for (const MultiPrimerLine &l : list)
                if (l.primer == c.primer)
                    return l.text;
            return QString();
        };
        EXPECT_EQ(find(o.different), QString(c.list) == "different" ? c.line : QString());
        EXPECT_EQ(find(o.same), QString(c.list) == "same" ? c.line : QString());
        EXPECT_EQ(find(o.sameAllS), QString(c.list) == "all" ? c.line : QString());
        EXPECT_EQ(o.allRecordLists, c.seqs.size() > 2);
    }
}

TEST(MultiSearch, IdenticalRecordsShareEveryPrimer)
{
    const auto records = recordsOf({ "ACGTTAGCAT", "ACGTTAGCAT" });
    const SharedOutcome o = sharedPrimerSearch(records, loose(4));
    EXPECT_TRUE(o.different.empty());
    EXPECT_TRUE(o.differentAS.empty());
    ASSERT_EQ(o.same.size(), 7u); // every window, the last one included
    EXPECT_EQ(o.same.back().text, "GCAT,-R1>7-R2>7");
    EXPECT_EQ(o.same.back().hits, (std::vector<PrimerHit> { { 0, 7 }, { 1, 7 } }));
    // On A, C, G and T only both strands pass alike: line i of the antisense
    // list is the reverse complement of line i of the sense list.
    ASSERT_EQ(o.sameAS.size(), o.same.size());
    EXPECT_EQ(o.sameAS[0].text, "ACGT,-R1>1-R2>1");
    EXPECT_EQ(o.poolAntisense, o.poolSense);
}

TEST(MultiSearch, WindowsAtTheEdges)
{
    struct Case {
        QString seq;
        int windows;
    };
    // L = 4: a record of 3 bases offers none, of 4 one, of 5 two.
    for (const Case &c : { Case { "ACG", 0 }, Case { "ACGT", 1 }, Case { "ACGTA", 2 } }) {
        const auto records = recordsOf({ c.seq, "GGGGGGGG" });
        const SharedOutcome o = sharedPrimerSearch(records, loose(4));
        EXPECT_EQ(o.poolSense.size(), c.windows + 1) << c.seq.toStdString();
    }
}

TEST(MultiSearch, DinucleotideZeroSwitchesTheStepOff)
{
    const auto records = recordsOf({ "ATATATAT", "GGGGGGGG" });
    struct Case {
        const char *dint;
        bool listed;
    };
    for (const Case c : { Case { "0", true }, Case { "1", false }, Case { "3", false }, Case { "4", true } }) {
        const SharedOutcome o = sharedPrimerSearch(records, loose(8, c.dint));
        EXPECT_EQ(o.poolSense.contains("ATATATAT"), c.listed) << c.dint;
    }
}

TEST(MultiSearch, NotFoundMessagesNameTheEntry)
{
    // Only G windows can pass (%GC 100): the first record offers none.
    ConditionTexts t = loose(4);
    t.gc = "100";
    t.rangeGC = "0";
    const auto records = recordsOf({ "ATATAT", "GGGGGG", "ATTA" });
    const SharedOutcome o = sharedPrimerSearch(records, t);
    const std::vector<MultiNotice> want {
        { MultiMessage::NoSensePrimers, 0, 0, "R1.ywk>" },
        { MultiMessage::NoAntisensePrimers, 0, 0, "R1.ywk>" },
    };
    EXPECT_EQ(o.notices, want);
    EXPECT_EQ(multiMessageText(o.notices[0], "En"),
        "No sense primers were found in the Sequence R1.ywk>. Change the primer conditions");
}

TEST(MultiSearch, SnpPairsInKeyOrder)
{
    const QStringList lines { "ACGA,R1>5", "ACGC,R2>5", "TTTT,R1>9", "ACGG,R3>7" };
    EXPECT_EQ(bestPrimerPairs(lines, 4),
        (QStringList { "ACGA,R1>5", "ACGC,R2>5", "ACGA,R1>5", "ACGG,R3>7", "ACGC,R2>5", "ACGG,R3>7" }));
    // Differing before the last base: no pair.
    EXPECT_TRUE(bestPrimerPairs(QStringList { "ACGA,R1>5", "ACTA,R2>5" }, 4).isEmpty());
    // L = 1: every key is empty.
    EXPECT_EQ(bestPrimerPairs(QStringList { "A,R1>1", "C,R2>1" }, 1).size(), 2);
}

TEST(MultiSearch, SnpAllelesGiveBestPrimers)
{
    // Two alleles differing at base 9: the windows ending there are unique
    // and differ in their 3' base only.
    const auto records = recordsOf({ "CCGATTACAGGT", "CCGATTACTGGT" });
    ConditionTexts t = loose(4);
    const SharedOutcome o = sharedPrimerSearch(records, t);
    EXPECT_TRUE(o.asksBestPrimers());
    EXPECT_EQ(lineTexts(o.bestS), (QStringList { "TACA,R1>6", "TACT,R2>6" }));
}

TEST(MultiSearch, LengthPolymorphism)
{
    // Flanks shared by every record; an insertion of k bases between them.
    const QString left = "GATCCTAGGC";
    const QString right = "TTGACCATGA";
    for (int k : { 1, 3, 63 }) {
        const QString insert = QString("C").repeated(k);
        const auto records = recordsOf({ left + "AA" + right, left + "A" + insert + "A" + right });
        const LengthOutcome o = lengthPolymorphismSearch(records, loose(5));
        ASSERT_FALSE(o.empty()) << k;
        for (const LengthPair &p : o.pairs())
            EXPECT_EQ(p.secondLength - p.firstLength, k);
        EXPECT_TRUE(o.notices.empty());
    }
    // Identical records: nothing, and the message.
    const auto same = recordsOf({ left + right, left + right });
    const LengthOutcome none = lengthPolymorphismSearch(same, loose(5));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.notices, (std::vector<MultiNotice> { { MultiMessage::NoLengthPairs, 0, 0, {} } }));
}

TEST(MultiSearch, LengthPolymorphismPairsOfRecords)
{
    // Only the first record carries the insertion: pairs (1,2) and (1,3).
    const QString left = "GATCCTAGGC";
    const QString right = "TTGACCATGA";
    const auto records = recordsOf({ left + "GGG" + right, left + right, left + right });
    const LengthOutcome o = lengthPolymorphismSearch(records, loose(5));
    std::set<std::pair<int, int>> seen;
    for (const LengthPair &p : o.pairs())
        seen.insert({ p.first, p.second });
    EXPECT_EQ(seen, (std::set<std::pair<int, int>> { { 0, 1 }, { 0, 2 } }));
    EXPECT_EQ(o.lengthLine(records, 0),
        QStringLiteral("R1>=%1-R2>=%2").arg(o.pair(0).firstLength).arg(o.pair(0).firstLength - 3));
}

TEST(MultiSearch, LengthLinesParse)
{
    struct Case {
        QString line;
        std::optional<LengthLineParts> parts;
    };
    const Case cases[] = {
        { "Seq1>=312-Seq2>=318", LengthLineParts { "Seq1>", 312, "Seq2>", 318 } },
        { "my-seq>=12-other-one>=9", LengthLineParts { "my-seq>", 12, "other-one>", 9 } },
        { ">=5->=6", LengthLineParts { ">", 5, ">", 6 } },
        { "Seq1>312-Seq2>=318", std::nullopt },
        { "Seq1>=312", std::nullopt },
        { "Seq1>=312-Seq2>=31x", std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseLengthLine(c.line), c.parts) << c.line.toStdString();
}

TEST(MultiSearch, WindowsWithULeaveTheAntisensePool)
{
    // The reverse complement drops U, so such a window's antisense text is
    // shorter than the primer and fails; its sense text is tested as it is.
    const auto records = recordsOf({ "ACGUACG", "GGGGGGG" });
    const SharedOutcome o = sharedPrimerSearch(records, loose(4));
    EXPECT_EQ(o.poolSense.mid(0, 4), (QStringList { "ACGU", "CGUA", "GUAC", "UACG" }));
    EXPECT_EQ(o.poolAntisense, (QStringList { "GGGG" }));
    EXPECT_EQ(o.notices, (std::vector<MultiNotice> { { MultiMessage::NoAntisensePrimers, 0, 0, "R1.ywk>" } }));
}

TEST(MultiSearch, LengthPairsStopAtTheLimitAndSaySo)
{
    // Every window passes and an insertion sits mid-way: each window before
    // it pairs with each after it, more than the list takes.
    std::mt19937 rng(1351);
    const QString base = randomBases(rng, 200);
    const auto records = recordsOf({ base, base.left(100) + "T" + base.mid(100) });
    const LengthOutcome all = lengthPolymorphismSearch(records, loose(8));
    ASSERT_GT(all.size(), 1000);
    EXPECT_FALSE(all.cut);
    const LengthOutcome o = lengthPolymorphismSearch(records, loose(8), QLocale(), 1000);
    EXPECT_TRUE(o.cut);
    ASSERT_EQ(o.size(), 1000);
    const std::vector<LengthPair> head = o.pairs(), every = all.pairs();
    EXPECT_TRUE(std::equal(head.begin(), head.end(), every.begin()));
    EXPECT_EQ(o.notices, (std::vector<MultiNotice> { { MultiMessage::TooManyPairs, 0, 0, {} } }));
    EXPECT_EQ(o.lengthLine(records, o.size() - 1).count('-'), 1);
}
