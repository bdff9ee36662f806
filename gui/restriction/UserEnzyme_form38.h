#pragma once
// The user-enzyme window: a recognition site typed by the user, cut in the
// restriction window that created it.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm2;

class TForm38 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm38(QWidget *parent = nullptr);

    /// The restriction window that created this one; it acts on that window.
    QPointer<TForm2> Opener;
};

extern QPointer<TForm38> Form38;
