#pragma once
// "Align 1": the result of one pairwise alignment. One is created at
// start-up, hidden; each alignment creates a new one.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm55 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm55(QWidget *parent = nullptr);
};

extern QPointer<TForm55> Form55;
