// The contig search, rows, join and file against worked examples, a NumPy
// cross-correlation model and the main window's reader.
#include "core/alignment/contig.h"
#include "core/app/sequencefile.h"
#include "core/common/textfile.h"
#include "core/windowrules/screenfit.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::contig;

namespace {

QByteArray bytes(const QString &s)
{
    // The search works on bytes while rows and joins take strings; all test texts are plain ASCII
    // letters, so nothing is lost in the change.
    return s.toLatin1();
}

// Holds each stage of one search so a case can check placement, rows, match line and join
// together.
struct Searched {
    Placement placement;
    Rows rows;
    QString match;
    Joined joined;
};

Searched search(const QString &a, const QString &b)
{
    Searched s;
    s.placement = bestPlacement(bytes(a), bytes(b));
    // A d of 0 means no placement, and then rows, match and join stay default-constructed instead
    // of being built from a placement that does not exist.
    if (s.placement.d > 0) {
        s.rows = paddedRows(a, b, s.placement.d);
        s.match = matchLine(s.rows);
        s.joined = join(s.rows);
    }
    return s;
}

} // namespace

TEST(ContigSearch, WorkedExamples)
{
    struct Case {
        const char *a, *b;
        int d;
        const char *rowA, *rowB, *match, *contig, *record;
    };
    // GATTACA and TACAGG agree over TACA, d 4: A gets two trailing blanks and B three leading
    // ones, nine columns. Each record starts with the first agreeing column, the index of the
    // first bar in the match line.
    const Case cases[] = {
        { "GATTACA", "TACAGG", 4, "GATTACA  ", "   TACAGG", "---||||--", "GATTACAGG", "3-r6" },
        // Ties: the smallest D wins, B furthest towards A's 3' end.
        { "AAAA", "AA", 2, "AAAA", "  AA", "--||", "AAAA", "2-r2" },
        { "ACGTTT", "TTTACG", 3, "ACGTTT   ", "   TTTACG", "---|||---", "ACGTTTACG", "3-r6" },
        // A inside B's span.
        { "CCGG", "TTCCGGTT", 6, "  CCGG  ", "TTCCGGTT", "--||||--", "TTCCGGTT", "2-r6" },
        { "ACGT", "ACGT", 4, "ACGT", "ACGT", "||||", "ACGT", "0-r4" },
    };
    for (const Case &c : cases) {
        const Searched s = search(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        SCOPED_TRACE(c.a + std::string("/") + c.b);
        EXPECT_EQ(s.placement.d, c.d);
        EXPECT_EQ(s.rows.a, QString::fromLatin1(c.rowA));
        EXPECT_EQ(s.rows.b, QString::fromLatin1(c.rowB));
        EXPECT_EQ(s.match, QString::fromLatin1(c.match));
        EXPECT_EQ(s.joined.contig, QString::fromLatin1(c.contig));
        EXPECT_EQ(s.joined.runRecord(), QString::fromLatin1(c.record));
    }
}

TEST(ContigSearch, ExamplePairOverlapsByEightyNine)
{
    const QString &a = exampleUpstream();
    const QString &b = exampleDownstream();
    // The example's length, letter counts and ends are checked before the search, so a change to
    // the example text shows up here rather than as a puzzling placement.
    ASSERT_EQ(a.size(), 2787);
    ASSERT_EQ(b.size(), 114);
    EXPECT_EQ(a.count(u'A'), 787);
    EXPECT_EQ(a.count(u'C'), 672);
    EXPECT_EQ(a.count(u'G'), 644);
    EXPECT_EQ(a.count(u'T'), 684);
    EXPECT_TRUE(a.startsWith(QStringLiteral("CAGCTCAAGGAGGTGGTTGC")));
    EXPECT_TRUE(a.endsWith(QStringLiteral("TTTTAGATGTAGCACTGAAA")));

    const Searched s = search(a, b);
    EXPECT_EQ(s.placement.d, 89);
    // A score equal to d: all 89 overlapping columns agree, hence no X in the match line.
    EXPECT_EQ(s.placement.score, 89);
    // 2787 + 114 - 89 = 2812 columns.
    EXPECT_EQ(s.rows.a.size(), 2812);
    // The first bar is at 2787 - 89 = 2698 and the last at 2786, A's last letter; 2698 is also the
    // start in the record.
    EXPECT_EQ(s.match.indexOf(u'|'), 2698);
    EXPECT_EQ(s.match.lastIndexOf(u'|'), 2786);
    EXPECT_EQ(s.match.count(u'|'), 89);
    EXPECT_EQ(s.match.count(u'X'), 0);
    const auto b80 = blocks(s.rows, s.match);
    // 2812 columns are 35 full blocks of 80, 2800 columns, and a remainder of 12: 36 blocks.
    EXPECT_EQ(b80.size(), 36u);
    EXPECT_EQ(b80.back().a.size(), 12);
    EXPECT_EQ(s.joined.contig.size(), 2812);
    EXPECT_FALSE(s.joined.contig.contains(u'X'));
    EXPECT_EQ(s.joined.runRecord(), QStringLiteral("2698-r114"));
}

TEST(ContigSearch, NoAgreementGivesNoPlacementAndNoRecord)
{
    // No letter of A occurs in B, or A is empty: no score above zero, so d is 0.
    EXPECT_EQ(bestPlacement("AAAA", "CCC").d, 0);
    EXPECT_EQ(bestPlacement("", "CCC").d, 0);
    // Rows whose letters never agree join without a run to record.
    const Joined j = join(paddedRows(QStringLiteral("ACGT"), QStringLiteral("GTTA"), 1));
    // With one overlapping column, T against G, the disagreeing column is written as X between A's
    // ACG and B's TTA.
    EXPECT_EQ(j.contig, QStringLiteral("ACGXTTA"));
    EXPECT_EQ(j.firstAgree, -1);
    EXPECT_TRUE(j.runRecord().isEmpty());
}

TEST(ContigSearch, ScoresAgreeWithNumpyModel)
{
    // Each data line holds A, B, the expected d and the comma-separated scores of every placement,
    // separated by single blanks.
    const auto file = text::readLines(QStringLiteral(YARWICK_TEST_DATA "/contig_numpy_scores.txt"));
    ASSERT_TRUE(file.ok);
    int pairs = 0, ties = 0;
    for (const QString &line : file.lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u' ');
        ASSERT_EQ(f.size(), 4);
        std::vector<std::int64_t> expected;
        for (const QString &v : f[3].split(u','))
            expected.push_back(v.toLongLong());
        const QByteArray a = f[0].toLatin1(), b = f[1].toLatin1();
        EXPECT_EQ(placementScoresDirect(a, b), expected) << line.toStdString();
        // Both the direct count and the transform must reproduce every model score exactly, not
        // only the best one.
        EXPECT_EQ(placementScoresByTransform(a, b), expected) << line.toStdString();
        EXPECT_EQ(bestPlacement(a, b).d, f[2].toInt()) << line.toStdString();
        const auto best = *std::max_element(expected.begin(), expected.end());
        // Counts the pairs whose best score occurs more than once, so the file is known to test
        // the tie rule.
        ties += std::count(expected.begin(), expected.end(), best) > 1;
        ++pairs;
    }
    EXPECT_EQ(pairs, 300);
    EXPECT_GT(ties, 50);
}

TEST(ContigSearch, TransformMatchesDirectOnLongPairs)
{
    // A fixed seed so a failing length pair can be rerun.
    QRandomGenerator rng(7);
    // The last three take B's shifts a block at a time along A.
    for (const auto &[la, lb] : { std::pair { 5000, 3000 }, { 20000, 700 }, { 1, 9000 }, { 4096, 4096 },
             { 70000, 1000 }, { 200000, 3000 }, { 40000, 200 } }) {
        QByteArray a(la, 'A'), b(lb, 'A');
        // A draws from ACGTN and B only from ACGT, so A's N never agrees with B.
        for (char &c : a)
            c = "ACGTN"[rng.bounded(5)];
        for (char &c : b)
            c = "ACGT"[rng.bounded(4)];
        // B's start is overwritten with up to 200 of A's last letters to plant a real overlap;
        // with A one letter long only that letter is copied.
        b.replace(0, std::min(lb, 200), a.right(std::min(la, 200)).left(std::min(lb, 200)));
        EXPECT_EQ(placementScoresByTransform(a, b), placementScoresDirect(a, b)) << la << "x" << lb;
    }
}

TEST(ContigSearch, WinnerOnTheTransformPathIsTheFirstBestScore)
{
    // Pairs above the direct count's limit, so the winner is read straight
    // from the transform; periodic texts tie at many placements, and texts
    // with no common letter have no winner.
    const auto periodic = [](const char *unit, int length) {
        QByteArray out;
        while (out.size() < length)
            out += unit;
        return out.left(length);
    };
    QRandomGenerator rng(17);
    QByteArray randomA(9000, 'A'), randomB(5000, 'A');
    for (char &c : randomA)
        c = "ACGTN"[rng.bounded(5)];
    for (char &c : randomB)
        c = "ACGT"[rng.bounded(4)];
    const std::pair<QByteArray, QByteArray> pairs[] = {
        { randomA, randomB },
        { periodic("ACGT", 9000), periodic("GTAC", 5000) },
        { periodic("AAC", 12000), periodic("CA", 4000) },
        { QByteArray(9000, 'A'), QByteArray(5000, 'C') },
        { periodic("ACGT", 200000), periodic("TACG", 3000) },
        { randomA.repeated(20), randomB.left(2500) },
    };
    for (const auto &[a, b] : pairs) {
        const std::vector<std::int64_t> all = placementScoresDirect(a, b);
        Placement expected;
        // Only a strictly greater score replaces the winner, so the first index holding the best
        // score wins and its d is i + 1; all-zero scores leave the default.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] > expected.score)
                expected = { int(i + 1), all[i] };
        const Placement best = bestPlacement(a, b);
        EXPECT_EQ(best.d, expected.d) << a.left(8).data() << " " << b.left(8).data();
        EXPECT_EQ(best.score, expected.score) << a.left(8).data() << " " << b.left(8).data();
    }
}

TEST(ContigRows, PositionsOfTheAllContigsWindow)
{
    struct Case {
        const char *a, *b;
        int n;
        const char *match;
        int matches, mismatches;
        const char *contig, *record;
    };
    const Case cases[] = {
        { "ACGT", "GTTA", 1, "---X---", 0, 1, "ACGXTTA", "" },
        { "ACGT", "GTTA", 2, "--||--", 2, 0, "ACGTTA", "2-r4" },
        { "ACGT", "GTTA", 4, "XXXX", 0, 4, "XXXX", "" },
        { "ACGT", "GTTA", 7, "---|---", 1, 0, "GTTACGT", "3-r4" },
        { "CA", "GCATT", 3, "-||--", 2, 0, "GCATT", "1-r4" },
    };
    // n runs over the placements 1 to |A| + |B| - 1, 7 here: n from 1 to 4 overlaps n columns at
    // A's end, n 7 puts B before A with one shared column, and disagreeing columns join as X.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        const Rows rows = paddedRows(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.n);
        const QString match = matchLine(rows);
        EXPECT_EQ(match, QString::fromLatin1(c.match));
        EXPECT_EQ(countColumns(match).matches, c.matches);
        EXPECT_EQ(countColumns(match).mismatches, c.mismatches);
        const Joined j = join(rows);
        EXPECT_EQ(j.contig, QString::fromLatin1(c.contig));
        EXPECT_EQ(j.runRecord(), QString::fromLatin1(c.record));
    }
    // A position beyond the texts' range still builds rows, every blank run
    // capped at |A|+|B|-1.
    const Rows stale = paddedRows(QStringLiteral("AC"), QStringLiteral("G"), 40);
    EXPECT_EQ(stale.a.size(), stale.b.size());
    EXPECT_LE(stale.a.size(), 2 + 2);
}

TEST(ContigBlocks, EightyColumnsAndTheRemainder)
{
    // 80 and 160 fill one and two whole blocks, 81 leaves a block of one column and 9 a single
    // short block.
    for (const auto &[width, count, last] : { std::tuple { 80, 1, 80 }, { 160, 2, 80 }, { 81, 2, 1 }, { 9, 1, 9 } }) {
        const Rows rows { QString(width, u'A'), QString(width, u'A') };
        const auto b = blocks(rows, matchLine(rows));
        EXPECT_EQ(int(b.size()), count) << width;
        EXPECT_EQ(b.back().a.size(), last) << width;
    }
}

TEST(ContigNames, ShorteningKeepsStartAndEnd)
{
    const QString p60 = QString(60, u'p');
    EXPECT_EQ(shortenName(p60, 60), p60);
    // Letters cycle through the alphabet, so the kept start and end are told apart by position.
    QString p61;
    for (int i = 0; i < 61; ++i)
        p61 += QChar(u'a' + i % 26);
    // 19 letters from the start, "..." and 36 from the end: 19 + 3 + 36 = 58, within the limit of
    // 60.
    const QString s = shortenName(p61, 60);
    EXPECT_EQ(s.size(), 58);
    EXPECT_EQ(s.left(19), p61.left(19));
    EXPECT_EQ(s.mid(19, 3), QStringLiteral("..."));
    EXPECT_EQ(s.right(36), p61.right(36));
    // Names one under, at and above the limit all come back no longer than it.
    for (const int n : { 44, 45, 50 })
        EXPECT_LE(shortenName(QString(n, u'x'), 44).size(), 44) << n;
}

TEST(ContigFile, WrittenLinesReadBackByTheSequenceReader)
{
    seqfile::SequenceRecord r;
    r.colony = QStringLiteral("Colony");
    r.name = QStringLiteral("Name");
    r.memo = QStringLiteral("Memo");
    r.vector = QStringLiteral("Vector");
    r.species = QStringLiteral("Species");
    r.origin = QStringLiteral("Source");
    const QStringList lines
        = contigFileLines(QStringLiteral("13/12/2026"), r, QStringLiteral("ACGTTA"), { QStringLiteral("2-r4") });
    // Eight empty lines, the date, the six record fields, an empty line, the contig, then "Font"
    // and the records.
    const QStringList expected = { "", "", "", "", "", "", "", "", "13/12/2026", "Colony", "Name", "Memo", "Vector",
        "Species", "Source", "", "ACGTTA", "Font", "2-r4" };
    EXPECT_EQ(lines, expected);

    // The lines written go straight into the sequence reader, which must read the contig and the
    // record 2-r4 back as start 2 and length 4.
    const auto read = seqfile::parseSequenceFile(lines, QDate(2026, 12, 13), QLocale(QLocale::Spanish));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.content.sequenceLines, QStringList { QStringLiteral("ACGTTA") });
    ASSERT_EQ(read.content.runs.size(), 1);
    EXPECT_EQ(read.content.runs[0].start, 2);
    EXPECT_EQ(read.content.runs[0].length, 4);
    EXPECT_EQ(read.content.record.name, QStringLiteral("Name"));

    // Without records there is no font section.
    EXPECT_EQ(contigFileLines(QString(), r, QStringLiteral("AC"), {}).size(), 17);
}

TEST(ContigFile, RecordsPastAnEditedContigAreDropped)
{
    const QStringList records = { "0-r4", "2-r4", "3-r9", "x-r1", "5-r" };
    // Of the well-formed records, 3-r9 is dropped for the six-letter contig; x-r1 and 5-r, which
    // lack a number, are dropped too.
    EXPECT_EQ(recordsWithin(records, 6), (QStringList { "0-r4", "2-r4" }));
    int s = 0, n = 0;
    EXPECT_TRUE(parseRunRecord(QStringLiteral("2698-r114"), &s, &n));
    EXPECT_EQ(s, 2698);
    EXPECT_EQ(n, 114);
    // A record without a start number is refused.
    EXPECT_FALSE(parseRunRecord(QStringLiteral("-r4"), &s, &n));
}

TEST(ContigScreenFit, SaveWindowSteps)
{
    struct Case {
        int w, h, percent, buttons;
    };
    // Only the two smallest screens get a button font, 6 at 800x600 and 5 at 640x480; the others
    // keep 0.
    for (const Case &c : { Case { 1024, 768, 72, 0 }, Case { 1280, 1024, 90, 0 }, Case { 1152, 864, 99, 0 },
             Case { 800, 600, 43, 6 }, Case { 1920, 1080, 100, 0 }, Case { 640, 480, 27, 5 } }) {
        const screenfit::Fit f = screenfit::saveContigWindowFit(c.w, c.h);
        EXPECT_EQ(f.percent, c.percent) << c.w << "x" << c.h;
        EXPECT_EQ(f.plainButtonFont, c.buttons) << c.w << "x" << c.h;
    }
}

namespace {

// A pair sharing an overlap: A's last 200 letters start B.
std::pair<QByteArray, QByteArray> overlappingPair(int la, int lb, quint32 seed)
{
    // A seeded generator per call, so each pair is the same on every run.
    QRandomGenerator rng(seed);
    QByteArray a(la, 'A'), b(lb, 'A');
    for (char &c : a)
        c = "ACGT"[rng.bounded(4)];
    for (char &c : b)
        c = "ACGT"[rng.bounded(4)];
    // B's first 200 letters become A's last 200, giving a 200-column overlap; callers pass B
    // lengths of at least 2000.
    b.replace(0, 200, a.right(200));
    return { a, b };
}

struct Reports {
    // Above any fraction up to 1, so by default the callback never asks to stop.
    double cancelAt = 2.0;
    QList<double> fractions;
    Progress callback()
    {
        // The lambda captures this, so each Reports must outlive the calls made with its callback;
        // true lets the work go on, false asks it to stop.
        return [this](double f) {
            fractions << f;
            return f < cancelAt;
        };
    }
};

} // namespace

TEST(ContigProgress, SearchReportsAndStopsOnBothPaths)
{
    // The first pair takes the direct count, the second one transform of
    // the whole length, the third a block of shifts at a time.
    for (const auto &[la, lb] : { std::pair { 3000, 12000 }, { 60000, 5000 }, { 300000, 2000 } }) {
        SCOPED_TRACE(std::to_string(la) + "x" + std::to_string(lb));
        const auto [a, b] = overlappingPair(la, lb, 11);
        const Placement plain = bestPlacement(a, b);
        Reports reports;
        // With a callback the result is optional, and an uncancelled search must return the same
        // placement as the plain overload.
        const std::optional<Placement> reported = bestPlacement(a, b, reports.callback());
        ASSERT_TRUE(reported);
        EXPECT_EQ(reported->d, plain.d);
        EXPECT_EQ(reported->score, plain.score);
        ASSERT_GE(reports.fractions.size(), 2);
        // Reports never go backwards and stay within 0 to 1.
        EXPECT_TRUE(std::is_sorted(reports.fractions.begin(), reports.fractions.end()));
        EXPECT_GE(reports.fractions.front(), 0.0);
        EXPECT_LE(reports.fractions.back(), 1.0);

        Reports cancelling;
        cancelling.cancelAt = 0.5;
        // The first report at or above 0.5 returns false; the search then gives no placement, and
        // that report is the last one recorded.
        EXPECT_FALSE(bestPlacement(a, b, cancelling.callback()));
        EXPECT_GE(cancelling.fractions.last(), 0.5);
        EXPECT_LT(cancelling.fractions.size(), reports.fractions.size()) << "the search stopped at the answer";
    }
}

TEST(ContigProgress, TransformAsksBeforeItLaysOutItsArrays)
{
    // A long search is offered its first chance to stop before any work
    // that grows with the texts, and once stopped it asks nothing more.
    const auto [a, b] = overlappingPair(60000, 5000, 13);
    Reports stopped;
    // The very first report, 0.0, is not below 0, so it stops the search; the single recorded 0.0
    // shows no other report followed.
    stopped.cancelAt = 0.0;
    EXPECT_FALSE(bestPlacement(a, b, stopped.callback()));
    EXPECT_EQ(stopped.fractions, QList<double> { 0.0 });
}

TEST(ContigProgress, MatchLineAndJoinStopOrAgree)
{
    const auto [a, b] = overlappingPair(300000, 10000, 5);
    // Rows of a 300000 by 10000 pair at its best placement, long enough for several reports.
    const Rows rows = paddedRows(QString::fromLatin1(a), QString::fromLatin1(b), bestPlacement(a, b).d);
    Reports reports;
    const std::optional<QString> match = matchLine(rows, reports.callback());
    ASSERT_TRUE(match);
    // The reporting overloads must return exactly what the plain ones do.
    EXPECT_EQ(*match, matchLine(rows));
    const std::optional<Joined> joined = join(rows, reports.callback());
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->contig, join(rows).contig);
    EXPECT_EQ(joined->runRecord(), join(rows).runRecord());
    // Both calls share one Reports, so the count covers the match line and the join together.
    EXPECT_GE(reports.fractions.size(), 2);

    Reports cancelling;
    cancelling.cancelAt = 0.5;
    EXPECT_FALSE(matchLine(rows, cancelling.callback()));
    EXPECT_FALSE(join(rows, cancelling.callback()));
}
