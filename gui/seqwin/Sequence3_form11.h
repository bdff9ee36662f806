#pragma once
// "Sequence 3": one of the four further sequence windows.

#include "gui/platform/windows.h"
#include "gui/seqwin/SequenceWindow.h"

#include <QPointer>

class TForm11 : public SequenceWindow {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm11> Form11;
