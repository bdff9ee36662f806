#pragma once
// "Protein 3": one of the four further protein windows, shown from protein
// window 1.

#include "gui/platform/windows.h"
#include "gui/protein/ProteinWindow.h"

#include <QPointer>

class TForm52 : public ProteinWindow {
    Q_OBJECT
public:
    explicit TForm52(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm52> Form52;
