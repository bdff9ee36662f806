#include "gui/platform/toolwindow.h"

#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/screenfitter.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace yarwick::platform {

namespace {
    // Shows the content at its full size when there is room and scrolls it
    // when there is not; it asks for the content's own size, not the few
    // lines a scroll area asks for, so that a window sized by its content
    // opens as large as before.
    class ContentScrollArea : public QScrollArea {
    public:
        ContentScrollArea()
        {
            setWidgetResizable(true);
            setFrameShape(QFrame::NoFrame);
        }
        QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    };
} // namespace

ToolWindow::ToolWindow(const WindowShape &shape, QWidget *parent)
    : QMainWindow(parent)
    , m_shape(shape)
{
    setWindowTitle(shape.caption);
    m_content = new QWidget;
    m_body = new QVBoxLayout(m_content);
    auto *scroll = new ContentScrollArea;
    scroll->setObjectName(QStringLiteral("yarwickContentScroll"));
    scroll->setWidget(m_content);
    QMainWindow::setCentralWidget(scroll);
    if (shape.menus == Menus::Language) {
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
    const QSize size = applyScreenFit(this, m_shape.designedSize, fit);
    if (m_shape.centred)
        move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    return fit;
}

bool ToolWindow::takeLanguage()
{
    if (language() != Language::Spanish)
        return false;
    LabelIdioma = languageFlag(Language::Spanish);
    setWindowTitle(m_shape.spanishCaption.isEmpty() ? windowTitle() : m_shape.spanishCaption);
    if (MainMenuEs)
        setMenu(MainMenuEs);
    applyCaptionTexts(this, m_shape.captions, true);
    return true;
}

void ToolWindow::setLanguageTexts(bool spanish)
{
    const Language language = spanish ? Language::Spanish : Language::English;
    LabelIdioma = languageFlag(language);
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
