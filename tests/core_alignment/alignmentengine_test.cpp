// The engine's rows against a plain full-matrix alignment written straight
// from the recurrence and tie rules, on every row kernel the processor runs
// and on traceback blocks of many heights.

#include "core/alignment/alignmentengine.h"
#include "core/alignment/globalalignment.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <vector>

using namespace yarwick::alignment;

namespace {

// Score matrix S, trace matrix T of "D", "A" (from above) and "I" (from the
// left), every cell filled one after the other; then the traceback from the
// last cell, the gap slide column by column, and the line-break columns
// dropped.
Result referenceAlign(const QString &a, const QString &b, const Options &o)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    const Scoring &sc = o.scoring;
    std::vector<std::vector<std::int64_t>> S(n + 1, std::vector<std::int64_t>(m + 1));
    std::vector<std::vector<char>> T(n + 1, std::vector<char>(m + 1, 'D'));
    for (qsizetype i = 0; i <= n; ++i)
        S[i][0] = sc.gap * i;
    for (qsizetype j = 0; j <= m; ++j)
        S[0][j] = sc.gap * j;
    const auto complementary = [](QChar x, QChar y) {
        const QString pairs = QStringLiteral("ATTAGCCG");
        for (int k = 0; k < 8; k += 2)
            if (x == pairs[k] && y == pairs[k + 1])
                return true;
        return false;
    };
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int s = a[i - 1] == b[j - 1]      ? sc.match
                : complementary(a[i - 1], b[j - 1]) ? sc.complementMismatch
                                                    : sc.mismatch;
            S[i][j] = S[i - 1][j - 1] + s;
            T[i][j] = 'D';
            const auto tryUp = [&] {
                if (S[i - 1][j] + sc.gap > S[i][j]) {
                    S[i][j] = S[i - 1][j] + sc.gap;
                    T[i][j] = 'A';
                }
            };
            const auto tryLeft = [&] {
                if (S[i][j - 1] + sc.gap > S[i][j]) {
                    S[i][j] = S[i][j - 1] + sc.gap;
                    T[i][j] = 'I';
                }
            };
            if (o.ties == TieOrder::DiagonalUpLeft) {
                tryUp();
                tryLeft();
            } else {
                tryLeft();
                tryUp();
            }
        }
    }
    Result r;
    r.score = S[n][m];
    qsizetype i = n;
    qsizetype j = m;
    while (i > 0 || j > 0) {
        if (i == 0 || (j > 0 && T[i][j] == 'I')) {
            r.rowA += u'-';
            r.matchLine += u'-';
            r.rowB += b[j - 1];
            ++r.gaps;
            --j;
        } else if (j == 0 || T[i][j] == 'A') {
            r.rowA += a[i - 1];
            r.matchLine += u'-';
            r.rowB += u'-';
            ++r.gaps;
            --i;
        } else {
            r.rowA += a[i - 1];
            r.rowB += b[j - 1];
            const bool same = a[i - 1] == b[j - 1];
            r.matchLine += same ? u'|' : u'X';
            ++(same ? r.matches : r.mismatches);
            --i;
            --j;
        }
    }
    std::reverse(r.rowA.begin(), r.rowA.end());
    std::reverse(r.matchLine.begin(), r.matchLine.end());
    std::reverse(r.rowB.begin(), r.rowB.end());

    if (o.slideGaps) {
        const qsizetype length = r.matchLine.size();
        qsizetype k = r.matchLine.indexOf(u'|') + 1;
        while (k > 0 && k < length) {
            if (r.matchLine[k] != u'-') {
                ++k;
                continue;
            }
            qsizetype next = k + 1;
            while (next < length && r.matchLine[next] == u'-')
                ++next;
            if (next >= length)
                break;
            QString &gapped = r.rowA[k] == u'-' ? r.rowA : r.rowB;
            const QString &other = r.rowA[k] == u'-' ? r.rowB : r.rowA;
            if (gapped[next] == other[k]) {
                gapped[k] = gapped[next];
                gapped[next] = u'-';
                r.matchLine[k] = u'|';
                r.matchLine[next] = u'-';
                ++k;
            } else {
                k = next + 1;
            }
        }
    }
    if (o.removeLineBreaks) {
        Result kept = r;
        kept.rowA.clear();
        kept.matchLine.clear();
        kept.rowB.clear();
        for (qsizetype k = 0; k < r.rowA.size(); ++k) {
            const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
            if (isBreak(r.rowA[k]) || isBreak(r.rowB[k]))
                continue;
            kept.rowA += r.rowA[k];
            kept.matchLine += r.matchLine[k];
            kept.rowB += r.rowB[k];
        }
        r = kept;
    }
    return r;
}

std::vector<engine::Kernel> availableKernels()
{
    std::vector<engine::Kernel> out;
    for (engine::Kernel k : { engine::Kernel::Scalar, engine::Kernel::Avx2, engine::Kernel::Avx512 })
        if (engine::kernelAvailable(k))
            out.push_back(k);
    return out;
}

const char *kernelName(engine::Kernel k)
{
    switch (k) {
    case engine::Kernel::Scalar:
        return "scalar";
    case engine::Kernel::Avx2:
        return "avx2";
    case engine::Kernel::Avx512:
        return "avx512";
    default:
        return "automatic";
    }
}

void expectSameResult(const Result &got, const Result &want, const std::string &what)
{
    ASSERT_EQ(got.rowA, want.rowA) << what;
    ASSERT_EQ(got.matchLine, want.matchLine) << what;
    ASSERT_EQ(got.rowB, want.rowB) << what;
    ASSERT_EQ(got.score, want.score) << what;
    ASSERT_EQ(got.matches, want.matches) << what;
    ASSERT_EQ(got.mismatches, want.mismatches) << what;
    ASSERT_EQ(got.gaps, want.gaps) << what;
}

class RandomPairs {
public:
    explicit RandomPairs(quint32 seed)
        : m_rng(seed)
    {
    }

    int below(int n) { return static_cast<int>(m_rng.bounded(n)); }

    QString text(const QString &alphabet, int length)
    {
        QString s;
        for (int k = 0; k < length; ++k)
            s += alphabet[below(static_cast<int>(alphabet.size()))];
        return s;
    }

    // A copy with substitutions, deletions and insertions at the given
    // percentage each: long diagonals broken by gaps, where ties decide.
    QString mutated(const QString &from, const QString &alphabet, int percent)
    {
        QString s;
        for (QChar c : from) {
            const int r = below(100);
            if (r < percent)
                continue;
            s += r < 2 * percent ? alphabet[below(static_cast<int>(alphabet.size()))] : c;
            if (below(100) < percent)
                s += alphabet[below(static_cast<int>(alphabet.size()))];
        }
        return s;
    }

    Scoring scoring()
    {
        switch (below(3)) {
        case 0:
            return Scoring::alignmentWindow();
        case 1:
            return Scoring::rflp();
        default:
            // Any scores the hidden score edits allow: match 1 to 3,
            // mismatch and gap -3 to 3.
            return { 1 + below(3), below(7) - 3, below(7) - 3, below(7) - 3 };
        }
    }

private:
    QRandomGenerator m_rng;
};

} // namespace

// A thousand pairs of many alphabets, lengths and relations, under random
// scores, both tie orders, with and without the slide: every kernel and
// every block height gives the rows, counts and score of the full matrices.
TEST(AlignmentEngine, RowsEqualTheFullMatrixAlignmentOnAThousandRandomPairs)
{
    const QString alphabets[]
        = { QStringLiteral("ACGT"), QStringLiteral("AC"), QStringLiteral("A"), QStringLiteral("ACGTN"),
              QStringLiteral("ACGTacgt"), QStringLiteral("ACDEFGHIKLMNPQRSTVWY"), QStringLiteral("ACGT\r\n") };
    RandomPairs random(20240607);
    const std::vector<engine::Kernel> kernels = availableKernels();
    for (int pair = 0; pair < 1000; ++pair) {
        const QString &alphabet = alphabets[random.below(std::size(alphabets))];
        const int lengthA = pair % 50 == 0 ? random.below(4) : random.below(pair % 7 == 0 ? 400 : 90);
        const QString a = random.text(alphabet, lengthA);
        const QString b = random.below(3) == 0 ? random.text(alphabet, random.below(90))
                                               : random.mutated(a, alphabet, 1 + random.below(12));
        Options options;
        options.scoring = random.scoring();
        options.ties = random.below(2) ? TieOrder::DiagonalUpLeft : TieOrder::DiagonalLeftUp;
        options.slideGaps = random.below(4) != 0;
        const Result want = referenceAlign(a, b, options);
        for (engine::Kernel kernel : kernels) {
            engine::Tuning tuning;
            tuning.kernel = kernel;
            tuning.blockRows = random.below(3) == 0 ? 0 : 1 + random.below(9);
            const Outcome got = engine::run(a, b, options, {}, tuning);
            ASSERT_FALSE(got.refused);
            expectSameResult(got.result, want,
                "pair " + std::to_string(pair) + " kernel " + kernelName(kernel) + " block "
                    + std::to_string(tuning.blockRows) + "\n" + a.toStdString() + "\n" + b.toStdString());
        }
        if (pair % 10 == 0)
            expectSameResult(align(a, b, options).result, want, "align, pair " + std::to_string(pair));
    }
}

// Pairs long enough for many checkpoint blocks of the chosen height, with
// rows that end in every position of a vector.
TEST(AlignmentEngine, LongPairsEqualTheFullMatrixAlignment)
{
    RandomPairs random(77);
    for (int length : { 1500, 2001, 2047 }) {
        const QString a = random.text(QStringLiteral("ACGT"), length);
        const QString b = random.mutated(a, QStringLiteral("ACGT"), 4);
        for (const Scoring &scoring : { Scoring::alignmentWindow(), Scoring::rflp() }) {
            Options options;
            options.scoring = scoring;
            const Result want = referenceAlign(a, b, options);
            for (engine::Kernel kernel : availableKernels())
                expectSameResult(engine::run(a, b, options, {}, { kernel, 0 }).result, want,
                    std::string(kernelName(kernel)) + " length " + std::to_string(length));
        }
    }
}

// The progress function hears rising fractions below one; a false answer
// ends the run with nothing but the mark, and with no function, or one that
// never stops it, the rows are the same.
TEST(AlignmentEngine, ProgressReportsAndCancels)
{
    RandomPairs random(5);
    const QString a = random.text(QStringLiteral("ACGT"), 3000);
    const QString b = random.mutated(a, QStringLiteral("ACGT"), 5);
    std::vector<double> heard;
    const Outcome full = align(a, b, {}, [&](double f) {
        heard.push_back(f);
        return true;
    });
    ASSERT_FALSE(full.cancelled);
    ASSERT_GE(heard.size(), 3u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_GE(heard.front(), 0.0);
    EXPECT_LT(heard.back(), 1.0);
    expectSameResult(full.result, align(a, b).result, "with progress");

    for (int stopAt : { 1, 2, 3 }) {
        int calls = 0;
        const Outcome stopped = align(a, b, {}, [&](double) { return ++calls < stopAt; });
        EXPECT_TRUE(stopped.cancelled) << stopAt;
        EXPECT_FALSE(stopped.refused);
        EXPECT_EQ(calls, stopAt);
        EXPECT_EQ(stopped.cells, full.cells);
        EXPECT_TRUE(stopped.result.rowA.isEmpty());
        EXPECT_TRUE(stopped.result.matchLine.isEmpty());
        EXPECT_EQ(stopped.result.score, 0);
        EXPECT_EQ(stopped.result.matches + stopped.result.gaps, 0);
    }
}

// Working memory grows with the square root of the cells: the pair of the
// default limit takes less than a 30 kb pair's two-bit trace did.
TEST(AlignmentEngine, WorkingMemoryAtTheDefaultLimit)
{
    EXPECT_EQ(Options::kDefaultCellLimit, 100'000LL * 100'000LL);
    EXPECT_LT(engine::workingBytes(30'000, 30'000), 12LL << 20);
    EXPECT_LT(engine::workingBytes(100'000, 100'000), 72LL << 20);
    EXPECT_LT(engine::workingBytes(1'000'000, 10'000), 72LL << 20);
    const Outcome over = align(QString(100'001, u'A'), QString(100'000, u'C'));
    EXPECT_TRUE(over.refused);
    EXPECT_TRUE(over.result.rowA.isEmpty());
}
