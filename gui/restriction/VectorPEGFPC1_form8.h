#pragma once
// The enzyme set of the pEGFP-C1 cloning vector.

#include "gui/restriction/VectorSetForm.h"

class TForm8 : public VectorSetForm {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
};

extern QPointer<TForm8> Form8;
