#include "alignment/Alignment_form4.h"

#include "app/Inicio_form1.h"
#include "platform/menus.h"

#include <QMenuBar>
#include <QVBoxLayout>

QPointer<TForm4> Form4;

TForm4::TForm4(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Alignment"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    outer->addStretch(1);

    const auto menus = yarwick::platform::installLanguageMenus(this);
    MainMenu1 = menus.english;
    MainMenuEs = menus.spanish;
}

QMenuBar *TForm4::menu() const
{
    return yarwick::platform::shownMenu(this, {MainMenu1, MainMenuEs});
}

void TForm4::setMenu(QMenuBar *menu)
{
    yarwick::platform::showMenu({MainMenu1, MainMenuEs}, menu);
}

void TForm4::ButtonIDIOMAClick()
{
    if (!Form1 || Form1->LabelIdioma != QLatin1String("Es"))
        return;
    LabelIdioma = QStringLiteral("Es");
    setWindowTitle(QStringLiteral("Alineamiento"));
    setMenu(MainMenuEs);
}
