#include "gui/app/startup.h"

#include "gui/app/Inicio_form1.h"
#include "gui/launch/registry.h"
#include "gui/platform/application.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScreen>
#include <exception>

namespace yarwick::app {

void createStartupWindows()
{
    // The main window's creation step runs before any other window exists,
    // so every later one already sees the language flag.
    platform::createCurrent(Form1);
    Form1->FormCreate();
    createOtherStartupWindows();
}

int run(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Yarwick21"));
    // File names come as the bytes the file system holds, UTF-8 or not.
    TForm1::setCommandLine(platform::commandLineArguments());
    try {
        createStartupWindows();
        // Without a window manager a maximise request is not honoured: start
        // from the whole available screen.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            Form1->setGeometry(screen->availableGeometry());
        Form1->showMaximized();
        // With YARWICK_QUIT_WHEN_IDLE set the program ends as soon as the
        // main window is shown and the loop has nothing left to do: what
        // tools/startup_bench.sh times.
        if (qEnvironmentVariableIsSet("YARWICK_QUIT_WHEN_IDLE"))
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
                [] { QCoreApplication::exit(0); });
        app.exec();
    } catch (const std::exception &e) {
        platform::inform(QStringLiteral("Yarwick21"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        platform::inform(QStringLiteral("Yarwick21"), QString());
    }
    platform::releaseAllWindows();
    return 0;
}

} // namespace yarwick::app
