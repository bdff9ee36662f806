// The byte kernels against the frame-text functions the windows use: the
// same residues, ORF positions and counts on random texts of every length
// that matters at the ends, with decoration, lower case, U and foreign
// letters mixed in.
#include "core/kernels/codons.h"
#include "core/translation/basekernels.h"
#include "core/translation/frames.h"
#include "core/translation/frameview.h"
#include "core/translation/orf.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace yarwick::translation;

namespace {

// The one-letter cells of a standard frame as one byte each, "?" for "NO=".
QByteArray residuesOfCells(const QString &frame, int k)
{
    QByteArray out;
    for (qsizetype i = k - 1; i + 3 <= frame.size(); i += 3)
        out += frame[i] == u'N' && frame[i + 1] == u'O' ? '?' : char(frame[i].unicode());
    return out;
}

QString randomText(QRandomGenerator &rng, qsizetype n, const char *alphabet)
{
    const qsizetype m = qsizetype(std::strlen(alphabet));
    QString s;
    for (qsizetype i = 0; i < n; ++i)
        s += QChar::fromLatin1(alphabet[rng.bounded(int(m))]);
    return s;
}

} // namespace

TEST(TranslationBaseKernels, SameAsTheFrameTexts)
{
    QRandomGenerator rng(42);
    // ATG-rich texts give many nested ORFs; the others decoration, RNA,
    // lower case and letters that are no base.
    const char *alphabets[] = { "ACGT", "ATGTAGTAA", "acgtuACGTU 1\n|N", "ACGTNX", "ATG" };
    int orfs = 0, messages = 0;
    for (int round = 0; round < 400; ++round) {
        const qsizetype n = round < 40 ? round % 10 : rng.bounded(1, 3000);
        const QString raw = randomText(rng, n, alphabets[round % 5]);
        const QString clean = prepareTranslationText(raw);
        const QByteArray bytes = bases::prepare(raw.toLatin1());
        ASSERT_EQ(bytes, clean.toLatin1()) << raw.toStdString();
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(raw.toStdString() + " frame " + std::to_string(k));
            const QString frame = standardFrame(clean, k);
            EXPECT_EQ(bases::frameResidues(bytes, k), residuesOfCells(frame, k));

            const LoadedFrame loaded = loadFrame(frame);
            const NestedListing expected = nestedOrfs(loaded);
            const LargestOrf largest = largestOrf(loaded);
            const bases::FrameOrfs got = bases::frameOrfs(bytes, k);
            EXPECT_EQ(got.nested.noOrfMessage, expected.noOrfMessage);
            ASSERT_EQ(got.nested.orfs.size(), expected.orfs.size());
            for (std::size_t i = 0; i < got.nested.orfs.size(); ++i) {
                EXPECT_EQ(got.nested.orfs[i].start, expected.orfs[i].start);
                EXPECT_EQ(got.nested.orfs[i].stop, expected.orfs[i].stop);
                EXPECT_EQ(got.nested.orfs[i].base, expected.orfs[i].base);
                EXPECT_EQ(got.nested.orfs[i].stopBase, expected.orfs[i].stopBase);
            }
            EXPECT_EQ(got.largest.hasMetAndStop, largest.hasMetAndStop);
            EXPECT_EQ(got.largest.start, largest.start);
            EXPECT_EQ(got.largest.base, largest.found() ? largest.base() : 0);
            EXPECT_EQ(got.largest.aminoAcids, largest.aminoAcids());
            orfs += int(expected.orfs.size());
            messages += expected.noOrfMessage;
        }
    }
    // The cases reached both outcomes many times.
    EXPECT_GT(orfs, 1000);
    EXPECT_GT(messages, 50);
}

TEST(TranslationBaseKernels, MitochondrialCodesReadTheirOwnTable)
{
    const QByteArray bases = "ATAAGATGAATT";
    EXPECT_EQ(bases::frameResidues(bases, 1, GeneticCode::Standard), QByteArray("IRWI").replace('W', '*'));
    EXPECT_EQ(bases::frameResidues(bases, 1, GeneticCode::Mus), QByteArray("M*WI"));
    EXPECT_EQ(bases::frameResidues(bases, 1, GeneticCode::Vertebrate), QByteArray("M*WM"));
}

TEST(TranslationBaseKernels, AlternativeStartsAsOnTheFrameTexts)
{
    // Start codons, stops of every code and runs of other bases; "N" makes
    // codons that are none. Vertebrate frames read ATT as M, so its ATT
    // starts must vanish; Mus frames keep them.
    static const char *pieces[] = { "GTG", "TTG", "CTG", "ATT", "TAA", "TGA", "AGA", "A", "C", "G", "T", "N" };
    const GeneticCode codes[] = { GeneticCode::Standard, GeneticCode::Vertebrate, GeneticCode::Mus };
    const StartCodon starts[] = { StartCodon::Gtg, StartCodon::Ttg, StartCodon::Ctg, StartCodon::Att };
    QRandomGenerator rng(7);
    std::size_t found = 0;
    for (int round = 0; round < 300; ++round) {
        QString s;
        const int length = round < 30 ? round % 8 : rng.bounded(0, 400);
        while (s.size() < length)
            s += QString::fromLatin1(pieces[rng.bounded(12)]);
        const GeneticCode code = codes[round % 3];
        const FrameTexts frames = code == GeneticCode::Standard ? standardFrames(s) : mitochondrialFrames(s, code);
        const QByteArray bytes = s.toLatin1();
        for (int k = 1; k <= 3; ++k) {
            const LoadedFrame frame = loadFrame(frames[k - 1]);
            for (const StartCodon start : starts) {
                SCOPED_TRACE(s.toStdString() + " frame " + std::to_string(k) + " code " + std::to_string(int(code))
                    + " start " + std::to_string(int(start)));
                const auto expected = alternativeStartOrfs(s, frame, k, start);
                const auto got = bases::alternativeStarts(bytes, k, start, code);
                ASSERT_EQ(got.size(), expected.size());
                for (std::size_t i = 0; i < got.size(); ++i) {
                    EXPECT_EQ(got[i].start, expected[i].start);
                    EXPECT_EQ(got[i].length, expected[i].length);
                }
                found += got.size();
            }
        }
    }
    EXPECT_GT(found, 1000u);
}

// The translation tool prints the window's all-frames view from the bytes,
// without building the frame texts: the same view, byte for byte, as the
// window's text encoded in UTF-8, at every length around a block's 80 bases
// and a cell's three, with bytes beyond ASCII among the bases.
TEST(TranslationBaseKernels, TheAllFramesViewFromBytesIsTheWindowsView)
{
    QRandomGenerator rng(7);
    const char *alphabets[] = { "ACGT", "ATGTAGTAANU", "acgt\xE9\xB7X" };
    for (int round = 0; round < 300; ++round) {
        const qsizetype n = round < 170 ? round : rng.bounded(170, 2000);
        const QByteArray bases = randomText(rng, n, alphabets[round % 3]).toLatin1();
        const QString text = QString::fromLatin1(bases);
        const FrameTexts frames = standardFrames(text);
        const QByteArray expected = frameView(text, { frames[0], frames[1], frames[2] }).toUtf8();
        const std::vector<char> got = yarwick::kernels::frameViewUtf8(bases.constData(), bases.size());
        ASSERT_EQ(QByteArray(got.data(), qsizetype(got.size())), expected) << bases.toStdString();
    }
}
