#pragma once
// The protein comparison window: the amino-acid composition of two proteins
// side by side. One is created at start-up, hidden; protein window 1 shows it.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm32 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);
};

extern QPointer<TForm32> Form32;
