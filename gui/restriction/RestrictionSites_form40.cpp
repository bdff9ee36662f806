#include "gui/restriction/RestrictionSites_form40.h"

#include "gui/restriction/Restriction_form2.h"

QPointer<TForm40> Form40;

TForm40::TForm40(QWidget *parent)
    : ToolWindow(QStringLiteral("Restriction Sites"), parent)
{
}
