/*
 * Installs an English and a Spanish menu bar on a main window and lets the platform layer report
 * or switch the one shown. The window's flag, caption and menu turn Spanish only when Form1's flag
 * reads "Es".
 */
#include "gui/app/LanguageMenuWindow.h"

#include "gui/app/Inicio_form1.h"
#include "gui/platform/menus.h"

LanguageMenuWindow::LanguageMenuWindow(QWidget *parent)
    : QMainWindow(parent)
{
    const auto menus = yarwick::platform::installLanguageMenus(this);
    MainMenu1 = menus.english;
    MainMenuEs = menus.spanish;
}

QMenuBar *LanguageMenuWindow::menu() const
{
    return yarwick::platform::shownMenu(this, { MainMenu1, MainMenuEs });
}

void LanguageMenuWindow::setMenu(QMenuBar *menu)
{
    yarwick::platform::showMenu({ MainMenu1, MainMenuEs }, menu);
}

bool LanguageMenuWindow::takeSpanishFromMain(const QString &spanishTitle)
{
    // With no Form1, or with any other flag, false comes back before anything is touched.
    if (!Form1 || Form1->LabelIdioma != QLatin1String("Es"))
        return false;
    LabelIdioma = QStringLiteral("Es");
    setWindowTitle(spanishTitle);
    setMenu(MainMenuEs);
    return true;
}
