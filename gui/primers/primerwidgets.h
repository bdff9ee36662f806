#pragma once
// The small controls the primer windows build their panels from: named
// buttons, labels, condition fields and panels, and the up and down arrows
// beside a condition field.

#include "core/primers/conditions.h"
#include "gui/platform/messages.h"

#include <QProgressBar>
#include <QString>

#include <exception>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace yarwick::primers::widgets {

/// A push button with its object name; a toggle button when asked.
QPushButton *button(const char *name, const QString &text, bool toggle = false);
QLabel *label(const char *name, const QString &text);
/// A condition field: its text stays text ("0" means unset).
QLineEdit *field(const char *name, const QString &text = QStringLiteral("0"), int width = 56);
QFrame *panel(const char *name);
/// The Tm choice "ComboTM": Basic, Simple, Salt 50mM and Help, Simple chosen.
QComboBox *tmChoice();
/// The field with up and down arrows (named name + "Up" / "Down") that step
/// its whole value within low..high and start a non-number at low.
QWidget *withUpDown(QLineEdit *edit, const char *name, int low, int high);

/// Runs a command of a primer window. A condition that is not a number ends
/// it with the reason, as does any other failure, and what was done before
/// stays; the progress bar is hidden then. True when the command ran through.
template <typename F> bool guarded(QProgressBar *progress, F &&f)
{
    try {
        f();
        return true;
    } catch (const ConversionError &e) {
        platform::inform(QStringLiteral("Yarwick"), e.message());
    } catch (const std::exception &e) {
        platform::inform(QStringLiteral("Yarwick"), QString::fromLocal8Bit(e.what()));
    }
    progress->hide();
    return false;
}

} // namespace yarwick::primers::widgets
