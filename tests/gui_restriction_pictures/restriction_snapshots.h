#pragma once
// What a restriction window hands to its graph and gel windows, for the
// example sequence cut by chosen catalogue entries (all when none is named).

#include "core/app/examplesequence.h"
#include "core/restriction/catalogue.h"
#include "core/restriction/restrictionsnapshot.h"
#include "core/restriction/site_search.h"

#include <QStringList>

#include <vector>

namespace yarwick::test {

inline restriction::RestrictionSnapshot exampleCut(
    const QStringList &enzymes, const QString &state, const QString &sequence = exampleSequence())
{
    using namespace yarwick::restriction;
    std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
    for (int i = 0; i < kCatalogueSize; ++i)
        if (enzymes.isEmpty() || enzymes.contains(catalogue()[i].nameLine.toString()))
            states[i] = SelectionState::Grayed;
    return { state, sequence, QStringLiteral("Example"), searchSites(sequence, sequence, states).lines };
}

} // namespace yarwick::test
