/*
 * Shows the pEGFP-C1 enzyme set, a VectorSetForm of kind PEgfpC1.
 */
#include "gui/restriction/VectorPEGFPC1_form8.h"

QPointer<TForm8> Form8;

TForm8::TForm8(QWidget *parent)
    : VectorSetForm(yarwick::restriction::VectorKind::PEgfpC1, parent)
{
}
