#pragma once
// "Protein 2": one of the four further protein windows, shown from protein
// window 1.

#include "gui/platform/windows.h"
#include "gui/protein/ProteinWindow.h"

#include <QPointer>

class TForm51 : public ProteinWindow {
    Q_OBJECT
public:
    explicit TForm51(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm51> Form51;
