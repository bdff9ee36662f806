#pragma once
// The two-sequence window: two editable sequences A and B side by side. The
// main window's "Two sequences" button creates one at each press.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm43 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void BtnIDIOMAClick();
};

extern QPointer<TForm43> Form43;
