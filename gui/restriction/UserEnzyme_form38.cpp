#include "gui/restriction/UserEnzyme_form38.h"

#include "gui/restriction/Restriction_form2.h"

QPointer<TForm38> Form38;

TForm38::TForm38(QWidget *parent)
    : ToolWindow(QStringLiteral("Enzyme not included in the list"), parent)
{
}
