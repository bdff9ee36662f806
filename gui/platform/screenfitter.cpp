#include "gui/platform/screenfitter.h"

#include "gui/platform/windows.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace yarwick::platform {

namespace {
    constexpr char kFitted[] = "yarwickScreenFitted";

    void scaleFont(QWidget *w, int percent)
    {
        QFont f = w->font();
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * percent / 100.0);
        else if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, f.pixelSize() * percent / 100));
        w->setFont(f);
    }

    int scaled(int length, int percent)
    {
        return length * percent / 100;
    }

    // Sizes a layout cannot shrink (fixed widths, minimum sizes) scale with
    // the fonts; without this a window built for a large screen keeps its
    // design width on a small one.
    void scaleSizes(QWidget *w, int percent)
    {
        const QSize min = w->minimumSize();
        const QSize max = w->maximumSize();
        if (min.width() > 0 || min.height() > 0)
            w->setMinimumSize(scaled(min.width(), percent), scaled(min.height(), percent));
        if (max.width() < QWIDGETSIZE_MAX)
            w->setMaximumWidth(scaled(max.width(), percent));
        if (max.height() < QWIDGETSIZE_MAX)
            w->setMaximumHeight(scaled(max.height(), percent));
    }

    void setPointSize(QWidget *w, int size)
    {
        QFont f = w->font();
        f.setPointSize(size);
        w->setFont(f);
    }

    // The fit's percentages shrink fonts on small screens far past reading
    // (4 px letters at 800 x 600): no text of a fitted window is smaller
    // than this, whatever the percentage.
    void raiseSmallFont(QWidget *w)
    {
        if (QFontInfo(w->font()).pixelSize() >= kSmallestFontPixels)
            return;
        QFont f = w->font();
        // A font given in points stays in points (the forced button sizes).
        if (f.pointSizeF() > 0)
            f.setPointSizeF(kSmallestFontPixels * 72.0 / w->logicalDpiY());
        else
            f.setPixelSize(kSmallestFontPixels);
        w->setFont(f);
    }

    // Keeps the window's frame inside the area the screen leaves to
    // windows (panels and docks excluded), smaller if it must be.
    void keepInside(QWidget *window)
    {
        const QRect area = availableArea();
        if (area.isEmpty() || window->isMaximized() || window->isFullScreen())
            return;
        const QRect frame = window->frameGeometry();
        const QSize decoration = frame.size() - window->size();
        const QSize most = area.size() - decoration;
        if (window->width() > most.width() || window->height() > most.height())
            window->resize(window->size().boundedTo(most));
        QRect placed(frame.topLeft(), window->size() + decoration);
        placed.moveRight(std::min(placed.right(), area.right()));
        placed.moveBottom(std::min(placed.bottom(), area.bottom()));
        placed.moveLeft(std::max(placed.left(), area.left()));
        placed.moveTop(std::max(placed.top(), area.top()));
        if (placed.topLeft() != frame.topLeft())
            window->move(placed.topLeft());
    }
} // namespace

void keepInsideAvailableArea(QWidget *window)
{
    keepInside(window);
    // A window may still place itself as it is shown: the last word is
    // this one's, once the show is over.
    QMetaObject::invokeMethod(
        window,
        [w = QPointer<QWidget>(window)] {
            if (w && w->isVisible())
                keepInside(w);
        },
        Qt::QueuedConnection);
}

QSize applyScreenFit(QWidget *window, const QSize &designedSize, const screenfit::Fit &fit)
{
    if (window->property(kFitted).toBool())
        return window->size();
    window->setProperty(kFitted, true);

    const QSize size = designedSize * (fit.percent / 100.0);
    window->resize(size);
    if (fit.percent != 100) {
        // Widgets that carry a font of their own are scaled one by one; the
        // others inherit the window's scaled font.
        const auto children = window->findChildren<QWidget *>();
        for (QWidget *w : children) {
            if (w->testAttribute(Qt::WA_SetFont))
                scaleFont(w, fit.percent);
            scaleSizes(w, fit.percent);
        }
        scaleFont(window, fit.percent);
    }
    if (fit.plainButtonFont > 0 || fit.bitmapButtonFont > 0) {
        const auto buttons = window->findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            const bool bitmap = !b->icon().isNull();
            const int s = bitmap ? fit.bitmapButtonFont : fit.plainButtonFont;
            if (s > 0 && !b->isCheckable())
                setPointSize(b, s);
        }
    }
    // Fonts the window, the percentage or the forced button sizes made
    // too small; a parent comes before its children, so that those that
    // inherit its font need no font of their own.
    raiseSmallFont(window);
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        raiseSmallFont(w);
    const auto watch = [window] { whenShown(window, [window] { keepInsideAvailableArea(window); }); };
    if (window->isVisible()) {
        // Fitted while being shown: a watcher installed inside the window's
        // own show event would have that event handed round again.
        keepInsideAvailableArea(window);
        QMetaObject::invokeMethod(window, watch, Qt::QueuedConnection);
    } else {
        watch();
    }
    return size;
}

} // namespace yarwick::platform
