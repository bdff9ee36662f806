// Frame texts under the standard and the mitochondrial codes: the worked
// examples, the cell layout, and agreement with Biopython and EMBOSS.
#include "core/app/examplesequence.h"
#include "core/common/textfile.h"
#include "core/translation/frames.h"

#include "fixture_rows.h"
#include "qt_printers.h"
#include "random_text.h"
#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace yarwick::translation;

namespace {

// "~" stands for "·" in the cases below.
QString dots(QString s)
{
    // Takes the text by value, so each call rewrites its own copy: dots("M~~") gives M followed by
    // two cell dots, the shape every one-letter cell has in these expectations.
    return s.replace(u'~', kCellDot);
}

QString letters(QString frame)
{
    // Dropping the cell dots leaves one letter per codon, the shape of the reference translations;
    // mitochondrial frames still keep their opening blanks, which the Biopython check trims.
    return frame.remove(kCellDot);
}

// The three-letter form as the window has always made it: the one-letter
// cells replaced, residue by residue in a fixed order, as plain text.
QString replacedThreeLetter(QString frame)
{
    // A cell is replaced only where its residue letter is followed by exactly two dots, so "NO="
    // cells and the lone dots that open frames 2 and 3 stay as they are.
    for (const char r : "MFLIVSPTAYHQNKDECWRG*") {
        // The range-for over the literal also yields its terminating zero; breaking there keeps
        // threeLetterName from being asked for it.
        if (!r)
            break;
        frame.replace(QChar(r) + QString(2, kCellDot), threeLetterName(r).toString());
    }
    return frame;
}

} // namespace

TEST(StandardFrames, WorkedExample)
{
    // ATGAAATAG: frame 1 reads ATG AAA TAG as M, K and stop; frame 2 opens with one dot and reads
    // TGA and AAT, and its two leftover bases add one dot; frame 3 opens with two dots, reads GAA
    // and ATA, and its one leftover base adds nothing.
    const FrameTexts one = standardFrames(u"ATGAAATAG");
    EXPECT_EQ(one[0], dots("M~~K~~*~~"));
    EXPECT_EQ(one[1], dots("~*~~N~~~"));
    EXPECT_EQ(one[2], dots("~~E~~I~~"));
    // Three-letter names take the three columns of a cell and its two dots, so the texts keep the
    // one-letter lengths; the stop is written "***".
    const FrameTexts three = standardFrames(u"ATGAAATAG", CellCode::ThreeLetter);
    EXPECT_EQ(three[0], "MetLys***");
    EXPECT_EQ(three[1], dots("~***Asn~"));
    EXPECT_EQ(three[2], dots("~~GluIle"));
}

TEST(StandardFrames, LengthsFollowTheBases)
{
    struct Case {
        QString text;
        qsizetype f1, f2, f3;
    };
    // Even an empty text or a single base gives the prefixes of 0, 1 and 2 dots, and the inner
    // loop checks that both cell codes give the same lengths.
    const Case cases[] = {
        { "ACGTACGT", 7, 7, 8 },
        { "ACGTAC", 6, 5, 5 },
        { "A", 0, 1, 2 },
        { "", 0, 1, 2 },
        { "AC", 1, 1, 2 },
        { "ACG", 3, 2, 2 },
        { yarwick::exampleSequence(), 2959, 2959, 2960 },
    };
    for (const Case &c : cases) {
        for (const CellCode code : { CellCode::OneLetter, CellCode::ThreeLetter }) {
            const FrameTexts f = standardFrames(c.text, code);
            EXPECT_EQ(f[0].size(), c.f1) << c.text.size();
            EXPECT_EQ(f[1].size(), c.f2) << c.text.size();
            EXPECT_EQ(f[2].size(), c.f3) << c.text.size();
        }
    }
}

TEST(StandardFrames, EditorTextIsCleanedAndReadAsDna)
{
    const FrameTexts dna = standardFrames(u"ATGCTTTGA");
    // Lower case, blanks, digits, CR LF and U in place of T are all cleaned into the same DNA as
    // the plain text.
    EXPECT_EQ(standardFrames(prepareTranslationText(u"atg ctt 123\r\nuga")), dna);
    // The bar and the cell dot are removed as well.
    EXPECT_EQ(standardFrames(prepareTranslationText(dots("AUG|CUU~UGA"))), dna);
    // Only blanks, digits and line breaks: the frames of an empty text.
    EXPECT_EQ(standardFrames(prepareTranslationText(u" 12\n 3")), (FrameTexts { "", dots("~"), dots("~~") }));
}

// The text a translation reads, from a text held as QString: the same as
// from a view of it, and a text with nothing to remove is not copied.
TEST(StandardFrames, PreparedTextFromAStringMatchesTheView)
{
    // Each case goes through both overloads, from plain bases to decorated RNA and the empty text,
    // and the two results must agree.
    const QString cases[] = { "ATGCTT", "atg ctt 123\r\nuga", dots("AUG|CUU~UGA"), "acgtn", "U", "" };
    for (const QString &text : cases)
        EXPECT_EQ(prepareTranslationText(text), prepareTranslationText(QStringView(text))) << text.toStdString();
    const QString clean = QStringLiteral("ATGAAACCCGGGTTTTAG").repeated(100);
    // Equal data pointers mean the QString overload handed back the caller's own buffer for this
    // 1800-letter clean text instead of building a new one.
    EXPECT_EQ(prepareTranslationText(clean).constData(), clean.constData());
}

TEST(StandardFrames, CharactersThatAreNoCodon)
{
    // U is no base to the frame builder itself; N, X and "-" make "NO=".
    EXPECT_EQ(standardFrame(u"AUGNNNATGXA", 1), dots("NO=NO=M~~~"));
    // The codon AT- makes "NO=", and the two bases left after it add one dot, as in the worked
    // example.
    EXPECT_EQ(standardFrame(u"AT-GG", 1), dots("NO=~"));
    // A "NO=" cell already fills three columns, so the three-letter frame is the same text.
    EXPECT_EQ(standardFrame(u"AT-GG", 1, CellCode::ThreeLetter), dots("NO=~"));
}

TEST(StandardFrames, ThreeLetterCellsMatchCellReplacement)
{
    QRandomGenerator rng(17);
    for (int round = 0; round < 300; ++round) {
        // Every third round mixes in N and "-", so "NO=" cells come up between the replaced ones.
        const QString s = randomText(rng, rng.bounded(0, 200), round % 3 ? "ACGT" : "ACGTN-");
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(standardFrame(s, k, CellCode::ThreeLetter), replacedThreeLetter(standardFrame(s, k)))
                << s.toStdString();
    }
}

TEST(StandardFrames, CellsStandUnderTheirCodon)
{
    QRandomGenerator rng(3);
    const QString s = randomText(rng, 1000, "ACGT");
    for (int k = 1; k <= 3; ++k) {
        const QString f = standardFrame(s, k);
        // Each whole codon from offset k-1 on; its residue letter must sit in the column of the
        // codon's first base, p.
        for (qsizetype p = k - 1; p + 2 < s.size(); p += 3) {
            const int c = codonIndex(s.constData() + p, false);
            EXPECT_EQ(f[p], QChar(residueOf(GeneticCode::Standard, c))) << k << " " << p;
        }
    }
}

namespace {
// Frame k of a mitochondrial translation codon by codon.
QString plainMitochondrialFrame(const QString &clean, int k, GeneticCode code)
{
    // Mitochondrial frames open with k-1 blanks, not cell dots, and the loop stops at the last
    // whole codon, so leftover bases add nothing.
    QString out(k - 1, u' ');
    for (qsizetype p = k - 1; p + 2 < clean.size(); p += 3) {
        const int c = codonIndex(clean.constData() + p, true);
        // A codon for which codonIndex returns a negative value is written "---" in place of
        // residue and dots, which keeps the following cells in their columns.
        out += c < 0 ? QStringLiteral("---") : QChar(residueOf(code, c)) + QString(2, kCellDot);
    }
    return out;
}
} // namespace

TEST(Frames, ThreeAtOnceMatchOneByOneAndStandAlone)
{
    QRandomGenerator rng(7);
    for (int round = 0; round < 120; ++round) {
        // Rounds 0 to 11 cover every short length, rounds 39, 79 and 119 a 30,000-base text, and
        // the rest random lengths below 400.
        const qsizetype n = round < 12 ? round : (round % 40 == 39 ? 30'000 : rng.bounded(0, 400));
        const QString s = randomText(rng, n, round % 3 ? "ACGT" : "ACGTN-u");
        for (const CellCode code : { CellCode::OneLetter, CellCode::ThreeLetter }) {
            const FrameTexts all = standardFrames(s, code);
            for (int k = 1; k <= 3; ++k)
                ASSERT_EQ(all[k - 1], standardFrame(s, k, code)) << n << " " << k;
        }
        // Even rounds add blanks, digits and a line break before seven more bases; the
        // mitochondrial builder must drop the decoration and read the same as the codon walk over
        // the bases alone.
        const QString decorated = round % 2 ? s : s + QStringLiteral(" 12\r\n") + s.left(7);
        const QString clean = round % 2 ? s : s + s.left(7);
        for (const GeneticCode code : { GeneticCode::Vertebrate, GeneticCode::Mus }) {
            const FrameTexts all = mitochondrialFrames(decorated, code);
            for (int k = 1; k <= 3; ++k)
                ASSERT_EQ(all[k - 1], plainMitochondrialFrame(clean, k, code)) << n << " " << k;
        }
    }

    // Each frame is a text of its own: ended as every text is, changed
    // without touching the others, and kept when the others are gone.
    const QString s = randomText(rng, 1000, "ACGT");
    FrameTexts frames = standardFrames(s);
    const FrameTexts copies = { standardFrame(s, 1), standardFrame(s, 2), standardFrame(s, 3) };
    // Reading the code unit at size() checks that each frame ends with the terminating zero a
    // QString keeps.
    for (const QString &f : frames)
        EXPECT_EQ(f.utf16()[f.size()], 0);
    // Appending to, overwriting in and prepending to one frame each must leave all three equal to
    // the frames built one by one, with only their own edit.
    frames[0].append(u'X');
    frames[1][5] = u'Y';
    frames[2].prepend(u'Z');
    EXPECT_EQ(frames[0], copies[0] + u'X');
    EXPECT_EQ(frames[1], copies[1].left(5) + u'Y' + copies[1].mid(6));
    EXPECT_EQ(frames[2], u'Z' + copies[2]);
    FrameTexts again = standardFrames(s);
    QString last = again[2];
    // Clearing the array drops the other frames; growing the kept one at both ends must still give
    // its full text.
    again = {};
    last.append(QStringLiteral("tail"));
    last.prepend(QStringLiteral("head"));
    EXPECT_EQ(last, QStringLiteral("head") + copies[2] + QStringLiteral("tail"));
}

TEST(MitochondrialFrames, WorkedExample)
{
    // Vertebrate frame 1 reads ATG ATT TGA AGA as M, M, W and stop; frames 2 and 3 read TGA TTT
    // GAA and GAT TTG AAG, which both codes read alike, so Mus gives the same texts there.
    const FrameTexts v = mitochondrialFrames(u"ATGATTTGAAGA", GeneticCode::Vertebrate);
    EXPECT_EQ(v[0], dots("M~~M~~W~~*~~"));
    EXPECT_EQ(v[1], dots(" W~~F~~E~~"));
    EXPECT_EQ(v[2], dots("  D~~L~~K~~"));
    const FrameTexts m = mitochondrialFrames(u"ATGATTTGAAGA", GeneticCode::Mus);
    // Mus differs from Vertebrate here only at ATT, which it reads as I.
    EXPECT_EQ(m[0], dots("M~~I~~W~~*~~"));
    EXPECT_EQ(m[1], v[1]);
    EXPECT_EQ(m[2], v[2]);
}

TEST(MitochondrialFrames, EdgeCases)
{
    for (const GeneticCode code : { GeneticCode::Vertebrate, GeneticCode::Mus }) {
        // Fewer than three bases give the blank prefixes alone, with no cells.
        EXPECT_EQ(mitochondrialFrames(u"A", code), (FrameTexts { "", " ", "  " }));
        EXPECT_EQ(mitochondrialFrames(u"AC", code), (FrameTexts { "", " ", "  " }));
        EXPECT_EQ(mitochondrialFrames(u"", code), (FrameTexts { "", " ", "  " }));
        // Four bases: one cell in frames 1 and 2, none in frame 3.
        EXPECT_EQ(mitochondrialFrames(u"TGGA", code), (FrameTexts { dots("W~~"), dots(" G~~"), "  " }));
        // RNA, lower case, decoration and upper case read alike.
        EXPECT_EQ(
            mitochondrialFrames(dots("aug auu\r\n~uga aga 12"), code), mitochondrialFrames(u"ATGATTTGAAGA", code));
        // A codon holding n is "---"; its neighbours keep their places.
        EXPECT_EQ(mitochondrialFrames(u"ATGNTTTGA", code)[0], dots("M~~---W~~"));
    }
    EXPECT_EQ(mitochondrialFrames(u"ATT", GeneticCode::Vertebrate)[0], dots("M~~"));
    EXPECT_EQ(mitochondrialFrames(u"ATT", GeneticCode::Mus)[0], dots("I~~"));
    // The titles are pinned as written, including the double blank in the Mus one.
    EXPECT_EQ(mitochondrialTitle(GeneticCode::Vertebrate), "Mitochondria. Vertebrate. 1 letter code");
    EXPECT_EQ(mitochondrialTitle(GeneticCode::Mus), "Mitochondria. Mus.  1 letter code");
}

TEST(MitochondrialFrames, VertebrateTableAsWritten)
{
    // The vertebrate code row by row as the translation window has it.
    const struct {
        char residue;
        const char *codons;
    } rows[] = { { 'L', "ctg ctc cta ctt tta ttg" }, { 'F', "ttt ttc" }, { 'S', "tct tcc tca tcg agt agc" },
        { 'Y', "tat tac" }, { '*', "taa tag aga agg" }, { 'C', "tgt tgc" }, { 'P', "cct cca ccg ccc" },
        { 'W', "tgg tga" }, { 'M', "atg ata att" }, { 'H', "cac cat" }, { 'Q', "caa cag" }, { 'R', "cgt cga cgg cgc" },
        { 'I', "atc" }, { 'T', "acg aca act acc" }, { 'N', "aat aac" }, { 'K', "aag aaa" }, { 'V', "gta gtc gtg gtt" },
        { 'E', "gaa gag" }, { 'D', "gat gac" }, { 'G', "ggt ggc gga ggg" }, { 'A', "gct gcc gca gcg" } };
    // The rows list 64 codons, one for each three-base codon over four letters as long as none
    // repeats.
    int seen = 0;
    for (const auto &row : rows) {
        for (const QString &codon : QString::fromLatin1(row.codons).split(u' ')) {
            EXPECT_EQ(residueOf(GeneticCode::Vertebrate, codonIndex(codon.constData(), true)), row.residue)
                << codon.toStdString();
            // Mus reads every listed codon as Vertebrate does except att, which it reads as I.
            const char mus = codon == "att" ? 'I' : row.residue;
            EXPECT_EQ(residueOf(GeneticCode::Mus, codonIndex(codon.constData(), true)), mus) << codon.toStdString();
            ++seen;
        }
    }
    EXPECT_EQ(seen, 64);
}

TEST(ReferenceTranslations, AgreeWithBiopythonTablesOneAndTwo)
{
    // Each row holds a sequence, its three standard frames and its three Mus frames, so frame k is
    // compared with columns 1 + k and 4 + k.
    const QList<QStringList> rows = fixtureRows("translation_biopython.tsv", 7);
    ASSERT_EQ(rows.size(), 60);
    for (const QStringList &r : rows) {
        const FrameTexts standard = standardFrames(r[0]);
        const FrameTexts mus = mitochondrialFrames(r[0], GeneticCode::Mus);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(letters(standard[k]), r[1 + k]) << r[0].size() << " frame " << k + 1;
            // trimmed() drops the blanks that open mitochondrial frames 2 and 3.
            EXPECT_EQ(letters(mus[k]).trimmed(), r[4 + k]) << r[0].size() << " frame " << k + 1;
        }
    }
}

TEST(ReferenceTranslations, AgreeWithTranseq)
{
    const QList<QStringList> rows = fixtureRows("translation_transeq.tsv", 4);
    ASSERT_EQ(rows.size(), 60);
    for (const QStringList &r : rows) {
        const qsizetype n = r[0].size();
        const FrameTexts f = standardFrames(r[0]);
        for (int k = 1; k <= 3; ++k) {
            // transeq writes one more residue for a partial final codon.
            QString expected = r[k];
            // Frame k reads n - k + 1 bases; when that is not a multiple of three the reference
            // has a residue for the partial codon, which is chopped. For n = 8, frames 1 and 2
            // chop one, while frame 3, with six bases, keeps all; the n >= k guard skips frames
            // that read no base.
            if (n >= k && (n - k + 1) % 3 != 0)
                expected.chop(1);
            EXPECT_EQ(letters(f[k - 1]), expected) << n << " frame " << k;
        }
    }
}

TEST(GeneticCode, TablesAgreeWithBiopython)
{
    const QList<QStringList> rows = fixtureRows("genetic_code_biopython.tsv", 4);
    ASSERT_EQ(rows.size(), 64);
    for (const QStringList &r : rows) {
        // Both codon columns of the row are checked against the standard residue in column 2 and
        // the Mus residue in column 3.
        for (const QString &codon : { r[0], r[1] }) {
            const int c = codonIndex(codon.constData(), true);
            ASSERT_GE(c, 0);
            EXPECT_EQ(QChar(residueOf(GeneticCode::Standard, c)), r[2][0]) << codon.toStdString();
            EXPECT_EQ(QChar(residueOf(GeneticCode::Mus, c)), r[3][0]) << codon.toStdString();
            // aminoAcidText gives "Stop" for a stop and otherwise the three-letter name with the
            // letter in brackets, as in "Met (M)".
            const QString text = aminoAcidText(codon);
            if (r[2] == "*")
                EXPECT_EQ(text, "Stop");
            else
                EXPECT_EQ(text, threeLetterName(r[2][0].toLatin1()).toString() + " (" + r[2] + ")");
        }
    }
}

TEST(GeneticCode, LookUpTexts)
{
    const struct {
        const char16_t *entry;
        const char *text;
    } cases[] = { { u"ATG", "Met (M)" }, { u"AUG", "Met (M)" }, { u"TGA", "Stop" }, { u"UGA", "Stop" },
        { u"UUU", "Phe (F)" }, { u"AGG", "Arg (R)" }, { u"UTG", "" }, { u"XYZ", "" }, { u"UU", "" }, { u"atg", "" },
        { u"UU ", "" }, { u"ATGA", "" } };
    // Only three upper-case letters read as a codon: T and U both work but not mixed, and lower
    // case, two letters, a trailing blank or a fourth letter give an empty text.
    for (const auto &c : cases)
        EXPECT_EQ(aminoAcidText(QStringView(c.entry)), QString::fromLatin1(c.text))
            << QStringView(c.entry).toString().toStdString();
}
