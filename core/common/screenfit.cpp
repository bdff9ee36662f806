#include "core/common/screenfit.h"

#include <algorithm>
#include <cmath>

namespace yarwick::screenfit {

float widthRatio(int width)
{
    return static_cast<float>(static_cast<long double>(width) * 0.00078125L);
}

float heightRatio(int height)
{
    return static_cast<float>(static_cast<long double>(height) * 0.0012345679012345679L);
}

int ratioPercent(int width, int height)
{
    const float r = std::min(widthRatio(width), heightRatio(height));
    return static_cast<int>(std::trunc(100.0 * static_cast<double>(r)));
}

namespace {

    // The percentage both the main and the database window take first.
    int resolutionPercent(int width, int height)
    {
        if (height == 864 && width == 1152)
            return 112;
        if (height == 768 && width == 1024)
            return 80;
        if (heightRatio(height) < 1.0f || widthRatio(width) < 1.0f)
            return ratioPercent(width, height);
        return 100;
    }

} // namespace

Fit mainWindowFit(int width, int height)
{
    Fit fit;
    fit.percent = resolutionPercent(width, height);
    if (height <= 480) {
        fit.plainButtonFont = 5;
        fit.bitmapButtonFont = 4;
    } else if (height <= 600) {
        fit.plainButtonFont = 6;
        fit.bitmapButtonFont = 6;
    }
    return fit;
}

Fit compositionWindowFit(int /*width*/, int height)
{
    Fit fit;
    if (height <= 600) {
        fit.percent = 70;
        fit.plainButtonFont = 6;
        fit.bitmapButtonFont = 6;
    }
    return fit;
}

Fit databaseWindowFit(int width, int height)
{
    Fit fit;
    fit.percent = resolutionPercent(width, height);
    // The second scaling multiplies the first, as two successive scalings of
    // the window do.
    if (height == 600) {
        fit.percent = fit.percent * 70 / 100;
        fit.plainButtonFont = 6;
        fit.bitmapButtonFont = 6;
    } else if (height <= 480) {
        fit.percent = fit.percent * 55 / 100;
        fit.plainButtonFont = 5;
        fit.bitmapButtonFont = 4;
    }
    return fit;
}

} // namespace yarwick::screenfit
