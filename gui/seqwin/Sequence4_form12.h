#pragma once
// "Sequence 4": one of the four further sequence windows.

#include "gui/platform/windows.h"
#include "gui/seqwin/SequenceWindow.h"

#include <QPointer>

class TForm12 : public SequenceWindow {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm12> Form12;
