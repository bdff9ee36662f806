#pragma once
// Windows shown at the size of a screen, for pictures and for tests of what
// a person sees there.

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace yarwick::test {

/// Shows a window at the given size, as it would stand maximised on a
/// screen of that size (less the panel). The test platform's own screen is
/// 800 x 800: a window maximised there, or resized while maximised, keeps
/// that size whatever the picture is named.
inline void showAtSize(QWidget *window, QSize size)
{
    window->showNormal();
    QCoreApplication::processEvents();
    window->setGeometry(QRect(QPoint(0, 0), size));
    QCoreApplication::processEvents();
}

} // namespace yarwick::test
