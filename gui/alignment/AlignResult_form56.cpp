#include "gui/alignment/AlignResult_form56.h"

QPointer<TForm56> Form56;

TForm56::TForm56(QWidget *parent)
    : ToolWindow(QStringLiteral("Align 2"), parent)
{
}
