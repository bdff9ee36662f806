// The protein file: read validated first, runs carried onto the cleaned
// sequence, the save image, the dialog's proposed name and the field mirrors.
#include "core/protein/proteinfile.h"

#include "core/common/dates.h"
#include "core/common/textfile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace yarwick::protein;
using namespace yarwick::seqfile;

namespace {

// A fixed today and locale make the fallback date and the date parsing repeatable.
const QDate kToday(2024, 2, 29);
const QLocale kLocale(QStringLiteral("en_US"));

// Builds the 16 header lines with the type word at index 7, the date at 8, name at 10, memo at 11,
// a single space at 12 and species at 13. All other lines stay empty.
QStringList header(const QString &name, const QString &date, const QString &line7 = QStringLiteral("PROTEIN"))
{
    QStringList lines(16);
    lines[7] = line7;
    lines[8] = date;
    lines[10] = name;
    lines[11] = QStringLiteral("memo");
    lines[12] = QStringLiteral(" ");
    lines[13] = QStringLiteral("H.sapiens");
    return lines;
}

// Each text is dereferenced straight from parse, so every text passed here must be a valid run.
QList<FormatRecord> records(const QStringList &texts)
{
    QList<FormatRecord> out;
    for (const QString &t : texts)
        out.append(*FormatRecord::parse(t));
    return out;
}

} // namespace

TEST(ProteinFile, SaveAndReadBack)
{
    SequenceRecord record;
    record.name = QStringLiteral("Insulin");
    record.memo = QStringLiteral("chain A");
    record.species = QStringLiteral("H.sapiens");
    record.date = QDate(2010, 10, 7);
    record.colony = QStringLiteral("not written");
    const QList<FormatRecord> runs = records({ "0-B3", "2-r1", "0-B3" });
    for (const bool blank : { true, false }) {
        const SequenceFileImage image = proteinSaveImage(record, QStringLiteral("MKVLLAGG*"), runs, blank, kLocale);
        // The image holds 16 header lines, one sequence line, the "Font" line and the two
        // remaining runs.
        ASSERT_EQ(image.size(), 16 + 1 + 1 + 2);
        // Indexes the save does not fill stay empty; the colony set above is never written.
        for (const int empty : { 0, 1, 2, 3, 4, 5, 6, 9, 14, 15 })
            EXPECT_TRUE(image[empty].isEmpty()) << empty;
        EXPECT_EQ(image[7], QStringLiteral("PROTEIN"));
        // The blank flag alone decides whether index 12 holds a single space or nothing.
        EXPECT_EQ(image[12], blank ? QStringLiteral(" ") : QString());
        EXPECT_EQ(image.mid(16), (QStringList { "MKVLLAGG*", "Font", "2-r1", "0-B3" }));

        const ProteinFileResult back = parseProteinFile(image, kToday, kLocale);
        ASSERT_TRUE(back.ok());
        // The "PROTEIN" word at index 7 is what makes the file read back as a protein.
        EXPECT_TRUE(back.content.file.protein);
        EXPECT_EQ(back.content.file.record.name, record.name);
        EXPECT_EQ(back.content.file.record.memo, record.memo);
        EXPECT_EQ(back.content.file.record.species, record.species);
        EXPECT_EQ(back.content.file.record.date, record.date);
        EXPECT_EQ(back.content.sequence, QStringLiteral("MKVLLAGG*"));
        EXPECT_EQ(back.content.runs, records({ "2-r1", "0-B3" }));
    }
    // Without runs the "Font" line still closes the sequence.
    const auto plain = proteinSaveImage(record, QStringLiteral("MK"), {}, true, kLocale);
    // 16 header lines, the sequence and the closing "Font" line.
    EXPECT_EQ(plain.size(), 18);
    EXPECT_EQ(plain.last(), "Font");
}

TEST(ProteinFile, SequenceArrivesAsOneCleanedLineWithItsRuns)
{
    QStringList lines = header(QStringLiteral("p"), QStringLiteral("10/7/2010"));
    // Editor positions of "MK 12\nVL|·A": runs over "K", over " 12\nV" and over "12" alone.
    lines << QStringLiteral("MK 12") << QString::fromUtf8("VL|·A") << QStringLiteral("Font") << QStringLiteral("1-B1")
          << QStringLiteral("2-r5") << QStringLiteral("3-U2") << QStringLiteral("0-X0");
    const ProteinFileResult r = parseProteinFile(lines, kToday, kLocale);
    ASSERT_TRUE(r.ok());
    // Editor positions are M0 K1 space2 '1'3 '2'4 break5 V6 L7 '|'8 '·'9 A10, and only the letters
    // are kept. "2-r5" covers positions 2 to 6, of which only V survives, at cleaned index 2,
    // giving "2-r1". "3-U2" covers only removed digits, so it vanishes.
    EXPECT_EQ(r.content.sequence, QStringLiteral("MKVLA"));
    EXPECT_EQ(r.content.runs, records({ "1-B1", "2-r1", "0-X0" }));
    // The file part keeps all four raw runs as read, before they are moved onto the cleaned text.
    EXPECT_EQ(r.content.file.runs.size(), 4);
    ASSERT_FALSE(r.content.spans.isEmpty());
    // "X" last: the whole text black, plain, "Courier New".
    EXPECT_EQ(r.content.spans.size(), 1);
    EXPECT_TRUE(r.content.spans[0].format.courierNew);
    EXPECT_EQ(r.content.spans[0].length, 5);
}

// Header lines reading "font" or "FONT" are not taken as the end of the sequence, because the
// search starts past the header.
TEST(ProteinFile, HeaderWordFontDoesNotSwallowTheSequence)
{
    QStringList lines = header(QStringLiteral("font"), QStringLiteral("10/7/2010"));
    lines[11] = QStringLiteral("FONT");
    lines << QStringLiteral("MSTKV") << QStringLiteral("Font");
    const ProteinFileResult r = parseProteinFile(lines, kToday, kLocale);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.content.file.record.name, QStringLiteral("font"));
    EXPECT_EQ(r.content.sequence, QStringLiteral("MSTKV"));
    EXPECT_TRUE(r.content.runs.isEmpty());
}

TEST(ProteinFile, DateRuleAndBadDates)
{
    struct Case {
        const char *locale;
        const char *line;
        QDate expected; // invalid: today, kept as text
    };
    // The locale's day/month order decides, even with dots: "07.10.2010" in de_DE and "10.7.2010"
    // in en_US are both 7 October.
    const Case cases[] = {
        { "de_DE", "07/10/2010", QDate(2010, 10, 7) },
        { "de_DE", "07.10.2010", QDate(2010, 10, 7) },
        { "en_US", "10.7.2010", QDate(2010, 10, 7) },
        { "en_US", "10/7/2010", QDate(2010, 10, 7) },
        { "en_US", "", QDate() },
        { "en_US", "MKVLLA", QDate() },
    };
    for (const Case &c : cases) {
        QStringList lines = header(QStringLiteral("p"), QString::fromLatin1(c.line));
        lines << QStringLiteral("MK");
        const ProteinFileResult r = parseProteinFile(lines, kToday, QLocale(QString::fromLatin1(c.locale)));
        ASSERT_TRUE(r.ok()) << c.line;
        // A missing or unreadable date gives today, with dateFromFile false, while dateText always
        // keeps the raw line.
        EXPECT_EQ(r.content.file.record.date, c.expected.isValid() ? c.expected : kToday) << c.locale << c.line;
        EXPECT_EQ(r.content.file.dateFromFile, c.expected.isValid()) << c.line;
        EXPECT_EQ(r.content.file.dateText, QString::fromLatin1(c.line));
    }
}

TEST(ProteinFile, ShortOrMissingFilesAreRefusedWhole)
{
    // Every count here is below the 16 header lines, and each is refused as TooShort rather than
    // partly read.
    for (int n : { 0, 8, 13, 15 }) {
        const ProteinFileResult r = parseProteinFile(QStringList(n), kToday, kLocale);
        EXPECT_EQ(r.error, ReadError::TooShort) << n;
    }
    EXPECT_EQ(readProteinFile(QStringLiteral("/nonexistent/x.YWK"), kToday, kLocale).error, ReadError::CannotRead);
}

// An accented name survives writing to disk and reading back, and a three-letter sequence is kept
// as written.
TEST(ProteinFile, WrittenFileReadsBackFromDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.YWK"));
    SequenceRecord record;
    record.name = QString::fromUtf8("Proteína");
    record.date = QDate(2011, 1, 2);
    ASSERT_TRUE(writeSequenceFile(path, proteinSaveImage(record, QStringLiteral("MetLys***"), {}, true, kLocale)));
    const ProteinFileResult r = readProteinFile(path, kToday, kLocale);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.content.file.record.name, record.name);
    EXPECT_EQ(r.content.sequence, QStringLiteral("MetLys***"));
}

TEST(ProteinFile, RunMovedOntoCleanedText)
{
    const QString text = QStringLiteral("MK 12\nVL");
    // Editor positions of "MK 12\nVL" are M0 K1 space2 '1'3 '2'4 break5 V6 L7. A run's new start
    // is the number of kept letters before it, and its new length is the kept letters inside it.
    // "0-B8" covers all four letters. "3-b2" covers only digits, giving start 2 and length 0.
    // "6-U9" runs past the end and keeps V and L.
    EXPECT_EQ(runOnCleanedText(*FormatRecord::parse(u"0-B8"), text).text(), QStringLiteral("0-B4"));
    EXPECT_EQ(runOnCleanedText(*FormatRecord::parse(u"3-b2"), text).text(), QStringLiteral("2-b0"));
    EXPECT_EQ(runOnCleanedText(*FormatRecord::parse(u"6-U9"), text).text(), QStringLiteral("2-U2"));
}

TEST(ProteinFile, SaveDialogName)
{
    struct Case {
        const char *path;
        const char *name;
        const char *expected;
    };
    // With no path, the record's name is proposed. Otherwise only the last extension of the file
    // name is removed, and a path without one is kept whole.
    const Case cases[] = {
        { "", "Nombre", "Nombre" },
        { "/home/a/p.YWK", "x", "/home/a/p" },
        { "/home/a.b/p.YWK", "x", "/home/a.b/p" },
        { "/home/a.b/p", "x", "/home/a.b/p" },
        { "/home/a/p.seq.YWK", "x", "/home/a/p.seq" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            saveDialogName(QString::fromLatin1(c.path), QString::fromLatin1(c.name)), QString::fromLatin1(c.expected))
            << c.path;
}

TEST(ProteinFile, FieldMirrorsAndBlanking)
{
    // The design image holds 16 placeholder lines, and the last one reads "15".
    SequenceFileImage image = proteinDesignImage();
    ASSERT_EQ(image.size(), 16);
    EXPECT_EQ(image[15], QStringLiteral("15"));
    mirrorField(image, kNameLine, QStringLiteral("Insulin"));
    EXPECT_EQ(image[kNameLine], QStringLiteral("Insulin"));
    SequenceFileImage shortImage(3);
    // A short image is grown just enough to hold the written line, here 14 lines. The missing
    // lines get their design text, such as "Name".
    mirrorField(shortImage, kSpeciesLine, QStringLiteral("C.elegans"));
    ASSERT_EQ(shortImage.size(), 14);
    EXPECT_EQ(shortImage[kNameLine], QStringLiteral("Name"));
    EXPECT_EQ(shortImage[kSpeciesLine], QStringLiteral("C.elegans"));
    // Blanking replaces every line with a single space, keeping the 16-line length.
    EXPECT_EQ(blankedImage(image), SequenceFileImage(16, QStringLiteral(" ")));
}
