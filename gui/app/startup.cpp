#include "app/startup.h"

#include "app/Inicio_form1.h"
#include "platform/messages.h"
#include "platform/windows.h"

#include <QApplication>
#include <exception>

namespace yarwick::app {

void createStartupWindows()
{
    platform::createCurrent(Form1);
    Form1->FormCreate();
}

int run(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Yarwick21"));
    QStringList args = QApplication::arguments();
    args.removeFirst();
    TForm1::setCommandLine(args);
    try {
        createStartupWindows();
        Form1->showMaximized();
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
