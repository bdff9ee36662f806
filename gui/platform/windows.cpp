#include "gui/platform/windows.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>

namespace yarwick::platform {

namespace {
    QList<QPointer<QWidget>> &owned()
    {
        static QList<QPointer<QWidget>> list;
        return list;
    }
    QSize g_screenOverride;
} // namespace

void adoptWindow(QWidget *window)
{
    owned().removeAll(nullptr);
    owned().append(window);
}

void releaseAllWindows()
{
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

void setScreenSizeOverride(const QSize &size)
{
    g_screenOverride = size;
}

} // namespace yarwick::platform
