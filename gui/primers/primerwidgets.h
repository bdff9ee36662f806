#pragma once
// The small controls the primer windows build their panels from: named
// buttons, labels, condition fields and panels, and the up and down arrows
// beside a condition field.

#include "core/primers/conditions.h"
#include "gui/platform/layouting.h"
#include "gui/platform/messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenuBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace yarwick::primers::widgets {

/// A condition field of a fixed width: its text stays text ("0" means unset).
QLineEdit *field(const char *name, const QString &text = QStringLiteral("0"), int width = 56);
/// The Tm choice "ComboTM": Basic, Simple, Salt 50mM and Help, Simple chosen.
QComboBox *tmChoice();
/// The field with up and down arrows (named name + "Up" / "Down") that step
/// its whole value within low..high and start a non-number at low.
QWidget *withUpDown(QLineEdit *edit, const char *name, int low, int high);

/// The condition fields both primer windows hold under the same names.
template <class Window> void makeConditionFields(Window &w)
{
    w.EditLengthS = field("EditLengthS");
    w.EditGCS = field("EditGCS");
    w.EdRangeGC = field("EdRangeGC");
    w.ComboTM = tmChoice();
    w.TMUser = field("TMUser", QStringLiteral("0"), 80);
    w.TMvar = field("TMvar");
    w.EditLengthMin = field("EditLengthMin");
    w.EditLengthMax = field("EditLengthMax");
    w.EditRepeat = field("EditRepeat");
    w.EditDINT = field("EditDINT");
}

/// What those fields say, for the sense strand; the antisense strand and
/// the primer to pair are the window's own.
template <class Window> ConditionTexts readConditionFields(const Window &w)
{
    ConditionTexts t;
    t.lengthS = w.EditLengthS->text();
    t.gc = w.EditGCS->text();
    t.rangeGC = w.EdRangeGC->text();
    t.formula = w.ComboTM->currentText();
    t.tmUser = w.TMUser->text();
    t.tmVar = w.TMvar->text();
    t.lengthMin = w.EditLengthMin->text();
    t.lengthMax = w.EditLengthMax->text();
    t.repeat = w.EditRepeat->text();
    t.dinucleotide = w.EditDINT->text();
    return t;
}

/// A sequence file chosen in the open dialog and read whole.
struct OpenedFile {
    QString path;
    QStringList lines;
};
/// Nothing when the dialog is cancelled or the file cannot be read (said):
/// the caller changes nothing then.
std::optional<OpenedFile> openSequenceFile(QWidget *parent, const QString &filter, const QString &caption = {});

/// The title "Cabecera": white on the windows' blue header bar.
QLabel *headerTitle();
/// A repeat condition: the field with its arrows, and its read-only
/// stand-in (named standInName, reading "1=0") that takes the field's place
/// while the field reads 1.
QHBoxLayout *repeatBox(QLineEdit *edit, const char *upDownName, QLineEdit *&standIn, const char *standInName);
/// The "±" between a value and its tolerance in the conditions grid.
platform::layouting::Item plusMinus();
/// The Tm choice's change: "Help" explains and goes back to Simple, any
/// other choice recomputes. While *resetting is set the change is
/// the window's own and does nothing.
void followTmChoice(
    QComboBox *combo, bool *resetting, const std::function<void()> &help, const std::function<void()> &recompute);

/// A side panel's button, in a smaller face that keeps the long Spanish
/// captions whole.
QPushButton *sideButton(QPushButton *button);
/// The maker's button "ImageMaker", which opens the maker's page.
QPushButton *makerButton();
/// The side panel wide enough for the widest of its long-captioned buttons.
void fitSidePanel(QWidget *panel, std::initializer_list<QPushButton *> buttons);
/// The toggle buttons' captions at size 10; with keepWidths they may not be
/// squeezed below the larger caption afterwards.
void toggleCaptionFaces(QWidget *window, bool keepWidths);

/// The commands of one primer window. A command runs its steps in order,
/// the change handlers its own assignments fire among them; a condition
/// that is not a number ends the whole command at the first error, however
/// deep the handler that met it, and the reason is shown once. What was done
/// before stays, messages already shown stay shown, and the progress bar is
/// hidden.
class Commands {
public:
    explicit Commands(QProgressBar *progress = nullptr)
        : m_progress(progress)
    {
    }
    void setProgressBar(QProgressBar *progress) { m_progress = progress; }

    /// Runs f as a command, or as a step of the command already running.
    /// True when it ran through.
    template <typename F> bool run(F &&f)
    {
        ++m_depth;
        try {
            f();
        } catch (const std::exception &) {
            --m_depth;
            stop(std::current_exception());
            return false;
        }
        --m_depth;
        // A step that stopped where nothing asked after it still ends the
        // command with its reason.
        if (m_depth == 0 && m_stopped) {
            stop(std::exchange(m_stopped, nullptr));
            return false;
        }
        return true;
    }
    /// Gives a field its text as a step of the running command: when the
    /// change handler that fired stopped on an error, the command ends here.
    void set(QLineEdit *edit, const QString &text);

private:
    void stop(std::exception_ptr error);

    QProgressBar *m_progress = nullptr;
    int m_depth = 0;
    std::exception_ptr m_stopped; // a step's error, on its way to the command
};

} // namespace yarwick::primers::widgets
