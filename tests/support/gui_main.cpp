// Entry point of the window tests: one offscreen application for the run.
// A Qt warning during a test fails that test, so that misuse of Qt shows up
// here and not in front of a user.
#include "gui/handover/sources.h"
#include "gui/platform/application.h"
#include "gui/root/startup.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Notices of the offscreen platform and the test machine, not of the program.
bool harmlessPlatformNotice(const QString &message)
{
    static const char *const notices[] = {
        "This plugin does not support propagateSizeHints()",
        "This plugin does not support raise()",
        // A popup menu opened by a test (a right-click) grabs the keyboard.
        "This plugin does not support grabbing the keyboard",
        "XDG_RUNTIME_DIR not set",
    };
    for (const char *n : notices)
        if (message.contains(QLatin1String(n)))
            return true;
    return false;
}

QtMessageHandler g_previous = nullptr;

void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_previous)
        g_previous(type, context, message);
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !harmlessPlatformNotice(message)
        && ::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

// Tests put their own entry points into the hand-over table to see what a
// window hands on; the program's own go back after every test, so that no
// test leaves another one calling into its finished locals.
class RestoreEntries : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo &) override { yarwick::handover::entries() = m_saved; }

private:
    yarwick::handover::Entries m_saved = yarwick::handover::entries();
};

// The offscreen platform's screen is 800 x 800 unless told otherwise;
// YARWICK_TEST_SCREEN ("1366x768") gives it a real screen's size, so that a
// maximised window takes the size it would take there.
bool useScreen(const QString &size, const QTemporaryDir &dir)
{
    // A look on a real display (an X server with its window manager): the
    // platform the environment names, the display's own screen.
    if (qEnvironmentVariableIsSet("YARWICK_TEST_ON_DISPLAY"))
        return true;
    QByteArray platform("offscreen");
    if (!size.isEmpty()) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(size);
        if (!m.hasMatch())
            return false;
        QFile config(dir.filePath(QStringLiteral("screen.json")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                    "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                         .arg(m.captured(1), m.captured(2))
                         .toUtf8());
        platform += ":configfile=" + config.fileName().toLocal8Bit();
    }
    qputenv("QT_QPA_PLATFORM", platform);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Every start registers the file types under the user's data folder:
    // in tests that folder, and the configuration folder with it, is a
    // temporary one, never the real user's.
    QTemporaryDir xdg;
    if (!xdg.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", xdg.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toLocal8Bit());
    if (!useScreen(qEnvironmentVariable("YARWICK_TEST_SCREEN"), xdg))
        return 1;
    yarwick::platform::Application app(argc, argv);
    yarwick::root::registerSourcesAndEntries();
    g_previous = qInstallMessageHandler(failOnWarning);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreEntries);
    return RUN_ALL_TESTS();
}
