#pragma once
// The enzyme set of the pGEMT-EV cloning vector.

#include "gui/restriction/VectorSetForm.h"

class TForm6 : public VectorSetForm {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
};

extern QPointer<TForm6> Form6;
