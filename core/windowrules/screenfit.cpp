/*
 * Turns a screen size into each window's scale percentage and forced button fonts, and places an
 * opening window inside the screen's free area. Every percentage starts from the ratios against
 * the 1280 x 810 design, with exact resolutions matched first. Rules with several steps multiply
 * whole percentages using integer division, so each step truncates.
 */
#include "core/windowrules/screenfit.h"

#include <algorithm>
#include <cmath>

namespace yarwick::screenfit {

float widthRatio(int width)
{
    // Multiplies by 1/1280 in long double, then keeps the result in single precision; a width of
    // 1024 gives 0.8.
    return static_cast<float>(static_cast<long double>(width) * 0.00078125L);
}

float heightRatio(int height)
{
    // Multiplies by 1/810 to the digits shown; a height of 768 gives about 0.948.
    return static_cast<float>(static_cast<long double>(height) * 0.0012345679012345679L);
}

int ratioPercent(int width, int height)
{
    const float r = std::min(widthRatio(width), heightRatio(height));
    // For example, 1366x768 gives ratios of 1.067 and 0.948, so 94.
    return static_cast<int>(std::trunc(100.0 * static_cast<double>(r)));
}

namespace {

    // The percentage both the main and the database window take first.
    int resolutionPercent(int width, int height)
    {
        // Exact resolutions come first, because 1152x864 would otherwise take its width ratio,
        // which is below 1.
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
    // At most 480 is tested first, since such heights also meet the 600 bound.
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
    // Exactly 600 is tested before at most 480, so heights from 481 to 599 get no second step.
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

int sequenceWindowSecondPercent(int height)
{
    // The small-screen step depends on the height alone.
    return stagedWindowFit(1280, height, 80).further;
}

Fit sequenceWindowFit(int width, int height)
{
    const StagedFit staged = stagedWindowFit(width, height, 80);
    Fit fit = staged.fit;
    // For 800x600 the main percentage is 62 and further is 70, so 4340 / 100 = 43. Fonts follow
    // the staged step, so a height of 550 forces none, unlike mainWindowFit.
    fit.percent = mainWindowFit(width, height).percent * staged.further / 100;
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
    // The same two scalings as the sequence windows.
    return sequenceWindowFit(width, height);
}

Fit stagedWindowFitCombined(int width, int height, int percentAt1024x768)
{
    const StagedFit staged = stagedWindowFit(width, height, percentAt1024x768);
    Fit fit = staged.fit;
    fit.percent = fit.percent * staged.further / 100;
    return fit;
}

BrowserFit fileBrowserFit(int width, int height)
{
    BrowserFit out;
    // 800x600 is matched before the height test; sizes not listed, such as 1024x768, keep 100.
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

namespace yarwick::screenfit {

Fit saveContigWindowFit(int width, int height)
{
    Fit fit;
    const auto scale = [&fit](int percent) { fit.percent = fit.percent * percent / 100; };
    if (widthRatio(width) < 1.0f || heightRatio(height) < 1.0f)
        fit.percent = ratioPercent(width, height);
    // This step is separate from the chain below, so a 1280x1024 screen ends at 90.
    if (height == 1024)
        scale(90);
    if (height == 600) {
        scale(70);
        fit.plainButtonFont = 6;
        fit.bitmapButtonFont = 6;
    } else if (width == 1152 && height == 864) {
        scale(112);
    } else if (width == 1024 && height == 768) {
        scale(90);
    } else if (height <= 480) {
        scale(55);
        fit.plainButtonFont = 5;
        fit.bitmapButtonFont = 4;
    }
    return fit;
}

} // namespace yarwick::screenfit

namespace yarwick::screenfit {

QRect placedWindow(const WindowPlacing &window, const QRect &available)
{
    const QPoint clientOffset(window.frame.left(), window.frame.top());
    // Without an area the window keeps its fitted size, with its client corner offset from frameAt
    // by the left and top margins.
    if (available.isEmpty())
        return { window.frameAt + clientOffset, window.fitted };
    const QSize decoration(window.frame.left() + window.frame.right(), window.frame.top() + window.frame.bottom());
    // A window smaller than its content scrolls; one larger than the area
    // hides its edges (its Close button among them) off the screen.
    const QSize most = (available.size() - decoration).expandedTo(QSize(1, 1));
    QSize content = window.content;
    // Height is tested first, so a vertical bar can widen the content enough to need a horizontal
    // bar too, but not the reverse.
    if (content.height() > most.height())
        content.rwidth() += window.scrollBar;
    if (content.width() > most.width())
        content.rheight() += window.scrollBar;
    // Content that scrolls either way gets the whole area, as a maximised
    // window would: a window already as wide as the screen that opened only
    // as tall as its fitted design would squeeze its editors for nothing.
    const bool scrolls = content.width() > most.width() || content.height() > most.height();
    // For example, an area of 1000x700 with margins 8, 30, 8, 8 leaves at most 984x662. Content of
    // 900x800 scrolls vertically, so the size is 984x662.
    const QSize size = scrolls ? most : window.fitted.expandedTo(content).boundedTo(most);
    QRect frame(window.frameAt, size + decoration);
    if (window.centred)
        frame.moveCenter(available.center());
    // Left and top are applied last, so a frame still larger than the area keeps its top-left
    // corner inside.
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    // Removing the margins again gives the client rectangle.
    return frame.marginsRemoved(window.frame);
}

} // namespace yarwick::screenfit
