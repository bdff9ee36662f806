/*
 * Repackages the staged screen rule's fit and further scaling, unchanged, as a protein window's
 * fit.
 */
#include "core/windowrules/proteinfit.h"

namespace yarwick::protein {

ProteinFit proteinWindowFit(int width, int height, int percentAt1024x768)
{
    const screenfit::StagedFit staged = screenfit::stagedWindowFit(width, height, percentAt1024x768);
    return { staged.fit, staged.further };
}

} // namespace yarwick::protein
