#pragma once
// "Sequence 2": one of the four further sequence windows.

#include "gui/platform/windows.h"
#include "gui/seqwin/SequenceWindow.h"

#include <QPointer>

class TForm10 : public SequenceWindow {
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm10> Form10;
