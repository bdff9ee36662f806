#pragma once
// Window references and ownership. Every window kind has one global
// reference to its current window (a guarded pointer that becomes null when
// the window is released); the application owns the windows and releases
// those still alive at exit.

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>

namespace yarwick::platform {

/// The application takes ownership of a top-level window.
void adoptWindow(QWidget *window);

/// Releases every window the application still owns (at exit).
void releaseAllWindows();

/// Creates a new window of a kind, owned by the application, and makes it
/// the kind's current window. It is not shown.
template <class T> T *createCurrent(QPointer<T> &reference)
{
    auto *w = new T();
    adoptWindow(w);
    reference = w;
    return w;
}

/// Releases a window (its Close button does this for many tool windows):
/// it is hidden at once and deleted when control returns to the loop.
void releaseWindow(QWidget *window);

/// Runs the action each time the program shows the window (a restore from
/// the window system is no new showing).
void whenShown(QWidget *window, std::function<void()> action);

/// Places the window, at its present size, in the middle of the screen's
/// available area.
void centreOnScreen(QWidget *window);

/// The logical size of the screen the program runs on; tests override it.
QSize screenSize();
/// An empty size removes the override. The available area (the screen less
/// its panels) is the whole screen unless given.
void setScreenSizeOverride(const QSize &size, const QRect &available = {});

/// The part of the screen left to windows, in the override when one is set.
QRect availableArea();

} // namespace yarwick::platform
