#pragma once
// What a window that slides one sequence over another reads from the window
// holding the pair, instead of that window itself.

#include "gui/platform/language.h"

#include <QString>

namespace yarwick::contigview {

/// The pair the all-contigs window slides, read as it stands at each
/// command: the upstream and downstream texts and the language of the
/// window that holds them.
class PairSource {
public:
    virtual ~PairSource() = default;
    virtual QString sequenceA() const = 0;
    virtual QString sequenceB() const = 0;
    virtual platform::Language language() const = 0;
    /// Makes room while a contig goes to Sequence 1.
    virtual void stepAside() = 0;
};

} // namespace yarwick::contigview
