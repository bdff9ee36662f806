/*
 * Tests the primer searches on small templates and on larger ones. It covers the two-strand pair
 * search and its input checks, the one-strand search, the search around an entered primer,
 * agreement with a primersearch table of product lengths, the example template, and the cap on
 * listed pairs. Conditions come in as ConditionTexts, the raw field texts, which the searches turn
 * into numbers with the given QLocale. A SearchOutcome holds sense and antisense PrimerLists whose
 * entries pair up by index, plus the messages. Helpers build a strict condition set for the
 * 16-base template, a permissive set where every window passes, and seeded random templates.
 */
#include "core/primers/examplesequence.h"
#include "core/primers/search.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <random>

using namespace yarwick::primers;

namespace {

// 16 bases. The sense window ACGT starts at 1, and the window TCAG at 9 gives the antisense line
// CTGA-9.
const QString kSmall = "ACGTTTTTTCAGGGGG";

// The small template's conditions: both lengths 4, 50 % GC exactly, Basic
// with both targets 12 and no tolerance, R = 1, D = 1, product 8 to 12.
ConditionTexts smallConditions()
{
    ConditionTexts t;
    t.lengthS = "4";
    t.lengthAS = "4";
    // Zero tolerance: a 4-base window passes only with exactly two G or C.
    t.gc = "50";
    t.rangeGC = "0";
    t.formula = "Basic";
    t.tmUser = "12";
    t.tmUserAs = "12";
    t.tmVar = "0";
    t.tmVarAs = "0";
    t.repeat = "1";
    t.dinucleotide = "1";
    t.lengthMin = "8";
    t.lengthMax = "12";
    return t;
}

// Every window passes: pairs around a primer then show the stretch itself.
ConditionTexts anyWindow(const QString &primer, int min, int max)
{
    ConditionTexts t;
    t.enterPrimer = primer;
    // Tolerances this wide let every window pass, so only the product bounds limit the partners.
    t.lengthS = t.lengthAS = QString::number(primer.size());
    t.gc = "50";
    t.rangeGC = "50";
    t.formula = "Basic";
    t.tmUser = "50";
    t.tmVar = "1000";
    t.repeat = "100";
    t.dinucleotide = "100";
    t.lengthMin = QString::number(min);
    t.lengthMax = QString::number(max);
    return t;
}

QString randomTemplate(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    QString s;
    for (int i = 0; i < n; ++i)
        s += QString("ACGT")[int(rng() % 4)];
    return s;
}

std::vector<int> positions(const PrimerList &l)
{
    std::vector<int> out;
    for (const auto &e : l.entries)
        out.push_back(e.position);
    return out;
}

} // namespace

TEST(PairSearch, SmallTemplateTable)
{
    const QLocale c = QLocale::c();
    struct Row {
        const char *min;
        const char *max;
        const char *tmUser;
        QStringList sense;
        QStringList antisense;
        std::vector<Message> messages;
    } rows[] = {
        { "8", "12", "12", { "1-ACGT" }, { "CTGA-9" }, {} },
        { "8", "11", "12", {}, {}, { Message::NoPairIncreaseDistance } },
        { "8", "12", "99", {}, { "CTGA-9" }, { Message::NoPairChangeS } },
    };
    // With sense at 1 and antisense at 9 the product is 4 + 9 − 1 = 12. A maximum of 11 leaves no
    // pair, and a sense target of 99 removes only the sense primer, so the antisense line is still
    // listed.
    for (const Row &r : rows) {
        ConditionTexts t = smallConditions();
        t.lengthMin = r.min;
        t.lengthMax = r.max;
        t.tmUser = r.tmUser;
        const SearchOutcome o = pairSearch(kSmall, t, c);
        EXPECT_EQ(o.sense.lines(kSmall), r.sense) << r.max << r.tmUser;
        EXPECT_EQ(o.antisense.lines(kSmall), r.antisense) << r.max << r.tmUser;
        EXPECT_EQ(o.messages, r.messages) << r.max << r.tmUser;
    }
    // Neither strand: both messages, sense first, both lists empty.
    ConditionTexts t = smallConditions();
    t.tmUser = t.tmUserAs = "99";
    const SearchOutcome o = pairSearch(kSmall, t, c);
    EXPECT_EQ(o.messages, (std::vector<Message> { Message::NoPairChangeS, Message::NoPairChangeAS }));
    EXPECT_TRUE(o.sense.empty() && o.antisense.empty());
}

// Each row fails exactly one check and passes all the ones before it, so the first message
// returned shows the order of the checks.
TEST(PairSearch, ChecksInOrder)
{
    struct Row {
        bool empty;
        const char *ls, *min, *max, *gc;
        int n;
        std::optional<Message> expected;
    } rows[] = {
        { true, "0", "0", "0", "0", 16, Message::WriteOrPaste },
        { false, "0", "0", "0", "0", 16, Message::EnterLengths },
        { false, "4", "0", "0", "0", 16, Message::EnterMinMax },
        { false, "4", "0", "500", "0", 600, Message::EnterGC },
        { false, "4", "12", "8", "50", 16, Message::MaxSmallerThanMin },
        { false, "4", "8", "17", "50", 16, Message::MinMaxLargerThanSequence },
        { false, "4", "16", "16", "50", 16, std::nullopt }, // bounds equal to the template pass
        { false, "4", "0", "500", "50", 600, std::nullopt },
    };
    for (const Row &r : rows) {
        ConditionTexts t = smallConditions();
        t.lengthS = r.ls;
        t.lengthMin = r.min;
        t.lengthMax = r.max;
        t.gc = r.gc;
        EXPECT_EQ(pairSearchCheck(t, r.empty, r.n), r.expected) << r.ls << r.min << r.max << r.gc;
    }
    ConditionTexts t = smallConditions();
    t.lengthMax = "";
    // An empty maximum is not reported as a message; it throws while the text is converted.
    EXPECT_THROW(pairSearchCheck(t, false, 16), ConversionError);
}

TEST(OneStrand, SmallTemplateListsAndChecks)
{
    const QLocale c = QLocale::c();
    // Without antisense, the windows at 1 and 9 are listed as sense lines. With antisense, the
    // same windows appear reverse-complemented, and ACGT is its own reverse complement.
    const SearchOutcome s = oneStrandSearch(kSmall, smallConditions(), false, c);
    EXPECT_EQ(s.sense.lines(kSmall), (QStringList { "1-ACGT", "9-TCAG" }));
    EXPECT_TRUE(s.antisense.empty());
    const SearchOutcome a = oneStrandSearch(kSmall, smallConditions(), true, c);
    EXPECT_EQ(a.antisense.lines(kSmall), (QStringList { "ACGT-1", "CTGA-9" }));
    EXPECT_TRUE(a.sense.empty());
    // The window that ends on the last base is examined: exactly L long.
    ConditionTexts t = smallConditions();
    // A template exactly 4 long still yields its single window, and in "GGGGACGT" the window
    // ending on the last base is listed at 5.
    EXPECT_EQ(oneStrandSearch("ACGT", t, false, c).sense.lines("ACGT"), QStringList { "1-ACGT" });
    EXPECT_EQ(oneStrandSearch("GGGGACGT", t, false, c).sense.lines("GGGGACGT"), QStringList { "5-ACGT" });
    t.tmUser = "99";
    EXPECT_EQ(oneStrandSearch(kSmall, t, false, c).messages, std::vector<Message> { Message::NoSensePrimers });

    using R = OneStrandCheck::Result;
    // RNA alone stops the command; an ambiguous base, which reads as a
    // protein, does not.
    EXPECT_EQ(oneStrandCheck(smallConditions(), false, false, true, 16).result, R::Silent);
    EXPECT_TRUE(classifiesAsRna("ACGU"));
    EXPECT_FALSE(classifiesAsRna("MKLV"));
    // Lower case, a line break, or an ambiguous N keeps a text from reading as RNA.
    EXPECT_FALSE(classifiesAsRna("acgt\nACGT"));
    EXPECT_FALSE(classifiesAsRna("ACGTTTTNTCAGGGGG"));
    EXPECT_EQ(oneStrandCheck(smallConditions(), false, false, false, 16).result, R::Pass);
    t = smallConditions();
    t.lengthS = t.lengthMin = t.lengthMax = "0";
    // With all three zero the check asks for both primer length and product bounds. Once a length
    // is set it asks for the bounds, and with min above max it reports MinLargerThanMax.
    EXPECT_EQ(oneStrandCheck(t, false, false, false, 16).message, Message::EnterPrimerAndProduct);
    t.lengthS = "4";
    EXPECT_EQ(oneStrandCheck(t, false, false, false, 16).message, Message::EnterMinMax);
    t.lengthMin = "12";
    t.lengthMax = "8";
    EXPECT_EQ(oneStrandCheck(t, false, false, false, 16).message, Message::MinLargerThanMax);
}

TEST(AroundPrimer, EveryPartnerWithinTheBoundsOnBothBranches)
{
    const QLocale c = QLocale::c();
    QString templ = randomTemplate(1000, 3);
    const QString q = "GATTACAGATTACAGGCCTT";
    // As sense at 101: partners with products 200 to 300 start at 281 to 381.
    QString sense = templ;
    sense.replace(100, 20, q);
    ASSERT_EQ(sense.indexOf(q), 100);
    // The reverse complement of q is absent, so only the sense branch can match.
    ASSERT_LT(sense.indexOf(reverseComplement(q)), 0);
    SearchOutcome o = aroundPrimerSearch(sense, anyWindow(q, 200, 300), c);
    EXPECT_EQ(o.messages, std::vector<Message> { Message::PrimerCanBeSense });
    // With sense at 101 and length 20, a product of 200 to 300 needs 20 + a − 101 in that range,
    // so a runs from 281 to 381: 101 partners.
    ASSERT_EQ(o.antisense.size(), 101);
    EXPECT_EQ(o.antisense.entries.front().position, 281);
    EXPECT_EQ(o.antisense.entries.back().position, 381);
    EXPECT_EQ(o.sense.line(sense, 0), "101-" + q);
    // Each antisense line is the reverse complement of the 20-base window at its position,
    // followed by that position.
    EXPECT_EQ(o.antisense.line(sense, 0), reverseComplement(sense.mid(280, 20)) + "-281");

    // As antisense at 501: sense partners from 221 (product 300) to 321 (200).
    QString anti = templ;
    anti.replace(500, 20, reverseComplement(q));
    o = aroundPrimerSearch(anti, anyWindow(q, 200, 300), c);
    // Antisense at 501 needs 20 + 501 − s between 200 and 300, so s runs from 221 (product 300) to
    // 321 (product 200).
    EXPECT_EQ(o.messages, std::vector<Message> { Message::PrimerCanBeAntisense });
    ASSERT_EQ(o.sense.size(), 101);
    EXPECT_EQ(o.sense.entries.front().position, 221);
    EXPECT_EQ(o.sense.entries.back().position, 321);
    // Every row of this branch repeats the entered primer with its fixed position.
    EXPECT_EQ(o.antisense.line(anti, 5), q + "-501");

    // Near the start the stretch begins at the first base, true positions.
    QString early = templ;
    early.replace(50, 20, reverseComplement(q));
    o = aroundPrimerSearch(early, anyWindow(q, 20, 300), c);
    // Antisense at 51 allows s up to 71 − 20 = 51. The lower end, 71 − 300, falls before the
    // template, so the list starts at base 1.
    EXPECT_EQ(positions(o.sense).front(), 1);
    EXPECT_EQ(positions(o.sense).back(), 51);

    // A palindrome: one message, both branches' pairs, the sense branch's first.
    QString pal = "TTTTTTTTTTGAATTCTTTTTTTTTTTTTTTTTTTT";
    o = aroundPrimerSearch(pal, anyWindow("GAATTC", 6, 20), c);
    // GAATTC is its own reverse complement, so both branches run. Their pairs are listed sense
    // branch first, and the fixed primer moves from the sense side to the antisense side.
    EXPECT_EQ(o.messages, std::vector<Message> { Message::PrimerCanBeSense });
    EXPECT_TRUE(o.sense.entries.front().fixedText);
    EXPECT_FALSE(o.sense.entries.back().fixedText);

    // Not in the template.
    o = aroundPrimerSearch(kSmall, anyWindow("GGGCCC", 6, 10), c);
    EXPECT_EQ(o.messages, std::vector<Message> { Message::PrimerNotInSequence });
    EXPECT_TRUE(o.sense.empty());
}

TEST(AroundPrimer, NoPartnerMessagesPerBranch)
{
    const QLocale c = QLocale::c();
    ConditionTexts t = anyWindow("ACGT", 8, 12);
    t.tmUser = "999";
    t.tmVar = "0";
    // ACGT is found as sense, and a target of 999 with no tolerance rejects every partner. That
    // adds the branch's no-pair message and the distance hint.
    SearchOutcome o = aroundPrimerSearch(kSmall, t, c); // ACGT is its own reverse complement
    EXPECT_EQ(o.messages,
        (std::vector<Message> { Message::PrimerCanBeSense, Message::NoPairAsSense, Message::NoPairIncreaseDistance }));
    EXPECT_EQ(o.hintShown, false);
}

TEST(AroundPrimer, ConditionThatIsNoNumberStopsAfterTheLocationMessage)
{
    // Where the primer lies is said first; the condition read after it ends
    // the search without losing that message.
    const QLocale comma(QLocale::German, QLocale::Germany);
    struct {
        const char *primer;
        QString ConditionTexts::*field;
        const char *text;
        Message said;
    } cases[] = {
        { "ACGT", &ConditionTexts::tmVar, "abc", Message::PrimerCanBeSense },
        { "ACGT", &ConditionTexts::tmUser, "66.5", Message::PrimerCanBeSense }, // a point under a comma locale
        { "ACGT", &ConditionTexts::repeat, "x", Message::PrimerCanBeSense },
        { "CCCCC", &ConditionTexts::rangeGC, "", Message::PrimerCanBeAntisense },
        { "CCCCC", &ConditionTexts::tmVar, "inf", Message::PrimerCanBeAntisense },
    };
    for (const auto &c : cases) {
        ConditionTexts t = anyWindow(c.primer, 8, 12);
        // Sets the one field named by the member pointer; the rest stay permissive.
        t.*c.field = c.text;
        SearchOutcome o;
        EXPECT_NO_THROW(o = aroundPrimerSearch(kSmall, t, comma)) << c.text;
        EXPECT_EQ(o.messages, std::vector<Message> { c.said }) << c.text;
        ASSERT_TRUE(o.stoppedBy) << c.text;
        // The conversion error is kept in stoppedBy instead of escaping, and both lists are left
        // empty.
        EXPECT_THROW(std::rethrow_exception(o.stoppedBy), ConversionError) << c.text;
        EXPECT_TRUE(o.sense.empty() && o.antisense.empty()) << c.text;
    }
    // Every condition a number: nothing stops the search.
    EXPECT_FALSE(aroundPrimerSearch(kSmall, anyWindow("ACGT", 8, 12), comma).stoppedBy);
}

TEST(PairSearch, ProductLengthsAgreeWithPrimersearch)
{
    QFile fa(YARWICK_TEST_DATA "/primer_templates.fa");
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly));
    QStringList templates;
    // Each '>' header starts a new template, and the trimmed sequence lines after it are appended
    // to that template.
    for (const QByteArray &line : fa.readAll().split('\n')) {
        if (line.startsWith('>'))
            templates << QString();
        else
            templates.last() += QString::fromLatin1(line.trimmed());
    }
    ASSERT_EQ(templates.size(), 3);
    QFile tsv(YARWICK_TEST_DATA "/primer_pairs_primersearch.tsv");
    ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
    QMap<int, QSet<QPair<int, int>>> expected;
    QMap<QPair<int, QPair<int, int>>, int> amplimer;
    // Each data line holds the 1-based template number, the sense position, the antisense position
    // and the product length. Lines starting with '#' and blank lines are skipped.
    for (const QByteArray &raw : tsv.readAll().split('\n')) {
        if (raw.startsWith('#') || raw.trimmed().isEmpty())
            continue;
        const QList<QByteArray> c = raw.split('\t');
        const QPair<int, int> pair { c[1].toInt(), c[2].toInt() };
        expected[c[0].toInt()].insert(pair);
        amplimer[{ c[0].toInt(), pair }] = c[3].toInt();
    }
    ConditionTexts t;
    t.lengthS = t.lengthAS = "20";
    t.gc = "50";
    t.rangeGC = "5";
    t.formula = "Simple";
    t.tmUser = t.tmUserAs = "52.6";
    t.tmVar = t.tmVarAs = "1";
    t.repeat = "2";
    t.dinucleotide = "1";
    t.lengthMin = "200";
    t.lengthMax = "260";
    for (int i = 0; i < 3; ++i) {
        const SearchOutcome o = pairSearch(templates[i], t, QLocale::c());
        QSet<QPair<int, int>> got;
        for (qsizetype k = 0; k < o.sense.size(); ++k) {
            const int s = o.sense.entries[size_t(k)].position;
            const int a = o.antisense.entries[size_t(k)].position;
            got.insert({ s, a });
            // The product is the antisense length of 20 plus the distance between the two start
            // positions.
            EXPECT_EQ(20 + a - s, amplimer.value({ i + 1, { s, a } })) << i << " " << s << " " << a;
        }
        EXPECT_EQ(got, expected[i + 1]) << i;
        // The set collapses repeated pairs, so equal sizes mean no pair is listed twice.
        EXPECT_EQ(o.sense.size(), got.size()); // no pair twice
    }
}

TEST(PairSearch, ExampleTemplateGivesPairsUnderItsConditions)
{
    const QString example = QString::fromLatin1(kExampleTemplate);
    EXPECT_EQ(example.size(), 1054);
    EXPECT_TRUE(example.startsWith("AGCTGGCTCCATAACTTGAT"));
    EXPECT_TRUE(example.endsWith("TGTACTATGGCAGCCGCTAG"));
    EXPECT_EQ(example.count('A') + example.count('C') + example.count('G') + example.count('T'), 1054);

    ConditionTexts t;
    // Maps each default control name onto its field. Names that are not listed are ignored, and
    // the targets are computed below instead.
    for (const Assignment &a : defaultAssignments(true)) {
        const QString v = a.text;
        const QString name = a.control;
        if (name == "EditGCS")
            t.gc = v;
        else if (name == "EdRangeGC")
            t.rangeGC = v;
        else if (name == "EditLengthS")
            t.lengthS = v;
        else if (name == "EditLengthAS")
            t.lengthAS = v;
        else if (name == "EditLengthMin")
            t.lengthMin = v;
        else if (name == "EditLengthMax")
            t.lengthMax = v;
        else if (name == "EditRepeat")
            t.repeat = v;
        else if (name == "TMvar")
            t.tmVar = v;
        else if (name == "TMVarAs")
            t.tmVarAs = v;
        else if (name == "EditDINT")
            t.dinucleotide = v;
    }
    t.formula = "Simple";
    const QLocale c = QLocale::c();
    const Targets targets = targetTemperatures(t, c);
    // The targets are computed from the other conditions and cut to two decimals, so the search
    // gets them as field texts.
    t.tmUser = cutTwoDecimals(targetText(targets.sense, c));
    t.tmUserAs = cutTwoDecimals(targetText(targets.antisense, c));
    const SearchOutcome o = pairSearch(example, t, c);
    EXPECT_TRUE(o.messages.empty());
    EXPECT_GE(o.sense.size(), 20);
    for (qsizetype k = 0; k < o.sense.size(); ++k) {
        // The product runs from the sense start to the end of the 22-base antisense primer and
        // must lie between 450 and 500.
        const int product = 22 + o.antisense.entries[size_t(k)].position - o.sense.entries[size_t(k)].position;
        EXPECT_GE(product, 450);
        EXPECT_LE(product, 500);
    }
}

TEST(PairSearch, ListStopsAtItsLimitWithAMessage)
{
    // Every window passes and products run up to 1000: far more pairs than
    // the limit; the first ones in their order are kept.
    const QString templ = randomTemplate(4000, 11);
    ConditionTexts t = anyWindow("ACGT", 4, 1000);
    // anyWindow fills enterPrimer and only the sense target; these lines clear the primer and copy
    // the sense target and tolerance to antisense.
    t.enterPrimer.clear();
    t.tmUserAs = t.tmUser;
    t.tmVarAs = t.tmVar;
    const SearchOutcome o = pairSearch(templ, t, QLocale::c());
    EXPECT_TRUE(o.cut);
    EXPECT_EQ(o.sense.size(), kMaxPairs);
    EXPECT_EQ(o.messages, std::vector<Message> { Message::TooManyPairs });
    EXPECT_EQ(o.sense.entries.front().position, 1);
    // The first kept pair has both windows at 1: a product of 4 + 1 − 1 = 4, the minimum.
    EXPECT_EQ(o.antisense.entries.front().position, 1);
}
