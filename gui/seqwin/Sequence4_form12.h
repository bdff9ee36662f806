#pragma once
// "Sequence 4": one of the four further sequence windows.

#include "gui/seqwin/SequenceWindow.h"

#include <QPointer>

class TForm12 : public SequenceWindow {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
};

extern QPointer<TForm12> Form12;
