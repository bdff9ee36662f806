#pragma once
// The SNP primer window: the best primers for telling apart sequences that
// differ in single bases. One is created at start-up, hidden.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm28 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);
};

extern QPointer<TForm28> Form28;
