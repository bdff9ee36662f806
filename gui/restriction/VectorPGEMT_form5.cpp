/*
 * Shows the pGEM-T enzyme set, a VectorSetForm of kind PGemT.
 */
#include "gui/restriction/VectorPGEMT_form5.h"

QPointer<TForm5> Form5;

TForm5::TForm5(QWidget *parent)
    : VectorSetForm(yarwick::restriction::VectorKind::PGemT, parent)
{
}
