/*
 * Protein window 2: a ProteinWindow built from window 2's rules.
 */
#include "gui/protein/Protein2_fomr51.h"

yarwick::platform::StartupReference<TForm51> Form51;

TForm51::TForm51(QWidget *parent)
    : ProteinWindow(yarwick::protein::proteinWindowRules(2), parent)
{
}
