#pragma once
// The restriction-sites window of a cut: where every cutting enzyme cuts and
// how long the fragments are, as copies of the restriction window's lists,
// printed as one line per enzyme in two documents.

#include "core/restriction/sitesreport.h"
#include "gui/restriction/reportwindows.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QPushButton;

class TForm40 : public yarwick::restriction::reportwindows::ReportWindow {
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);

    /// A new sites window of a cut, made the current one and shown, acting
    /// on the restriction window that made the cut.
    static TForm40 *open(yarwick::restriction::RestrictionTarget *opener, const yarwick::restriction::SitesLists &lists,
        const QString &stateText);

    QLabel *AdvSmoothLabel4 = nullptr; ///< header
    QPushButton *ButtonCLOSE = nullptr;
    QPushButton *ButtonPRINT2 = nullptr;
    QLabel *Label7 = nullptr; ///< the state of the cut shown
    QLabel *AdvSmoothLabel5 = nullptr;
    yarwick::restriction::reportwindows::LineList *ListBox2 = nullptr; ///< the cut positions
    QLabel *AdvSmoothLabel2 = nullptr;
    yarwick::restriction::reportwindows::LineList *ListBox1 = nullptr; ///< the fragment sizes
    QStringList RichEdit1; ///< the per-enzyme lines of the document being printed
    QStringList RPrint; ///< the print text of the document being printed

    /// One print dialog, then the positions document and (Button1) the fragments document.
    void ButtonPRINT2Click();
    void ButtonCLOSEClick();

    /// Fills the lists and the state from a cut.
    void showSites(const yarwick::restriction::SitesLists &lists, const QString &stateText);

    /// The lists on show, which the print reads.
    const yarwick::restriction::SitesLists &lists() const { return m_lists; }

private:
    void buildControls();

    yarwick::restriction::SitesLists m_lists;
};

extern QPointer<TForm40> Form40;
