#pragma once
// The frame every tool window starts from: a caption, a central widget with
// a vertical layout to fill (inside a scroll area), optionally the English
// and Spanish main menus, and the screen fit.

#include "core/common/screenfit.h"

#include <QMainWindow>

class QMenuBar;
class QVBoxLayout;

namespace yarwick::platform {

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Menus { None, Language };

    explicit ToolWindow(const QString &caption, QWidget *parent = nullptr, Menus menus = Menus::None);
    ~ToolWindow() override;

    // The language-menu pair; null without Menus::Language.
    QMenuBar *MainMenu1 = nullptr;
    QMenuBar *MainMenuEs = nullptr;
    QString LabelIdioma; ///< the window's language flag

    /// The widget that holds the window's controls. The window's own central
    /// widget is a scroll area around it, so that content that does not fit
    /// a small screen scrolls instead of being cut off.
    QWidget *centralWidget() const { return m_content; }

    /// The menu bar in use (MainMenu1 or MainMenuEs) and its switch.
    QMenuBar *menu() const;
    void setMenu(QMenuBar *menu);

protected:
    /// The central widget's layout, for the window's controls.
    QVBoxLayout *body() const { return m_body; }

    /// When the program's language is Spanish: the window's own flag, its
    /// caption and its menu become Spanish, and the result is true;
    /// otherwise nothing changes.
    bool takeSpanishFromMain(const QString &spanishTitle);

    /// Scales the window's designed size and fonts once for the screen.
    QSize fitToScreen(const QSize &designedSize, const screenfit::Fit &fit);

private:
    QWidget *m_content = nullptr;
    QVBoxLayout *m_body = nullptr;
};

} // namespace yarwick::platform
