#include "gui/alignment/Contig_form31.h"

QPointer<TForm31> Form31;

TForm31::TForm31(QWidget *parent)
    : ToolWindow(QStringLiteral("Contig"), parent)
{
}
