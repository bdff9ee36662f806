#include "core/restriction/mapframes.h"

#include "view_helpers.h"

#include "core/app/examplesequence.h"
#include "core/restriction/cutting.h"
#include "core/restriction/textmap.h"

#include <gtest/gtest.h>

#include <random>

namespace yarwick::restriction {
namespace {

    using testing::randomBases;
    using testing::selection;

    // The letters of a frame text: the first character of each cell.
    QString letters(const QString &frame, int f)
    {
        QString out;
        for (qsizetype p = f - 1; p < frame.size(); p += 3)
            out += frame[p];
        return out;
    }

    TEST(MapFrameText, CellsAndFillers)
    {
        EXPECT_EQ(mapFrameText(u"ATGAAATAG", 1), u"M..K..*..");
        EXPECT_EQ(mapFrameText(u"ATGAAATAG", 2), u"_*..N..");
        EXPECT_EQ(mapFrameText(u"ATGAAATAG", 3), u"__E..I..");
        EXPECT_EQ(mapFrameText(u"atgaaatag", 1), u"M..K..*..");
        EXPECT_EQ(mapFrameText(u"AUGAAAUAG", 1), u"XXXK..XXX"); // RNA: codons with U are not in the table
        EXPECT_EQ(mapFrameText(u"ATGNAA", 1), u"M..XXX");
        EXPECT_EQ(mapFrameText(u"ATGAA", 1), u"M..");
        EXPECT_EQ(mapFrameText(u"A", 3), u"__");
        EXPECT_EQ(mapFrameText(u"", 2), u"_");
        EXPECT_EQ(mapFrameText(u"ATG", 0), u"");
    }

    // Frames against EMBOSS transeq -frame 1,2,3 -table 0 on random ACGT
    // texts (tests/data/translation_transeq.tsv, tools/reference_translation.py).
    // transeq also writes a residue for a final partial codon, which the map
    // leaves without a cell.
    TEST(MapFrameText, AgreesWithTranseq)
    {
        const QList<QStringList> rows = fixtureRows("translation_transeq.tsv", 4);
        ASSERT_EQ(rows.size(), 60);
        for (const QStringList &r : rows) {
            for (int f = 1; f <= 3; ++f) {
                const qsizetype rest = std::max<qsizetype>(r[0].size() - (f - 1), 0);
                QString expected = r[f];
                if (rest % 3 != 0)
                    expected.chop(1);
                const QString frame = mapFrameText(r[0], f);
                ASSERT_EQ(frame.size(), (f - 1) + rest / 3 * 3) << r[0].size() << " frame " << f;
                EXPECT_EQ(letters(frame, f), expected) << r[0].size() << " frame " << f;
                for (qsizetype p = f - 1; p < frame.size(); p += 3)
                    EXPECT_EQ(frame.mid(p + 1, 2), u"..");
            }
        }
    }

    // Splits a map shown with a frame into its lines; checks that every base
    // line is followed by the frame cells of its own 60 bases.
    void expectFramesUnderBases(const QString &map, const QString &bases, int f)
    {
        const QString frame = mapFrameText(bases, f);
        const QString shown = framesUnderMap(map, frame);
        const QStringList in = map.split(u'\n');
        const QStringList out = shown.split(u'\n');
        const qsizetype blocks = (bases.size() + kTextMapBlock - 1) / kTextMapBlock;
        ASSERT_EQ(out.size(), in.size() + blocks);
        qsizetype i = 0;
        qsizetype block = 0;
        for (qsizetype j = 0; j < in.size(); ++j, ++i) {
            ASSERT_EQ(out[i], in[j]);
            if (j > 0 && !in[j - 1].isEmpty() && in[j - 1].count(u'*') + in[j - 1].count(u'|') == in[j - 1].size()) {
                EXPECT_EQ(in[j], bases.mid(block * kTextMapBlock, kTextMapBlock));
                ++i;
                EXPECT_EQ(out[i], frame.mid(block * kTextMapBlock, kTextMapBlock)) << "block " << block;
                ++block;
            }
        }
        EXPECT_EQ(block, blocks);
    }

    TEST(FramesUnderMap, ExampleSequenceMap)
    {
        const QString bases = exampleSequence();
        const LinearCut cut = cutLinear(bases, selection({ u"EcoRI", u"PstI", u"EcoRV", u"HaeIII" }));
        ASSERT_TRUE(cut.textMap);
        for (int f = 1; f <= 3; ++f)
            expectFramesUnderBases(cut.textMap->text(), bases, f);
        // The example's frame 1 begins TCC GGG AGG: S, G, R.
        EXPECT_TRUE(framesUnderMap(cut.textMap->text(), mapFrameText(bases, 1)).contains(u"\nS..G..R.."));
    }

    TEST(FramesUnderMap, RandomMapsAndOddBlocks)
    {
        std::mt19937 random(14);
        for (qsizetype length : { 1, 2, 59, 60, 61, 130, 1000, 2999 }) {
            QString bases = randomBases(random, length);
            bases.prepend(u"GATATC"); // EcoRV cuts at the block's first columns
            const LinearCut cut = cutLinear(bases, selection({ u"EcoRV", u"AluI", u"MboI" }));
            ASSERT_TRUE(cut.textMap) << length;
            for (int f = 1; f <= 3; ++f)
                expectFramesUnderBases(cut.textMap->text(), bases, f);
        }
    }

    TEST(MapParagraphs, OneParagraphPerBlockAsTheMapWriterMakesIt)
    {
        std::mt19937 random(41);
        for (qsizetype length : { 1, 60, 61, 2999 }) {
            QString bases = randomBases(random, length);
            bases.prepend(u"GATATC");
            const LinearCut cut = cutLinear(bases, selection({ u"EcoRV", u"AluI" }));
            ASSERT_TRUE(cut.textMap) << length;
            const QStringList cuts = cutPositionList(cut.search.lines);
            const auto lines = writeTextMap(cuts, bases, bases.size(), u'\n');
            const auto paragraphs = writeTextMap(cuts, bases, bases.size(), QChar(QChar::LineSeparator));
            ASSERT_TRUE(lines && paragraphs);
            EXPECT_EQ(mapParagraphs(*lines), *paragraphs) << length;
            // A frame adds one line per block and keeps the block count.
            const QString framed = mapParagraphs(framesUnderMap(*lines, mapFrameText(bases, 2)));
            EXPECT_EQ(framed.count(u'\n'), paragraphs->count(u'\n')) << length;
        }
        EXPECT_EQ(mapParagraphs(u""), u"");
    }

    TEST(FramesUnderMap, BlockWithoutACGTStillGetsItsSlice)
    {
        // An RNA block of U's: the cells stay under their own bases.
        const QString bases = QStringLiteral("AGCT") + QString(116, u'U') + QStringLiteral("ATGAAATAG");
        const std::optional<QString> map = writeTextMap(
            QStringList { QStringLiteral("AluI"), QStringLiteral("2"), QStringLiteral(" ") }, bases, bases.size());
        ASSERT_TRUE(map);
        expectFramesUnderBases(*map, bases, 1);
        EXPECT_TRUE(framesUnderMap(*map, mapFrameText(bases, 1)).contains(u"\nATGAAATAG\nM..K..*..\n"));
    }

    TEST(FramesUnderMap, RefusalAndEmptyMap)
    {
        EXPECT_FALSE(framesMayShow(u"ACGT"));
        EXPECT_TRUE(framesMayShow(u"**|*"));
        EXPECT_EQ(kFramesNeedMap, u"Please, make the restriction first");
        EXPECT_EQ(framesUnderMap(u"", u"M.."), u"");
    }

} // namespace
} // namespace yarwick::restriction
