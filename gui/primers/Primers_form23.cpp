#include "gui/primers/Primers_form23.h"

QPointer<TForm23> Form23;

TForm23::TForm23(QWidget *parent)
    : ToolWindow(QStringLiteral("Single DNA template application"), parent)
{
}
