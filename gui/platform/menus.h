#pragma once
// A window's English and Spanish main menus. Both live in one holder and one
// is shown at a time, so switching the language never destroys a menu that
// other code may still hold.

#include <QString>
#include <QStringList>
#include <functional>

class QMainWindow;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace yarwick::platform {

struct LanguageMenus {
    QMenuBar *english = nullptr;
    QMenuBar *spanish = nullptr;
};

/// Creates the two menu bars (objectNames "MainMenu1" and "MainMenuEs") on
/// the window, the English one shown.
LanguageMenus installLanguageMenus(QMainWindow *window);

/// The menu bar the window shows.
QMenuBar *shownMenu(const QMainWindow *window, const LanguageMenus &menus);

/// Shows the given menu bar (one of the pair) and hides the other.
void showMenu(const LanguageMenus &menus, const QMenuBar *menu);

/// The four commands of an editor's popup menus.
struct EditPopupCommands {
    std::function<void()> cut, copy, paste, selectAll;
};

/// Fills an editor's English ("Cut", "Copy", "Paste", "Select All") and
/// Spanish ("Cortar", "Copiar", "Pegar", "Seleccionar todo") popup menus,
/// both running the same commands, with the standard shortcuts.
void fillEditPopups(QMenu *english, QMenu *spanish, QObject *context, const EditPopupCommands &commands);
/// New popup menus PopupMenu1 and PopupMenuEs of \a owner, filled as
/// fillEditPopups does.
struct ClipboardMenus {
    QMenu *english = nullptr;
    QMenu *spanish = nullptr;
};
using ClipboardCommands = EditPopupCommands;
ClipboardMenus clipboardMenus(QWidget *owner, const ClipboardCommands &commands);

/// A menu of fixed help lines on the bar; a line equal to the separator
/// text (by default the empty line) is a separator.
void fillHelpMenu(QMenuBar *bar, const QString &title, const QStringList &lines, QStringView separator = u"");

} // namespace yarwick::platform
