#include "gui/platform/dragging.h"

#include <QDrag>

namespace yarwick::platform {

namespace {
    DragResponder *g_responder = nullptr;
}

DragResponder *setDragResponder(DragResponder *responder)
{
    DragResponder *previous = g_responder;
    g_responder = responder;
    return previous;
}

Qt::DropAction runDrag(QDrag *drag, Qt::DropActions actions, Qt::DropAction proposed)
{
    if (!g_responder)
        return drag->exec(actions, proposed);
    const Qt::DropAction taken = g_responder->carry(drag, actions, proposed);
    drag->deleteLater();
    return taken;
}

} // namespace yarwick::platform
