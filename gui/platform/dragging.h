#pragma once
// Drags that leave a widget: the desktop carries them to their target and
// tells which action the target took. Tests stand in for the desktop.
//
// Drags that arrive: while a drag event is handled, the drag is still
// running (one that started in this program runs in a loop of its own until
// the drop has been answered). A box opened then takes the mouse from the
// drag, which never ends, and every later click drops again. So what a drop
// brings is checked, and told, only once the drag is over.

#include <Qt>

#include <functional>

class QDrag;
class QEvent;
class QObject;

namespace yarwick::platform {

/// Carries drags in place of the desktop (tests install one).
class DragResponder {
public:
    virtual ~DragResponder() = default;
    /// Delivers the drag to a target; returns the action the target took,
    /// Qt::IgnoreAction when nothing took it.
    virtual Qt::DropAction carry(QDrag *drag, Qt::DropActions actions, Qt::DropAction proposed) = 0;
};

/// Installs a responder (nullptr restores the desktop); returns the old one.
DragResponder *setDragResponder(DragResponder *responder);

/// Runs the drag until it is dropped or given up; the drag is released
/// afterwards.
Qt::DropAction runDrag(QDrag *drag, Qt::DropActions actions, Qt::DropAction proposed);

/// True while a drag entering, moving over, leaving or dropping on a widget
/// is being handled.
bool handlingDrag();

/// Runs the work once no drag event is being handled and no drag of this
/// program is running any more; called outside a drag, at the event loop's
/// next turn. Nothing runs once the context is gone.
void afterDrag(QObject *context, std::function<void()> work);

/// Whether the application's notify hands the event to deliverEvent: the
/// events of a drag (entering, moving over, leaving, dropping) and mouse
/// presses and releases.
bool concernsDrags(const QEvent *event);

/// Delivers such an event through deliver (the application's notify calls
/// this).
/// - A drag event counts as handled meanwhile. A line edit that a drop
///   changes tells of its new text (textEdited, then textChanged) only once
///   the drag is over, so that what its change handlers show opens outside
///   the drop.
/// - The release of the button that ends a drag of this program reaches the
///   widget the drag started from, as a release reaches the widget that took
///   the press. The toolkit hands that release on after the drag but finds
///   no widget for it: a text view that never gets it goes on selecting,
///   and its own timer starts the drag again at the next move.
bool deliverEvent(QObject *receiver, QEvent *event, const std::function<bool()> &deliver);

} // namespace yarwick::platform
