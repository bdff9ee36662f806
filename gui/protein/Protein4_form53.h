#pragma once
// "Protein 4": one of the four further protein windows, shown from protein
// window 1.

#include "gui/platform/windows.h"
#include "gui/protein/ProteinWindow.h"

#include <QPointer>

class TForm53 : public ProteinWindow {
    Q_OBJECT
public:
    explicit TForm53(QWidget *parent = nullptr);
};

extern yarwick::platform::StartupReference<TForm53> Form53;
