#pragma once
// The RFLP window's companions: the graph of a run and the multi-sequence
// restriction window. The composition root registers how each is reached,
// so the RFLP window includes no other window's header; a test can put in
// its own opener. An empty opener does nothing.

#include <QString>
#include <QStringList>

#include <functional>

namespace yarwick::rflp {

// What the graph draws, as the RFLP window holds it after a run.
struct GraphSource {
    QString sequenceA, sequenceB; // the editors' texts
    QString nameA, nameB;
    QString rowA, rowB; // the aligned rows
    QStringList resultLines; // the result text, line by line
};

struct Companions {
    /// A new RFLP graph window drawing the run.
    std::function<void(const GraphSource &source)> graph;
    /// A new multi-sequence restriction window, with its own inputs.
    std::function<void()> multiRestriction;
};

/// The one table of the RFLP windows' openers.
Companions &companions();

} // namespace yarwick::rflp
