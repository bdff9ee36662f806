#pragma once
// The application object. It decodes the command line so that a file name
// that is not valid UTF-8 still names its file, and it ends a command that
// fails (for example, that runs out of memory) with a message instead of
// letting the failure end the program and every window with it. It also
// tells the drag service which events belong to a drag (see dragging.h).

#include <QApplication>
#include <QStringList>

namespace yarwick::platform {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    /// Delivers the event; a failure inside its handler ends that handler
    /// with a message and the program goes on.
    bool notify(QObject *receiver, QEvent *event) override;
};

/// Arguments as file paths (program first): each byte that is not part of
/// valid UTF-8 is kept, so that the path reaches the file system unchanged.
QStringList decodeArguments(int argc, const char *const *argv);

/// The command line of the running program, decoded by decodeArguments.
QStringList commandLineArguments();

/// The message for a command that ran out of memory.
QString outOfMemoryText();

} // namespace yarwick::platform
