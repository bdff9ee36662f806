// The spreadsheet export where things go wrong: a full disk under the
// target, a full temporary folder, and a desktop with no program for
// workbooks. Nothing written in part is left behind or put in the place of
// a good file, and the user learns why, or where the workbook is.
#include "core/common/textfile.h"
#include "gui/platform/spreadsheet.h"
#include "small_disk.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace yarwick;

namespace {

// Three cells written by every test, each given as two numbers and a text.
const std::vector<platform::SpreadsheetCell> kCells = { { 1, 1, QStringLiteral("Sense") },
    { 2, 1, QStringLiteral("ACGTACGTACGTACGTAC") }, { 1, 3, QStringLiteral("Antisense") } };

// The command's own words for a missing program; they must head the box when the opener fails and
// stay out of the temporary-folder message.
const QString kNoProgram = QStringLiteral("Probably Microsoft Excel is not installed, the application can not find it");

/// The desktop's opener replaced for one test: it records the paths and
/// answers as told.
struct Opener {
    // setWorkbookOpener returns the opener it replaces; it is kept in previous and put back by the
    // destructor, so later tests get the desktop's opener again.
    Opener()
    {
        previous = platform::setWorkbookOpener([this](const QString &path) {
            paths << path;
            return answer;
        });
    }
    ~Opener() { platform::setWorkbookOpener(previous); }
    QStringList paths;
    bool answer = true;
    platform::WorkbookOpener previous;
};

/// The temporary folder moved for one test.
struct TempFolder {
    // QDir::tempPath follows TMPDIR, so moving it sends the temporary workbook into the given
    // folder; the destructor restores the saved value.
    explicit TempFolder(const QString &path)
        : saved(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TempFolder() { qputenv("TMPDIR", saved); }
    QByteArray saved;
};

// An xlsx workbook is a zip archive, whose first local file header starts with "PK\x03\x04"; only
// that signature is checked, not the sheet inside.
bool isWorkbook(const QString &path)
{
    QByteArray bytes;
    return text::readBytes(path, bytes) && bytes.startsWith("PK\x03\x04");
}

} // namespace

TEST(Spreadsheet, AFullDiskKeepsTheOldWorkbookAndGivesTheSystemsReason)
{
    SmallDisk disk("256k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here: " << disk.reason();
    const QString path = disk.filePath(QStringLiteral("primers.xlsx"));
    // A good workbook is written first while there is room, so the test can check that a failed
    // write leaves it as it was.
    ASSERT_TRUE(platform::writeWorkbook(path, { { 1, 1, QStringLiteral("old") } }));
    QByteArray old;
    ASSERT_TRUE(text::readBytes(path, old));
    // After fill(0) no bytes are free, so the next write fails with ENOSPC.
    disk.fill(0);

    QString error;
    EXPECT_FALSE(platform::writeWorkbook(path, kCells, &error));
    // The reason given is the system's text for a full disk, not a message of the export's own.
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
    QByteArray now;
    ASSERT_TRUE(text::readBytes(path, now));
    EXPECT_EQ(now, old) << "not cut to a partial workbook";
    // Two entries remain: the old workbook and the filler file; any temporary file of the failed
    // write would make a third.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "and the filler";
}

TEST(Spreadsheet, AFullTemporaryFolderIsReportedAsSuchAndLeavesNothingThere)
{
    SmallDisk disk("128k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here: " << disk.reason();
    const QString temp = disk.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    // The temporary folder sits on the full disk, so writing the workbook there fails before the
    // opener is reached.
    disk.fill(0);
    const TempFolder moved(temp);
    // Without this check the workbook could go to another temporary folder and the test would pass
    // for the wrong reason.
    ASSERT_EQ(QDir::tempPath(), temp);

    Opener opener;
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("The workbook could not be written in the temporary folder"));
    // The third field chooses Spanish wording; false keeps the English texts the expectations use.
    EXPECT_FALSE(platform::openInSpreadsheet(kCells, { QStringLiteral("YWKPrimer"), kNoProgram, false }));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(messages.shown[0].text.contains(QStringLiteral("Excel")));
    // Nothing was written, so the opener is never asked and no path is recorded.
    EXPECT_TRUE(opener.paths.isEmpty());
    EXPECT_TRUE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // exportToSpreadsheet meets the same failure and returns it as NotWritten with a reason
    // instead of showing a box, again leaving the folder empty.
    const platform::SpreadsheetExport e = platform::exportToSpreadsheet(kCells);
    EXPECT_EQ(e.outcome, platform::SpreadsheetExport::Outcome::NotWritten);
    EXPECT_FALSE(e.reason.isEmpty());
    EXPECT_TRUE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(Spreadsheet, AWorkbookNoProgramOpensIsKeptAndTheUserToldWhere)
{
    QTemporaryDir dir;
    // Moving the temporary folder into dir lets the test find the workbook and check its path.
    const TempFolder moved(dir.path());
    const struct {
        bool opens;
        bool spanish;
        const char *says; ///< nullptr: no box
    } cases[] = {
        { true, false, nullptr },
        { false, false, "The workbook was kept as " },
        { false, true, "El libro se ha guardado como " },
    };
    for (const auto &c : cases) {
        Opener opener;
        opener.answer = c.opens;
        test::ScriptedMessages messages;
        if (c.says)
            messages.expect(QString::fromLatin1(c.says));
        // The result is the opener's answer: true when a program opened the workbook, false
        // otherwise.
        EXPECT_EQ(platform::openInSpreadsheet(kCells, { QStringLiteral("YWKPrimer"), kNoProgram, c.spanish }), c.opens);
        ASSERT_EQ(opener.paths.size(), 1);
        const QString path = opener.paths[0];
        // The file is left in place both ways: the program reads it later, or the user opens it
        // from the path the box names.
        EXPECT_TRUE(isWorkbook(path)) << "the workbook stays for the program, or for the user";
        EXPECT_TRUE(path.startsWith(dir.path()));
        if (!c.says)
            continue;
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].caption, "YWKPrimer");
        // The box starts with the command's text for a missing program, then gives the workbook's
        // path in native separators.
        EXPECT_TRUE(messages.shown[0].text.startsWith(kNoProgram)) << "the command's own words first";
        EXPECT_TRUE(messages.shown[0].text.contains(QDir::toNativeSeparators(path)));
    }
}
