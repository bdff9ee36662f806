// Randomised robustness test of the sequence file reader: thousands of
// mutated files, from a fixed seed so that every run tries the same inputs.
// The reader must never crash or hang, must refuse exactly the files that
// are shorter than the header, and what it accepts must be consistent and
// survive being written and read again.
#include "core/app/sequencefile.h"

#include "core/common/textfile.h"

#include "fuzz_mutator.h"
#include "qt_printers.h"
#include "seqfile_support.h"
#include <gtest/gtest.h>

#include <iostream>

using namespace yarwick::seqfile;
using seqfiletest::LocaleScope;
using seqfiletest::records;

namespace {

// The date the reader falls back to when the date line does not read; the checks below need every
// accepted record to carry a valid date.
const QDate kToday(2024, 2, 29);
// Input n starts from seed n % 4, so each of the four seeds gets 20000 mutations.
constexpr int kInputs = 80000;

class Mutator : public FuzzMutator {
public:
    using FuzzMutator::FuzzMutator;

private:
    // Start of the line that holds pos or follows it: where a whole line can go.
    qsizetype lineStart(const QByteArray &b, qsizetype pos)
    {
        // Moves forward to just after the next CR or LF: for the bytes A, B, LF, C, D and pos 1 it
        // stops at 3, where C starts; pos 0 is returned as it is.
        while (pos < b.size() && pos > 0 && b[pos - 1] != '\n' && b[pos - 1] != '\r')
            ++pos;
        return pos;
    }

    QByteArray randomRecordLine()
    {
        // Digits, several dashes, letters and a space, so that random lines sometimes parse as
        // records and sometimes do not.
        static const QByteArray alphabet = "0123456789-----BbXxZkOoSsTtNnIU +\xE9\xB7";
        QByteArray line;
        const int n = below(12);
        for (int i = 0; i < n; ++i)
            line += alphabet[below(int(alphabet.size()))];
        return line;
    }

    int ownKinds() const override { return 3; }

    void mutateOwn(QByteArray &b, qsizetype pos, int kind) override
    {
        // Numbers at and just past the signed and unsigned 32-bit limits, a bare sign and a long
        // zero-padded one, to stress number reading wherever they land.
        static const QByteArray huge[] = { "99999999999999999999", "2147483647", "2147483648", "4294967296",
            "-2147483649", "0", "-", "00000000000000000001" };
        static const QByteArray fonts[] = { "Font", "FONT", "font", "Font ", "fONT" };
        switch (kind) {
        case 0:
            b.insert(pos, huge[below(8)]);
            break;
        case 1: // "Font" as a line of its own, anywhere, header included
            // Inserting at a line start keeps the new text a line of its own, so the search for
            // the last Font line is exercised.
            b.insert(lineStart(b, pos), fonts[below(5)] + lineEnd());
            break;
        default:
            b.insert(lineStart(b, pos), randomRecordLine() + lineEnd());
            break;
        }
    }
};

// Well-formed files the mutations start from.
QList<QByteArray> seedFiles()
{
    QList<QByteArray> seeds;
    const SequenceRecord record { QDate(2023, 6, 30), "Cepa ñ", "pUC19", "memo", "vector", "E. coli", "origin" };
    seeds << yarwick::text::encodeLines(SequenceFileTemplate());
    seeds << yarwick::text::encodeLines(buildImage(SequenceFileTemplate(), record,
        QStringLiteral("ACGTACGTAC\u00B7GTACGTACGT\nTTGCA"), records({ "0-r5", "0-B5", "12-b10", "22-U6" })));
    seeds << yarwick::text::encodeLines(
        buildProteinImage(record, QStringLiteral("MKVLLAGG*\nWWP"), records({ "0-X0", "2-B3" }), true));

    QString longText;
    QList<FormatRecord> many;
    for (int i = 0; i < 40; ++i) {
        longText += QStringLiteral("ACGTTGCAAC\u00B7GGCCTTAAGC\u00B7\n");
        many << FormatRecord { i * 7, "BIUSbrkX"[i % 8], i % 13 };
    }
    // Built from an empty image, so its header comes wholly from the template.
    seeds << yarwick::text::encodeLines(buildImage({}, record, longText, many));
    return seeds;
}

} // namespace

TEST(SequenceFileFuzz, MutatedFilesNeverCrashAndRefusalsComeWithAnError)
{
    LocaleScope locale("en_US");
    const QList<QByteArray> seeds = seedFiles();
    Mutator mutator(0x59574B);
    int refused = 0, accepted = 0, roundTrips = 0, withRuns = 0, withSkipped = 0, datesRead = 0;

    for (int n = 0; n < kInputs; ++n) {
        const QByteArray input = mutator.mutate(seeds[n % seeds.size()]);
        const QStringList lines = yarwick::text::decodeLines(input);
        const SequenceFileResult result = parseSequenceFile(input, kToday);
        // toHex gives two characters a byte, so the trace shows the first 200 bytes of the failing
        // input along with its index.
        const std::string trace = "input " + std::to_string(n) + ": " + input.toHex().left(400).toStdString();

        if (lines.size() < kHeaderLineCount) {
            ++refused;
            ASSERT_FALSE(result.ok()) << trace;
            ASSERT_EQ(result.error, ReadError::TooShort) << trace;
            ASSERT_EQ(result.detail, QString::number(lines.size())) << trace;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(result.ok()) << trace;
        const SequenceFileContent &c = result.content;
        withRuns += c.runs.isEmpty() ? 0 : 1;
        withSkipped += c.skippedRecordLines.isEmpty() ? 0 : 1;
        datesRead += c.dateFromFile ? 1 : 0;
        ASSERT_EQ(c.header, lines.first(kHeaderLineCount)) << trace;
        ASSERT_EQ(c.record.date.isValid(), true) << trace;

        // The sequence runs up to the Font mark, or to the end when there is none (fontLine -1).
        const qsizetype end = c.fontLine < 0 ? lines.size() : c.fontLine;
        ASSERT_GE(end, kFirstSequenceLine) << trace;
        ASSERT_EQ(c.sequenceLines, lines.sliced(kFirstSequenceLine, end - kFirstSequenceLine)) << trace;
        // The mark is the last line reading "Font": none comes after it.
        for (qsizetype i = c.fontLine < 0 ? kFirstSequenceLine : end + 1; i < lines.size(); ++i)
            ASSERT_NE(lines[i].compare(kFontMark, Qt::CaseInsensitive), 0) << trace;
        // Every line after the mark is either a kept run or a skipped record line: a 20-line file
        // with the mark at 17 has 2.
        const qsizetype recordLines = c.fontLine < 0 ? 0 : lines.size() - c.fontLine - 1;
        ASSERT_EQ(c.runs.size() + c.skippedRecordLines.size(), recordLines) << trace;

        const QString text = c.sequenceText();
        for (const FormatRecord &r : c.runs)
            ASSERT_TRUE(r.fits(text.size())) << trace;
        // Resolved spans must come in order, without overlap or empty spans, and end within the
        // text.
        qsizetype covered = 0;
        for (const FormatSpan &s : resolveRuns(c.runs, text.size(), { true, true })) {
            ASSERT_GE(s.start, covered) << trace;
            ASSERT_GT(s.length, 0) << trace;
            covered = s.start + s.length;
        }
        ASSERT_LE(covered, text.size()) << trace;

        // Whatever was read, under any byte-order mark, is written back so
        // that it reads the same.
        ++roundTrips;
        // The header read is passed back in, so the rebuilt file keeps the lines the writer does
        // not fill from the record.
        const SequenceFileImage image = buildImage(c.header, c.record, text, c.runs);
        const SequenceFileResult again = parseSequenceFile(yarwick::text::encodeLines(image), kToday);
        ASSERT_TRUE(again.ok()) << trace;
        ASSERT_EQ(again.content.record, c.record) << trace;
        // Each accepted record has a valid date, so the rebuilt file has a written date that must
        // read again.
        ASSERT_TRUE(again.content.dateFromFile) << trace;
        ASSERT_EQ(again.content.sequenceText(), text) << trace;
        // Runs come back in reduced form, not as read.
        ASSERT_EQ(again.content.runs, reduceRuns(c.runs)) << trace;
        ASSERT_TRUE(again.content.skippedRecordLines.isEmpty()) << trace;
        // Header indices 0 to 7 and 15 are carried over; 8 to 14 are written from the record.
        for (const qsizetype i : { 0, 1, 2, 3, 4, 5, 6, 7, 15 })
            ASSERT_EQ(again.content.header[i], c.header[i]) << trace;
    }

    std::cout << "[   fuzz   ] " << kInputs << " inputs: " << accepted << " read, " << refused << " refused, "
              << roundTrips << " written and read again; " << withRuns << " with runs, " << withSkipped
              << " with records passed over, " << datesRead << " with a date\n";
    RecordProperty("inputs", kInputs);
    // These floors show the mutations reach every branch: some refusals, over 20000 round trips,
    // and over 8000 files each with runs and with passed-over records.
    EXPECT_GT(refused, 0);
    EXPECT_GT(roundTrips, kInputs / 4);
    EXPECT_GT(withRuns, kInputs / 10);
    EXPECT_GT(withSkipped, kInputs / 10);
}
