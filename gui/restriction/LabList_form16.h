#pragma once
// The laboratory enzyme list: the subset of the enzyme catalogue that a
// laboratory keeps, loaded from and saved to an enzyme list file, printed,
// and handed to the restriction window as its enzyme selection.

#include "core/restriction/enzymelist.h"
#include "gui/enzymes/enzymechecklist.h"
#include "gui/platform/toolwindow.h"
#include "gui/restriction/restrictiontarget.h"

#include <QPointer>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm16 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);

    /// A new window made the current one (Form16) and shown, in restriction
    /// mode, for the restriction window that asked for it.
    static TForm16 *openForRestriction(yarwick::restriction::RestrictionTarget *opener);
    /// A new window made current and shown with the list file's lines (the
    /// main window's ".YWE" start-up file). A file that cannot be read gives
    /// its message and opens no window.
    static TForm16 *openListFile(const QString &path);
    /// A new list for an RFLP window, shown in the program's language; its
    /// selection goes to target.
    static TForm16 *openForRflp(std::function<void(const QList<yarwick::restriction::SelectionState> &)> target);

    QLabel *Cabecera = nullptr;
    QPushButton *ButtonABRIR = nullptr; ///< "Open" toggle
    QPushButton *BtnCutLineal = nullptr;
    QPushButton *BtnCutCircular = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BtnSAVE = nullptr;
    QPushButton *BtnPRINT = nullptr;
    QLineEdit *Edit6 = nullptr; ///< path of the list file (hidden until one is opened or saved)
    QPlainTextEdit *RichEdit4 = nullptr; ///< legend of the ambiguity letters
    QFrame *AdvSmoothPanel1 = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr; ///< hidden mode text: "Restriccion", "AlignRestriccion" or the design text
    QLabel *AdvSmoothLabel2 = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr;
    yarwick::enzymes::EnzymeCheckList *CheckListBox1 = nullptr; ///< the enzyme catalogue, grayed = selected
    QListWidget *CheckListBox2 = nullptr; ///< the laboratory list, one entry text per item
    QString RPrint; ///< the print text

    /// The restriction window that created this one, if any; the hand-overs
    /// go to it, or to the current restriction window when there is none.
    yarwick::restriction::TargetRef Opener;
    /// In the RFLP mode: the RFLP window that opened this list takes the
    /// selection (grayed) and runs its analysis.
    std::function<void(const QList<yarwick::restriction::SelectionState> &states)> rflpTarget;

    yarwick::restriction::LabListMode mode() const;
    void setMode(yarwick::restriction::LabListMode mode);

    /// The laboratory list's items, in order.
    QStringList labList() const;
    /// Empties the laboratory list and fills it with the lines as they are.
    void setLabList(const QStringList &lines);

    void FormShow();
    void CheckListBox1Click();
    void ButtonABRIRClick();
    /// Takes over the list the main window has loaded into CheckListBox2:
    /// the path from the main window's Edit6, the matching entries selected.
    void BtnAbrirExtClick();
    void BtnSAVEClick();
    void BtnPRINTClick();
    void BtnCutLinealClick();
    void BtnCutCircularClick();
    /// The circular hand-over, after the restriction window was refilled.
    void BitBtn4Click();
    void ButtonIDIOMAClick();
    void ButtonPANTALLAClick();
    void ButtonCERRARClick();

private:
    /// Tells how many lines of an opened list select no catalogue entry.
    void reportUnmatchedLines(const QStringList &lines);
    void buildControls();
    void buildMenus();
    yarwick::restriction::RestrictionTarget *restrictionWindow() const;
    /// The current path shown at the top of the window.
    void showPath(const QString &path);
    /// Catalogue states changed by code, not by the user: no rebuild.
    void setCatalogueStates(std::span<const yarwick::restriction::SelectionState> states);
    /// The bilingual "load one sequence first" message; the window hides.
    void refuseNoSequence();

    bool m_settingStates = false;
};

extern QPointer<TForm16> Form16;
