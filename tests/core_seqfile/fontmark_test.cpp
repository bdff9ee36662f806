// Every writer and every reader of the sequence-file shape agree on where
// the sequence ends: a sequence line that reads "font" in any letter case is
// sequence, whichever window wrote the file and whichever window reads it.
#include "core/alignment/contig.h"
#include "core/alignment/windowrules.h"
#include "core/app/sequencefile.h"
#include "core/primers/templatefile.h"
#include "core/protein/comparison.h"
#include "core/rflp/multirecords.h"
#include "core/twoseq/twoseq.h"

#include <gtest/gtest.h>

#include <functional>

using namespace yarwick;

namespace {

// One reader of the sequence-file shape: a name for failure messages, the function that takes file
// lines to the sequence it finds, and whether that sequence comes back joined into one text.
struct Reader {
    const char *name;
    std::function<QStringList(const QStringList &file)> sequenceLines;
    bool joinsWithoutBreaks; ///< the reader gives one text of the lines joined
};

// Each reader's sequence, turned back into lines where it keeps them.
const std::vector<Reader> &readers()
{
    // Built once on first use; the first three readers keep line breaks and are split back into
    // lines, while the last three give one string.
    static const std::vector<Reader> all = {
        { "main window",
            [](const QStringList &f) { return seqfile::parseSequenceFile(f, QDate(2026, 1, 1)).content.sequenceLines; },
            false },
        { "two-sequence side", [](const QStringList &f) { return twoseq::parseSideFile(f).text.split(u'\n'); }, false },
        { "alignment slot", [](const QStringList &f) { return alignment::slotTextFromFileLines(f).split(u'\n'); },
            false },
        { "multi-sequence restriction",
            [](const QStringList &f) { return QStringList { rflp::sequenceFileSequence(f) }; }, true },
        { "primer template", [](const QStringList &f) { return QStringList { primers::templateFromLines(f, false) }; },
            true },
        { "protein comparison",
            [](const QStringList &f) { return QStringList { protein::comparisonSequenceFromLines(f) }; }, true },
    };
    return all;
}

QStringList expected(const Reader &r, const QStringList &sequence)
{
    // A joining reader is expected to give the lines run together, so { "ACGT", "font", "TTGG" }
    // becomes "ACGTfontTTGG".
    return r.joinsWithoutBreaks ? QStringList { sequence.join(QString()) } : sequence;
}

} // namespace

TEST(FontMark, EveryReaderTakesTheLastMarkSoSequenceLinesReadingFontStay)
{
    // In each case the sequence may hold lines spelling font in any letter case, and the first
    // tail line is the mark; an empty tail means the file has no mark.
    const struct {
        QStringList sequence;
        QStringList tail; ///< the mark and records, as a writer puts them
    } cases[] = {
        { { "ACGT", "font", "TTGG" }, { "Font", "0-B2" } },
        { { "FONT" }, { "Font" } },
        { { "font", "Font" }, { "FONT", "1-r1", "x-y" } },
        { { "ACGT" }, {} },
    };
    for (const auto &c : cases) {
        const QStringList file = seqfile::SequenceFileTemplate() + c.sequence + c.tail;
        for (const Reader &r : readers())
            EXPECT_EQ(r.sequenceLines(file), expected(r, c.sequence))
                << r.name << ": " << c.sequence.join(u'|').toStdString();
        // fontMarkLine gives the index of the mark, the first tail line right after the template
        // and the sequence, or -1 when the tail is empty.
        EXPECT_EQ(seqfile::fontMarkLine(file), c.tail.isEmpty() ? -1 : 16 + c.sequence.size());
    }
    // A header field that reads "Font" is a field.
    QStringList header = seqfile::SequenceFileTemplate();
    // Index 10 of the template is a header field, so Font there must not be taken for the mark.
    header[10] = QStringLiteral("Font");
    header << QStringLiteral("ACGT");
    EXPECT_EQ(seqfile::fontMarkLine(header), -1);
    for (const Reader &r : readers())
        EXPECT_EQ(r.sequenceLines(header), expected(r, { QStringLiteral("ACGT") })) << r.name;
}

TEST(FontMark, FilesWrittenWithoutRecordsReadBackWhole)
{
    seqfile::SequenceRecord record;
    record.name = QStringLiteral("pX");
    record.date = QDate(2026, 3, 4);
    using Writer = std::function<QStringList(const QStringList &sequence, const QStringList &records)>;
    const struct {
        const char *name;
        Writer write;
    } writers[] = {
        { "sequence window",
            [&](const QStringList &seq, const QStringList &records) {
                QList<seqfile::FormatRecord> runs;
                for (const QString &line : records)
                    runs.append(*seqfile::FormatRecord::parse(line));
                return seqfile::buildImage(seqfile::SequenceFileTemplate(), record, seq.join(u'\n'), runs);
            } },
        { "two-sequence side",
            [](const QStringList &seq, const QStringList &records) {
                QStringList list = records;
                return twoseq::sideImage(seqfile::SequenceFileTemplate(), QDate(2026, 3, 4), seq, list);
            } },
        { "contig",
            [&](const QStringList &seq, const QStringList &records) {
                return contig::contigFileLines(QStringLiteral("04/03/2026"), record, seq.join(u'\n'), records);
            } },
    };
    const QList<QStringList> sequences = {
        { "ACGT", "font" },
        { "Font" },
        { "fOnT", "GATTACA", "FONT" },
        { "ACGT", "TTGG" },
    };
    // Every writer writes every sequence once with no records and once with one bold record, and
    // every reader must get the whole sequence back.
    for (const auto &w : writers)
        for (const QStringList &seq : sequences)
            for (const QStringList &records : { QStringList {}, QStringList { QStringLiteral("0-B2") } }) {
                const QStringList file = w.write(seq, records);
                for (const Reader &r : readers())
                    EXPECT_EQ(r.sequenceLines(file), expected(r, seq))
                        << w.name << " -> " << r.name << ": " << seq.join(u'|').toStdString() << " with "
                        << records.size() << " records";
                const auto read = seqfile::parseSequenceFile(file, QDate(2026, 1, 1));
                // The main window must also find exactly the records written, no more and no
                // fewer.
                EXPECT_EQ(read.content.runs.size(), records.size()) << w.name;
            }
}
