#include "gui/twoseq/TwoSequences_form43.h"

#include <QVBoxLayout>

QPointer<TForm43> Form43;

TForm43::TForm43(QWidget *parent)
    : ToolWindow(QStringLiteral("Two Sequences"), parent, yarwick::platform::ToolWindow::Menus::Language)
{
    body()->addStretch(1);
}

void TForm43::BtnIDIOMAClick()
{
    takeSpanishFromMain(QStringLiteral("Dos secuencias"));
}
