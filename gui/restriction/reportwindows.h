#pragma once
// The parts the enzyme report and the restriction-sites window share: their
// captions and lists, their screen fit and the shape built from them.

#include "core/common/captions.h"
#include "core/common/screenfit.h"
#include "gui/platform/toolwindow.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <span>

class QLabel;
class QListWidget;

namespace yarwick::restriction::reportwindows {

/// A bold Tahoma caption that wraps, named for the window's members.
QLabel *caption(const QString &name, const QString &text, int pixels);

/// A Tahoma list box named for the window's members.
QListWidget *list(const QString &name, int pixels);

/// The texts of a list box's items in order.
QStringList lines(const QListWidget *list);

/// The report windows' screen fit, both steps in one.
screenfit::Fit fit(int width, int height);

/// A report window's shape: its title in both languages, its captions and
/// designed size, fitted to the screen and placed in its middle.
platform::WindowShape shape(const TextPair &title, std::span<const CaptionText> captions, QSize designedSize);

} // namespace yarwick::restriction::reportwindows
