#include "gui/alignment/AlignResult_form55.h"

QPointer<TForm55> Form55;

TForm55::TForm55(QWidget *parent)
    : ToolWindow(QStringLiteral("Align 1"), parent)
{
}
