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

ToolWindow::ToolWindow(const QString &caption, QWidget *parent, Menus menus)
    : QMainWindow(parent)
{
    setWindowTitle(caption);
    m_content = new QWidget;
    m_body = new QVBoxLayout(m_content);
    auto *scroll = new ContentScrollArea;
    scroll->setObjectName(QStringLiteral("yarwickContentScroll"));
    scroll->setWidget(m_content);
    QMainWindow::setCentralWidget(scroll);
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
