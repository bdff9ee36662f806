#pragma once
// The enzyme report of a restriction window's last cut: the selected,
// cutting and non-cutting entries, the cutting ones grouped by their number
// of sites. A report is a snapshot; nothing refreshes an open one.

#include "core/restriction/enzymereport.h"
#include "gui/restriction/reportwindows.h"

#include <QPointer>
#include <QStringList>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm37 : public yarwick::restriction::reportwindows::ReportWindow {
    Q_OBJECT
public:
    explicit TForm37(QWidget *parent = nullptr);

    /// A new report of a cut, made the current one and shown, acting on the
    /// restriction window that made the cut.
    static TForm37 *open(
        yarwick::restriction::RestrictionTarget *opener, const yarwick::restriction::EnzymeReport &report);

    QLabel *AdvSmoothLabel4 = nullptr; ///< header
    QPushButton *ButtonCLOSE = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr;
    QLineEdit *Edit5 = nullptr; ///< selected entries
    QFrame *Panel12 = nullptr;
    QLabel *AdvSmoothLabel2 = nullptr;
    QLineEdit *Edit7 = nullptr; ///< entries that did not cut
    QCheckBox *CheckBox1 = nullptr;
    yarwick::restriction::reportwindows::LineList *ListBox1 = nullptr; ///< the not-cut list
    QLabel *AdvSmoothLabel5 = nullptr;
    QLineEdit *Edit6 = nullptr; ///< entries that cut
    QCheckBox *CheckBox2 = nullptr;
    yarwick::restriction::reportwindows::LineList *ListBox3 = nullptr; ///< the cut list, grouped by sites
    QStringList RPrint; ///< the print text of the last print

    void ButtonPRINTClick();
    void ButtonCLOSEClick();
    void CheckBox1Click();
    void CheckBox2Click();

    /// Shows a computed report: the three counts and both lists.
    void showReport(const yarwick::restriction::EnzymeReport &report);

    /// The report on show, which the print reads.
    const yarwick::restriction::EnzymeReport &report() const { return m_report; }

private:
    void buildControls();

    yarwick::restriction::EnzymeReport m_report;
};

extern QPointer<TForm37> Form37;
