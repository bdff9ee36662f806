#include "core/app/filetypes.h"

#include "xdg_mime.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace yarwick::filetypes;

namespace {

// Gives an empty string when the file cannot be opened, so a missing file shows up as a mismatch
// in the comparison rather than as a separate failure.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Splits on '\n' only and returns the first line that starts with "Exec=". With no such line it
// returns an empty string, so the comparison fails instead of reading past the entry.
QString execLine(const QString &entry)
{
    for (const QString &line : entry.split(u'\n'))
        if (line.startsWith(QStringLiteral("Exec=")))
            return line;
    return {};
}

} // namespace

TEST(FileTypes, ExecQuotesOnlyWhatTheDesktopEntryFormatAsks)
{
    struct Case {
        const char *program;
        const char *exec;
    };
    // A plain path stays bare. A path with a space is wrapped in double quotes. A '%' is doubled
    // without any quoting. Inside quotes, '$' and '"' get a backslash, and that backslash is
    // doubled again in the entry text. For "/opt/a$b/yarwick" the file must therefore hold two
    // backslashes before the '$', which the C++ literal spells with four.
    const Case cases[] = {
        { "/usr/bin/yarwick", "Exec=/usr/bin/yarwick %f" },
        { "yarwick", "Exec=yarwick %f" },
        { "/home/ana maría/bin/yarwick", "Exec=\"/home/ana maría/bin/yarwick\" %f" },
        { "/opt/a$b/yarwick", "Exec=\"/opt/a\\\\$b/yarwick\" %f" },
        { "/opt/100%/yarwick", "Exec=/opt/100%%/yarwick %f" },
        { "/opt/say \"hi\"/yarwick", "Exec=\"/opt/say \\\\\"hi\\\\\"/yarwick\" %f" },
    };
    // The program path is streamed into the failure message, so a failing row can be told apart.
    for (const Case &c : cases)
        EXPECT_EQ(execLine(desktopEntry(QString::fromUtf8(c.program))), QString::fromUtf8(c.exec)) << c.program;
}

TEST(FileTypes, MimePackageNamesEveryKindInBothLetterCases)
{
    const QString xml = mimeInfoXml();
    // For every file type, the MIME XML must declare the type and glob the extension both as
    // written and lower-cased. The desktop entry must also list the type followed by ';'.
    for (const FileType &t : fileTypes()) {
        const QString ext = QString::fromLatin1(t.extension);
        EXPECT_TRUE(xml.contains(QStringLiteral("type=\"%1\"").arg(QString::fromLatin1(t.mimeType))));
        EXPECT_TRUE(xml.contains(QStringLiteral("pattern=\"*.%1\"").arg(ext)));
        EXPECT_TRUE(xml.contains(QStringLiteral("pattern=\"*.%1\"").arg(ext.toLower())));
        EXPECT_TRUE(desktopEntry(QStringLiteral("yarwick")).contains(QString::fromLatin1(t.mimeType) + u';'));
    }
}

TEST(FileTypes, InstalledFilesMatchWhatTheProgramWrites)
{
    // The shipped files must equal, byte for byte, what the generators give for the bare name
    // "yarwick". Any change to desktopEntry or mimeInfoXml therefore needs those files
    // regenerated.
    const QString desktopDir = QStringLiteral(YARWICK_TEST_DATA "/../../desktop/");
    EXPECT_EQ(readAll(desktopDir + desktopFileName()), desktopEntry(QStringLiteral("yarwick")));
    EXPECT_EQ(readAll(desktopDir + mimePackageFileName()), mimeInfoXml());
}

TEST(FileTypes, RegistrationWritesOnceAndReportsFailure)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = tmp.filePath(QStringLiteral("data"));
    // A fresh data folder gets the desktop entry under applications/ with the given program path,
    // and the package under mime/packages/.
    RegistrationResult first = registerForUser(home, QStringLiteral("/usr/bin/yarwick"));
    EXPECT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    EXPECT_TRUE(first.written);
    EXPECT_EQ(readAll(home + QStringLiteral("/applications/") + desktopFileName()),
        desktopEntry(QStringLiteral("/usr/bin/yarwick")));
    EXPECT_EQ(readAll(home + QStringLiteral("/mime/packages/") + mimePackageFileName()), mimeInfoXml());

    // A second call with the same program path must report no error and written false. Identical
    // content is not written again.
    RegistrationResult again = registerForUser(home, QStringLiteral("/usr/bin/yarwick"));
    EXPECT_TRUE(again.error.isEmpty());
    EXPECT_FALSE(again.written);
    // A moved program rewrites its entry.
    EXPECT_TRUE(registerForUser(home, QStringLiteral("/opt/yarwick")).written);

    // A plain file where the folder should be: reported, nothing thrown.
    const QString blocked = tmp.filePath(QStringLiteral("blocked"));
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Here `blocked` is a regular file, so the folders cannot be made inside it; registerForUser
    // must return a non-empty error.
    EXPECT_FALSE(registerForUser(blocked, QStringLiteral("/usr/bin/yarwick")).error.isEmpty());
}

TEST(FileTypes, DesktopFindsTheTypesAndTheProgramAfterRegistration)
{
    // missingTools gives a non-empty text when the helper cannot run; the test is then skipped
    // with that text as the reason.
    if (const QString missing = yarwick::test::XdgMime::missingTools(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = tmp.filePath(QStringLiteral("data"));
    ASSERT_TRUE(registerForUser(home, QStringLiteral("/usr/bin/yarwick")).error.isEmpty());

    // The helper is given the temporary data and config folders that registration just filled.
    const yarwick::test::XdgMime xdg(home, tmp.filePath(QStringLiteral("config")));
    // Lower, upper and mixed-case extensions, and a name with a space, must all resolve to the
    // sequence type. This relies on the both-case patterns checked above.
    for (const char *name : { "x.ywk", "x.YWK", "mixed name.YwK" }) {
        const QString file = tmp.filePath(QString::fromUtf8(name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ACGT\r\n");
        f.close();
        EXPECT_EQ(xdg.query({ QStringLiteral("filetype"), file }), QStringLiteral("application/x-yarwick-sequence"))
            << name;
    }
    // Every registered type must name this program's desktop file as its default.
    for (const FileType &t : fileTypes())
        EXPECT_EQ(xdg.query({ QStringLiteral("default"), QString::fromLatin1(t.mimeType) }), desktopFileName())
            << t.mimeType;
}

namespace {

// Collects messages only while collectWarning is the installed handler; it is cleared before each
// use.
QStringList g_warnings;

// Keeps warnings and critical messages; debug, info and fatal messages are not collected.
void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << message;
}

} // namespace

// A desktop tool that does not finish in time (a disk busy with other work
// can hold it for many seconds) is stopped and waited for: registration
// ends without a warning and without a process left behind, whatever the
// machine's load. The stand-in tools never finish; the limit is a short one.
TEST(FileTypes, ToolsThatHangAreStoppedQuietly)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString bin = tmp.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    for (const char *tool : { "update-mime-database", "update-desktop-database" }) {
        QFile f(bin + u'/' + QString::fromLatin1(tool));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexec sleep 600\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit() + ':' + path);
    g_warnings.clear();
    // The previous handler is put back straight after the call, so only messages raised during
    // registerForUser are collected.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    const RegistrationResult r
        = registerForUser(tmp.filePath(QStringLiteral("data")), QStringLiteral("/usr/bin/yarwick"), 100);
    qInstallMessageHandler(previous);
    qputenv("PATH", path);
    // Hanging tools must not cost the written files or produce an error.
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(u'\n').toStdString();
}
