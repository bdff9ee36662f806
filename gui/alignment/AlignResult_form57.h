#pragma once
// "Algin 3" (sic): a result window of the third alignment method, created
// at start-up and never shown.

#include "gui/alignment/MethodResultWindow.h"
#include "gui/platform/windows.h"
#include <QPointer>

class TForm57 : public MethodResultWindow {
    Q_OBJECT
public:
    explicit TForm57(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm57> Form57;
