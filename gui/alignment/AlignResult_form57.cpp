#include "gui/alignment/AlignResult_form57.h"

QPointer<TForm57> Form57;

TForm57::TForm57(QWidget *parent)
    : ToolWindow(QStringLiteral("Algin 3"), parent)
{
}
