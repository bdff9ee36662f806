#include "gui/alignment/Alignment_form4.h"

#include <QVBoxLayout>

QPointer<TForm4> Form4;

TForm4::TForm4(QWidget *parent)
    : ToolWindow(QStringLiteral("Alignment"), parent, yarwick::platform::ToolWindow::Menus::Language)
{
    body()->addStretch(1);
}

void TForm4::ButtonIDIOMAClick()
{
    takeSpanishFromMain(QStringLiteral("Alineamiento"));
}
