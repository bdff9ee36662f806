#pragma once
// Site tables by site length: the user's enzyme selection turned into two
// parallel lists, concrete sites and the label reported for each. The RFLP
// window compares aligned windows of N columns with the N-base sites; the
// multi-sequence window looks for every site anywhere in each record.

#include "core/restriction/catalogue.h"

#include <QList>
#include <QStringList>

#include <bitset>
#include <string_view>

namespace yarwick::rflp {

// Which catalogue entries take part, by catalogue index.
using EnzymeSelection = std::bitset<restriction::kCatalogueSize>;

// An entry takes part in any state but unchecked: a grayed entry (handed over
// by another window or set by a first click) and a checked one (set by the
// user or marked as differing after a comparison) are both selected.
EnzymeSelection selectionFromStates(const QList<Qt::CheckState> &states);

// Which window's variant of the tables: the multi-sequence window suffixes the
// labels of rows with several sites, differs in a few labels and adds the
// spacer sites longer than 8 bases.
enum class SiteWindow { Rflp, Multi };

// The site list (ListBox2) and the label list (ListBox1); item k of one
// belongs to item k of the other.
struct SiteList {
    QStringList sites;
    QStringList labels;
};

inline constexpr int kOverEightTable = 9;

// Concrete variants of an IUPAC pattern, the leftmost code varying slowest,
// each code running through its bases as N: AGCT, R: AG, Y: CT, W: AT, S: CG,
// M: AC, K: GT, D: AGT, H: ACT. A pattern longer than 8 bases is a spacer
// site and gives one string with "-" for each N.
QStringList expandSitePattern(std::string_view pattern);

// Appends the rows of one table (site length 4 to 8, or kOverEightTable) whose
// entries take part. The over-8 table belongs to the multi-sequence window
// alone and appends nothing for the RFLP window.
void appendSiteTable(int table, const EnzymeSelection &selection, SiteWindow window, SiteList &list);

// All tables in order: 4, 5, 6, 7, 8 and, for the multi-sequence window, over 8.
SiteList buildSiteList(const EnzymeSelection &selection, SiteWindow window);

} // namespace yarwick::rflp
