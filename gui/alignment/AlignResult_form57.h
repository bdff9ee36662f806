#pragma once
// "Algin 3" (sic): a result window of the third alignment method, created
// at start-up and never shown.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm57 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm57(QWidget *parent = nullptr);
};

extern QPointer<TForm57> Form57;
