// The file browser's own screen rule.
#include "core/windowrules/screenfit.h"

#include <gtest/gtest.h>

using namespace yarwick::screenfit;

// Only 800x600 (78), 1152x864 (112) and the two 480-high screens (80, maximised) leave the design
// size. Every other screen stays at 100 and is not maximised; even 800x601, one pixel off 800x600,
// gives 100. No case sets a button font size.
TEST(FileBrowserFit, ThreeScreensScaleEveryOtherKeepsTheDesign)
{
    struct {
        int width, height, percent;
        bool maximised;
    } cases[] = {
        { 800, 600, 78, false },
        { 1152, 864, 112, false },
        { 640, 480, 80, true },
        { 800, 480, 80, true },
        { 1024, 768, 100, false },
        { 1024, 600, 100, false },
        { 1366, 768, 100, false },
        { 1920, 1080, 100, false },
        { 800, 601, 100, false },
    };
    for (const auto &c : cases) {
        const BrowserFit fit = fileBrowserFit(c.width, c.height);
        EXPECT_EQ(fit.fit.percent, c.percent) << c.width << "x" << c.height;
        EXPECT_EQ(fit.maximised, c.maximised) << c.width << "x" << c.height;
        EXPECT_EQ(fit.fit.plainButtonFont, 0);
        EXPECT_EQ(fit.fit.bitmapButtonFont, 0);
    }
}
