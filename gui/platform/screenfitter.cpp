#include "gui/platform/screenfitter.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QWidget>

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
} // namespace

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
    return size;
}

} // namespace yarwick::platform
