#include "gui/platform/toolwindow.h"

#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/screenfitter.h"

#include <QVBoxLayout>

namespace yarwick::platform {

ToolWindow::ToolWindow(const WindowShape &shape, QWidget *parent)
    : QMainWindow(parent)
    , m_shape(shape)
{
    setWindowTitle(shape.caption);
    m_content = new QWidget;
    m_body = new QVBoxLayout(m_content);
    QMainWindow::setCentralWidget(contentScrollArea(m_content));
    if (shape.menus == Menus::Language) {
        const auto pair = installLanguageMenus(this);
        MainMenu1 = pair.english;
        MainMenuEs = pair.spanish;
    }
    // Installed first, so it runs after every other step of a showing (the
    // screen fit's, the language step) and sees the content as it is shown.
    whenShown(this, [this] { showAsShaped(); });
}

void ToolWindow::showAsShaped()
{
    // Whichever launcher, key or hand-over shows the window, it opens in
    // the state its shape gives; its normal place lies inside the screen's
    // available area first, for a restore and for a window system that does
    // not maximise.
    const bool firstShowing = !m_shown;
    m_shown = true;
    placeShownWindow(this, m_shape.centred && firstShowing);
    if (m_shape.showing == Showing::Maximized && !isMaximized() && !isFullScreen())
        setWindowState(windowState() | Qt::WindowMaximized);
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

screenfit::Fit ToolWindow::startUp(std::function<void()> showStep)
{
    if (!showStep)
        showStep = [this] { takeLanguage(); };
    whenShown(this, std::move(showStep));
    return fitToShape();
}

screenfit::Fit ToolWindow::fitToShape()
{
    if (m_shape.designedSize.isEmpty() || !m_shape.fit)
        return {};
    const QSize screen = screenSize();
    const screenfit::Fit fit = m_shape.fit(screen.width(), screen.height());
    applyScreenFit(this, m_shape.designedSize, fit);
    return fit;
}

void ToolWindow::setLanguage(Language language)
{
    m_language = language;
    m_flag = languageFlag(language);
}

bool ToolWindow::takeLanguage()
{
    if (platform::language() != Language::Spanish)
        return false;
    setLanguage(Language::Spanish);
    setWindowTitle(m_shape.spanishCaption.isEmpty() ? windowTitle() : m_shape.spanishCaption);
    if (MainMenuEs)
        setMenu(MainMenuEs);
    applyCaptionTexts(this, m_shape.captions, true);
    return true;
}

void ToolWindow::setLanguageTexts(bool spanish)
{
    setLanguage(spanish ? Language::Spanish : Language::English);
    setWindowTitle(spanish && !m_shape.spanishCaption.isEmpty() ? m_shape.spanishCaption : m_shape.caption);
    if (MainMenu1)
        setMenu(spanish ? MainMenuEs : MainMenu1);
    applyCaptionTexts(this, m_shape.captions, spanish);
}

} // namespace yarwick::platform

namespace yarwick::platform {

void showOpened(ToolWindow *window)
{
    if (window->shape().showing == Showing::Maximized)
        window->showMaximized();
    else
        window->show();
    window->raise();
}

} // namespace yarwick::platform
