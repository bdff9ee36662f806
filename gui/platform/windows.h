#pragma once
// Window references and ownership. Every window kind has one global
// reference to its current window (a guarded pointer that becomes null when
// the window is released); the application owns the windows and releases
// those still alive at exit.

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <utility>

namespace yarwick::platform {

/// The application takes ownership of a top-level window.
void adoptWindow(QWidget *window);

/// Releases every window the application still owns (at exit). A start-up
/// reference still waiting for its first use stays empty from then on.
void releaseAllWindows();

/// Counts the releases of every window; a pending start-up reference builds
/// only in the run that made it pending.
int releaseCount();

/// The global reference of a start-up window kind. The program needs the
/// window from the start (its reference always names a window until the
/// window is released), but building it hidden before the main window shows
/// costs the user the wait for every window never opened. So the reference
/// is made pending with the step that builds it, and the first use of the
/// reference, whoever uses it, runs that step: the window then exists
/// exactly as if start-up had built it. A window made current before then
/// (a launcher making a new one) settles the reference without the build.
/// Once built or released it is a guarded pointer like any other.
template <class T> class StartupReference {
public:
    StartupReference() = default;
    StartupReference(const StartupReference &) = delete;
    StartupReference &operator=(const StartupReference &) = delete;

    /// The step that builds the window on first use; it must make the
    /// window this reference's current one (createCurrent does).
    void buildOnFirstUse(std::function<void()> build)
    {
        m_build = std::move(build);
        m_run = releaseCount();
    }
    /// Whether the window still waits for its first use.
    bool pending() const { return m_build && m_run == releaseCount(); }

    T *data() const
    {
        if (m_build) {
            // Taken out first: the step itself, and what it calls, see the
            // reference as empty until the window is made current.
            auto build = std::exchange(m_build, {});
            if (m_run == releaseCount())
                build();
        }
        return m_window.data();
    }
    T *get() const { return data(); }
    bool isNull() const { return !data(); }
    operator T *() const { return data(); }
    T *operator->() const { return data(); }
    T &operator*() const { return *data(); }

    /// Makes a window current; a pending build is dropped.
    StartupReference &operator=(T *window)
    {
        m_build = {};
        m_window = window;
        return *this;
    }
    /// The guarded pointer itself, for code that keeps or replaces the
    /// current window through one.
    operator QPointer<T> &()
    {
        data();
        return m_window;
    }

private:
    mutable std::function<void()> m_build;
    int m_run = 0;
    QPointer<T> m_window;
};

/// Creates a new window of a kind, owned by the application, and makes it
/// the kind's current window. It is not shown.
template <class T> T *createCurrent(QPointer<T> &reference)
{
    auto *w = new T();
    adoptWindow(w);
    reference = w;
    return w;
}
template <class T> T *createCurrent(StartupReference<T> &reference)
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
