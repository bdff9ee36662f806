#pragma once
// Program start: the application object's settings, the start-up windows,
// the message loop, and the release of every window at the end.

class QApplication;

namespace yarwick::app {

/// Creates the start-up windows, shows the main window and runs the loop.
int run(QApplication &app);

/// Creates the start-up windows in their fixed order (none shown).
void createStartupWindows();

} // namespace yarwick::app
