#pragma once
// The translation window: the three forward frames of a nucleotide sequence
// under the standard and the mitochondrial codes. One is created at
// start-up; the main window's "Translation-ORF" button creates further ones.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QLabel;
class QPushButton;

class TForm3 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    QLabel *Cabecera = nullptr;
    QPushButton *BitEspanol = nullptr;
    QPushButton *BitEnglish = nullptr;

    /// Creation step: English texts, then the main window's language.
    void FormCreate();
    /// Clicks the window's own Spanish or English flag button after the main
    /// window's flag.
    void ButtonIDIOMAClick();
    void BitEspanolClick();
    void BitEnglishClick();
};

extern QPointer<TForm3> Form3;
