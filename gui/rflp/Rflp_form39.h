#pragma once
// The RFLP window: where two aligned sequences differ in their restriction
// sites. One is created at start-up; the main window's "RFLP" button
// creates further ones.

#include "gui/platform/toolwindow.h"
#include <QPointer>
#include <QStringList>

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextEdit;

class TForm39 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr);

    QLabel *Cabecera = nullptr;
    QTextEdit *RichEdit3 = nullptr; ///< the RFLP result text
    QFrame *Panel12 = nullptr;
    QListWidget *CheckListBox1 = nullptr; ///< the enzyme catalogue, by catalogue index
    QPushButton *ButCLEARAllEnzymes = nullptr;
    QPushButton *BitBtn1 = nullptr; ///< "RFLP MultiSequence"
    QPushButton *ButSELECTALLEnzymes = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    // The prepared alignment and the search's working lists.
    QString RichEdit6; ///< aligned row A
    QString RichEdit7; ///< aligned row B
    QString RichEdit8; ///< match line
    QStringList RichEdit14; ///< A-site lines
    QStringList RichEdit15; ///< B-site lines
    QStringList ListBox1; ///< site labels
    QStringList ListBox2; ///< sites
    QString RichEdit17; ///< number ruler of the last result

    /// The site search on the prepared rows (the 4- to 8-base tables and
    /// their window searches, then the interrupted sites), then the result.
    void Button3Click();
    /// The result text into RichEdit3, B-site lines in red; clean-up.
    void ButtonEscribirClick();
    /// "Select All Enzymes": every catalogue entry checked.
    void ButSELECTALLEnzymesClick();

    /// "Clear All Enzymes": every catalogue entry unchecked.
    void ButCLEARAllEnzymesClick();
    /// A new multi-sequence restriction window, made current and shown.
    void BitBtn1Click();
};

extern QPointer<TForm39> Form39;
