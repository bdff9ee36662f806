/*
 * Picks window scale percentages and button font sizes from the screen's width and height. A few
 * exact screen sizes get fixed percentages. Other screens whose width or height ratio falls below
 * 1.0 get the smaller ratio as a truncated percentage, and low heights also get smaller button
 * fonts.
 */
#include "core/common/screenfit.h"

#include <algorithm>
#include <cmath>

namespace yarwick::screenfit {

float widthRatio(int width)
{
    // For example, a width of 1024 gives 0.8.
    return static_cast<float>(static_cast<long double>(width) * 0.00078125L);
}

float heightRatio(int height)
{
    // For example, a height of 768 gives about 0.948.
    return static_cast<float>(static_cast<long double>(height) * 0.0012345679012345679L);
}

int ratioPercent(int width, int height)
{
    // For example, 1024 by 768 gives min(0.8, 0.948), so 80.
    const float r = std::min(widthRatio(width), heightRatio(height));
    return static_cast<int>(std::trunc(100.0 * static_cast<double>(r)));
}

Fit mainWindowFit(int width, int height)
{
    Fit fit;
    // Exact sizes are tested before the ratios: 1152 by 864 gets 112 rather than the 90 its width
    // ratio gives. With both ratios at 1.0 or above, percent keeps Fit's own value.
    if (height == 864 && width == 1152)
        fit.percent = 112;
    else if (height == 768 && width == 1024)
        fit.percent = 80;
    else if (heightRatio(height) < 1.0f || widthRatio(width) < 1.0f)
        fit.percent = ratioPercent(width, height);
    if (height <= 480) {
        fit.plainButtonFont = 5;
        fit.bitmapButtonFont = 4;
    } else if (height <= 600) {
        fit.plainButtonFont = 6;
        fit.bitmapButtonFont = 6;
    }
    return fit;
}

StagedFit stagedWindowFit(int width, int height, int percentAt1024x768)
{
    StagedFit out;
    if (height == 864 && width == 1152)
        out.fit.percent = 112;
    else if (height == 768 && width == 1024)
        out.fit.percent = percentAt1024x768;
    else if (heightRatio(height) < 1.0f || widthRatio(width) < 1.0f)
        out.fit.percent = ratioPercent(width, height);
    // Only a height of exactly 600 gets the further step of 70; heights from 481 to 599 get
    // neither that step nor smaller fonts.
    if (height == 600) {
        out.further = 70;
        out.fit.plainButtonFont = 6;
        out.fit.bitmapButtonFont = 6;
    } else if (height <= 480) {
        out.further = 55;
        out.fit.plainButtonFont = 5;
        out.fit.bitmapButtonFont = 4;
    }
    return out;
}

BrowserFit fileBrowserFit(int width, int height)
{
    BrowserFit out;
    // Heights of 480 or less that match neither fixed size are also maximised; any other size
    // keeps BrowserFit's values.
    if (width == 800 && height == 600) {
        out.fit.percent = 78;
    } else if (width == 1152 && height == 864) {
        out.fit.percent = 112;
    } else if (height <= 480) {
        out.fit.percent = 80;
        out.maximised = true;
    }
    return out;
}

} // namespace yarwick::screenfit
