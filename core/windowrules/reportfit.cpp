/*
 * Report and sites windows take the staged rule with 80 % at 1024x768.
 */
#include "core/windowrules/reportfit.h"

namespace yarwick::restriction {

screenfit::StagedFit reportWindowFit(int width, int height)
{
    return screenfit::stagedWindowFit(width, height, 80);
}

} // namespace yarwick::restriction
