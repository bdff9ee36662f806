// What a read may build: files within the byte limit whose lines would
// still flood the memory are refused before any line exists, by every
// reader, and every reader of outside files goes through the one reader.
#include "core/app/sequencefile.h"
#include "core/common/gridfile.h"
#include "core/common/textfile.h"
#include "core/restriction/enzymelist.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace yarwick;

namespace {

// Written without the safe save's sync to the disk, which costs seconds
// for the large files here and proves nothing about reading.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
    return path;
}

} // namespace

TEST(ReadLimits, LinesAreCountedAsTheyWouldBeSplit)
{
    const QByteArray cases[] = {
        "",
        "a",
        "\n",
        "a\r\nb",
        "a\r\n",
        "\r\r\n\n\r",
        "a\rb\nc\r\n\r\nd",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF\n\n",
        "\xEF\xBB\xBFx\r",
        QByteArray("\xFF\xFE"
                   "a\0\r\0\n\0b\0",
            10),
        QByteArray("\xFF\xFE"
                   "\n\0\n\0",
            6),
        QByteArray("\xFE\xFF"
                   "\0a\0\r\0\r\0\n",
            10),
        QByteArray("\xFF\xFE"
                   "\n\0a",
            5),
        // A UTF-16 character whose bytes hold 0x0A is no line break.
        QByteArray("\xFF\xFE"
                   "\x0A\x0A\x0D\x0D",
            6),
    };
    for (const QByteArray &bytes : cases)
        EXPECT_EQ(text::countLines(bytes), text::decodeLines(bytes).size()) << bytes.toHex().toStdString();
}

TEST(ReadLimits, FilesOfLineBreaksAreRefusedByEveryReaderBeforeAnythingIsBuilt)
{
    QTemporaryDir dir;
    // Well under the byte limit, but 51 million lines each.
    const QByteArray breaks(49 * 1024 * 1024, '\n');
    const QString sequence = writeFile(dir, QStringLiteral("breaks.YWK"), breaks);
    const QString table = writeFile(dir, QStringLiteral("one.YWD"), "1" + breaks);
    const QString tooMany = QStringLiteral("Too many lines (more than 1000000)");

    const auto seq = seqfile::readSequenceFile(sequence, QDate(2020, 1, 1));
    EXPECT_EQ(seq.error, seqfile::ReadError::CannotRead);
    EXPECT_EQ(seq.detail, tooMany);

    const grid::GridFileResult grid = grid::readGridFile(table);
    EXPECT_EQ(grid.error, grid::GridFileError::Unreadable);
    EXPECT_EQ(grid.detail, tooMany);

    for (const QString &path : { sequence, table }) {
        const text::ReadResult lines = text::readLines(path);
        EXPECT_FALSE(lines.ok);
        EXPECT_EQ(lines.error, tooMany);
        EXPECT_TRUE(lines.lines.isEmpty());

        const text::BytesRead raw = text::readFile(path);
        EXPECT_EQ(raw.refusal, text::ReadRefusal::TooManyLines);
        EXPECT_TRUE(raw.bytes.isEmpty());
    }
    // The enzyme list refuses it for its size already; a smaller flood of
    // lines is refused for its lines.
    const restriction::EnzymeListRead list = restriction::readEnzymeListFile(sequence);
    EXPECT_FALSE(list.ok);
    EXPECT_TRUE(list.tooLarge);
    EXPECT_TRUE(list.items.isEmpty());
    const restriction::EnzymeListRead lines
        = restriction::readEnzymeListFile(writeFile(dir, QStringLiteral("lines.YWL"), breaks.left(8 << 20)));
    EXPECT_FALSE(lines.ok);
    EXPECT_FALSE(lines.tooLarge);
    EXPECT_EQ(lines.error, tooMany);
}

TEST(ReadLimits, TheLineLimitItselfIsRead)
{
    QTemporaryDir dir;
    const QByteArray atLimit(text::kMaxLines, '\n');
    struct {
        QByteArray bytes;
        bool ok;
    } cases[] = {
        { atLimit, true }, { atLimit + "x", false }, { "x\n" + atLimit, false },
        { QByteArray(text::kMaxLines - 1, '\n') + "x", true },
        { QByteArray(text::kMaxLines, '\r') + "\n", true }, // the last CR LF is one break
    };
    for (const auto &c : cases) {
        const text::BytesRead read = text::readFile(writeFile(dir, QStringLiteral("f.txt"), c.bytes));
        EXPECT_EQ(read.ok, c.ok) << c.bytes.size();
        EXPECT_EQ(read.refusal, c.ok ? text::ReadRefusal::None : text::ReadRefusal::TooManyLines);
    }
}

// The laboratory list reads as every other window does: a pipe is refused
// at once instead of waiting for a writer, a name that is not UTF-8 opens,
// and its own smaller size limit holds.
TEST(ReadLimits, TheEnzymeListReadsThroughTheOneReader)
{
    QTemporaryDir dir;
    const QByteArray fifo = dir.filePath("pipe.YWL").toLocal8Bit();
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    restriction::EnzymeListRead read = restriction::readEnzymeListFile(QString::fromLocal8Bit(fifo));
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.tooLarge);
    EXPECT_EQ(read.error, QStringLiteral("Not a regular file"));

    const QString latin1Name = text::pathFromNative(text::nativePath(dir.path()) + "/Enzimas_\xF1.YWL");
    ASSERT_TRUE(text::writeBytes(latin1Name, "EcoRI\r\nPstI\r\n"));
    read = restriction::readEnzymeListFile(latin1Name);
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.items, QStringList({ QStringLiteral("EcoRI"), QStringLiteral("PstI") }));

    const QString big
        = writeFile(dir, QStringLiteral("big.YWL"), QByteArray(restriction::kEnzymeListMaxBytes + 1, 'A'));
    read = restriction::readEnzymeListFile(big);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.tooLarge);
}

// Files from outside reach the program through text::readFile alone (and
// the byte reader beneath it, which the command-line tools call directly), so
// that every window refuses a pipe, a device, a huge file and a flood of
// lines alike and opens names that are not UTF-8. Any other way of opening a
// file for reading in the program's sources shows here.
TEST(ReadLimits, EveryReaderOfOutsideFilesGoesThroughTheOneReader)
{
    const QDir root(QStringLiteral(YARWICK_TEST_DATA "/../.."));
    const QRegularExpression otherReader(
        QStringLiteral(R"(\bQFile\s+\w+\s*[({]|\bQFile\s*\(|std::ifstream|)"
                       R"(\bfopen\s*\(|\bQTextStream\s+\w+\s*\(\s*&|)"
                       R"(QImageReader|QPixmap\s*\(\s*\w*[pP]ath|\.load\s*\(\s*\w*[pP]ath|)"
                       R"((?<!\w)::open\s*\()"));
    // The picture decoder reads no file: it decodes bytes the one reader
    // read, bounding the picture's size from the file's header first.
    const QStringList theReader = { QStringLiteral("core/common/textfile.cpp"),
        QStringLiteral("core/kernels/filebytes.cpp"), QStringLiteral("gui/draw/picturebytes.cpp") };
    QStringList found;
    for (const QString &folder : { QStringLiteral("core"), QStringLiteral("gui"), QStringLiteral("src") }) {
        QDirIterator it(root.filePath(folder), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = root.relativeFilePath(path);
            if (theReader.contains(relative))
                continue;
            const text::ReadResult read = text::readLines(path);
            ASSERT_TRUE(read.ok) << relative.toStdString();
            for (qsizetype i = 0; i < read.lines.size(); ++i) {
                if (otherReader.match(read.lines[i]).hasMatch())
                    found << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(read.lines[i].trimmed());
            }
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}
