#include "twoseq/TwoSequences_form43.h"

#include "app/Inicio_form1.h"
#include "platform/menus.h"

#include <QMenuBar>
#include <QVBoxLayout>

QPointer<TForm43> Form43;

TForm43::TForm43(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Two Sequences"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    outer->addStretch(1);

    const auto menus = yarwick::platform::installLanguageMenus(this);
    MainMenu1 = menus.english;
    MainMenuEs = menus.spanish;
}

QMenuBar *TForm43::menu() const
{
    return yarwick::platform::shownMenu(this, {MainMenu1, MainMenuEs});
}

void TForm43::setMenu(QMenuBar *menu)
{
    yarwick::platform::showMenu({MainMenu1, MainMenuEs}, menu);
}

void TForm43::BtnIDIOMAClick()
{
    if (!Form1 || Form1->LabelIdioma != QLatin1String("Es"))
        return;
    LabelIdioma = QStringLiteral("Es");
    setWindowTitle(QStringLiteral("Dos secuencias"));
    setMenu(MainMenuEs);
}
