#pragma once
// The enzyme set of the pBlueScript KS cloning vector.

#include "gui/restriction/VectorSetForm.h"

class TForm24 : public VectorSetForm {
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);
};

extern QPointer<TForm24> Form24;
