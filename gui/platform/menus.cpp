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
    return menus.spanish->isVisibleTo(window->menuWidget()) ? menus.spanish : menus.english;
}

void showMenu(const LanguageMenus &menus, const QMenuBar *menu)
{
    menus.english->setVisible(menu == menus.english);
    menus.spanish->setVisible(menu == menus.spanish);
}

ClipboardMenus clipboardMenus(QWidget *owner, const ClipboardCommands &commands)
{
    ClipboardMenus menus { new QMenu(owner), new QMenu(owner) };
    menus.english->setObjectName(QStringLiteral("PopupMenu1"));
    menus.spanish->setObjectName(QStringLiteral("PopupMenuEs"));
    const struct {
        QMenu *menu;
        const char *cut, *copy, *paste, *all;
    } texts[] = { { menus.english, "Cut", "Copy", "Paste", "Select All" },
        { menus.spanish, "Cortar", "Copiar", "Pegar", "Seleccionar todo" } };
    for (const auto &t : texts) {
        t.menu->addAction(QString::fromUtf8(t.cut), QKeySequence::Cut, owner, commands.cut);
        t.menu->addAction(QString::fromUtf8(t.copy), QKeySequence::Copy, owner, commands.copy);
        t.menu->addAction(QString::fromUtf8(t.paste), QKeySequence::Paste, owner, commands.paste);
        t.menu->addAction(QString::fromUtf8(t.all), QKeySequence::SelectAll, owner, commands.selectAll);
    }
    return menus;
}

} // namespace yarwick::platform
