#include "gui/draw/Draw_form41.h"

#include "gui/app/Inicio_form1.h"

#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm41> Form41;

TForm41::TForm41(QWidget *parent)
    : LanguageMenuWindow(parent)
{
    setWindowTitle(QStringLiteral("Draw"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    outer->addWidget(RichEdit1, 1);
}

void TForm41::ButtonIDIOMAClick()
{
    takeSpanishFromMain(QStringLiteral("Dibujar"));
}
