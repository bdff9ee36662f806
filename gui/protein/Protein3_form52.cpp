/*
 * Protein window 3: a ProteinWindow built from window 3's rules.
 */
#include "gui/protein/Protein3_form52.h"

yarwick::platform::StartupReference<TForm52> Form52;

TForm52::TForm52(QWidget *parent)
    : ProteinWindow(yarwick::protein::proteinWindowRules(3), parent)
{
}
