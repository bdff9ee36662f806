#pragma once
// The RFLP site search: on two aligned rows, the restriction sites that one
// row holds at a column where the other does not. Sites of 4 to 8 bases are
// found by comparing whole windows with the site tables; interrupted sites
// (head, spacer, tail) of 9 to 15 columns by their own table.

#include "core/rflp/sitetables.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace yarwick::rflp {

// The prepared alignment: rows A and B in upper case with "-" at gaps, and the
// match line ("|" same base, "X" different, "-" gap), all of one length.
struct AlignedRows {
    QString a;
    QString b;
    QString match;
};

// The site lines found for each row, in the order found.
struct RflpHits {
    QStringList a; // RichEdit14
    QStringList b; // RichEdit15
};

// A found site as one text line: "*" for every column before the site's
// first (1-based) column, then the label. A site at column 1 is the label.
QString siteLine(int column, const QString &label);

// The window search for sites of n bases (4 to 8) against the site list as it
// stands after the n-base table. Columns where both windows are equal, both
// begin with "-" or both are shorter than n are passed over; a window matches
// every list item equal to it, and a label is written once per column unless
// the list names another label between two uses of it.
void windowSearch(int n, const AlignedRows &rows, const SiteList &list, RflpHits &hits);

// Sites that one row holds and the other does not at the same column. The
// tail is tested at its exact place, a column whose first base both rows share
// is still tested, and a spacer may hold any letter.
void interruptedSearch(const AlignedRows &rows, const EnzymeSelection &selection, RflpHits &hits);

// The whole search as the RFLP window runs it: for each length 4 to 8 the
// table appended and searched, then the interrupted sites.
RflpHits rflpSearch(const AlignedRows &rows, const EnzymeSelection &selection);
// The same, telling the progress function the fraction done after each
// step; nothing once it answers false.
std::optional<RflpHits> rflpSearch(
    const AlignedRows &rows, const EnzymeSelection &selection, const std::function<bool(double)> &progress);

// The match line of two rows: "-" where either carries a gap, "|" where they
// carry the same letter, "X" elsewhere; as long as the longer row.
QString matchLine(const QString &a, const QString &b);

} // namespace yarwick::rflp
