/*
 * Builds the text of a shared-mime-info package and a desktop entry from one table of five file
 * kinds, and installs both under a user data folder. registerForUser creates the mime/packages and
 * applications folders and writes each file only when its bytes differ from what is on disk. It
 * then runs the matching cache tool only for a file that changed, so repeated starts with the same
 * program path write nothing and start no process. Failures come back as text in
 * RegistrationResult.error.
 */
#include "core/app/filetypes.h"

#include "core/common/textfile.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace yarwick::filetypes {

const std::array<FileType, 5> &fileTypes()
{
    // A function-local static is built once, on first call, so the returned reference stays valid
    // for the program's life. The entry order sets the order of the mime-type elements and of the
    // MimeType= list.
    static const std::array<FileType, 5> types { {
        { "application/x-yarwick-sequence", "YWK", "Yarwick sequence" },
        { "application/x-yarwick-enzyme-list", "YWE", "Enzyme List" },
        { "application/x-yarwick-primer-database", "YWP", "Primer DataBase" },
        { "application/x-yarwick-alignment", "YWA", "Sequence Alignment" },
        { "application/x-yarwick-sequence-database", "YWD", "Sequence DataBase" },
    } };
    return types;
}

QString desktopFileName()
{
    return QStringLiteral("org.yarwick.Yarwick.desktop");
}

QString mimePackageFileName()
{
    return QStringLiteral("org.yarwick.Yarwick.xml");
}

QString mimeInfoXml()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const FileType &t : fileTypes()) {
        const QString ext = QString::fromLatin1(t.extension);
        // Each extension is globbed in both cases, so "YWK" gives "*.ywk" and "*.YWK". The comment
        // text goes into the XML unescaped, so it must hold no markup characters.
        xml += QStringLiteral("  <mime-type type=\"%1\">\n"
                              "    <comment>%2</comment>\n"
                              "    <glob pattern=\"*.%3\"/>\n"
                              "    <glob pattern=\"*.%4\"/>\n"
                              "  </mime-type>\n")
                   .arg(QString::fromLatin1(t.mimeType), QString::fromLatin1(t.comment), ext.toLower(), ext);
    }
    xml += QStringLiteral("</mime-info>\n");
    return xml;
}

namespace {

    // Exec= quoting: a quoted argument escapes " ` $ and \ with a backslash, and
    // the entry's own string escaping then doubles every backslash; % is doubled.
    QString execArgument(const QString &program)
    {
        static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
        QString arg = program;
        // Percent is doubled before the quoting test, so "a%b" becomes "a%%b" and is returned
        // bare, since it holds no reserved character.
        arg.replace(u'%', QStringLiteral("%%"));
        bool quote = false;
        for (QChar c : arg)
            quote = quote || reserved.contains(c);
        if (!quote)
            return arg;
        QString quoted;
        for (QChar c : arg) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        // For "/my dir/a$b", the blank forces quoting and "$" gains one backslash. That backslash
        // is then doubled, giving the quoted /my dir/a\\$b.
        quoted.replace(u'\\', QStringLiteral("\\\\"));
        return u'"' + quoted + u'"';
    }

    // Returns false both when the disk already holds these bytes and when writing fails; only the
    // second sets error, so callers must test error, not the return value. An unreadable file
    // counts as different.
    bool writeIfChanged(const QString &path, const QString &text, QString &error)
    {
        const QByteArray bytes = text.toUtf8();
        QByteArray current;
        if (text::readBytes(path, current) && current == bytes)
            return false;
        if (!text::writeBytes(path, bytes, &error))
            return false;
        return true;
    }

    // Runs synchronously: the caller waits up to limitMs, plus the wait after a kill. A tool not
    // found on PATH is skipped without error.
    void runWhenPresent(const QString &tool, const QStringList &args, int limitMs)
    {
        const QString exe = QStandardPaths::findExecutable(tool);
        if (exe.isEmpty())
            return;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(exe, args);
        if (!process.waitForFinished(limitMs)) {
            // A tool held up by a busy disk is stopped, and its end awaited:
            // a process object let go while its process still runs leaves
            // that process behind and says so on the console.
            process.kill();
            process.waitForFinished(-1);
        }
    }

} // namespace

QString desktopEntry(const QString &program)
{
    QString mimeTypes;
    // Each type ends with ";", the trailing one included, because desktop-entry list values end
    // that way.
    for (const FileType &t : fileTypes())
        mimeTypes += QString::fromLatin1(t.mimeType) + u';';
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Yarwick\n"
                          "GenericName=Sequence workbench\n"
                          "Comment=DNA, RNA and protein sequences for teaching and the laboratory\n"
                          "Exec=%1 %f\n"
                          "Terminal=false\n"
                          "Categories=Education;Science;Biology;\n"
                          "MimeType=%2\n")
        .arg(execArgument(program), mimeTypes);
}

QString userDataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and the home default is used.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

RegistrationResult registerForUser(const QString &dataHome, const QString &programPath, int toolLimitMs)
{
    RegistrationResult result;
    const QString mimeDir = dataHome + QStringLiteral("/mime");
    const QString packages = mimeDir + QStringLiteral("/packages");
    const QString apps = dataHome + QStringLiteral("/applications");
    // Both folders exist before anything is written. mkpath also succeeds on folders that already
    // exist.
    if (!QDir().mkpath(packages) || !QDir().mkpath(apps)) {
        result.error = QStringLiteral("Cannot create the folders under %1").arg(dataHome);
        return result;
    }
    const bool mimeChanged = writeIfChanged(packages + u'/' + mimePackageFileName(), mimeInfoXml(), result.error);
    // The mime package is written first; a failure here returns before the desktop entry is
    // touched.
    if (!result.error.isEmpty())
        return result;
    const bool entryChanged = writeIfChanged(apps + u'/' + desktopFileName(), desktopEntry(programPath), result.error);
    if (!result.error.isEmpty())
        return result;
    // The tools run only after both files are in place, each on its own folder.
    if (mimeChanged)
        runWhenPresent(QStringLiteral("update-mime-database"), { mimeDir }, toolLimitMs);
    if (entryChanged)
        runWhenPresent(QStringLiteral("update-desktop-database"), { apps }, toolLimitMs);
    result.written = mimeChanged || entryChanged;
    return result;
}

} // namespace yarwick::filetypes
