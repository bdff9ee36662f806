#include "restriction/VectorSetForm.h"

#include "restriction/Restriction_form2.h"

VectorSetForm::VectorSetForm(const QString &caption, const QSize &designedClientSize, QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(caption);
    resize(designedClientSize);
}

VectorSetForm::~VectorSetForm() = default;
