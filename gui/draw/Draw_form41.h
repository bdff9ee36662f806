#pragma once
// The drawing window: a bitmap canvas for vector and sequence maps. The main
// window's "Draw vector" button creates one at each press.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QTextEdit;

class TForm41 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    QTextEdit *RichEdit1 = nullptr; ///< the window's text editor

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void ButtonIDIOMAClick();
};

extern QPointer<TForm41> Form41;
