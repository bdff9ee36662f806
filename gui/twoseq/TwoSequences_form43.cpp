#include "gui/twoseq/TwoSequences_form43.h"

#include "gui/app/Inicio_form1.h"

#include <QMenuBar>
#include <QVBoxLayout>

QPointer<TForm43> Form43;

TForm43::TForm43(QWidget *parent)
    : LanguageMenuWindow(parent)
{
    setWindowTitle(QStringLiteral("Two Sequences"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    outer->addStretch(1);
}

void TForm43::BtnIDIOMAClick()
{
    takeSpanishFromMain(QStringLiteral("Dos secuencias"));
}
