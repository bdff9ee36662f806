#pragma once
// The table the main window and the sequence windows open tool windows
// from. A launcher names a kind and says how it was pressed; the opener
// registered for that kind (by the composition root, gui/root, which knows
// every window) creates and shows the window. A launcher therefore includes
// no window's header, and a test can put its own opener in to see what a
// launcher asks for.

#include "gui/handover/sources.h"
#include "gui/handover/windowkinds.h"

#include <QString>

#include <functional>

class QWidget;

namespace yarwick::launch {

using handover::ToolWindow;

/// How a launcher was pressed; some windows open differently from a
/// function key than from their button.
enum class Trigger {
    Button, ///< the main window's button
    FunctionKey, ///< the main window's function key
    SequenceWindow, ///< a sequence window's button
    Withdraw, ///< the launcher's toggle was released: hide the window
};

/// What a launcher hands the window it opens.
struct LaunchContext {
    bool spanish = false; ///< the launcher's language
    Trigger trigger = Trigger::Button;
    int number = 0; ///< which sequence window (2 to 5), for ToolWindow::Sequence
    /// The launching window's sequence, for the windows that start from it
    /// (database, composition).
    handover::SequenceValue source;
    QString sourceName; ///< "Sequence n", shown when the source has no path
    QString path; ///< the file a list or table window opens
    /// Run when the opened window finds the source empty (its own message).
    std::function<void()> sourceEmpty;
};

/// The context of a launcher that hands nothing but its language.
LaunchContext pressed(bool spanish, Trigger trigger = Trigger::Button);

/// Opens a window of its kind; false when none opened (a file that did not
/// read).
using Opener = std::function<bool(const LaunchContext &context)>;

/// Puts the opener of a kind into the table; an empty function takes it out.
void registerOpener(ToolWindow kind, Opener opener);
/// Opens a window of the kind; false when none opened, or the table holds
/// no opener for it.
bool openWindow(ToolWindow kind, const LaunchContext &context = {});
bool hasOpener(ToolWindow kind);

/// A launcher whose toggle a window of its kind releases on closing
/// registers what to do; the window reports its closing with closed(). The
/// last registration per kind holds; an empty function takes it out.
void whenClosed(ToolWindow kind, std::function<void()> release);
void closed(ToolWindow kind);

/// The hints of the ten tool launchers that the main window and the
/// sequence windows share (by their object names), set on the window's
/// launchers. The hints are English in either language.
void setLauncherHints(QWidget *window);

} // namespace yarwick::launch
