#pragma once
// The enzyme catalogue as a check list: the 242 entry texts in catalogue
// order, each with the grayed (selected) state allowed.

class QListWidget;

namespace yarwick::restriction {

/// Fills the list with the catalogue. The RFLP window's copy writes entry
/// 241 with two trailing blanks fewer, as its lists always have.
void fillCatalogueCheckList(QListWidget *list, bool rflpTexts = false);

} // namespace yarwick::restriction
