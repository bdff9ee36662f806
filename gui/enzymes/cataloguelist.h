#pragma once
// The enzyme catalogue as a check list: the 242 entry texts in catalogue
// order, each with the grayed (selected) state allowed.

#include "core/restriction/site_search.h"

#include <QList>

#include <span>

class QListWidget;

namespace yarwick::restriction {

/// Fills the list with the catalogue. The RFLP window's copy writes entry
/// 241 with two trailing blanks fewer, as its lists always have.
void fillCatalogueCheckList(QListWidget *list, bool rflpTexts = false);

/// Lets a click cycle an entry through not selected, selected (grayed) and
/// checked, as the restriction window's list does.
void allowGrayedState(QListWidget *list);

/// The entries' states in index order: partly checked is selected (grayed).
QList<SelectionState> selectionStates(const QListWidget *list);

/// Sets the entries' states in index order; entries past the span keep theirs.
void setSelectionStates(QListWidget *list, std::span<const SelectionState> states);

/// Every entry in one state.
void setAllSelectionStates(QListWidget *list, SelectionState state);

} // namespace yarwick::restriction
