// The two-sequence workspace's text work: groups of ten, the length display,
// names handed on, the side's file read and written back.
#include "core/app/editing.h"
#include "core/twoseq/examplepair.h"
#include "core/twoseq/twoseq.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace yarwick;
using namespace yarwick::twoseq;

namespace {

// The letters cycle A, C, G, T, so a text of any length is predictable.
QString letters(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u"ACGT"[i % 4]);
    return s;
}

// The lengths of the groups between separators, "10.10.5" for 25 letters;
// a trailing "." marks a separator at the end.
QString shape(const QString &grouped)
{
    // Empty parts print as nothing, so "." for no letters means the output is a lone separator.
    QStringList parts;
    for (const QString &p : grouped.split(kGroupSeparator))
        parts << (p.isEmpty() ? QString() : QString::number(p.size()));
    return parts.join(u'.');
}

} // namespace

TEST(GroupsOfTen, SeparatorsFollowTheGrowingText)
{
    // Ten letters or fewer end with a separator. From there on, the last group may hold eleven
    // letters, as with 21 and 31, and a new separator appears only at the twelfth, as with 22 and
    // 32.
    const struct {
        int n;
        const char *shape;
    } cases[] = {
        { 25, "10.10.5" },
        { 22, "10.10.2" },
        { 21, "10.11" },
        { 20, "10.10" },
        { 11, "10.1" },
        { 10, "10." },
        { 5, "5." },
        { 0, "." },
        { 31, "10.10.11" },
        { 32, "10.10.10.2" },
    };
    for (const auto &c : cases) {
        const QString in = letters(c.n);
        const QString out = editing::groupsOfTen(in);
        EXPECT_EQ(shape(out), QString::fromLatin1(c.shape)) << c.n;
        // Taking the separators out must give back the input, so grouping only inserts separators.
        EXPECT_EQ(QString(out).remove(kGroupSeparator), in) << c.n;
    }
}

TEST(LengthDisplay, BlocksOfEightyWithNumbersAndRuler)
{
    // Fewer than ten letters give a number line that reads "1" and a single bar, even for empty
    // text.
    EXPECT_EQ(lengthDisplay(QStringLiteral("ACGTACGTA")).split(u'\n'), (QStringList { "1", "|", "ACGTACGTA" }));
    EXPECT_EQ(lengthDisplay(QString()).split(u'\n'), (QStringList { "1", "|", "" }));

    const QStringList ten = lengthDisplay(letters(10)).split(u'\n');
    ASSERT_EQ(ten.size(), 3);
    // "10" is right-aligned so its last digit falls in column 10, directly over the bar.
    EXPECT_EQ(ten[0], QString(8, u' ') + "10");
    EXPECT_EQ(ten[1], QString(9, u' ') + "|" + QString(9, u' '));
    EXPECT_EQ(ten[2], letters(10));

    // A line holds up to eighty letters, and each block has three lines: numbers, ruler and
    // letters.
    const QStringList eighty = lengthDisplay(letters(80)).split(u'\n');
    ASSERT_EQ(eighty.size(), 3);
    EXPECT_EQ(eighty[0], "        10        20        30        40        50        60        70        80");
    EXPECT_EQ(eighty[1].count(u'|'), 8);
    // Each number's last digit stands over the bar of the base it numbers.
    for (int p = 10; p <= 80; p += 10) {
        EXPECT_EQ(eighty[0][p - 1], u'0');
        EXPECT_EQ(eighty[1][p - 1], u'|');
    }

    // The 81st letter starts a second block. Its number line is empty because no tenth position is
    // reached, and its ruler is nine spaces.
    const QStringList eightyOne = lengthDisplay(letters(81)).split(u'\n');
    ASSERT_EQ(eightyOne.size(), 6);
    EXPECT_EQ(eightyOne[3], QString());
    EXPECT_EQ(eightyOne[4], QString(9, u' '));
    EXPECT_EQ(eightyOne[5], letters(81).right(1));

    // 1000 letters make twelve full blocks and one of forty letters, 39 lines in all. The last
    // number line ends with 1000.
    const QStringList many = lengthDisplay(letters(1000)).split(u'\n');
    EXPECT_EQ(many.size(), 3 * 13);
    EXPECT_EQ(many[36], "       970       980       990      1000");
}

TEST(HandOverNames, DefaultsAndContigShortening)
{
    // Names of 60 characters pass unchanged. A 61-character name is cut to 23: its first four
    // characters, "..." and its last sixteen.
    const QString name61 = QString(45, u'x') + QStringLiteral("0123456789abcdef");
    ASSERT_EQ(name61.size(), 61);
    const struct {
        QString name;
        Side side;
        QString contig;
    } cases[] = {
        { QString(), Side::A, "Sequence A (2 Sequences)" },
        { QString(), Side::B, "Sequence B (2 Sequences)" },
        { QString(60, u'n'), Side::A, QString(60, u'n') },
        { name61, Side::B, "xxxx...0123456789abcdef" },
        { "T001", Side::A, "T001" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(contigName(c.name, c.side), c.contig) << c.name.toStdString();
    EXPECT_EQ(contigName(name61, Side::A).size(), 23);
    // The sequence is wrapped in ">" and "<", with the name, if any, in front.
    EXPECT_EQ(namedSequenceRecord(QString(), "ACG"), ">ACG<");
    EXPECT_EQ(namedSequenceRecord("x", "ACG"), "x>ACG<");
}

TEST(SaveName, OnlyTheFilesExtensionIsCut)
{
    // Only an extension on the last path part is cut. The dot in ".local" is ignored, and a name
    // without an extension, or made only of a leading-dot name like ".hidden", gives an empty
    // proposal.
    const struct {
        const char *field;
        const char *proposal;
    } cases[] = {
        { "/home/ana/seqs/p1.YWK", "/home/ana/seqs/p1" },
        { "/home/ana/.local/p1.YWK", "/home/ana/.local/p1" },
        { "/home/ana/.local/p1", "" },
        { "SEQUENCE 1", "" },
        { ".hidden", "" },
        { "a.b.c", "a.b" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(proposedSaveName(QString::fromUtf8(c.field)), QString::fromUtf8(c.proposal)) << c.field;
}

TEST(SideFile, ReadChecksEverythingFirst)
{
    // After the template header, lines up to "FONT" form the text, joined with line breaks.
    // Records after it that fit the pattern are kept, "x-y" is skipped and counted, and the final
    // empty line is neither kept nor counted.
    QStringList file = seqfile::SequenceFileTemplate();
    file << "acgt"
         << "ttga"
         << "FONT"
         << "0-B2"
         << "x-y"
         << "3-r1"
         << "";
    const LoadedSide side = parseSideFile(file);
    ASSERT_TRUE(side.ok());
    EXPECT_FALSE(side.protein);
    EXPECT_EQ(side.text, "acgt\nttga");
    EXPECT_TRUE(side.hasFontSection);
    EXPECT_EQ(side.records, (QStringList { "0-B2", "3-r1" }));
    EXPECT_EQ(side.skippedRecords, 1);

    // A header field that reads "Font" is a field, not the run list.
    QStringList header = seqfile::SequenceFileTemplate();
    // Header index 10 is a field; reading "Font" there does not start the record list.
    header[10] = "Font";
    header << "ACGT";
    EXPECT_EQ(parseSideFile(header).text, "ACGT");
    EXPECT_FALSE(parseSideFile(header).hasFontSection);

    QStringList protein = seqfile::SequenceFileTemplate();
    // Header index 7 reading "PROTEIN" marks the side as protein.
    protein[7] = "PROTEIN";
    protein << "MKV";
    EXPECT_TRUE(parseSideFile(protein).protein);

    // Three lines are too short to read, but ten are accepted and padded to a 16-line header with
    // "Origin" at index 14 and no text.
    EXPECT_EQ(parseSideFile({ "a", "b", "c" }).error, LoadedSide::Error::TooShort);
    const LoadedSide shortHeader = parseSideFile({ "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" });
    ASSERT_TRUE(shortHeader.ok());
    EXPECT_EQ(shortHeader.image.size(), 16);
    EXPECT_EQ(shortHeader.image[14], "Origin");
    EXPECT_TRUE(shortHeader.text.isEmpty());
}

TEST(SideFile, WriterPadsTheHeaderAndKeepsLastOfEqualRecords)
{
    const QLocale c(QLocale::C);
    // "1-B2" appears three times and keeps only its last place, so formats becomes 0-r3, 1-B2,
    // 5-I1. sideImage changes this list itself.
    QStringList formats { "1-B2", "0-r3", "1-B2", "1-B2", "5-I1" };
    const auto image = sideImage(QStringList { "h0", "h1", "h2" }, QDate(2026, 12, 13), { "ACGT", "TT" }, formats, c);
    // The image is a 16-line header (three given lines, padded), the two sequence lines, "Font"
    // and the three remaining records: 22 lines.
    ASSERT_EQ(image.size(), 16 + 2 + 1 + 3);
    EXPECT_EQ(image[0], "h0");
    EXPECT_EQ(image[9], "Colony");
    EXPECT_FALSE(image[8].isEmpty());
    EXPECT_EQ(image[16], "ACGT");
    EXPECT_EQ(image[18], "Font");
    EXPECT_EQ(formats, (QStringList { "0-r3", "1-B2", "5-I1" }));
    EXPECT_EQ(image.mid(19), formats);

    // A long image loses its old sequence; no records, no "Font".
    QStringList none;
    // Lines after the 16-line header are replaced by the new sequence. With no records, no "Font"
    // line is added, so 16 + 1 = 17.
    QStringList old = seqfile::SequenceFileTemplate();
    old << "OLD"
        << "OLDER";
    const auto again = sideImage(old, QDate(2026, 1, 2), { "NEW" }, none, c);
    EXPECT_EQ(again.size(), 17);
    EXPECT_EQ(again.last(), "NEW");
}

TEST(SideFile, SavedFileReadsBackThroughTheSequenceFileReader)
{
    // The image goes through the general sequence file writer. It is then read back by both the
    // main reader, which must see the stored date and two runs, and the side reader. A file that
    // does not exist gives CannotRead.
    QTemporaryDir dir;
    const QString path = dir.filePath("side.YWK");
    QStringList formats { "2-B3", "0-r1" };
    const auto image = sideImage(seqfile::SequenceFileTemplate(), QDate(2026, 12, 13), { "ACGTACGT" }, formats);
    ASSERT_TRUE(seqfile::writeSequenceFile(path, image));
    const auto main = seqfile::readSequenceFile(path, QDate(2000, 1, 1));
    ASSERT_TRUE(main.ok());
    EXPECT_EQ(main.content.sequenceText(), "ACGTACGT");
    EXPECT_EQ(main.content.runs.size(), 2);
    EXPECT_EQ(main.content.record.date, QDate(2026, 12, 13));
    const LoadedSide side = readSideFile(path);
    ASSERT_TRUE(side.ok());
    EXPECT_EQ(side.text, "ACGTACGT");
    EXPECT_EQ(side.records, formats);
    EXPECT_EQ(readSideFile(dir.filePath("missing.YWK")).error, LoadedSide::Error::CannotRead);
}

TEST(FontRecords, OrderAndBoldRemoval)
{
    // The colour record comes first, then B for bold. Without bold, an "O" record follows instead.
    FontRecordChoice redBold;
    redBold.colourCode = 'r';
    redBold.bold = true;
    EXPECT_EQ(fontRecords(12, 5, redBold), (QStringList { "12-r5", "12-B5" }));
    FontRecordChoice red;
    red.colourCode = 'r';
    EXPECT_EQ(fontRecords(12, 5, red), (QStringList { "12-r5", "12-O5" }));
    FontRecordChoice all;
    all.bold = all.italic = all.underline = all.strikeOut = true;
    // With no colour code set, no colour record appears; the styles follow in the order B, I, U,
    // S.
    EXPECT_EQ(fontRecords(3, 0, all), (QStringList { "3-B0", "3-I0", "3-U0", "3-S0" }));
}

TEST(TypeChecks, ReactionPerKind)
{
    // Spaces and digits do not stop a DNA reading. Any U gives RNA even next to T, letters beyond
    // the bases ask about protein, and "n" asks about other characters.
    const struct {
        const char *text;
        TypeReaction reaction;
    } cases[] = {
        { "", TypeReaction::Nothing },
        { "ACGT", TypeReaction::Dna },
        { "acg tt 12", TypeReaction::Dna },
        { "ACGU", TypeReaction::Rna },
        { "ACGTU", TypeReaction::Rna },
        { "MKVLLWQ", TypeReaction::AskProtein },
        { "acgtnn", TypeReaction::AskOtherCharacters },
    };
    for (const auto &c : cases) {
        // A fresh model for each case keeps one reaction from affecting the next.
        ClaseSecuencia model;
        EXPECT_EQ(typeReaction(model, QString::fromLatin1(c.text)), c.reaction) << c.text;
    }
    EXPECT_TRUE(isOtherCharacter(u'n'));
    EXPECT_FALSE(isOtherCharacter(u'u'));
    EXPECT_FALSE(isOtherCharacter(u'G'));
}

TEST(ExamplePair, StatedPropertiesHold)
{
    const QString a = exampleT001();
    const QString b = exampleT005();
    ASSERT_EQ(a.size(), 2598);
    ASSERT_EQ(b.size(), 2766);
    EXPECT_TRUE(a.startsWith("GCGCCTGCGCCTTTCTCTTCTCCTTCTCCT"));
    EXPECT_TRUE(b.startsWith("CACTCTCTTTCTCTCTCTGCGCCTGCGCCT"));
    EXPECT_TRUE(a.endsWith("TTGCAGTGCT"));
    EXPECT_TRUE(b.endsWith("TTGCAGTGCT"));
    EXPECT_EQ(a.count(u'A'), 684);
    EXPECT_EQ(a.count(u'C'), 617);
    EXPECT_EQ(a.count(u'G'), 711);
    EXPECT_EQ(a.count(u'T'), 586);
    EXPECT_EQ(b.count(u'A'), 721);
    EXPECT_EQ(b.count(u'C'), 683);
    EXPECT_EQ(b.count(u'G'), 738);
    EXPECT_EQ(b.count(u'T'), 624);
    // B is 18 letters, then A's first 40, then 128 more, then the rest of A: 2766 - 208 = 2558 =
    // 2598 - 40.
    EXPECT_EQ(b.mid(18, 40), a.left(40));
    EXPECT_EQ(b.mid(208), a.mid(40));
}

TEST(SideTexts, NameTheirSide)
{
    // The empty-tool text numbers the side (2 for B, 1 for A), while the length text names it by
    // letter (A).
    EXPECT_EQ(sideTexts(Side::B, false).emptyTool, "The sequence 2 is empty. Load, write or paste one sequence");
    EXPECT_EQ(sideTexts(Side::A, true).emptyTool, "La secuencia 1 está vacía. Cargue, escriba o pegue una secuencia");
    EXPECT_TRUE(sideTexts(Side::B, false).otherCharactersQuestion.contains("the Sequence B contains"));
    EXPECT_TRUE(sideTexts(Side::B, false).proteinQuestion.contains("the sequence 2 may be"));
    EXPECT_EQ(sideTexts(Side::A, false).lengthEmpty, "The sequence A is empty. Load, write or paste one sequence");
}
