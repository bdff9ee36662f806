#pragma once
// The enzyme report of a restriction window, created hidden by that window's
// creation step.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm2;

class TForm37 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm37(QWidget *parent = nullptr);

    /// The restriction window that created this one; it acts on that window.
    QPointer<TForm2> Opener;
};

extern QPointer<TForm37> Form37;
