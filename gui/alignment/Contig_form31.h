#pragma once
// The contig window: an upstream and a downstream sequence, their best
// overlap and the joined contig. The main window creates one at each press.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class TForm31 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm31(QWidget *parent = nullptr);
};

extern QPointer<TForm31> Form31;
