#pragma once
// What the drawing window's tests share: a fresh window at 1366 x 768, mouse
// input on the canvas as the window system delivers it, ink counts and the
// optional screenshots.

#include "gui/draw/Draw_form41.h"
#include "gui/handover/sources.h"
#include "gui/platform/windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace drawtest {

using namespace yarwick;

inline bool isWhite(const QImage &image, QPoint at)
{
    return image.pixel(at) == qRgb(255, 255, 255);
}

// Pixels not white in a rectangle of the picture.
inline int inked(const QImage &image, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += !isWhite(image, { x, y });
    return n;
}

// A mouse event on the canvas as the window system delivers it.
inline void mouse(QWidget *on, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), on->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &e);
}

inline void press(QWidget *on, QPoint at)
{
    mouse(on, QEvent::MouseButtonPress, at, Qt::LeftButton);
}
inline void moveTo(QWidget *on, QPoint at, bool held = true)
{
    mouse(on, QEvent::MouseMove, at, held ? Qt::LeftButton : Qt::NoButton);
}
inline void release(QWidget *on, QPoint at)
{
    mouse(on, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

inline void keep(QWidget *w, const QString &name)
{
    QCoreApplication::processEvents();
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    }
}

class DrawWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setScreenSizeOverride({ 1366, 768 });
        w = platform::createCurrent(Form41);
        w->resize(1366, 768);
        w->show();
        QCoreApplication::processEvents();
        blank = w->canvas();
    }
    void TearDown() override
    {
        for (int n = 1; n <= 5; ++n)
            handover::provideSequence(n, {});
        platform::setScreenSizeOverride({});
        platform::releaseAllWindows();
    }
    void drag(QPoint from, const QList<QPoint> &through, QPoint to)
    {
        press(w->Image1, from);
        for (const QPoint p : through)
            moveTo(w->Image1, p);
        moveTo(w->Image1, to);
        release(w->Image1, to);
    }
    void click(QAbstractButton *b) { b->click(); }

    TForm41 *w = nullptr;
    QImage blank;
    QTemporaryDir dir;
};

} // namespace drawtest
