// Every start tells the desktop about the program's file types, in the
// user's data folder (a temporary one in these tests), and a failure there
// neither stops the start nor shows anything.
#include "core/app/filetypes.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"
#include "xdg_mime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace yarwick;

namespace {

// Returns an empty string when the file cannot be opened, so a file the start did not write
// compares unequal to any non-empty expected content.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One program start: a command line holding only "yarwick", the startup windows, and a shown main
// window.
void start()
{
    TForm1::setCommandLine({ QStringLiteral("yarwick") });
    root::createStartupWindows();
    Form1->show();
}

// There is no SetUp, because each test prepares the data folder before it calls start() itself.
class FileTypesAtStart : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::releaseAllWindows();
        TForm1::setCommandLine({});
    }
};

} // namespace

TEST_F(FileTypesAtStart, TestsWriteIntoATemporaryDataFolderOnly)
{
    // These checks guard the other tests: XDG_DATA_HOME must be set, must not be the user's real
    // ~/.local/share, and must lie under the temporary folder.
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_FALSE(home.isEmpty());
    EXPECT_NE(QDir(home).absolutePath(), QDir(QDir::homePath() + "/.local/share").absolutePath());
    EXPECT_TRUE(home.startsWith(QDir::tempPath())) << home.toStdString();
    // The program's own idea of the data folder must be this same variable, so its writes land in
    // the temporary folder.
    EXPECT_EQ(filetypes::userDataHome(), home);
    EXPECT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
}

TEST_F(FileTypesAtStart, AStartWritesTheEntryAndTheMimePackageForThisProgram)
{
    const QString home = filetypes::userDataHome();
    const QString entry = home + "/applications/" + filetypes::desktopFileName();
    const QString package = home + "/mime/packages/" + filetypes::mimePackageFileName();
    // Both files are removed first, so their contents afterwards can only have come from this
    // start.
    QFile::remove(entry);
    QFile::remove(package);
    test::ScriptedMessages none;
    start();
    EXPECT_EQ(readAll(entry), filetypes::desktopEntry(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(readAll(package), filetypes::mimeInfoXml());
}

TEST_F(FileTypesAtStart, TheDesktopKnowsTheTypesAfterAStart)
{
    // The test is skipped, naming the missing desktop tools, when they are not installed.
    if (const QString missing = test::XdgMime::missingTools(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    const QString home = filetypes::userDataHome();
    // From scratch, so that the start itself refreshes the desktop's caches.
    QDir(home).removeRecursively();
    test::ScriptedMessages none;
    start();

    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const test::XdgMime xdg(home, qEnvironmentVariable("XDG_CONFIG_HOME"));
    // Both cases of the extension must map to the sequence type, so the desktop's match is checked
    // for lower and upper case.
    for (const char *name : { "x.ywk", "x.YWK" }) {
        const QString file = files.filePath(QString::fromLatin1(name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ACGT\r\n");
        f.close();
        EXPECT_EQ(xdg.query({ "filetype", file }), "application/x-yarwick-sequence") << name;
    }
    // After a start the program's desktop entry must also be the default handler for the sequence
    // type.
    EXPECT_EQ(xdg.query({ "default", "application/x-yarwick-sequence" }), filetypes::desktopFileName());
}

TEST_F(FileTypesAtStart, AFailureNeitherStopsTheStartNorShowsAnything)
{
    // The variable is saved so that it can be restored before the last check and before teardown.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // A plain file where the data folder should be.
    const QString blocked = tmp.filePath("blocked");
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Pointing XDG_DATA_HOME at a plain file means no folder can be created below it, so
    // registering the file types fails.
    qputenv("XDG_DATA_HOME", blocked.toLocal8Bit());
    {
        test::ScriptedMessages none; // no box; a Qt warning would fail the test too
        start();
        ASSERT_TRUE(Form1);
        EXPECT_TRUE(Form1->isVisible());
        // A label set only by the main window's creation step shows that creation carried on after
        // the failed registration.
        EXPECT_EQ(Form1->LabelIdioma, "En") << "the creation step went on after the registration";
    }
    // The real value is restored before the check below, and the check confirms that nothing was
    // created under the blocked path.
    qputenv("XDG_DATA_HOME", saved);
    EXPECT_FALSE(QFileInfo(blocked + "/applications").exists());
}
