// A bare main window, shown maximised like the program's own, that ends as
// soon as the event loop has nothing left to do: the yardstick
// tools/startup_bench.sh times the program's start-up against.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
        [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
