#pragma once
// The multi-sequence restriction window: the restriction sites of two lists
// of named sequences compared enzyme by enzyme. One is created at start-up,
// hidden; the RFLP window creates further ones.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QListWidget;

class TForm58 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm58(QWidget *parent = nullptr);

    QListWidget *CheckListBox1 = nullptr; ///< the enzyme catalogue, grayed = selected
};

extern QPointer<TForm58> Form58;
