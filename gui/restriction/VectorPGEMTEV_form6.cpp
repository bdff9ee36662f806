/*
 * Shows the pGEMT-EV enzyme set, a VectorSetForm of kind PGemTEv.
 */
#include "gui/restriction/VectorPGEMTEV_form6.h"

QPointer<TForm6> Form6;

TForm6::TForm6(QWidget *parent)
    : VectorSetForm(yarwick::restriction::VectorKind::PGemTEv, parent)
{
}
