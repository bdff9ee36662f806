#include "gui/primers/SnpPrimers_form28.h"

QPointer<TForm28> Form28;

TForm28::TForm28(QWidget *parent)
    : ToolWindow(QStringLiteral("Best primers for SNP analysis"), parent)
{
}
