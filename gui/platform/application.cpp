/*
 * Stores the command line decoded from the raw argv bytes, and wraps every event delivery so that
 * a std::bad_alloc or other std::exception thrown by a handler ends in a message box. Drag events
 * and mouse presses and releases go through the drag service's deliverEvent; other events go
 * straight to the base notify.
 */
#include "gui/platform/application.h"

#include "core/common/textfile.h"
#include "gui/platform/dragging.h"
#include "gui/platform/messages.h"

#include <exception>
#include <new>

namespace yarwick::platform {

namespace {
    QStringList &storedArguments()
    {
        static QStringList arguments;
        return arguments;
    }
} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    storedArguments() = decodeArguments(argc, argv);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Whatever the handler had allocated is released by the time the
    // failure arrives here, so the message box has room to show.
    try {
        if (concernsDrags(event))
            return deliverEvent(receiver, event, [&] { return QApplication::notify(receiver, event); });
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &) {
        inform(QStringLiteral("Yarwick21"), outOfMemoryText());
    } catch (const std::exception &e) {
        inform(QStringLiteral("Yarwick21"), QString::fromLocal8Bit(e.what()));
    }
    // After a failure the event is reported as not handled.
    return false;
}

QStringList decodeArguments(int argc, const char *const *argv)
{
    QStringList out;
    for (int i = 0; i < argc; ++i)
        out.append(text::pathFromNative(QByteArray(argv[i])));
    return out;
}

QStringList commandLineArguments()
{
    // Without an Application, for example under a plain QApplication, the base class's arguments
    // come back, not decoded by decodeArguments.
    if (qobject_cast<Application *>(QCoreApplication::instance()))
        return storedArguments();
    return QCoreApplication::arguments();
}

QString outOfMemoryText()
{
    return QStringLiteral("There is not enough memory to finish this command. Nothing else was changed.");
}

} // namespace yarwick::platform
