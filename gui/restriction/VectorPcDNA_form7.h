#pragma once
// The enzyme set of the pcDNA cloning vector.

#include "gui/restriction/VectorSetForm.h"

class TForm7 : public VectorSetForm {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
};

extern QPointer<TForm7> Form7;
