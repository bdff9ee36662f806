#include "gui/protein/ProteinComparison_form32.h"

QPointer<TForm32> Form32;

TForm32::TForm32(QWidget *parent)
    : ToolWindow(QStringLiteral("Protein comparison"), parent)
{
}
