/*
 * Builds the paired English and Spanish menus that windows switch between. Both menu bars sit in
 * one zero-margin holder set as the window's menu widget, with the Spanish one hidden. showMenu
 * toggles their visibility and shownMenu reads it back. The popup helpers add the same four
 * commands to an English and a Spanish menu, so either menu runs the same handlers.
 */
#include "gui/platform/menus.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace yarwick::platform {

LanguageMenus installLanguageMenus(QMainWindow *window)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bars have no parent yet. Adding them to the holder's layout reparents them to the
    // holder, which becomes the window's menu widget.
    LanguageMenus menus { new QMenuBar, new QMenuBar };
    menus.english->setObjectName(QStringLiteral("MainMenu1"));
    menus.spanish->setObjectName(QStringLiteral("MainMenuEs"));
    menus.spanish->hide();
    layout->addWidget(menus.english);
    layout->addWidget(menus.spanish);
    window->setMenuWidget(holder);
    return menus;
}

QMenuBar *shownMenu(const QMainWindow *window, const LanguageMenus &menus)
{
    // isVisibleTo the holder tests the bar's own hidden state, so the answer holds even before the
    // window is first shown.
    return menus.spanish->isVisibleTo(window->menuWidget()) ? menus.spanish : menus.english;
}

void showMenu(const LanguageMenus &menus, const QMenuBar *menu)
{
    // A menu that is neither of the pair hides both bars.
    menus.english->setVisible(menu == menus.english);
    menus.spanish->setVisible(menu == menus.spanish);
}

void fillEditPopups(QMenu *english, QMenu *spanish, QObject *context, const EditPopupCommands &commands)
{
    const struct {
        QMenu *menu;
        const char *cut, *copy, *paste, *all;
    } popups[] = { { english, "Cut", "Copy", "Paste", "Select All" },
        { spanish, "Cortar", "Copiar", "Pegar", "Seleccionar todo" } };
    for (const auto &m : popups) {
        // Each action is connected with context, so it stops running its command once context is
        // destroyed.
        m.menu->addAction(QString::fromUtf8(m.cut), QKeySequence::Cut, context, commands.cut);
        m.menu->addAction(QString::fromUtf8(m.copy), QKeySequence::Copy, context, commands.copy);
        m.menu->addAction(QString::fromUtf8(m.paste), QKeySequence::Paste, context, commands.paste);
        m.menu->addAction(QString::fromUtf8(m.all), QKeySequence::SelectAll, context, commands.selectAll);
    }
}

void fillHelpMenu(QMenuBar *bar, const QString &title, const QStringList &lines, QStringView separator)
{
    QMenu *menu = bar->addMenu(title);
    for (const QString &line : lines) {
        // A line equal to the separator becomes a separator; with the default empty separator, a
        // blank line in the list does.
        if (line == separator)
            menu->addSeparator();
        else
            menu->addAction(line);
    }
}

ClipboardMenus clipboardMenus(QWidget *owner, const ClipboardCommands &commands)
{
    // Both menus are children of owner and are deleted with it.
    ClipboardMenus menus { new QMenu(owner), new QMenu(owner) };
    menus.english->setObjectName(QStringLiteral("PopupMenu1"));
    menus.spanish->setObjectName(QStringLiteral("PopupMenuEs"));
    fillEditPopups(menus.english, menus.spanish, owner, commands);
    return menus;
}

} // namespace yarwick::platform
