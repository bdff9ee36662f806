// The sequence model: every operation and mark, with the cases the windows
// depend on.
#include "core/app/clasesecuencia.h"
#include "core/app/examplesequence.h"
#include "core/common/textcase.h"
#include "core/common/textfile.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

using yarwick::ClaseSecuencia;

namespace {
const QString kDot = QStringLiteral("\u00B7");
QString dots(QString s)
{
    // Replaces on the by-value parameter, so the caller's string keeps its tildes.
    return s.replace(u'~', QChar(0x00B7));
} // "~" stands for "·" in cases
} // namespace

TEST(ClaseSecuencia, NewObjectHasNoMarks)
{
    ClaseSecuencia m;
    EXPECT_EQ(m.Kind, 0);
    EXPECT_EQ(m.CaseMark, 0);
    EXPECT_EQ(m.NucleicAcidMark, 0);
    EXPECT_TRUE(m.WorkText.isEmpty());
}

TEST(ClaseSecuencia, CleanSequenceRemovesOnlyDecoration)
{
    ClaseSecuencia m;
    // Digits, spaces, the bar, the middle dot and the line and tab controls go, while case,
    // hyphens, stars and accented letters stay.
    EXPECT_EQ(m.CleanSequence(dots("10 ACGT|AC~GT\r\n")), "ACGTACGT");
    EXPECT_EQ(m.CleanSequence("a\tb\vc\nd|9"), "abcd");
    EXPECT_EQ(m.CleanSequence(dots("Met-Lys*~éX")), "Met-Lys*éX");
    EXPECT_EQ(m.CleanSequence(""), "");
}

TEST(ClaseSecuencia, NucleotidesOnly)
{
    ClaseSecuencia m;
    // The work text keeps the upper-cased letters after decoration is dropped, N and X included,
    // and the result keeps only A, C, G, T and U; CaseMark becomes 'N'.
    EXPECT_EQ(m.NucleotidesOnly(dots("acg tnu~x")), "ACGTU");
    EXPECT_EQ(m.CaseMark, 'N');
    EXPECT_EQ(m.WorkText, "ACGTNUX");
    EXPECT_EQ(m.NucleotidesOnly(""), "");
}

namespace {
// The clean-up and the nucleotide filter as two plain passes: upper case,
// decoration dropped, then A C G T U kept.
QString plainNucleotidesOnly(const QString &text, QString &work)
{
    // Cleared first because the caller may hand in a string filled by an earlier round.
    work.clear();
    for (const QChar c : yarwick::text::toUpperAnsi(text))
        if (!yarwick::isSequenceDecoration(c))
            work += c;
    QString out;
    for (const QChar c : std::as_const(work))
        if (yarwick::isNucleotideLetter(c))
            out += c;
    return out;
}
} // namespace

TEST(ClaseSecuencia, FiltersAgreeWithPlainPasses)
{
    // Letters whose upper case is ASCII (dotless i, long s) or lies outside
    // Windows-1252, decoration, and texts clean already, in one model object
    // called again and again, as a window does, with a text of its own too.
    const QString alphabets[]
        = { QStringLiteral("acgtuACGTUnNxX\u00B7|0 9\r\n\t\v\u0131\u017F\u00E9\u00DF\u00FF-"), QStringLiteral("ACGT"),
              QStringLiteral("ACGTacgt\u00B7 \r\n"), QStringLiteral("ACGTN"), QStringLiteral("acgu") };
    // A fixed seed makes a failing round repeat with the same text.
    QRandomGenerator rng(51);
    ClaseSecuencia m;
    QString heldResult; // shared with what the model returned or holds
    QString heldWork;
    for (int round = 0; round < 300; ++round) {
        const QString &alphabet = alphabets[round % std::size(alphabets)];
        // Rounds 49, 99 and so on use 100,000 characters; the rest stay below 300.
        const qsizetype n = round % 50 == 49 ? 100'000 : rng.bounded(0, 300);
        QString text(n, Qt::Uninitialized);
        for (QChar &c : text)
            c = alphabet[rng.bounded(int(alphabet.size()))];
        // Deep copies of what a caller holds from the call before.
        const QString resultBefore(heldResult.constData(), heldResult.size());
        const QString workBefore(heldWork.constData(), heldWork.size());
        QString work;
        const QString expected = plainNucleotidesOnly(text, work);
        QString clean = text;
        clean.remove(QRegularExpression(QStringLiteral("[0-9 \\r\\t\\n\\v|\u00B7]")));
        ASSERT_EQ(m.CleanSequence(text), clean) << round;
        // Every seventh round passes the model's own WorkText as the argument, so the call reads a
        // member it also writes.
        const QString result = round % 7 == 0 ? m.NucleotidesOnly(m.WorkText = text) : m.NucleotidesOnly(text);
        ASSERT_EQ(result, expected) << round;
        ASSERT_EQ(m.WorkText, work) << round;
        // A later call never writes over what a caller holds.
        ASSERT_EQ(heldResult, resultBefore) << round;
        ASSERT_EQ(heldWork, workBefore) << round;
        // Holding results only on some rounds mixes empty strings with ones kept from the call
        // before into the next check.
        heldResult = round % 2 ? result : QString();
        heldWork = round % 3 ? m.WorkText : QString();

        // The residues of either code, from the same letters and from names.
        m.Kind = 'A';
        QString residues;
        for (const QChar c : yarwick::text::toUpperAnsi(clean))
            if (yarwick::isOneLetterResidue(c))
                residues += c;
        ASSERT_EQ(m.AminoAcidsOnly(text), residues) << round;
        // Known names in either case, an unknown triple, a two-letter stub and decoration, joined
        // at random so names often straddle triple borders.
        const char *const names[] = { "Met", "Lys", "***", "Gly", "Xyz", "met", " ", "\u00B7", "1", "\r\n", "Le" };
        QString named;
        for (int i = rng.bounded(0, 60); i > 0; --i)
            named += QString::fromUtf8(names[rng.bounded(int(std::size(names)))]);
        QString namedClean = named;
        namedClean.remove(QRegularExpression(QStringLiteral("[0-9 \\r\\t\\n\\v|\u00B7]")));
        QString kept;
        // The expected text reads whole triples from the start of the cleaned text and steps by
        // three even past a rejected one, so a trailing stub never counts.
        for (qsizetype i = 0; i + 3 <= namedClean.size(); i += 3)
            if (yarwick::isThreeLetterResidue(namedClean, i))
                kept += namedClean.mid(i, 3);
        m.Kind = 'B';
        ASSERT_EQ(m.AminoAcidsOnly(named), kept) << round;
    }
}

// The clean-up and the nucleotide filter return the text itself when there
// is nothing to drop; the letters must be those of a literal filter either
// way, and the model's work text and case mark set as before.
TEST(ClaseSecuencia, CleanUpsAgreeWithALiteralFilterOnRandomTexts)
{
    const auto filtered = [](const QString &text, const auto &keep) {
        QString out;
        for (const QChar c : text)
            if (keep(c))
                out += c;
        return out;
    };
    // The decoration set written out by hand: digits, space, CR, tab, LF, vertical tab, bar and
    // middle dot.
    const auto isDecoration
        = [](QChar c) { return (c >= u'0' && c <= u'9') || QStringView(u" \r\t\n\v|\u00B7").contains(c); };
    const auto isBase = [](QChar c) { return QStringView(u"ACGTUacgtu").contains(c); };
    QRandomGenerator rng(17);
    const QStringView alphabets[] = { u"ACGT", u"acgtuACGU", u"ACGT\n", u"ACGTN 1|\u00B7x", u"MKVLE\r\n" };
    for (const QStringView alphabet : alphabets) {
        // Lengths from empty to 20,000 letters for each alphabet, including alphabets with nothing
        // to drop.
        for (const int length : { 0, 1, 9, 500, 20'000 }) {
            QString text;
            for (int i = 0; i < length; ++i)
                text += alphabet[rng.bounded(int(alphabet.size()))];
            SCOPED_TRACE(text.left(40).toStdString());
            ClaseSecuencia m;
            const QString clean = filtered(text, [&](QChar c) { return !isDecoration(c); });
            EXPECT_EQ(m.CleanSequence(text), clean);
            EXPECT_EQ(m.NucleotidesOnly(text), filtered(clean.toUpper(), isBase));
            EXPECT_EQ(m.WorkText, clean.toUpper());
            EXPECT_EQ(m.CaseMark, 'N');
        }
    }
}

// One ClassifySequence input with the Kind, NucleicAcidMark, RulerMark and GroupsMark it must
// leave.
struct ClassifyCase {
    const char *text;
    char kind;
    char nucleic; // 0: the mark keeps its earlier value
    char ruler;
    char groups;
};

TEST(ClaseSecuencia, ClassifySequence)
{
    // DNA gives mark 1 and any U gives 2; an N makes the text one-letter protein 'A', three-letter
    // names give 'B', and 'X' comes where neither reading fits, as for "acgtn" or "MetLy". Here a
    // bar with a middle dot turns the marks to P and D, while digits and spaces alone leave O and
    // L.
    const ClassifyCase cases[] = {
        { "ACGT", 'N', '1', 'O', 'L' },
        { "acgu", 'N', '2', 'O', 'L' },
        { "ACGTU", 'N', '2', 'O', 'L' }, // T and U together are still RNA, never "3"
        { "ACGTN", 'A', 0, 'O', 'L' }, // N is a residue letter
        { "acgtn", 'X', 0, 'O', 'L' },
        { "METLYS", 'A', 0, 'O', 'L' },
        { "MET", 'A', 0, 'O', 'L' },
        { "MetLysGly", 'B', 0, 'O', 'L' },
        { "Met Lys 12 Gly", 'B', 0, 'O', 'L' },
        { "MetLy", 'X', 0, 'O', 'L' },
        { "met", 'X', 0, 'O', 'L' },
        { "***Met", 'B', 0, 'O', 'L' },
        { "", 'N', '1', 'O', 'L' },
        { "12 |~", 'N', '1', 'P', 'D' },
        { "AC|GT~AC", 'N', '1', 'P', 'D' },
    };
    for (const auto &c : cases) {
        ClaseSecuencia m;
        // A value no case writes, so the check can tell a mark left alone from one that was set.
        m.NucleicAcidMark = '7';
        m.ClassifySequence(dots(QString::fromUtf8(c.text)));
        EXPECT_EQ(m.Kind, c.kind) << c.text;
        EXPECT_EQ(m.NucleicAcidMark, c.nucleic ? c.nucleic : '7') << c.text;
        EXPECT_EQ(m.RulerMark, c.ruler) << c.text;
        EXPECT_EQ(m.GroupsMark, c.groups) << c.text;
    }
}

TEST(ClaseSecuencia, NucleicMarkSurvivesLaterProtein)
{
    ClaseSecuencia m;
    // A protein read after DNA changes Kind but keeps the nucleic mark from the first text.
    m.ClassifySequence("ACGT");
    m.ClassifySequence("MKV");
    EXPECT_EQ(m.Kind, 'A');
    EXPECT_EQ(m.NucleicAcidMark, '1');
}

TEST(ClaseSecuencia, StrandOperations)
{
    ClaseSecuencia m;
    // U is dropped rather than paired, giving three letters from four, while LastLength still
    // records the four read.
    EXPECT_EQ(m.Complement("AUGC"), "TCG");
    EXPECT_EQ(m.ComplementMark, 'C');
    EXPECT_EQ(m.LastLength, 4);
    // ToLowerCase sets the case mark that Complement follows on its next call.
    m.ToLowerCase("x");
    EXPECT_EQ(m.Complement("AUGC"), "tcg");
    EXPECT_EQ(m.ReverseComplement("aacg"), "CGTT"); // upper case whatever CaseMark says
    EXPECT_EQ(m.ReverseMark, 'X');
    m.ToUpperCase("x");
    // ReverseComplement drops decoration before reversing, while Reverse keeps the middle dot in
    // its mirrored place.
    EXPECT_EQ(m.ReverseComplement(dots("aa~c g\r\n")), "CGTT");
    EXPECT_EQ(m.Reverse(dots("AC~G")), dots("G~CA"));
    EXPECT_EQ(m.ReverseMark, 'R');
    EXPECT_EQ(m.Complement(""), "");
    // Only U turns into T, keeping its case; other letters, spaces and digits stay, and the
    // nucleic mark moves to '1'.
    EXPECT_EQ(m.RnaToDna("AuUcg 1"), "AtTcg 1");
    EXPECT_EQ(m.NucleicAcidMark, '1');
}

TEST(ClaseSecuencia, CaseFollowsWindows1252Letters)
{
    ClaseSecuencia m;
    // The y with diaeresis rises to its capital, which Windows-1252 holds, while micro sign and
    // sharp s keep their form; CaseMark records 'M' for upper and 'm' for lower.
    EXPECT_EQ(m.ToUpperCase(QStringLiteral("acgtñé\u00FF\u00B5\u00DF")), QStringLiteral("ACGTÑÉ\u0178\u00B5\u00DF"));
    EXPECT_EQ(m.CaseMark, 'M');
    EXPECT_EQ(m.ToLowerCase(QStringLiteral("ACGTÑ\u0152")), QStringLiteral("acgtñ\u0153"));
    EXPECT_EQ(m.CaseMark, 'm');
}

TEST(ClaseSecuencia, AminoAcidsOnlyFollowsKind)
{
    ClaseSecuencia m;
    m.Kind = 'A';
    // Kind chooses the reading: 'A' keeps one-letter residues and the stop star in upper case, 'B'
    // keeps recognised triples and drops unknown or unfinished ones, and 'N' gives nothing.
    EXPECT_EQ(m.AminoAcidsOnly("mkv 1*"), "MKV*");
    m.Kind = 'B';
    EXPECT_EQ(m.AminoAcidsOnly("MetXyzLys"), "MetLys");
    EXPECT_EQ(m.AminoAcidsOnly("MetLy"), "Met");
    m.Kind = 'N';
    EXPECT_EQ(m.AminoAcidsOnly("MKV"), "");
}

TEST(ClaseSecuencia, ThreeToOneLetter)
{
    ClaseSecuencia m;
    // Up to two leading dots are removed, then each known triple in any case becomes its letter
    // and two dots, keeping width; an unknown triple such as "NO=" stays, and "***" becomes a star
    // and two dots.
    EXPECT_EQ(m.ThreeToOneLetter(dots("~~MetLysNO=***")), dots("M~~K~~NO=*~~"));
    EXPECT_EQ(m.ThreeToOneLetter(dots("~metLEU")), dots("M~~L~~"));
    EXPECT_EQ(m.ThreeToOneLetter("MetLe"), dots("M~~Le"));
    // With three leading dots one remains, which shifts the triples so "Met" is no longer read.
    EXPECT_EQ(m.ThreeToOneLetter(dots("~~~Met")), dots("~MetXX").left(1) + "Met"); // at most two go
    EXPECT_EQ(m.ThreeToOneLetter(""), "");
}

TEST(ClaseSecuencia, PositionRuler)
{
    // Bars sit on every multiple of ten below count, at least one, and the ruler ends nine spaces
    // after the last bar: count 21 gives bars at 10 and 20 and length 29, while counts of 20 or
    // less, zero and negatives included, give 19.
    struct {
        int count;
        int length;
        QList<int> bars; // columns counted from 1
    } cases[] = { { 1, 19, { 10 } }, { 10, 19, { 10 } }, { 20, 19, { 10 } }, { 21, 29, { 10, 20 } },
        { 81, 89, { 10, 20, 30, 40, 50, 60, 70, 80 } }, { 0, 19, { 10 } }, { -5, 19, { 10 } }, { 22, 29, { 10, 20 } } };
    for (const auto &c : cases) {
        const QString r = ClaseSecuencia::PositionRuler(c.count);
        ASSERT_EQ(r.size(), c.length) << c.count;
        QList<int> bars;
        for (int i = 0; i < r.size(); ++i) {
            if (r[i] == u'|')
                bars.append(i + 1);
            else
                EXPECT_EQ(r[i], u' ');
        }
        EXPECT_EQ(bars, c.bars) << c.count;
    }
}

TEST(ClaseSecuencia, AgreesWithBiopythonComplements)
{
    // Each data row holds a sequence, its complement and its reverse complement as Biopython gives
    // them; lines starting with '#' are skipped.
    const auto file = yarwick::text::readLines(QStringLiteral(YARWICK_TEST_DATA "/biopython_complement.tsv"));
    ASSERT_TRUE(file.ok);
    int rows = 0;
    for (const QString &line : file.lines) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        ASSERT_EQ(f.size(), 3);
        ClaseSecuencia m;
        EXPECT_EQ(m.Complement(f[0]), f[1]);
        EXPECT_EQ(m.ReverseComplement(f[0]), f[2]);
        ++rows;
    }
    // Counting rows makes a truncated or emptied data file fail instead of passing with nothing
    // checked.
    EXPECT_EQ(rows, 48);
}

TEST(ExampleSequence, LengthAndCounts)
{
    const QString s = yarwick::exampleSequence();
    // The four letter counts add up to 2960, so the sample holds nothing but A, C, G and T.
    EXPECT_EQ(s.size(), 2960);
    EXPECT_EQ(s.count(u'A'), 815);
    EXPECT_EQ(s.count(u'C'), 727);
    EXPECT_EQ(s.count(u'G'), 698);
    EXPECT_EQ(s.count(u'T'), 720);
    EXPECT_TRUE(s.startsWith("TCCGGGAGGATTACCCAGGAGACCGCTGGTGGGAGGCGCGGCTGGCGCCGCTGCGCGCAT"));
}
