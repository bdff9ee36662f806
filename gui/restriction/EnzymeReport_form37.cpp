#include "gui/restriction/EnzymeReport_form37.h"

#include "gui/restriction/Restriction_form2.h"

QPointer<TForm37> Form37;

TForm37::TForm37(QWidget *parent)
    : ToolWindow(QStringLiteral("Report of enzymes"), parent)
{
}
