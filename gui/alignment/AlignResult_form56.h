#pragma once
// "Align 2": a result window of the second alignment method, created at
// start-up and never shown.

#include "gui/alignment/MethodResultWindow.h"
#include "gui/platform/windows.h"
#include <QPointer>

class TForm56 : public MethodResultWindow {
    Q_OBJECT
public:
    explicit TForm56(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm56> Form56;
