#pragma once
// The parts the enzyme report and the restriction-sites window share: their
// captions and lists, their screen fit and the shape built from them.

#include "core/restriction/resultlines.h"
#include "core/windowrules/captions.h"
#include "core/windowrules/screenfit.h"
#include "gui/platform/toolwindow.h"
#include "gui/restriction/restrictiontarget.h"

#include <QListView>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <span>

class QFontMetrics;
class QLabel;

namespace yarwick::restriction::reportwindows {

/// A bold Tahoma caption that wraps, named for the window's members.
QLabel *caption(const QString &name, const QString &text, int pixels);

/// A list box named for the window's members, in Tahoma unless another
/// family is named. A cut of a long
/// sequence gives a row per site, hundreds of thousands of them: the rows
/// are read from the lines as they scroll into view, all of one height, so
/// filling the list neither makes an object per row nor measures each one.
/// Every row is as wide as the widest line, which the list's own scroll bar
/// brings into view.
class LineList : public QListView {
public:
    LineList(const QString &name, int pixels, const QString &family = QStringLiteral("Tahoma"));

    /// Shows the lines; the list shares them rather than copying them.
    void setLines(const ResultLines &lines);
    /// The lines in order.
    const ResultLines &lines() const;
    qsizetype count() const;
    void clear();

private:
    class Rows;
    class WidestRow;
    /// The widest of the lines in the font, or -1 for none.
    static int widestLine(const ResultLines &lines, const QFontMetrics &metrics);
    Rows *m_model = nullptr;
    WidestRow *m_rows = nullptr;
};

/// The report windows' screen fit, both steps in one.
screenfit::Fit fit(int width, int height);

/// What the enzyme report and the sites window are alike in: a snapshot of
/// one restriction window's cut, acting on that window; a shape of its title
/// in both languages, its captions and designed size, fitted to the screen
/// and placed in its middle.
class ReportWindow : public platform::ToolWindow {
public:
    /// The restriction window that created this one; it acts on that window.
    TargetRef Opener;

    /// The language step, also run at every show.
    void ButtonIDIOMAClick();

protected:
    ReportWindow(const TextPair &title, std::span<const CaptionText> captions, QSize designedSize, QWidget *parent);
};

} // namespace yarwick::restriction::reportwindows
