#pragma once
// The single-template primer design window. The main window creates one at
// each press; it opens in English and changes language only with its own
// flag buttons.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm23 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);
};

extern QPointer<TForm23> Form23;
