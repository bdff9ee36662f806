// The sequence file: its template and layout, the save's image, the reader's
// checks, encodings and dates.
#include "core/app/printreport.h"
#include "core/app/sequencefile.h"

#include "core/common/textfile.h"

#include "qt_printers.h"
#include "seqfile_support.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace yarwick::seqfile;
using seqfiletest::fileBytes;
using seqfiletest::LocaleScope;
using seqfiletest::records;

namespace {

// Used as the date when the date line does not read.
const QDate kToday(2024, 2, 29);

// A nucleotide file as the save writes it, before any change by a test.
QStringList nucleotideFile()
{
    // No Font line is appended, so the file has no run list and fontLine is -1 when read.
    QStringList lines = SequenceFileTemplate();
    // Written in the en_US short format, so it reads as a date under en_US but not under de_DE.
    lines[kDateLine] = QStringLiteral("6/30/2023");
    lines[kColonyLine] = QStringLiteral("Colonia 7");
    lines[kNameLine] = QStringLiteral("pBR-ñ");
    lines[kMemoLine] = QStringLiteral("two lines");
    lines << QStringLiteral("ACGTACGTAC\u00B7GTAC") << QStringLiteral("TTGA");
    return lines;
}

SequenceFileContent parsedOk(const QStringList &lines)
{
    // A failed parse is reported here but the content is still returned, so the caller's checks go
    // on.
    SequenceFileResult r = parseSequenceFile(lines, kToday);
    EXPECT_TRUE(r.ok()) << lines.join(u'|').toStdString();
    return r.content;
}

} // namespace

TEST(SequenceFileLayout, TemplateIsNineEmptyLinesTheSixFieldNamesAndOneEmptyLine)
{
    // Indices 0 to 8 empty, the six field names at 9 to 14, and 15 empty: 16 lines, the whole
    // header.
    const QStringList expected
        = { "", "", "", "", "", "", "", "", "", "Colony", "Name", "Memo", "Vector", "Species", "Origin", "" };
    EXPECT_EQ(SequenceFileTemplate(), expected);

    // The template itself reads as a file with no date, no sequence and no runs.
    const SequenceFileContent c = parsedOk(SequenceFileTemplate());
    EXPECT_FALSE(c.protein);
    EXPECT_FALSE(c.dateFromFile);
    // No date is read, so today stands in; the field names themselves are read as the field
    // values.
    EXPECT_EQ(c.record.date, kToday);
    EXPECT_EQ(c.record.colony, "Colony");
    EXPECT_EQ(c.record.origin, "Origin");
    EXPECT_TRUE(c.sequenceLines.isEmpty());
    EXPECT_EQ(c.fontLine, -1);
    EXPECT_EQ(c.header, SequenceFileTemplate());
}

TEST(SequenceFileLayout, SaveKeepsTheUninterpretedHeaderLinesAndAlwaysWritesFontAfterTheSequence)
{
    LocaleScope locale("en_US");
    SequenceFileImage image;
    // Twenty lines, so there are old lines both inside the header and past it.
    for (int i = 0; i < 20; ++i)
        image << QStringLiteral("old %1").arg(i);
    const SequenceRecord record { QDate(2023, 6, 30), "C", "N", "M", "V", "S", "O" };

    // Header indices 0 to 7 and 15 are kept, 8 to 14 come from the record, old lines from 16 on
    // are dropped, the text is split at its line break and Font follows.
    const SequenceFileImage plain = buildImage(image, record, QStringLiteral("ACGT\nAC"), {});
    const QStringList expectedPlain = { "old 0", "old 1", "old 2", "old 3", "old 4", "old 5", "old 6", "old 7",
        "6/30/2023", "C", "N", "M", "V", "S", "O", "old 15", "ACGT", "AC", "Font" };
    EXPECT_EQ(plain, expectedPlain);

    const auto runs = records({ "5-r3", "5-r3", "0-B2", "5-r3" });
    const SequenceFileImage formatted = buildImage(image, record, QStringLiteral("ACGT\nAC"), runs);
    // The four records are written reduced to two, "0-B2" then "5-r3", after the mark.
    EXPECT_EQ(formatted.sliced(16), (QStringList { "ACGT", "AC", "Font", "0-B2", "5-r3" }));

    // An image left without lines still gets a whole header from the template.
    for (const SequenceFileImage &shortImage : { SequenceFileImage {}, SequenceFileImage(5, "x") }) {
        // With an empty text the image is just the 16-line header and the Font line.
        const SequenceFileImage built = buildImage(shortImage, record, QString(), {});
        ASSERT_EQ(built.size(), kHeaderLineCount + 1);
        EXPECT_EQ(built.last(), "Font");
        // Lines the short image holds are kept, the rest come from the template.
        EXPECT_EQ(built[kProteinLine], shortImage.size() > kProteinLine ? "x" : "");
        EXPECT_EQ(built.sliced(kDateLine, 7), expectedPlain.sliced(kDateLine, 7));
        EXPECT_EQ(built[15], "");
    }
}

TEST(SequenceFileLayout, LineBreaksInARecordFieldDoNotShiftTheLayout)
{
    const SequenceRecord record { QDate(), "a\nb", "c\r\nd", "e\rf", "g\u2029h", "", "" };
    const SequenceFileImage image = buildImage(SequenceFileTemplate(), record, QStringLiteral("AC"), {});
    // Each field stays on one line: 16 header lines, "AC" and Font.
    ASSERT_EQ(image.size(), 18);
    const SequenceFileContent c = parsedOk(image);
    // Each line-break character becomes a space, so the CR LF pair gives two spaces in "c  d".
    EXPECT_EQ(c.record.colony, "a b");
    EXPECT_EQ(c.record.name, "c  d");
    EXPECT_EQ(c.record.memo, "e f");
    EXPECT_EQ(c.record.vector, "g h");
    EXPECT_EQ(c.sequenceText(), "AC");
}

TEST(SequenceFileRoundTrip, WrittenAndReadBackGivesTheSameRecordSequenceAndRuns)
{
    struct {
        const char *what;
        SequenceRecord record;
        QString text;
        QStringList runs;
    } cases[] = {
        { "decorated sequence with formats",
            { QDate(2023, 6, 30), "Cepa ñ", "pUC19 · insert", "50% GC; \"quoted\" €", "pUC19", "E. coli", "Lab Ávila" },
            QStringLiteral("ACGTACGTAC\u00B7GTACGTACGT\u00B7\nTTGCA"),
            { "0-r5", "0-B5", "0-r5", "12-b10", "22-U6", "3-s1", "0-B5" } },
        { "empty editor", { QDate(1999, 12, 31), "", "", "", "", "", "" }, QString(), {} },
        { "blank lines and a final line break", { QDate(2000, 1, 2), "c", "n", "m", "v", "s", "o" },
            QStringLiteral("ACGT\n\nAC\n"), { "0-S9", "9-k0" } },
        { "fields that look like markers", { QDate(2024, 2, 29), "Font", "FONT", "PROTEIN", "0-B1", "-", "Colony" },
            QStringLiteral("acgu"), { "1-q2" } },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each locale writes and reads its own date format, so the date must round-trip in both.
    for (const char *localeName : { "en_US", "de_DE" }) {
        LocaleScope locale(localeName);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(localeName) + ": " + c.what);
            const QString path = dir.filePath(QStringLiteral("round.YWK"));
            const auto runs = records(c.runs);
            // The same path is written for each case, replacing the previous file.
            ASSERT_TRUE(writeSequenceFile(path, buildImage(SequenceFileTemplate(), c.record, c.text, runs)));

            const SequenceFileResult read = readSequenceFile(path, kToday);
            ASSERT_TRUE(read.ok()) << read.detail.toStdString();
            // The date was written, so it reads back rather than falling back to today.
            EXPECT_TRUE(read.content.dateFromFile);
            EXPECT_EQ(read.content.record, c.record);
            EXPECT_EQ(read.content.sequenceText(), c.text);
            // The file holds the runs reduced, so a duplicate such as the repeated "0-r5" comes
            // back once.
            EXPECT_EQ(read.content.runs, reduceRuns(runs));
            EXPECT_TRUE(read.content.skippedRecordLines.isEmpty());
            EXPECT_FALSE(read.content.protein);
            EXPECT_GE(read.content.fontLine, kFirstSequenceLine) << "the mark is always written";
        }
    }
}

TEST(SequenceFileRoundTrip, BytesOnDiskAreWindows1252WithCrLfAndNoByteOrderMark)
{
    LocaleScope locale("de_DE");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bytes.YWK"));
    const SequenceRecord record { QDate(2023, 6, 30), "Cepa ñ", "n", "m", "v", "s", "o" };
    ASSERT_TRUE(writeSequenceFile(
        path, buildImage(SequenceFileTemplate(), record, QStringLiteral("AC\u00B7GT"), records({ "0-b2" }))));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Eight empty lines, the de_DE date, the six fields with ñ as one byte, the empty index 15,
    // the text with its middle dot as one byte, Font and the run, each ended by CR LF.
    const QByteArray expected = QByteArray("\r\n").repeated(8)
        + "30.06.2023\r\nCepa \xF1\r\nn\r\nm\r\nv\r\ns\r\no\r\n\r\n"
          "AC\xB7GT\r\nFont\r\n0-b2\r\n";
    EXPECT_EQ(bytes, expected);
}

TEST(SequenceFileRoundTrip, ProteinFileCarriesItsMarkAndTheProteinFieldsOnly)
{
    LocaleScope locale("en_US");
    const SequenceRecord record { QDate(2023, 6, 30), "colony", "Lysozyme", "memo", "vector", "Gallus gallus",
        "origin" };
    const auto runs = records({ "0-X0", "0-B3", "4-r2" });
    for (const bool proteinOne : { true, false }) {
        SCOPED_TRACE(proteinOne ? "Protein 1" : "Protein 2 to 5");
        const SequenceFileImage image = buildProteinImage(record, QStringLiteral("MKV*\nLLV"), runs, proteinOne);
        // Besides the date and PROTEIN at index 7, name, memo and species are the fields written;
        // the vector slot holds one space for Protein 1 and nothing otherwise.
        const QStringList header = { "", "", "", "", "", "", "", "PROTEIN", "6/30/2023", "", "Lysozyme", "memo",
            proteinOne ? " " : "", "Gallus gallus", "", "" };
        EXPECT_EQ(image.first(16), header);
        // After the header come the text lines, Font and the runs, as for a nucleotide file.
        EXPECT_EQ(image.sliced(16), (QStringList { "MKV*", "LLV", "Font", "0-X0", "0-B3", "4-r2" }));

        const SequenceFileContent c = parsedOk(image);
        EXPECT_TRUE(c.protein);
        EXPECT_EQ(c.record.date, record.date);
        EXPECT_EQ(c.record.name, record.name);
        EXPECT_EQ(c.record.memo, record.memo);
        EXPECT_EQ(c.record.species, record.species);
        EXPECT_EQ(c.sequenceText(), "MKV*\nLLV");
        EXPECT_EQ(c.runs, runs);
    }
}

TEST(SequenceFileReader, ProteinMarkIsTheWholeLineLetterCaseIncluded)
{
    // Only the exact upper-case line marks a protein: another letter case or a surrounding space
    // does not.
    const std::pair<const char *, bool> cases[]
        = { { "PROTEIN", true }, { "protein", false }, { "PROTEIN ", false }, { " PROTEIN", false }, { "", false } };
    for (const auto &[line, protein] : cases) {
        QStringList lines = nucleotideFile();
        lines[kProteinLine] = QString::fromLatin1(line);
        EXPECT_EQ(parsedOk(lines).protein, protein) << line;
    }
}

TEST(SequenceFileReader, FontLineIsFoundFromTheSequenceOnIgnoringLetterCase)
{
    struct {
        const char *what;
        QStringList body; // lines from 16 on
        QStringList sequence;
        // Index of the mark in the whole file, 16 plus its place in body: "Font as the last line"
        // has it at body index 2, so 18.
        qsizetype fontLine;
        QStringList runs;
    } cases[] = {
        { "no font section", { "ACGT", "AC" }, { "ACGT", "AC" }, -1, {} },
        { "Font as the last line", { "ACGT", "AC", "Font" }, { "ACGT", "AC" }, 18, {} },
        { "Font right after the header", { "Font", "0-B0" }, {}, 16, { "0-B0" } },
        { "upper case", { "ACGT", "FONT", "0-B2" }, { "ACGT" }, 17, { "0-B2" } },
        { "lower case", { "ACGT", "font", "0-B2" }, { "ACGT" }, 17, { "0-B2" } },
        { "mixed case", { "ACGT", "fOnT", "0-B2" }, { "ACGT" }, 17, { "0-B2" } },
        { "only the whole line counts", { "ACGT", "Font ", " Font", "Fonts" }, { "ACGT", "Font ", " Font", "Fonts" },
            -1, {} },
        { "the last Font opens it", { "ACGT", "Font", "0-B1", "Font", "1-r1" }, { "ACGT", "Font", "0-B1" }, 19,
            { "1-r1" } },
        { "a typed font line stays sequence", { "ACGT", "font", "GGCC", "Font" }, { "ACGT", "font", "GGCC" }, 19, {} },
    };
    // The last whole line reading Font, in any letter case, opens the run list and earlier ones
    // stay sequence, as in "the last Font opens it" where the mark is at 16 + 3 = 19.
    for (const auto &c : cases) {
        QStringList lines = SequenceFileTemplate();
        lines[kNameLine] = QStringLiteral("Font"); // a field never opens the run list
        lines[kColonyLine] = QStringLiteral("FONT");
        lines << c.body;
        const SequenceFileContent content = parsedOk(lines);
        EXPECT_EQ(content.record.name, "Font") << c.what;
        EXPECT_EQ(content.record.colony, "FONT") << c.what;
        EXPECT_EQ(content.sequenceLines, c.sequence) << c.what;
        EXPECT_EQ(content.fontLine, c.fontLine) << c.what;
        EXPECT_EQ(content.runs, records(c.runs)) << c.what;
    }
}

// Nothing typed is lost: a sequence line that reads "Font", a protein whose
// text is "FONT", come back from the file as they were saved.
TEST(SequenceFileRoundTrip, ATypedFontLineIsSequence)
{
    LocaleScope locale("en_US");
    const SequenceRecord record { QDate(2023, 6, 30), "C", "N", "M", "V", "S", "O" };
    const struct {
        QString text;
        QStringList runs;
    } cases[] = {
        { "ACGT\nfont\nGGCC", {} },
        { "ACGT\nFont\nGGCC", { "0-B2", "5-r3" } },
        { "Font", {} },
        { "FONT\n", {} },
    };
    for (const auto &c : cases) {
        // The writer puts Font after the sequence and the reader takes the last Font line as the
        // mark, so a typed Font line stays inside the sequence.
        const SequenceFileImage image = buildImage(SequenceFileTemplate(), record, c.text, records(c.runs));
        const SequenceFileContent back = parsedOk(image);
        EXPECT_EQ(back.sequenceText(), c.text) << c.text.toStdString();
        EXPECT_EQ(back.runs, records(c.runs)) << c.text.toStdString();
        // The protein image goes through the same rule.
        const SequenceFileImage protein = buildProteinImage(record, c.text, records(c.runs), true);
        EXPECT_EQ(parsedOk(protein).sequenceText(), c.text) << c.text.toStdString();
    }
}

TEST(SequenceFileReader, MalformedAndOutOfRangeRecordsArePassedOver)
{
    // The sequence text "ACGT\nAC" has 7 characters: the line break counts one.
    QStringList lines = nucleotideFile().first(16);
    // Records start at index 19, after 16 header lines, two sequence lines and the mark.
    lines << "ACGT"
          << "AC"
          << "Font";
    // Against the 7-character text, "0-B7" ends exactly at 7 and "7-B0" is empty at the end, so
    // both are kept; "7-B1" and "6-r2" reach 8 and are skipped; the empty line, "x", the trailing
    // space, "Fonts", the huge number, "-1-B2" and "2-7" are skipped too.
    const QStringList recordLines = {
        "0-B7",
        "",
        "7-B0",
        "7-B1",
        "6-r2",
        "x",
        "5-B3 ",
        "1-b2",
        "Fonts", // no record; a line reading "Font" would be the mark
        "99999999999-B1",
        "3-Z1",
        "-1-B2",
        "2-7",
        "0-X7",
    };
    lines << recordLines;
    const SequenceFileContent c = parsedOk(lines);
    EXPECT_EQ(c.sequenceText(), "ACGT\nAC");
    EXPECT_EQ(c.runs, records({ "0-B7", "7-B0", "1-b2", "3-Z1", "0-X7" }));
    // File indices of the skipped lines: 19 plus each one's place in recordLines.
    const QList<qsizetype> skipped = { 20, 22, 23, 24, 25, 27, 28, 30, 31 };
    EXPECT_EQ(c.skippedRecordLines, skipped);
}

TEST(SequenceFileReader, FileShorterThanTheHeaderIsRefused)
{
    const QStringList full = nucleotideFile();
    // Counts below 16 are refused with the count as detail and no header.
    for (const qsizetype count : { 0, 1, 7, 8, 14, 15 }) {
        const SequenceFileResult r = parseSequenceFile(full.first(count), kToday);
        EXPECT_EQ(r.error, ReadError::TooShort) << count;
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.detail, QString::number(count));
        EXPECT_TRUE(r.content.header.isEmpty());
    }
    EXPECT_TRUE(parseSequenceFile(full.first(16), kToday).ok());

    // The template saved without its last line break is one line short.
    QByteArray bytes = fileBytes(SequenceFileTemplate());
    EXPECT_TRUE(parseSequenceFile(bytes, kToday).ok());
    // Each of the 16 lines ended in CR LF; chopping the last break loses the empty last line,
    // leaving 15.
    bytes.chop(2);
    EXPECT_EQ(parseSequenceFile(bytes, kToday).error, ReadError::TooShort);
    EXPECT_EQ(parseSequenceFile(QByteArray(), kToday).error, ReadError::TooShort);
}

TEST(SequenceFileReader, MissingFileIsAnErrorWithTheSystemsReason)
{
    QTemporaryDir dir;
    const SequenceFileResult r = readSequenceFile(dir.filePath("absent.YWK"), kToday);
    EXPECT_EQ(r.error, ReadError::CannotRead);
    // The detail is expected to hold the reason the open failed.
    EXPECT_FALSE(r.detail.isEmpty());
}

TEST(SequenceFileReader, EveryLineBreakAndByteOrderMarkReadsTheSameContent)
{
    LocaleScope locale("en_US");
    QStringList lines = nucleotideFile();
    lines << "Font"
          << "0-B4"
          << "5-r2";
    const SequenceFileContent reference = parsedOk(lines);
    // Used for the byte-order-mark cases, ending with a line break like the others.
    const QString all = lines.join(u'\n') + u'\n';
    auto utf16le = [](const QString &s) {
        // FF FE, then the string's UTF-16 code units as held in memory.
        return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
    };
    struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        { "CR LF", fileBytes(lines, "\r\n") },
        { "LF", fileBytes(lines, "\n") },
        { "CR", fileBytes(lines, "\r") },
        { "mixed", fileBytes(lines.first(10), "\r") + fileBytes(lines.sliced(10), "\r\n") },
        { "UTF-8 byte-order mark", "\xEF\xBB\xBF" + all.toUtf8() },
        { "UTF-16 byte-order mark", utf16le(QString(all).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))) },
    };
    for (const auto &c : cases) {
        const SequenceFileResult r = parseSequenceFile(c.bytes, kToday);
        // Each byte form must give the same content as the reference lines.
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r.content.header, reference.header) << c.what;
        EXPECT_EQ(r.content.record, reference.record) << c.what;
        EXPECT_EQ(r.content.sequenceText(), "ACGTACGTAC\u00B7GTAC\nTTGA") << c.what;
        EXPECT_EQ(r.content.runs, reference.runs) << c.what;
        EXPECT_TRUE(r.content.dateFromFile) << c.what;
    }
}

TEST(SequenceFileDates, DateLineIsReadUnderEitherSeparatorAndOtherwiseKeepsToday)
{
    // Either / or . separates the parts, but their order follows the locale: en_US takes the first
    // part as the month, so 30.06.2023 does not read there.
    struct {
        const char *locale;
        const char *line;
        QDate date; // invalid: today
    } cases[] = {
        { "en_US", "6/30/2023", QDate(2023, 6, 30) },
        { "en_US", "6.30.2023", QDate(2023, 6, 30) },
        { "en_US", "30.06.2023", QDate() }, // the order of the parts is not adapted
        { "de_DE", "30.06.2023", QDate(2023, 6, 30) },
        { "de_DE", "30/06/2023", QDate(2023, 6, 30) },
        { "de_DE", "6/30/2023", QDate() },
        { "es_ES", "30.06.2023", QDate(2023, 6, 30) },
        { "es_ES", "30/6/2023", QDate(2023, 6, 30) },
        { "en_US", "", QDate() },
        { "en_US", "Date", QDate() },
        { "en_US", "13/45/2023", QDate() },
        { "de_DE", "99999999999999999999.1.2023", QDate() },
    };
    for (const auto &c : cases) {
        LocaleScope locale(c.locale);
        QStringList lines = nucleotideFile();
        lines[kDateLine] = QString::fromLatin1(c.line);
        const SequenceFileContent content = parsedOk(lines);
        EXPECT_EQ(content.dateFromFile, c.date.isValid()) << c.locale << " " << c.line;
        EXPECT_EQ(content.record.date, c.date.isValid() ? c.date : kToday) << c.locale << " " << c.line;
        // The raw date line is kept whether or not it read.
        EXPECT_EQ(content.dateText, QString::fromLatin1(c.line));
    }
}

TEST(SequenceFileDates, DateIsWrittenInTheLocalesShortFormatWithFourDigitYear)
{
    const SequenceRecord record { QDate(2023, 6, 3), "", "", "", "", "", "" };
    // Each locale's short format with a four-digit year: en_US and es_ES drop the leading zeros,
    // de_DE keeps them.
    const std::pair<const char *, const char *> cases[]
        = { { "en_US", "6/3/2023" }, { "de_DE", "03.06.2023" }, { "es_ES", "3/6/2023" } };
    for (const auto &[name, text] : cases) {
        LocaleScope locale(name);
        EXPECT_EQ(buildImage({}, record, QString(), {})[kDateLine], text) << name;
    }
    // A default record has no valid date and writes an empty date line.
    EXPECT_EQ(buildImage({}, SequenceRecord {}, QString(), {})[kDateLine], "");
}

TEST(SequenceFileWriter, ReplacesTheWholeFileAndReportsFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("w.YWK");
    ASSERT_TRUE(writeSequenceFile(path, QStringList(40, "long line")));
    // Writing 16 lines over 40 must leave no old lines behind.
    ASSERT_TRUE(writeSequenceFile(path, SequenceFileTemplate()));
    EXPECT_EQ(yarwick::text::readLines(path).lines, SequenceFileTemplate());

    QString error;
    // A folder that does not exist makes the write fail with a message.
    EXPECT_FALSE(writeSequenceFile(dir.filePath("missing/folder/w.YWK"), SequenceFileTemplate(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SequenceFileWriter, EditorTextSplitsIntoLinesThatJoinBackToIt)
{
    struct {
        QString text;
        QStringList lines;
        QString joined;
    } cases[] = {
        { "", {}, "" },
        { "ACGT", { "ACGT" }, "ACGT" },
        { "AC\nGT", { "AC", "GT" }, "AC\nGT" },
        { "AC\n", { "AC", "" }, "AC\n" },
        { "\n", { "", "" }, "\n" },
        { "A\r\nC\rG\u2029T\u2028U", { "A", "C", "G", "T", "U" }, "A\nC\nG\nT\nU" },
    };
    // Empty text gives no lines, a final break gives a final empty line, and CR LF, CR, U+2029 and
    // U+2028 each split like LF, so joining with LF gives back the text with every break as LF.
    for (const auto &c : cases) {
        EXPECT_EQ(editorLines(c.text), c.lines) << c.text.toStdString();
        EXPECT_EQ(editorLines(c.text).join(u'\n'), c.joined);
    }
}

TEST(SequenceFileOpenCommand, AcceptsPathsHoldingYwkInCapitals)
{
    // Accepted when the path holds YWK in capitals anywhere, a folder name included; unlike
    // planOpenByExtension, lower or mixed case is refused.
    const std::pair<const char *, bool> cases[] = {
        { "/home/ana/seq.YWK", true },
        { "/home/ana/seq.ywk", false },
        { "/home/ana/YWK_old/data.txt", true },
        { "/home/ana/notes.txt", false },
        { "C:\\Seqs\\x.YwK", false },
    };
    for (const auto &[path, accepted] : cases) {
        EXPECT_EQ(openCommandAcceptsPath(QString::fromLatin1(path)), accepted) << path;
    }
}

TEST(PrintReport, HeaderLinesThenTheEditorText)
{
    SequenceRecord r;
    r.name = QStringLiteral("pX");
    r.vector = QStringLiteral("pUC");
    r.species = QStringLiteral("H.sapiens");
    r.origin = QStringLiteral("cDNA");
    r.memo = QStringLiteral("note");
    // Fixed lines first, then the path, a spacer and the editor text as one line; Name and Date
    // take no space after the colon, the others one.
    const QStringList lines = printReportLines(r, QStringLiteral("30/06/2023"), "/d/x.YWK", "AC\nGT");
    EXPECT_EQ(lines,
        QStringList({ "Yarwick", " ", "Name:pX", "Vector: pUC", "Species: H.sapiens", "Origin: cDNA", "Date:30/06/2023",
            "Memo: note", "/d/x.YWK", " ", "AC\nGT" }));
}
