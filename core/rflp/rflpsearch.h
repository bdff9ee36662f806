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
#include <vector>

namespace yarwick::rflp {

// The prepared alignment: rows A and B in upper case with "-" at gaps, and the
// match line ("|" same base, "X" different, "-" gap), all of one length.
struct AlignedRows {
    QString a;
    QString b;
    QString match;
};

// A found site: the (1-based) column its line is written at and its label.
// Kept as the pair rather than as its line, whose run of "*" would make the
// hits of a long alignment grow with the square of its columns.
struct SiteHit {
    int column = 1;
    QString label;
    friend bool operator==(const SiteHit &, const SiteHit &) = default;
};

// The sites found for each row, in the order found.
struct RflpHits {
    std::vector<SiteHit> a; // RichEdit14
    std::vector<SiteHit> b; // RichEdit15
};

// A found site as one text line: "*" for every column before the site's
// first (1-based) column, then the label. A site at column 1 is the label.
QString siteLine(int column, const QString &label);
inline QString siteLine(const SiteHit &hit)
{
    return siteLine(hit.column, hit.label);
}
// The lines of a row's sites, in order.
QStringList siteLines(const std::vector<SiteHit> &hits);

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
