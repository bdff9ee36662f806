/*
 * Protein window 4: a ProteinWindow built from window 4's rules.
 */
#include "gui/protein/Protein4_form53.h"

yarwick::platform::StartupReference<TForm53> Form53;

TForm53::TForm53(QWidget *parent)
    : ProteinWindow(yarwick::protein::proteinWindowRules(4), parent)
{
}
