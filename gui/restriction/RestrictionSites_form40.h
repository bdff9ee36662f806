#pragma once
// The restriction-sites window of a restriction window, created hidden by
// that window's creation step.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm2;

class TForm40 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);

    /// The restriction window that created this one; it acts on that window.
    QPointer<TForm2> Opener;
};

extern QPointer<TForm40> Form40;
