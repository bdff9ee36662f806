#pragma once
// "Sequence 5": one of the four further sequence windows.

#include "gui/platform/windows.h"
#include "gui/seqwin/SequenceWindow.h"

#include <QPointer>

class TForm13 : public SequenceWindow {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm13> Form13;
