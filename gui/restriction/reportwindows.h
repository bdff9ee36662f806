#pragma once
// The parts the enzyme report and the restriction-sites window share: their
// captions and lists, and their screen fit.

#include "core/common/screenfit.h"

#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;

namespace yarwick::restriction::reportwindows {

/// A bold Tahoma caption that wraps, named for the window's members.
QLabel *caption(const QString &name, const QString &text, int pixels);

/// A Tahoma list box named for the window's members.
QListWidget *list(const QString &name, int pixels);

/// The texts of a list box's items in order.
QStringList lines(const QListWidget *list);

/// The report windows' screen fit for the program's screen, both steps in one.
screenfit::Fit fit();

} // namespace yarwick::restriction::reportwindows
