#include "gui/restriction/VectorSetForm.h"

#include "gui/restriction/Restriction_form2.h"

VectorSetForm::VectorSetForm(const QString &caption, const QSize &designedClientSize, QWidget *parent)
    : ToolWindow(caption, parent)
{
    resize(designedClientSize);
}

VectorSetForm::~VectorSetForm() = default;
