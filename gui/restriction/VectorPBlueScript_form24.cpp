/*
 * Shows the pBlueScript KS enzyme set, a VectorSetForm of kind PBc.
 */
#include "gui/restriction/VectorPBlueScript_form24.h"

QPointer<TForm24> Form24;

TForm24::TForm24(QWidget *parent)
    : VectorSetForm(yarwick::restriction::VectorKind::PBc, parent)
{
}
