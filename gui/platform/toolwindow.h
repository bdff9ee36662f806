#pragma once
// The frame every tool window starts from: a caption, a central widget with
// a vertical layout to fill (inside a scroll area), optionally the English
// and Spanish main menus, the screen fit and the language step. A window
// describes itself once (WindowShape) and opens one way (openWindow).

#include "core/windowrules/captions.h"
#include "core/windowrules/screenfit.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <span>

class QMenuBar;
class QVBoxLayout;

namespace yarwick::platform {

/// A window's percentage rule: a pure function of the logical screen size.
using FitRule = screenfit::Fit (*)(int width, int height);

/// The two-step rule most tool windows share, at its 1024 x 768 percentage.
template <int PercentAt1024x768> screenfit::Fit stagedFit(int width, int height)
{
    return screenfit::stagedWindowFitCombined(width, height, PercentAt1024x768);
}

/// How a window is shown when it opens.
enum class Showing { Normal, Maximized };

/// What a tool window is, written once: its captions in both languages, its
/// designed size and screen-fit rule, its menus and how it shows.
struct WindowShape {
    enum class Menus { None, Language };

    QString caption = {}; ///< as designed (English)
    QString spanishCaption = {}; ///< empty: the caption stays in Spanish too
    /// The controls' texts by object name; a null text leaves a control alone
    /// in that language.
    std::span<const CaptionText> captions = {};
    QSize designedSize = {}; ///< empty: the window is not fitted
    FitRule fit = nullptr;
    Menus menus = Menus::None;
    Showing showing = Showing::Normal;
    bool centred = false; ///< placed in the middle of the screen at its first showing
};

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    using Menus = WindowShape::Menus;

    explicit ToolWindow(const WindowShape &shape, QWidget *parent = nullptr);
    ~ToolWindow() override;

    // The language-menu pair; null without Menus::Language.
    QMenuBar *MainMenu1 = nullptr;
    QMenuBar *MainMenuEs = nullptr;
    /// The window's language flag ("En", "Es"), written from its language.
    const QString &LabelIdioma = m_flag;

    const WindowShape &shape() const { return m_shape; }

    /// The widget that holds the window's controls. The window's own central
    /// widget is a scroll area around it, so that content that does not fit
    /// a small screen scrolls instead of being cut off.
    QWidget *centralWidget() const { return m_content; }

    /// The menu bar in use (MainMenu1 or MainMenuEs) and its switch.
    QMenuBar *menu() const;
    void setMenu(QMenuBar *menu);

    /// The window's own language, and its flag with it; the texts stay.
    Language language() const { return m_language; }
    void setLanguage(Language language);
    bool inSpanish() const { return m_language == Language::Spanish; }

protected:
    /// The central widget's layout, for the window's controls.
    QVBoxLayout *body() const { return m_body; }

    /// The start-up every window shares, called once its controls exist:
    /// the screen fit of its shape, and the show step (by default the
    /// language step) each time the program shows it.
    /// Returns the fit it applied (100 % when the window is not fitted).
    screenfit::Fit startUp(std::function<void()> showStep = {});
    /// The shape's screen fit alone (once; a second call does nothing).
    screenfit::Fit fitToShape();

    /// The language step: when the program's language is Spanish, the
    /// window's flag, caption, menu and control texts become Spanish and
    /// the result is true; otherwise nothing changes.
    bool takeLanguage();

    /// Both ways: the window's flag, caption, menu and control texts in the
    /// given language.
    void setLanguageTexts(bool spanish);

private:
    void showAsShaped();

    WindowShape m_shape;
    Language m_language = Language::Unset;
    QString m_flag;
    bool m_shown = false;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_body = nullptr;
};

/// Whether opening reuses the kind's live window or always makes a new one.
enum class Reuse { New, Live };

/// Shows an opened window as its shape says, in front.
void showOpened(ToolWindow *window);

/// The one way a tool window opens: the kind's live window when reuse says
/// so, otherwise a new one made the kind's current window; \a prepare runs
/// before the showing (what the show step reads), then the window is shown
/// and raised. What may ask the user runs after this returns.
namespace detail {
    template <class T, class Reference>
    T *openWindowIn(Reference &reference, Reuse reuse, const std::function<void(T &)> &prepare)
    {
        T *w = reuse == Reuse::Live && reference ? reference.data() : createCurrent(reference);
        if (prepare)
            prepare(*w);
        showOpened(w);
        return w;
    }
} // namespace detail

template <class T>
T *openWindow(QPointer<T> &reference, Reuse reuse = Reuse::New, const std::function<void(T &)> &prepare = {})
{
    return detail::openWindowIn<T>(reference, reuse, prepare);
}
template <class T>
T *openWindow(StartupReference<T> &reference, Reuse reuse = Reuse::New, const std::function<void(T &)> &prepare = {})
{
    return detail::openWindowIn<T>(reference, reuse, prepare);
}

} // namespace yarwick::platform
