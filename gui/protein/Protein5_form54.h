#pragma once
// "Protein 5": one of the four further protein windows, shown from protein
// window 1.

#include "gui/platform/windows.h"
#include "gui/protein/ProteinWindow.h"

#include <QPointer>

class TForm54 : public ProteinWindow {
    Q_OBJECT
public:
    explicit TForm54(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm54> Form54;
