// The RFLP result text's size counted from the hits, and the text handed on a
// piece at a time: both must agree with the text itself, which a window would
// otherwise have to build (it can be far too long to build) to know them.

#include "core/rflp/rflpresult.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace yarwick::rflp {
namespace {

    struct Case {
        const char *name;
        QString a, b;
        std::vector<SiteHit> hitsA, hitsB;
    };

    std::vector<SiteHit> hits(std::initializer_list<std::pair<int, const char *>> list)
    {
        std::vector<SiteHit> out;
        for (const auto &[column, label] : list)
            out.push_back({ column, QString::fromLatin1(label) });
        return out;
    }

    QString row(qsizetype n, QChar fill = u'A')
    {
        return QString(n, fill);
    }

    const std::vector<Case> &cases()
    {
        static const std::vector<Case> all {
            { "empty rows", {}, {}, {}, {} },
            { "shorter than the first tick", row(9), row(9), hits({ { 2, "EcoRI" } }), {} },
            { "a site at column 1", row(25), row(25, u'G'), hits({ { 1, "EcoRI" } }),
                hits({ { 4, "HpaII or MspI" } }) },
            { "one block exactly", row(2000), row(2000), {}, hits({ { 1999, "X" } }) },
            { "a second block of one column", row(2001), row(2001), hits({ { 2001, "Y" } }), {} },
            { "sites far past the first block", row(4500), row(4500), hits({ { 2500, "EcoRI" }, { 4499, "A" } }),
                hits({ { 3000, "B" } }) },
            { "B lines that read alike written once", row(30), row(30), hits({ { 2, "X" }, { 2, "X" } }),
                hits({ { 2, "X" }, { 2, "X" }, { 3, "Y" }, { 2, "X" }, { 2, "X" } }) },
            { "B longer than A", row(12), row(2013), {}, hits({ { 5, "Z" } }) },
            { "rows the cleaning shortens", QStringLiteral("AC GT·12|AC"), row(3), {}, {} },
        };
        return all;
    }

    AlignedRows rowsOf(const Case &c)
    {
        return { c.a, c.b, matchLine(c.a, c.b) };
    }

    QString whole(const RflpResult &result)
    {
        return result.textLines().join(u'\n');
    }

    TEST(RflpResultSize, CountsTheTextWithoutMakingIt)
    {
        for (const Case &c : cases()) {
            SCOPED_TRACE(c.name);
            const AlignedRows rows = rowsOf(c);
            const RflpResult result = rflpResultText(rows, { c.hitsA, c.hitsB });
            const ResultSize expected { whole(result).size(), std::int64_t(result.parts.size()) };
            EXPECT_EQ(rflpResultSize(rows, { c.hitsA, c.hitsB }), expected);
        }
    }

    TEST(RflpResultSize, CountsPastWhatAnIntHolds)
    {
        // Two sites near the end of an alignment of 1.2 billion columns: their
        // lines alone come to 2.4 billion characters. Rows that short stand in
        // for it; only the site lines' columns count here.
        const AlignedRows rows { row(10), row(10), row(10, u'|') };
        const int column = 1'200'000'001;
        const ResultSize size
            = rflpResultSize(rows, { hits({ { column, "EcoRI" } }), hits({ { column, "HindIII" } }) });
        EXPECT_GT(size.characters, std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(size.characters, 2 * std::int64_t(column - 1) + 5 + 7 + (10 + 19 + 3 * 10) + 6);
        EXPECT_EQ(size.lines, 7);
        EXPECT_GT(size.characters, kResultLimit);
    }

    TEST(RflpResultPieces, JoinToTheTextInPiecesOfOneColour)
    {
        for (const Case &c : cases())
            for (const qsizetype pieceSize : { 1, 7, 2048, 1 << 16 }) {
                SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(pieceSize));
                const RflpResult result = rflpResultText(rowsOf(c), { c.hitsA, c.hitsB });
                QString joined, red;
                const bool done = resultPieces(result, pieceSize, [&](const QString &piece, bool isRed) {
                    EXPECT_FALSE(piece.isEmpty());
                    EXPECT_LE(piece.size(), pieceSize);
                    joined += piece;
                    if (isRed)
                        red += piece;
                    return true;
                });
                EXPECT_TRUE(done);
                EXPECT_EQ(joined, whole(result));
                // The red text is the B-site lines, each after its line break.
                QString redLines;
                for (const ResultPart &part : result.parts)
                    if (part.red)
                        redLines += u'\n' + part.line();
                EXPECT_EQ(red, redLines);
            }
    }

    TEST(RflpResultPieces, StopWhenTheWriterSaysSo)
    {
        const Case &c = cases()[5];
        const RflpResult result = rflpResultText(rowsOf(c), { c.hitsA, c.hitsB });
        int calls = 0;
        EXPECT_FALSE(resultPieces(result, 100, [&](const QString &, bool) { return ++calls < 3; }));
        EXPECT_EQ(calls, 3);
    }

} // namespace
} // namespace yarwick::rflp
