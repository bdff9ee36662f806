#include "gui/translation/Translation_form3.h"

#include "gui/app/Inicio_form1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TForm3> Form3;

TForm3::TForm3(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Translation"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    auto *header = new QHBoxLayout;
    BitEspanol = new QPushButton(QStringLiteral("ES"));
    BitEspanol->setObjectName(QStringLiteral("BitEspanol"));
    BitEnglish = new QPushButton(QStringLiteral("EN"));
    BitEnglish->setObjectName(QStringLiteral("BitEnglish"));
    Cabecera = new QLabel(QStringLiteral("Translation"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    header->addWidget(BitEspanol);
    header->addWidget(BitEnglish);
    header->addWidget(Cabecera, 1);
    outer->addLayout(header);
    outer->addStretch(1);
    connect(BitEspanol, &QPushButton::clicked, this, &TForm3::BitEspanolClick);
    connect(BitEnglish, &QPushButton::clicked, this, &TForm3::BitEnglishClick);
}

void TForm3::FormCreate()
{
    BitEnglishClick();
    ButtonIDIOMAClick();
}

void TForm3::ButtonIDIOMAClick()
{
    if (!Form1)
        return;
    if (Form1->LabelIdioma == QLatin1String("Es"))
        BitEspanolClick();
    else if (Form1->LabelIdioma == QLatin1String("En"))
        BitEnglishClick();
}

void TForm3::BitEspanolClick()
{
    LabelIdioma = QStringLiteral("Es");
    setWindowTitle(QStringLiteral("Traducción"));
    Cabecera->setText(QStringLiteral("Traducción"));
}

void TForm3::BitEnglishClick()
{
    LabelIdioma = QStringLiteral("En");
    setWindowTitle(QStringLiteral("Translation"));
    Cabecera->setText(QStringLiteral("Translation"));
}
