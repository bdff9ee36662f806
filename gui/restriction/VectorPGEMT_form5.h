#pragma once
// The enzyme set of the pGEM-T cloning vector.

#include "gui/restriction/VectorSetForm.h"

class TForm5 : public VectorSetForm {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
};

extern QPointer<TForm5> Form5;
