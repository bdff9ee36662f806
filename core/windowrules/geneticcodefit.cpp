/*
 * Picks the genetic-code window's scale percentage. Four exact heights are checked first and win
 * on any width. Otherwise it takes the smaller single-precision screen ratio, capped at 100. For
 * example, 1920x700 gives a height ratio of 0.864, below the width ratio of 1.5, so 86.
 */
#include "core/windowrules/geneticcodefit.h"

#include "core/windowrules/screenfit.h"

#include <cmath>

namespace yarwick::translation {

int geneticCodeWindowFit(int width, int height)
{
    if (height == 600)
        return 90;
    if (height <= 480)
        return 55;
    if (height == 1024 || height == 960)
        return 80;
    const float a = screenfit::heightRatio(height);
    const float b = screenfit::widthRatio(width);
    if (a < b)
        return static_cast<int>(std::trunc(100.0 * static_cast<double>(a)));
    if (b < 1.0f)
        return static_cast<int>(std::trunc(100.0 * static_cast<double>(b)));
    return 100;
}

} // namespace yarwick::translation
