/*
 * A QListWidget that builds the catalogue check list in its constructor and then reads and writes
 * entries by catalogue index. It uses the same two conversion helpers as the free functions:
 * grayed is partly checked, and anything unnamed counts as unchecked. The constructor fixes the
 * item flags once, so the click behaviour cannot change after construction. All readers take the
 * state straight from the items. anySelected and selectedEntries treat grayed and checked alike as
 * selected.
 */
#include "gui/enzymes/enzymechecklist.h"

#include "core/restriction/catalogue.h"

#include <QFont>

namespace yarwick::enzymes {

namespace {
    // Unchecked, and any value the switch does not name, become Qt::Unchecked.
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

    // Partly checked reads back as Grayed, so a state written by checkState survives a round trip.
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

EnzymeCheckList::EnzymeCheckList(const QString &objectName, EntryTexts texts, Clicks clicks, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(objectName);
    QStringList entries = restriction::catalogueEntryTexts();
    // The RFLP texts lose the two trailing blanks only when the list has the catalogue's full size
    // and the last entry actually ends in two blanks.
    if (texts == EntryTexts::Rflp && entries.size() == restriction::kCatalogueSize
        && entries.last().endsWith(QLatin1String("  ")))
        entries.last().chop(2);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    setFont(mono);
    // One set of flags is shared by every item. Only Clicks::Grayed adds the tristate flag, which
    // lets a user click cycle an entry through three states instead of two.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    if (clicks == Clicks::Grayed)
        flags |= Qt::ItemIsUserTristate;
    for (const QString &t : std::as_const(entries)) {
        // Each item is parented to this list, so it is appended in catalogue order and the list
        // owns it.
        auto *item = new QListWidgetItem(t, this);
        item->setFlags(flags);
        item->setCheckState(Qt::Unchecked);
    }
}

// Index i of the result is catalogue entry i, converted through selectionState.
QList<SelectionState> EnzymeCheckList::states() const
{
    QList<SelectionState> states;
    states.reserve(count());
    for (int i = 0; i < count(); ++i)
        states.append(selectionState(item(i)->checkState()));
    return states;
}

// Returns the items' raw check states, with no conversion.
QList<Qt::CheckState> EnzymeCheckList::checkStates() const
{
    QList<Qt::CheckState> states;
    states.reserve(count());
    for (int i = 0; i < count(); ++i)
        states.append(item(i)->checkState());
    return states;
}

void EnzymeCheckList::setStates(std::span<const SelectionState> states)
{
    // Walks only the shorter of the list and the span; for example, 3 states on 5 entries set
    // entries 0 to 2 and leave entries 3 and 4 as they were.
    const int n = std::min(count(), static_cast<int>(states.size()));
    for (int i = 0; i < n; ++i)
        item(i)->setCheckState(checkState(states[static_cast<std::size_t>(i)]));
}

void EnzymeCheckList::setAll(SelectionState state)
{
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(checkState(state));
}

void EnzymeCheckList::setState(int index, SelectionState state)
{
    // An index below 0 or at or past count() is ignored and does not raise an error.
    if (index >= 0 && index < count())
        item(index)->setCheckState(checkState(state));
}

bool EnzymeCheckList::anySelected() const
{
    // Returns true at the first entry that is grayed or checked; an empty list gives false.
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() != Qt::Unchecked)
            return true;
    }
    return false;
}

QList<int> EnzymeCheckList::selectedEntries() const
{
    QList<int> indexes;
    // The indexes come out ascending because the entries are scanned in order.
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() != Qt::Unchecked)
            indexes.append(i);
    }
    return indexes;
}

} // namespace yarwick::enzymes
