#pragma once
// The cloning-vector enzyme sets: six small windows of one family, each
// listing the enzymes of one vector's cloning site and applying them to the
// restriction window that created it. They keep their designed size.

#include "gui/platform/toolwindow.h"

#include <QPointer>

class TForm2;

class VectorSetForm : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    VectorSetForm(const QString &caption, const QSize &designedClientSize, QWidget *parent = nullptr);
    ~VectorSetForm() override;

    /// The restriction window that created this one; it acts on that window.
    QPointer<TForm2> Opener;
};
