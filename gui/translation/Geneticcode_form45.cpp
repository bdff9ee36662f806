#include "gui/translation/Geneticcode_form45.h"

#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TForm45> Form45;

TForm45::TForm45(QWidget *parent)
    : ToolWindow(QStringLiteral("Genetic code"), parent)
{
    AdvSmoothLabel4 = new QLabel(QStringLiteral("Genetic code"));
    AdvSmoothLabel4->setObjectName(QStringLiteral("AdvSmoothLabel4"));
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    body()->addWidget(AdvSmoothLabel4);
    body()->addWidget(ButtonCERRAR);
    body()->addStretch(1);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm45::ButtonCERRARClick);
}

void TForm45::ButtonIDIOMAClick()
{
    if (yarwick::platform::language() != yarwick::platform::Language::Spanish)
        return;
    setWindowTitle(QStringLiteral("Código genético"));
    AdvSmoothLabel4->setText(QStringLiteral("Código genético"));
    QFont f = AdvSmoothLabel4->font();
    f.setPointSize(20);
    AdvSmoothLabel4->setFont(f);
    ButtonCERRAR->setText(QStringLiteral("Cerrar"));
}

void TForm45::ButtonCERRARClick()
{
    if (Form1 && Form1->ButtonGeneticCode)
        Form1->ButtonGeneticCode->setChecked(false);
    yarwick::platform::releaseWindow(this);
}
