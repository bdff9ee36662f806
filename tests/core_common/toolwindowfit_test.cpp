// The screen fit most tool windows share, as the text import window uses
// it: the screen rule first, then a further step on small screens.
#include "core/windowrules/screenfit.h"

#include <gtest/gtest.h>

using namespace yarwick::screenfit;

TEST(ToolWindowFit, ScreenRuleThenFurtherStep)
{
    struct Case {
        int w, h;
        int percent, further, plainFont, bitmapFont;
    };
    const Case cases[] = {
        { 1152, 864, 112, 100, 0, 0 },
        { 1024, 768, 80, 100, 0, 0 },
        { 1280, 810, 100, 100, 0, 0 },
        { 1920, 1080, 100, 100, 0, 0 },
        { 1152, 900, 89, 100, 0, 0 }, // 0.9 held in single precision
        { 1366, 768, 94, 100, 0, 0 }, // height ratio in single precision
        { 800, 600, 62, 70, 6, 6 }, // scaled twice on a 600-pixel screen
        { 1024, 600, 74, 70, 6, 6 },
        { 640, 480, 50, 55, 5, 4 },
        { 320, 240, 25, 55, 5, 4 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const StagedFit f = stagedWindowFit(c.w, c.h, 80);
        EXPECT_EQ(f.fit.percent, c.percent);
        EXPECT_EQ(f.further, c.further);
        EXPECT_EQ(f.fit.plainButtonFont, c.plainFont);
        EXPECT_EQ(f.fit.bitmapButtonFont, c.bitmapFont);
    }
}
