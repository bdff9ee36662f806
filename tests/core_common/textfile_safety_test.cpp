// Text files where the disk, the file system or the file itself is hostile:
// a full disk, pipes and devices, files too large to hold, names that are not
// UTF-8, and text that a reader could take for a byte-order mark.
#include "core/common/dates.h"
#include "core/common/textfile.h"

#include "qt_printers.h"
#include "small_disk.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yarwick;

namespace {

QByteArray fileBytes(const QString &path)
{
    QByteArray b;
    EXPECT_TRUE(text::readBytes(path, b)) << path.toStdString();
    return b;
}

} // namespace

TEST(TextFileFullDisk, FailedSaveReportsTheSystemsReasonAndKeepsTheOldFile)
{
    SmallDisk disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here: " << disk.reason();
    const QString path = disk.filePath("seq.YWK");
    const QByteArray old(1324, 'A');
    ASSERT_TRUE(text::writeBytes(path, old));

    struct {
        qsizetype leaveFree;
        qsizetype saveSize;
    } cases[] = { { 0, 1324 }, { 4096, 12 * 1024 }, { 0, 1024 * 1024 } };
    for (const auto &c : cases) {
        disk.fill(c.leaveFree);
        QString error;
        EXPECT_FALSE(text::writeBytes(path, QByteArray(c.saveSize, 'C'), &error)) << c.saveSize;
        EXPECT_EQ(error, QStringLiteral("No space left on device")) << c.saveSize;
        EXPECT_EQ(fileBytes(path), old) << c.saveSize;
        ::unlink(disk.filePath("filler").toLocal8Bit().constData());
    }
    // No temporary file is left behind: with room again the save goes through.
    EXPECT_TRUE(text::writeBytes(path, QByteArray(12 * 1024, 'G')));
    EXPECT_EQ(fileBytes(path), QByteArray(12 * 1024, 'G'));
}

TEST(TextFileWriteProtected, AFileTheUserMayNotWriteIsRefusedAndKept)
{
    // Replacing a file takes only a writable folder: the file's own
    // permission must be asked. A file without any write bit stays refused
    // for a user the system lets write everything.
    const struct {
        mode_t mode;
        bool written;
    } cases[] = { { 0444, false }, { 0400, false }, { 0000, false }, { 0644, true }, { 0200, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("seq.YWK");
        const QByteArray old("old\r\n");
        ASSERT_TRUE(text::writeBytes(path, old));
        ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), c.mode), 0);
        QString error;
        EXPECT_EQ(text::writeBytes(path, "new\r\n", &error), c.written);
        EXPECT_EQ(error, c.written ? QString() : QString::fromLocal8Bit(std::strerror(EACCES)));
        struct stat st;
        ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode) << "a saved file keeps its permissions";
        ::chmod(path.toLocal8Bit().constData(), 0600);
        EXPECT_EQ(fileBytes(path), c.written ? QByteArray("new\r\n") : old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "seq.YWK" });
    }
    // Through a link the file it points to is asked, as it is the one replaced.
    QTemporaryDir dir;
    const QString target = dir.filePath("kept.YWK");
    ASSERT_TRUE(text::writeBytes(target, "kept"));
    ASSERT_EQ(::chmod(target.toLocal8Bit().constData(), 0444), 0);
    const QString link = dir.filePath("link.YWK");
    ASSERT_EQ(::symlink("kept.YWK", link.toLocal8Bit().constData()), 0);
    EXPECT_FALSE(text::writeLines(link, { "new" }));
    ::chmod(target.toLocal8Bit().constData(), 0600);
    EXPECT_EQ(fileBytes(target), "kept");
}

TEST(TextFileReader, OnlyRegularFilesUpToTheLimitAreRead)
{
    QTemporaryDir dir;
    const QByteArray fifo = dir.filePath("x.YWK").toLocal8Bit();
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray zero = dir.filePath("zero.YWK").toLocal8Bit();
    ASSERT_EQ(::symlink("/dev/zero", zero.constData()), 0);
    const QString big = dir.filePath("big.YWK");
    {
        // Sparse: as large as the limit allows plus one byte, without using the disk.
        const int fd = ::open(big.toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_EQ(::ftruncate(fd, text::kMaxFileSize + 1), 0);
        ::close(fd);
    }
    struct {
        QString path;
        const char *reason;
    } cases[] = {
        { QString::fromLocal8Bit(fifo), "Not a regular file" },
        { QString::fromLocal8Bit(zero), "Not a regular file" },
        { dir.path(), "Not a regular file" },
        { big, "File too large (more than 50 MB)" },
        { dir.filePath("none.YWK"), "No such file or directory" },
    };
    for (const auto &c : cases) {
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(text::readBytes(c.path, bytes, &error)) << c.path.toStdString();
        EXPECT_EQ(error, QString::fromLatin1(c.reason)) << c.path.toStdString();
        EXPECT_TRUE(bytes.isEmpty());
    }
    const QString atLimit = dir.filePath("limit.YWK");
    {
        const int fd = ::open(atLimit.toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_EQ(::ftruncate(fd, text::kMaxFileSize), 0);
        ::close(fd);
    }
    QByteArray bytes;
    EXPECT_TRUE(text::readBytes(atLimit, bytes));
    EXPECT_EQ(bytes.size(), text::kMaxFileSize);
}

TEST(TextFilePaths, NamesThatAreNotUtf8ReachTheFileSystemUnchanged)
{
    // Every byte sequence survives the trip through a path text.
    const QByteArray samples[] = { "caf\xE9.YWK", "/tmp/\xFF\xFE/x", "\xC3\xA9t\xC3\xA9", "\xED\xB2\x80", "\xC0\xAF",
        "\xF4\x90\x80\x80", "plain", "\xE2\x82", "\xEF\xBB\xBFx" };
    for (const QByteArray &b : samples)
        EXPECT_EQ(text::nativePath(text::pathFromNative(b)), b) << b.toHex().constData();
    EXPECT_EQ(text::pathFromNative("\xC3\xA9t\xC3\xA9"), QStringLiteral("été"));

    QTemporaryDir dir;
    const QByteArray folder = dir.path().toLocal8Bit();
    const QByteArray latin1 = folder + "/caf\xE9.YWK";
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "ACGT\r\n", 6), 6);
    ::close(fd);

    const QString path = text::pathFromNative(latin1);
    EXPECT_EQ(text::readLines(path).lines, QStringList { "ACGT" });
    ASSERT_TRUE(text::writeLines(path, { "TTTT" }));
    EXPECT_EQ(text::readLines(path).lines, QStringList { "TTTT" });
    struct stat st;
    EXPECT_NE(::stat((folder + "/caf\xC3\xA9.YWK").constData(), &st), 0) << "written under another name";

    // A file dialog shows the name with a replacement character.
    const QString shown = QString::fromUtf8(latin1);
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(text::resolveShownPath(shown), path);
    EXPECT_EQ(text::readLines(text::resolveShownPath(shown)).lines, QStringList { "TTTT" });
    EXPECT_EQ(text::resolveShownPath(dir.filePath("plain.YWK")), dir.filePath("plain.YWK"));
    // The folder's own clean-up decodes names lossily and cannot remove it.
    ::unlink(latin1.constData());
}

// Every name the file system takes can be saved to, up to the longest: the
// temporary file of the save must not make the name too long.
TEST(TextFilePaths, TheLongestNamesAreSavedToAndNothingIsLeftBehind)
{
    QTemporaryDir dir;
    const long longest = ::pathconf(dir.path().toLocal8Bit().constData(), _PC_NAME_MAX);
    ASSERT_GT(longest, 8);
    for (const long length : { longest - 8, longest - 1, longest }) {
        const QString name = QString(length - 4, u'n') + QStringLiteral(".YWK");
        const QString path = dir.filePath(name);
        QString error;
        ASSERT_TRUE(text::writeLines(path, { QStringLiteral("ACGT") }, &error)) << length << " " << error.toStdString();
        EXPECT_EQ(text::readLines(path).lines, QStringList { "ACGT" }) << length;
        // A second save replaces the file.
        ASSERT_TRUE(text::writeLines(path, { QStringLiteral("TTTT") }, &error)) << length;
        EXPECT_EQ(text::readLines(path).lines, QStringList { "TTTT" }) << length;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file stays";
}

TEST(TextFileEncoding, WhatIsReadIsWrittenSoThatItReadsBackTheSame)
{
    const QStringList cases[] = {
        { QStringLiteral("\u00FE\u00FFName"), "ACGT" },
        { QStringLiteral("\u00FF\u00FE"), "ACGT" },
        { QStringLiteral("\u00EF\u00BB\u00BFx"), "ACGT" },
        { QStringLiteral("\uFEFF\uFEFFx"), "ACGT" },
        { QStringLiteral("\u4E2D\u6587"), QStringLiteral("\U0001F600") },
        { QStringLiteral("Se\u00F1al \u20AC \u00B7") },
    };
    for (const QStringList &lines : cases)
        EXPECT_EQ(text::decodeLines(text::encodeLines(lines)), lines) << lines.join(u'|').toStdString();
    // Text Windows-1252 carries stays Windows-1252 for the programs that read it.
    EXPECT_EQ(text::encodeLines({ QStringLiteral("Se\u00F1al \u00FE\u00FF") }),
        "Se\xF1"
        "al \xFE\xFF\r\n");
    // Half a surrogate pair in a UTF-16 file reads as the replacement character.
    EXPECT_EQ(text::decodeLines(QByteArray("\xFF\xFE\x00\xD8x\0", 6)), QStringList { QStringLiteral("\uFFFDx") });
}

TEST(Dates, AVeryLongDateLineIsNoDate)
{
    const QString line(16 * 1024 * 1024, u'1');
    EXPECT_FALSE(dates::parseShortDate(line, QLocale(QLocale::English, QLocale::UnitedStates)).isValid());
    const QString padded = QString(1000, u' ') + QStringLiteral("6/30/2023") + QString(1000, u' ');
    EXPECT_EQ(dates::parseShortDate(padded, QLocale(QLocale::English, QLocale::UnitedStates)), QDate(2023, 6, 30));
}
