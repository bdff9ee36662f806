#pragma once
// "Protein 2": one of the four further protein windows, shown from protein
// window 1.

#include "gui/protein/ProteinWindow.h"

#include <QPointer>

class TForm51 : public ProteinWindow {
    Q_OBJECT
public:
    explicit TForm51(QWidget *parent = nullptr);
};

extern QPointer<TForm51> Form51;
