#pragma once
// The file browser: drives, folders and the program's files by type. It is
// created at start-up, hidden, and no command shows it.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm21 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);
};

extern QPointer<TForm21> Form21;
