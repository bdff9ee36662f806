#pragma once
// The alignment window: two sequences A and B and the tools that take a
// pair. One is created at start-up; the main window's "Align" button only
// shows the current one.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm4 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void ButtonIDIOMAClick();
};

extern QPointer<TForm4> Form4;
