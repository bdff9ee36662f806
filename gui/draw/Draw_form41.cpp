#include "draw/Draw_form41.h"

#include "app/Inicio_form1.h"
#include "platform/menus.h"

#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm41> Form41;

TForm41::TForm41(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Draw"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    outer->addWidget(RichEdit1, 1);

    const auto menus = yarwick::platform::installLanguageMenus(this);
    MainMenu1 = menus.english;
    MainMenuEs = menus.spanish;
}

QMenuBar *TForm41::menu() const
{
    return yarwick::platform::shownMenu(this, {MainMenu1, MainMenuEs});
}

void TForm41::setMenu(QMenuBar *menu)
{
    yarwick::platform::showMenu({MainMenu1, MainMenuEs}, menu);
}

void TForm41::ButtonIDIOMAClick()
{
    if (!Form1 || Form1->LabelIdioma != QLatin1String("Es"))
        return;
    LabelIdioma = QStringLiteral("Es");
    setWindowTitle(QStringLiteral("Dibujar"));
    setMenu(MainMenuEs);
}
