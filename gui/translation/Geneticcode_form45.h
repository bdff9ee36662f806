#pragma once
// The genetic-code window: the standard code as a table of codons. The
// main window's "Genetic code" toggle creates one at each press.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QLabel;
class QPushButton;

class TForm45 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm45(QWidget *parent = nullptr);

    QLabel *AdvSmoothLabel4 = nullptr; ///< header
    QPushButton *ButtonCERRAR = nullptr;

    /// Spanish texts when the main window's flag reads "Es"; otherwise nothing.
    void ButtonIDIOMAClick();
    /// Releases the main window's "Genetic code" toggle, then closes and
    /// releases this window.
    void ButtonCERRARClick();
};

extern QPointer<TForm45> Form45;
