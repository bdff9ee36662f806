#pragma once
// Drags that leave a widget: the desktop carries them to their target and
// tells which action the target took. Tests stand in for the desktop.

#include <Qt>

class QDrag;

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

} // namespace yarwick::platform
