#include "gui/platform/toolwindow.h"

#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/screenfitter.h"

#include <QVBoxLayout>

namespace yarwick::platform {

ToolWindow::ToolWindow(const QString &caption, QWidget *parent, Menus menus)
    : QMainWindow(parent)
{
    setWindowTitle(caption);
    auto *central = new QWidget;
    m_body = new QVBoxLayout(central);
    setCentralWidget(central);
    if (menus == Menus::Language) {
        const auto pair = installLanguageMenus(this);
        MainMenu1 = pair.english;
        MainMenuEs = pair.spanish;
    }
}

ToolWindow::~ToolWindow() = default;

QMenuBar *ToolWindow::menu() const
{
    return shownMenu(this, { MainMenu1, MainMenuEs });
}

void ToolWindow::setMenu(QMenuBar *menu)
{
    showMenu({ MainMenu1, MainMenuEs }, menu);
}

bool ToolWindow::takeSpanishFromMain(const QString &spanishTitle)
{
    if (language() != Language::Spanish)
        return false;
    LabelIdioma = languageFlag(Language::Spanish);
    setWindowTitle(spanishTitle);
    if (MainMenuEs)
        setMenu(MainMenuEs);
    return true;
}

QSize ToolWindow::fitToScreen(const QSize &designedSize, const screenfit::Fit &fit)
{
    return applyScreenFit(this, designedSize, fit);
}

} // namespace yarwick::platform
