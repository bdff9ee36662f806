#pragma once
// "Sequence 3": one of the four further sequence windows.

#include "gui/seqwin/SequenceWindow.h"

#include <QPointer>

class TForm11 : public SequenceWindow {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);
};

extern QPointer<TForm11> Form11;
