/*
 * Protein window 5: a ProteinWindow built from window 5's rules.
 */
#include "gui/protein/Protein5_form54.h"

yarwick::platform::StartupReference<TForm54> Form54;

TForm54::TForm54(QWidget *parent)
    : ProteinWindow(yarwick::protein::proteinWindowRules(5), parent)
{
}
