#pragma once
// The RFLP window: where two aligned sequences differ in their restriction
// sites. One is created at start-up; the main window's "RFLP" button
// creates further ones.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QFrame;
class QLabel;
class QListWidget;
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

    /// "Clear All Enzymes": every catalogue entry unchecked.
    void ButCLEARAllEnzymesClick();
    /// A new multi-sequence restriction window, made current and shown.
    void BitBtn1Click();
};

extern QPointer<TForm39> Form39;
