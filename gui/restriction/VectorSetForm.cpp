#include "gui/restriction/VectorSetForm.h"

#include "gui/restriction/Restriction_form2.h"

VectorSetForm::VectorSetForm(const QString &caption, const QSize &designedClientSize, QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(caption);
    resize(designedClientSize);
}

VectorSetForm::~VectorSetForm() = default;
