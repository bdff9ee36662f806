#include "gui/draw/Draw_form41.h"

#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm41> Form41;

TForm41::TForm41(QWidget *parent)
    : ToolWindow(QStringLiteral("Draw"), parent, yarwick::platform::ToolWindow::Menus::Language)
{
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    body()->addWidget(RichEdit1, 1);
}

void TForm41::ButtonIDIOMAClick()
{
    takeSpanishFromMain(QStringLiteral("Dibujar"));
}
