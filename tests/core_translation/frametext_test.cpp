// Frame texts held compactly: every reader must see exactly the texts the
// frames are written as, whole, in stretches, and in the views made of them.
#include "core/translation/frametext.h"
#include "core/translation/frameview.h"

#include "qt_printers.h"
#include "random_text.h"
#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace yarwick::translation;

namespace {

// The frame read whole and in stretches that start and end anywhere.
void expectReadsAs(const FrameText &frame, const QString &text, QRandomGenerator &rng, const std::string &where)
{
    ASSERT_EQ(frame.size(), text.size()) << where;
    ASSERT_EQ(frame.toString(), text) << where;
    EXPECT_EQ(frame.isEmpty(), text.isEmpty()) << where;
    EXPECT_TRUE(frame == text) << where;
    for (int i = 0; i < 8; ++i) {
        const qsizetype from = rng.bounded(int(text.size()) + 3);
        const qsizetype n = rng.bounded(1, 200);
        QString out = QStringLiteral("x");
        frame.appendTo(out, from, n);
        ASSERT_EQ(out, u'x' + text.mid(from, n)) << where << " from " << from << " n " << n;
    }
    EXPECT_EQ(frame.left(7), text.left(7)) << where;
}

} // namespace

TEST(FrameText, GivesBackTheWrittenFramesInEveryCode)
{
    QRandomGenerator rng(5);
    for (int round = 0; round < 150; ++round) {
        const qsizetype n = round < 14 ? round : (round % 50 == 49 ? 5'000 : rng.bounded(0, 400));
        // Lower case, no-bases and U (no base to the standard code) among the bases.
        const char *alphabet = round % 3 == 0 ? "ACGT" : (round % 3 == 1 ? "acgtACGT" : "ACGTNu-acgx");
        const QString s = randomText(rng, n, alphabet);
        const std::string where = "round " + std::to_string(round) + ", length " + std::to_string(n);
        for (const CellCode code : { CellCode::OneLetter, CellCode::ThreeLetter }) {
            const FrameTexts written = standardFrames(s, code);
            const CompactFrames compact = compactStandardFrames(s, code);
            for (int k = 0; k < 3; ++k)
                expectReadsAs(compact[k], written[k], rng, where + ", standard frame " + std::to_string(k + 1));
        }
        const QString decorated = round % 2 ? s : s + QStringLiteral(" 12\r\n") + s.left(7);
        for (const GeneticCode code : { GeneticCode::Vertebrate, GeneticCode::Mus }) {
            const FrameTexts written = mitochondrialFrames(decorated, code);
            const CompactFrames compact = compactMitochondrialFrames(decorated, code);
            for (int k = 0; k < 3; ++k)
                expectReadsAs(compact[k], written[k], rng, where + ", mitochondrial frame " + std::to_string(k + 1));
        }
    }
}

// An empty text, however it is held (a null text has no memory at all):
// the frames are the prefixes alone, and nothing points into the text.
TEST(FrameText, AnEmptyTextGivesThePrefixesAlone)
{
    const QString dot(kCellDot);
    const FrameTexts standard { QString(), dot, dot + dot };
    const FrameTexts mitochondrial { QString(), QStringLiteral(" "), QStringLiteral("  ") };
    const QString null;
    const QString empty = QStringLiteral("");
    for (const QStringView text : { QStringView(), QStringView(null), QStringView(empty), QStringView(u"") }) {
        SCOPED_TRACE(text.isNull() ? "null" : "empty");
        for (const CellCode code : { CellCode::OneLetter, CellCode::ThreeLetter }) {
            EXPECT_EQ(standardFrames(text, code), standard);
            const CompactFrames compact = compactStandardFrames(text, code);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(compact[k - 1].toString(), standard[k - 1]);
                EXPECT_EQ(FrameText::standard(text, k, code).toString(), standard[k - 1]);
                EXPECT_EQ(standardFrame(text, k, code), standard[k - 1]);
            }
        }
        for (const GeneticCode code : { GeneticCode::Vertebrate, GeneticCode::Mus }) {
            EXPECT_EQ(mitochondrialFrames(text, code), mitochondrial);
            const CompactFrames compact = compactMitochondrialFrames(text, code);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(compact[k - 1].toString(), mitochondrial[k - 1]);
                EXPECT_EQ(FrameText::mitochondrial(text, k, code).toString(), mitochondrial[k - 1]);
            }
        }
    }
}

TEST(FrameText, EqualExactlyWhenTheTextsAre)
{
    const QString s = QStringLiteral("ATGAAATAGCCATT");
    const CompactFrames one = compactStandardFrames(s);
    const CompactFrames three = compactStandardFrames(s, CellCode::ThreeLetter);
    EXPECT_EQ(one, compactStandardFrames(s));
    EXPECT_FALSE(one[0] == three[0]);
    EXPECT_FALSE(one[0] == compactStandardFrames(QStringLiteral("ATGCCCTAGCCATT"))[0]);
    // Made another way, the same text is the same frame.
    EXPECT_TRUE(one[1] == FrameText(standardFrame(s, 2)));
    EXPECT_TRUE(FrameText(standardFrame(s, 2)) == one[1]);
    EXPECT_FALSE(one[1] == FrameText(standardFrame(s, 2) + u'X'));
    // Frame 1 of whole codons reads alike under the standard and Vertebrate
    // codes where they agree, and differently where they do not.
    EXPECT_TRUE(
        compactStandardFrames(u"ATGAAA")[0] == compactMitochondrialFrames(u"ATGAAA", GeneticCode::Vertebrate)[0]);
    EXPECT_FALSE(
        compactStandardFrames(u"ATGAGA")[0] == compactMitochondrialFrames(u"ATGAGA", GeneticCode::Vertebrate)[0]);
    // A text given in its place is held as it is.
    FrameText given;
    given = QStringLiteral("M K V");
    EXPECT_EQ(given.toString(), QStringLiteral("M K V"));
    given.clear();
    EXPECT_TRUE(given.isEmpty());
}

// The views the window writes and searches read the compact frames: each
// must be the view of the frames written out.
TEST(FrameText, ViewsOfCompactFramesMatchViewsOfTheTexts)
{
    QRandomGenerator rng(3);
    for (const qsizetype length : { 0, 1, 2, 79, 80, 81, 161, 2999 }) {
        const QString bases = randomText(rng, length, "ACGT");
        for (const CellCode code : { CellCode::OneLetter, CellCode::ThreeLetter }) {
            const FrameTexts written = standardFrames(bases, code);
            const CompactFrames compact = compactStandardFrames(bases, code);
            const FrameViewParts texts { bases, QList<QString> { written[0], written[1], written[2] },
                NumberRule::ThroughLength, QChar::LineSeparator };
            const FrameViewParts parts { bases, { compact[0], compact[1], compact[2] }, NumberRule::ThroughLength,
                QChar::LineSeparator };
            const QString whole = frameView(texts);
            EXPECT_EQ(frameView(parts), whole) << length;
            QString joined;
            frameViewPieces(parts, 700, [&](const QString &piece) {
                joined += piece;
                return true;
            });
            EXPECT_EQ(joined, whole) << length;
            for (const auto &[target, width] : { std::pair { u"*", 1 }, { u"M", 1 }, { u"Met", 3 } })
                EXPECT_EQ(frameViewMarks(parts, target, width), markRanges(whole, target, width)) << length;
            const FrameViewParts second { bases, { compact[1] }, NumberRule::BelowLength, u'\n' };
            EXPECT_EQ(frameView(second), frameView(bases, { written[1] }, NumberRule::BelowLength)) << length;
        }
    }
}
