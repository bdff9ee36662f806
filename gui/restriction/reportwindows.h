#pragma once
// The parts the enzyme report and the restriction-sites window share: their
// captions and lists, their screen fit and the shape built from them.

#include "core/common/captions.h"
#include "core/common/screenfit.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <span>

class QLabel;
class QListWidget;
class TForm2;

namespace yarwick::restriction::reportwindows {

/// A bold Tahoma caption that wraps, named for the window's members.
QLabel *caption(const QString &name, const QString &text, int pixels);

/// A Tahoma list box named for the window's members.
QListWidget *list(const QString &name, int pixels);

/// The texts of a list box's items in order.
QStringList lines(const QListWidget *list);

/// The report windows' screen fit, both steps in one.
screenfit::Fit fit(int width, int height);

/// What the enzyme report and the sites window are alike in: a snapshot of
/// one restriction window's cut, acting on that window; a shape of its title
/// in both languages, its captions and designed size, fitted to the screen
/// and placed in its middle.
class ReportWindow : public platform::ToolWindow {
public:
    /// The restriction window that created this one; it acts on that window.
    QPointer<TForm2> Opener;

    /// The language step, also run at every show.
    void ButtonIDIOMAClick();

protected:
    ReportWindow(const TextPair &title, std::span<const CaptionText> captions, QSize designedSize, QWidget *parent);
};

} // namespace yarwick::restriction::reportwindows
