#pragma once
// Asks the desktop's own tool, xdg-mime, what it makes of the program's
// file types in a given data folder, as a file manager would, outside any
// desktop session.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace yarwick::test {

class XdgMime {
public:
    /// Empty when xdg-utils, shared-mime-info or desktop-file-utils is missing.
    static QString missingTools()
    {
        for (const char *tool : { "xdg-mime", "update-mime-database", "update-desktop-database" })
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("xdg-utils, shared-mime-info or desktop-file-utils is not installed");
        return {};
    }

    XdgMime(const QString &dataHome, const QString &configHome)
        : m_program(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")))
        , m_env(QProcessEnvironment::systemEnvironment())
    {
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        for (const char *session :
            { "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID" })
            m_env.remove(QString::fromLatin1(session));
    }

    /// The answer of "xdg-mime query ..." with the arguments, trimmed.
    QString query(const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(m_program, QStringList { QStringLiteral("query") } + args);
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private:
    QString m_program;
    QProcessEnvironment m_env;
};

} // namespace yarwick::test
