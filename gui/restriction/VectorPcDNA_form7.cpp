/*
 * Shows the pcDNA enzyme set, a VectorSetForm of kind PcDna3.
 */
#include "gui/restriction/VectorPcDNA_form7.h"

QPointer<TForm7> Form7;

TForm7::TForm7(QWidget *parent)
    : VectorSetForm(yarwick::restriction::VectorKind::PcDna3, parent)
{
}
