#include "gui/translation/Translation_form3.h"

#include "gui/platform/language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TForm3> Form3;

TForm3::TForm3(QWidget *parent)
    : ToolWindow(QStringLiteral("Translation"), parent)
{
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
    body()->addLayout(header);
    body()->addStretch(1);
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
    yarwick::platform::followLanguage([this](bool spanish) { spanish ? BitEspanolClick() : BitEnglishClick(); });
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
