/*
 * Holds the application's list of owned top-level windows, a count of mass releases, an optional
 * test screen size with its available area, and an event filter that runs an action when the
 * program shows a window. adoptWindow and releaseAllWindows share the owned list. screenSize,
 * availableArea and centreOnScreen read the same override before they ask the primary screen.
 */
#include "gui/platform/windows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QScreen>

namespace yarwick::platform {

namespace {
    QList<QPointer<QWidget>> &owned()
    {
        // Guarded pointers let a window deleted elsewhere turn into a null entry instead of a
        // dangling one.
        static QList<QPointer<QWidget>> list;
        return list;
    }
    int g_releases = 0;
    QSize g_screenOverride;
    QRect g_availableOverride;

    class ShowWatcher : public QObject {
    public:
        ShowWatcher(QWidget *window, std::function<void()> action)
            : QObject(window)
            , m_action(std::move(action))
        {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Spontaneous shows come from the window system, such as a restore from minimised, so
            // only shows the program causes run the action. Returning false lets every event
            // through unchanged.
            if (event->type() == QEvent::Show && !event->spontaneous() && watched == parent())
                m_action();
            return false;
        }

    private:
        std::function<void()> m_action;
    };
} // namespace

void whenShown(QWidget *window, std::function<void()> action)
{
    new ShowWatcher(window, std::move(action));
}

void adoptWindow(QWidget *window)
{
    // Null entries left by windows deleted elsewhere are pruned on each adoption, so the list does
    // not grow with windows already gone.
    owned().removeAll(nullptr);
    owned().append(window);
}

int releaseCount()
{
    return g_releases;
}

void releaseAllWindows()
{
    ++g_releases;
    // The list is emptied before any delete, so nothing a deletion sets off finds the windows
    // being released. The count bumped just above stops pending start-up references from building.
    const auto list = std::exchange(owned(), {});
    // Newest first: companion windows go before the windows that made them.
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        delete it->data();
}

void releaseWindow(QWidget *window)
{
    if (!window)
        return;
    window->hide();
    // Deferred deletion lets a call that comes from the window's own Close click return before the
    // window is destroyed.
    window->deleteLater();
}

QSize screenSize()
{
    if (g_screenOverride.isValid() && !g_screenOverride.isEmpty())
        return g_screenOverride;
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->size();
    return { 1280, 810 };
}

void setScreenSizeOverride(const QSize &size, const QRect &available)
{
    g_screenOverride = size;
    g_availableOverride = available;
}

QRect availableArea()
{
    if (g_screenOverride.isValid() && !g_screenOverride.isEmpty())
        return g_availableOverride.isEmpty() ? QRect(QPoint(), g_screenOverride) : g_availableOverride;
    if (const QScreen *s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return {};
}

void centreOnScreen(QWidget *window)
{
    // The area a test's screen stands for, when one is set.
    const QRect area = availableArea();
    // An empty area, as with no primary screen and no override, leaves the window where it is.
    if (area.isEmpty())
        return;
    // The frame geometry's size includes the title bar and border, so it is the whole outer frame
    // that ends up centred.
    QRect frame(QPoint(), window->frameGeometry().size());
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace yarwick::platform
