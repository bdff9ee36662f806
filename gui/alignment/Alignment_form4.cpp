#include "gui/alignment/Alignment_form4.h"

#include "gui/app/Inicio_form1.h"

#include <QMenuBar>
#include <QVBoxLayout>

QPointer<TForm4> Form4;

TForm4::TForm4(QWidget *parent)
    : LanguageMenuWindow(parent)
{
    setWindowTitle(QStringLiteral("Alignment"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    outer->addStretch(1);
}

void TForm4::ButtonIDIOMAClick()
{
    takeSpanishFromMain(QStringLiteral("Alineamiento"));
}
