/*
 * Fills a QListWidget with the catalogue's entry texts as checkable items, then reads and writes
 * each item's check state by index, so item i always stands for catalogue entry i.
 * fillCatalogueCheckList has to run first, because the other functions only touch the items it
 * made. The two helpers convert between SelectionState and Qt's check states: grayed is partly
 * checked, and anything unnamed counts as unchecked.
 */
#include "gui/enzymes/cataloguelist.h"

#include "core/restriction/catalogue.h"

#include <QFont>
#include <QListWidget>

namespace yarwick::restriction {

namespace {
    // Unchecked, and any value the switch does not name, both fall through to Qt::Unchecked, so
    // the result is always one of the three Qt states.
    Qt::CheckState checkState(SelectionState state)
    {
        switch (state) {
        case SelectionState::Grayed:
            return Qt::PartiallyChecked;
        case SelectionState::Checked:
            return Qt::Checked;
        case SelectionState::Unchecked:
            break;
        }
        return Qt::Unchecked;
    }

    // The reverse of checkState. Partly checked reads back as Grayed, so writing a state and then
    // reading it returns the same state.
    SelectionState selectionState(Qt::CheckState state)
    {
        switch (state) {
        case Qt::PartiallyChecked:
            return SelectionState::Grayed;
        case Qt::Checked:
            return SelectionState::Checked;
        case Qt::Unchecked:
            break;
        }
        return SelectionState::Unchecked;
    }
} // namespace

void fillCatalogueCheckList(QListWidget *list, bool rflpTexts)
{
    QStringList texts = catalogueEntryTexts();
    // The two blanks are chopped only when RFLP texts are asked for, the list has exactly the
    // catalogue's size and the last entry really ends in two blanks; in every other case the texts
    // go in unchanged.
    if (rflpTexts && texts.size() == kCatalogueSize && texts.last().endsWith(QLatin1String("  ")))
        texts.last().chop(2);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    list->setFont(mono);
    for (const QString &t : std::as_const(texts)) {
        // Each item is created with the list as its parent, so it is appended in catalogue order
        // and the list owns it.
        auto *item = new QListWidgetItem(t, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void allowGrayedState(QListWidget *list)
{
    // Only items that already exist get the tristate flag, so this has to be called after the list
    // is filled.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setFlags(list->item(i)->flags() | Qt::ItemIsUserTristate);
}

QList<SelectionState> selectionStates(const QListWidget *list)
{
    QList<SelectionState> states;
    states.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        states.append(selectionState(list->item(i)->checkState()));
    return states;
}

void setSelectionStates(QListWidget *list, std::span<const SelectionState> states)
{
    // Only the shorter of the two lengths is walked: with 5 items and 3 states, items 0 to 2 are
    // set and items 3 and 4 keep their states.
    const int n = std::min(list->count(), static_cast<int>(states.size()));
    for (int i = 0; i < n; ++i)
        list->item(i)->setCheckState(checkState(states[static_cast<std::size_t>(i)]));
}

void setAllSelectionStates(QListWidget *list, SelectionState state)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checkState(state));
}

} // namespace yarwick::restriction
