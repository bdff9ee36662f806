#pragma once
// The multi-sequence site comparison: every taking-part record of list A
// against every one of list B, first as whole texts, then site by site over
// the site list, sorted into identical, different and no-cut lines.

#include "core/rflp/sitetables.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace yarwick::rflp {

// One record as the comparison sees it.
struct MultiRecord {
    QString label; // up to and including the first ">"; empty without one
    QString sequence; // cleaned, letter case kept
};

// The record of a list item.
MultiRecord multiRecord(const QString &item);

// The whole-text tests of a pair, in the order they are tried; the first that
// holds decides. An empty text occurs nowhere.
enum class PairRelation {
    Unequal,
    Identical,
    BInA,
    AInB,
    ReverseAInB,
    ReverseBInA,
    ComplementAInB,
    ComplementBInA,
    ReverseComplementAInB,
    ReverseComplementBInA,
};
PairRelation pairRelation(const QString &a, const QString &b);
QString pairRelationMessage(PairRelation relation, bool spanish);

// Number added to a spacer site's head position, by its label.
int spacerOffset(const QString &label);

// Where the sites of a site list lie in one sequence: per list item, the hit
// text ("-p/" per hit, 1-based) or empty. A plain site is found without
// overlaps; a spacer site at every head whose tail stands at its place.
class RecordSites {
public:
    RecordSites(const QString &sequence, const SiteList &list);
    const QString &hitText(qsizetype k) const { return m_hits[static_cast<std::size_t>(k)]; }

private:
    std::vector<QString> m_hits;
};

// A hit line: record label, blank, site label, then the hits or " -No Restriction".
QString HitLine(const QString &recordLabel, const QString &siteLabel, const QString &hitText);

// A pair line: A hit line, " *vs* ", B hit line.
QString PairLine(const QString &lineA, const QString &lineB);

// What a pair's pre-check said, for the messages in order.
struct PairEvent {
    qsizetype a;
    qsizetype b;
    PairRelation relation;
    bool showMessage; // identical pairs are told once per comparison
};

enum class MultiSummary { None, AllSame, NoneCut };

struct MultiComparison {
    QStringList LBXA;
    QStringList LBSame;
    QStringList LBDif;
    QStringList LBNocut;
    std::vector<PairEvent> events;
    EnzymeSelection differential; // entries named by the different lines
    MultiSummary summary = MultiSummary::None;
    bool scanned() const { return !LBXA.isEmpty(); }
};

// Compares every record of a with every record of b. Each record's sites are
// found once, whatever the number of pairs it takes part in.
MultiComparison compareRecords(
    const std::vector<MultiRecord> &a, const std::vector<MultiRecord> &b, const SiteList &list);

// The catalogue entries that a site label names, by exact entry name (the
// entry's name line or first word; letter case as a fallback), the site
// suffix after "_" dropped.
std::vector<int> entriesOfLabel(const QString &label);

QString summaryMessage(MultiSummary summary, bool spanish);

} // namespace yarwick::rflp
