#pragma once
// The enzyme set of the pEGFP-N1 cloning vector.

#include "gui/restriction/VectorSetForm.h"

class TForm9 : public VectorSetForm {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);
};

extern QPointer<TForm9> Form9;
