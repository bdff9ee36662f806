// Randomised robustness test of the protein file reader: thousands of
// mutated files from a fixed seed. The reader never crashes, refuses only
// files shorter than the header, and what it accepts is consistent: a clean
// one-line sequence, runs inside it, spans inside it, and a save of it reads
// back to the same sequence and runs.
#include "core/protein/proteinfile.h"

#include "core/common/textfile.h"

#include <gtest/gtest.h>

#include <random>

using namespace yarwick::protein;
using namespace yarwick::seqfile;

namespace {

const QDate kToday(2024, 2, 29);
const QLocale kLocale(QStringLiteral("en_US"));

QByteArray seedFile()
{
    QStringList lines(16);
    lines[7] = QStringLiteral("PROTEIN");
    lines[8] = QStringLiteral("10/7/2010");
    lines[10] = QStringLiteral("Insulin");
    lines[12] = QStringLiteral(" ");
    lines << QStringLiteral("MKVLLA 12 GG*") << QString::fromUtf8("MetLys·***|") << QStringLiteral("Font")
          << QStringLiteral("0-B3") << QStringLiteral("4-r9") << QStringLiteral("0-X0") << QStringLiteral("2-U1");
    QByteArray out;
    for (const QString &l : lines)
        out += yarwick::text::toCp1252(l) + "\r\n";
    return out;
}

} // namespace

TEST(ProteinFileFuzz, MutatedFilesNeverBreakTheReader)
{
    std::mt19937 rng(20240229);
    const auto below = [&](int n) { return n <= 1 ? 0 : int(rng() % unsigned(n)); };
    static const QByteArray pieces[] = { "\r\n", "\n", "\r", "Font", "FONT", "-", "-X", "-b", "99999999999",
        "2147483647", "\xB7", "|", " ", "PROTEIN", "\xEF\xBB\xBF", "\xFF\xFE", "0-B0", "*", "Met" };
    const QByteArray seed = seedFile();
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray b = seed;
        for (int s = 1 + below(5); s > 0; --s) {
            const int pos = below(int(b.size()) + 1);
            switch (below(5)) {
            case 0:
                if (!b.isEmpty())
                    b[below(int(b.size()))] = char(below(256));
                break;
            case 1:
                b.insert(pos, pieces[below(int(std::size(pieces)))]);
                break;
            case 2:
                b.remove(pos, below(12));
                break;
            case 3:
                b.truncate(pos);
                break;
            default:
                b.insert(pos, b.mid(below(int(b.size()) + 1), below(40)));
                break;
            }
        }
        const ProteinFileResult r = parseProteinFile(b, kToday, kLocale);
        if (!r.ok()) {
            ASSERT_EQ(r.error, ReadError::TooShort);
            continue;
        }
        ++accepted;
        const ProteinFileContent &c = r.content;
        for (const QChar ch : c.sequence)
            ASSERT_FALSE(ch.isDigit() || ch == u' ' || ch == u'\n' || ch == u'\r' || ch == u'|' || ch == QChar(0xB7));
        for (const FormatRecord &run : c.runs)
            ASSERT_TRUE(run.fits(c.sequence.size())) << run.text().toStdString();
        for (const FormatSpan &span : c.spans)
            ASSERT_LE(span.start + span.length, c.sequence.size());

        // A sequence that reads "Font" cannot be told from the run section:
        // the file format has no way to write it.
        if (c.sequence.compare(u"Font", Qt::CaseInsensitive) == 0)
            continue;
        const SequenceFileImage image = proteinSaveImage(c.file.record, c.sequence, c.runs, true, kLocale);
        const ProteinFileResult back = parseProteinFile(image, kToday, kLocale);
        ASSERT_TRUE(back.ok());
        ASSERT_EQ(back.content.sequence, c.sequence);
        ASSERT_EQ(back.content.runs, reduceRuns(c.runs));
    }
    EXPECT_GT(accepted, 5000);
}
