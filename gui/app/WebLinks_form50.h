#pragma once
// The web-links window: four public nucleotide-database pages opened in the
// desktop's browser. The main window's "www" toggle creates one when it goes
// down and hides the current one when it goes up.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QLabel;
class QPushButton;

class TForm50 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm50(QWidget *parent = nullptr);

    QLabel *AdvSmoothLabel4 = nullptr; ///< header
    QPushButton *Button3 = nullptr; ///< "GenBank"
    QPushButton *Button6 = nullptr; ///< "ENTREZ / PubMed"
    QPushButton *Button7 = nullptr; ///< "BLAST"
    QPushButton *Button8 = nullptr; ///< "BankIt"
    QPushButton *ButtonCERRAR = nullptr; ///< "Close" toggle

    void Button3Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    /// Releases the main window's "www" toggle, then closes and releases
    /// this window.
    void ButtonCERRARClick();
    /// Spanish texts when the program's language is Spanish; otherwise nothing.
    void ButtonIDIOMAClick();
    void FormShow();
};

extern QPointer<TForm50> Form50;
