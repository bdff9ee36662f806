#pragma once
// The enzyme catalogue as a check list: the 242 entry texts in catalogue
// order. Partly checked is "grayed" (selected), checked is "checked". The
// windows that cut with the catalogue (restriction, laboratory list, RFLP,
// multi-sequence restriction) each place one and keep their own commands.

#include "core/restriction/site_search.h"

#include <QList>
#include <QListWidget>

#include <span>

namespace yarwick::enzymes {

using restriction::SelectionState;

/// The RFLP window's copy of the catalogue writes entry 241 with two
/// trailing blanks fewer, as its lists always have.
enum class EntryTexts { Catalogue, Rflp };

/// Whether a click cycles an entry through not selected, selected (grayed)
/// and checked, or only ticks and unticks it.
enum class Clicks { CheckOnly, Grayed };

class EnzymeCheckList : public QListWidget {
    Q_OBJECT
public:
    EnzymeCheckList(const QString &objectName, EntryTexts texts, Clicks clicks, QWidget *parent = nullptr);

    /// The entries' states in catalogue order.
    QList<SelectionState> states() const;
    /// The same as the list's own check states, for the RFLP tables.
    QList<Qt::CheckState> checkStates() const;
    /// Sets the entries' states in catalogue order; entries past the span keep theirs.
    void setStates(std::span<const SelectionState> states);
    /// Every entry in one state.
    void setAll(SelectionState state);
    /// One entry's state; an index outside the catalogue changes nothing.
    void setState(int index, SelectionState state);
    /// Whether any entry is grayed or checked.
    bool anySelected() const;
    /// The indexes of the grayed and checked entries, ascending.
    QList<int> selectedEntries() const;
};

} // namespace yarwick::enzymes
