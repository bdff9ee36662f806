#include "gui/platform/dragging.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace yarwick::platform {

namespace {
    DragResponder *g_responder = nullptr;
    int g_handling = 0;
    // The widget that took the last press, until a widget takes a release.
    QPointer<QWidget> g_pressed;
    Qt::MouseButton g_pressedButton = Qt::NoButton;

    // How often a deferred work looks again whether the drag has ended.
    constexpr int kLookAgainMs = 10;

    // A drop event tells the source of the drag this program is running, if
    // any: the source stays set until the drag's own loop has returned.
    bool dragOfThisProgram()
    {
        const QDropEvent probe(QPointF(), Qt::CopyAction, nullptr, Qt::NoButton, Qt::NoModifier);
        return probe.source() != nullptr;
    }

    // The work runs from a call queued once the drag events are handled;
    // while a drag goes on (sawADrag), it looks again a little later. A drag
    // of this program runs on after its drop and, once over, queues the
    // release of the button for its source; a box opened before that
    // release would keep it from the source, which would go on dragging. So
    // after such a drag the work waits for one more call, queued behind it.
    void runWhenDragsAreOver(const QPointer<QObject> &context, const std::function<void()> &work, bool sawADrag)
    {
        if (!context)
            return;
        const auto look = [context, work, sawADrag] {
            if (dragOfThisProgram() || handlingDrag())
                runWhenDragsAreOver(context, work, true);
            else if (sawADrag)
                runWhenDragsAreOver(context, work, false);
            else
                work();
        };
        if (sawADrag)
            QTimer::singleShot(kLookAgainMs, context, look);
        else
            QMetaObject::invokeMethod(context, look, Qt::QueuedConnection);
    }

    struct Handling {
        Handling() { ++g_handling; }
        ~Handling() { --g_handling; }
        Handling(const Handling &) = delete;
        Handling &operator=(const Handling &) = delete;
    };

    // The drop goes in as the line edit puts it; only its word of the
    // change waits.
    bool dropOnLineEdit(QLineEdit *edit, const std::function<bool()> &deliver)
    {
        const QString before = edit->text();
        bool delivered = false;
        {
            const QSignalBlocker quiet(edit);
            delivered = deliver();
        }
        if (edit->text() != before)
            afterDrag(edit, [edit, before] {
                const QString now = edit->text();
                if (now == before)
                    return;
                emit edit->textEdited(now);
                emit edit->textChanged(now);
            });
        return delivered;
    }

    bool isDragEvent(const QEvent *event)
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

    bool deliverDragEvent(QObject *receiver, QEvent *event, const std::function<bool()> &deliver)
    {
        const Handling handling;
        auto *edit = qobject_cast<QLineEdit *>(receiver);
        if (event->type() == QEvent::Drop && edit && !edit->isReadOnly())
            return dropOnLineEdit(edit, deliver);
        return deliver();
    }

    // The drag's own loop takes the release from the window system and,
    // once the drag is over, hands a copy of it to a window (not from the
    // window system). The widget that took the press gets it from there.
    bool deliverMouseButton(QObject *receiver, QMouseEvent *event, const std::function<bool()> &deliver)
    {
        auto *widget = qobject_cast<QWidget *>(receiver);
        const bool press = event->type() == QEvent::MouseButtonPress;
        if (widget && !press)
            g_pressed.clear();
        const bool delivered = deliver();
        if (widget && press) {
            g_pressed = widget;
            g_pressedButton = event->button();
        }
        const bool handedOnByADrag = !press && !widget && !event->spontaneous() && receiver->isWindowType();
        if (handedOnByADrag && g_pressed && g_pressedButton == event->button()) {
            QWidget *source = std::exchange(g_pressed, nullptr);
            const QPointF at = source->mapFromGlobal(event->globalPosition());
            QMouseEvent release(QEvent::MouseButtonRelease, at, at, event->globalPosition(), event->button(),
                event->buttons(), event->modifiers(), event->pointingDevice());
            QCoreApplication::sendEvent(source, &release);
        }
        return delivered;
    }
} // namespace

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

bool handlingDrag()
{
    return g_handling > 0;
}

void afterDrag(QObject *context, std::function<void()> work)
{
    runWhenDragsAreOver(context, work, dragOfThisProgram());
}

bool concernsDrags(const QEvent *event)
{
    return isDragEvent(event) || event->type() == QEvent::MouseButtonPress
        || event->type() == QEvent::MouseButtonRelease;
}

bool deliverEvent(QObject *receiver, QEvent *event, const std::function<bool()> &deliver)
{
    if (isDragEvent(event))
        return deliverDragEvent(receiver, event, deliver);
    return deliverMouseButton(receiver, static_cast<QMouseEvent *>(event), deliver);
}

} // namespace yarwick::platform
