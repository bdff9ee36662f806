#include "gui/twoseq/entries.h"

#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/twoseq/SequenceComparison_form22.h"
#include "gui/twoseq/TwoSequences_form43.h"

namespace yarwick::twoseq {

void registerEntries()
{
    handover::Entries &e = handover::entries();
    e.comparison = [](const handover::SequencePair &pair) { TForm22::open(pair); };
    e.twoSequences = [](const handover::SequencePair &pair) {
        // Opened by another window: no language step of its own here.
        TForm43::open()->takePair(pair);
    };
}

} // namespace yarwick::twoseq
