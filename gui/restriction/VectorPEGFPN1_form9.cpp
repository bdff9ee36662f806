/*
 * Shows the pEGFP-N1 enzyme set, a VectorSetForm of kind PEgfpN1.
 */
#include "gui/restriction/VectorPEGFPN1_form9.h"

QPointer<TForm9> Form9;

TForm9::TForm9(QWidget *parent)
    : VectorSetForm(yarwick::restriction::VectorKind::PEgfpN1, parent)
{
}
