// Where a window opens: inside the part of the screen left to windows, frame
// included, and no smaller than its content as far as that area allows.
#include "core/windowrules/screenfit.h"
#include "screen_rects.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace yarwick;
using namespace yarwick::screenfit;

namespace {

const test::Screen kScreens[] = {
    { "800x600", { 800, 600 }, { 0, 0, 800, 600 } },
    { "800x600 panel", { 800, 600 }, { 0, 24, 800, 576 } },
    { "1024x768", { 1024, 768 }, { 0, 0, 1024, 768 } },
    { "1366x768 panel", { 1366, 768 }, { 0, 0, 1366, 738 } },
    { "1920x1080 dock", { 1920, 1080 }, { 70, 0, 1850, 1080 } },
    { "640x480", { 640, 480 }, { 0, 0, 640, 480 } },
};

} // namespace

// Every screen, every content from a few buttons to more than any of these
// screens holds, every starting place (the window system's cascade, the
// corner, past the right edge, above the top), with and without a frame.
TEST(WindowPlacing, InsideTheAvailableAreaAndNoSmallerThanItsContentWhereRoomAllows)
{
    const QSize designs[] = { { 1280, 810 }, { 1199, 694 }, { 570, 282 } };
    const QSize contents[] = { {}, { 300, 200 }, { 700, 520 }, { 1100, 700 }, { 2600, 1900 } };
    const QPoint starts[] = { { 0, 0 }, { 238, 0 }, { 900, 500 }, { -60, -40 }, { 40, 30 } };
    const QMargins frames[] = { {}, { 4, 30, 4, 4 } };
    for (const test::Screen &s : kScreens) {
        const int percent = stagedWindowFitCombined(s.size.width(), s.size.height(), 80).percent;
        for (const QSize &design : designs)
            for (const QSize &content : contents)
                for (const QPoint &start : starts)
                    for (const QMargins &frame : frames)
                        for (const bool centred : { false, true }) {
                            const QSize fitted = design * (percent / 100.0);
                            const WindowPlacing w { fitted, content, start, frame, centred };
                            const QRect client = placedWindow(w, s.available);
                            const QRect outer = client.marginsAdded(frame);
                            SCOPED_TRACE(testing::Message()
                                << s.name << " fitted " << fitted.width() << "x" << fitted.height() << " content "
                                << content.width() << "x" << content.height() << " from " << start.x() << ","
                                << start.y() << (centred ? " centred" : "") << " -> " << test::rectText(outer));
                            EXPECT_TRUE(s.available.contains(outer));
                            // As large as fitted and content ask, unless the area is
                            // smaller; content that scrolls gets the whole area.
                            const QSize room = s.available.size().shrunkBy(frame);
                            const QSize wanted = fitted.expandedTo(content);
                            const bool scrolls = content.width() > room.width() || content.height() > room.height();
                            EXPECT_EQ(client.width(), scrolls ? room.width() : std::min(wanted.width(), room.width()));
                            EXPECT_EQ(
                                client.height(), scrolls ? room.height() : std::min(wanted.height(), room.height()));
                            if (centred) {
                                EXPECT_LE(std::abs(outer.center().x() - s.available.center().x()), 1);
                                EXPECT_LE(std::abs(outer.center().y() - s.available.center().y()), 1);
                            } else if (s.available.contains(QRect(start, outer.size()))) {
                                EXPECT_EQ(outer.topLeft(), start) << "a window that fits stays where it is";
                            }
                        }
    }
}

// The windows a person found off the screen, and those that opened as small
// boxes with their commands scrolled out of sight, as they open now.
TEST(WindowPlacing, WindowsFoundOffTheScreenOrTooSmall)
{
    struct Case {
        const char *name;
        WindowPlacing window;
        QRect available;
        QRect client;
    };
    const Case cases[] = {
        // Opened from the alignment window at x = 238 with its tool panel at
        // the right screen edge: Close stood 238 pixels past it.
        { "two sequences at 1366x768", { { 1127, 652 }, { 1300, 600 }, { 238, 0 }, {} }, { 0, 0, 1366, 738 },
            { 66, 0, 1300, 652 } },
        // Designed taller than the screen: 786 of 768 pixels.
        { "protein 1 at 1366x768", { { 1280, 786 }, { 1000, 700 }, { 0, 0 }, {} }, { 0, 0, 1366, 768 },
            { 0, 0, 1280, 768 } },
        // Fitted to 43 % at 800x600, fonts at their smallest: the window takes
        // the room its content needs.
        { "alignment at 800x600", { { 550, 326 }, { 760, 540 }, { 125, 137 }, {} }, { 0, 0, 800, 600 },
            { 40, 60, 760, 540 } },
        // Content larger than the screen: the whole area, and scroll bars.
        { "primers at 800x600", { { 550, 348 }, { 1300, 900 }, { 125, 126 }, { 2, 25, 2, 2 } }, { 0, 0, 800, 600 },
            { 2, 25, 796, 573 } },
        { "centred report", { { 649, 688 }, { 600, 500 }, { 0, 0 }, {}, true }, { 0, 0, 1366, 738 },
            { 358, 25, 649, 688 } },
        // Taller than the screen: it scrolls down over the whole area.
        { "amino-acid types at 800x600", { { 550, 348 }, { 636, 900 }, { 0, 0 }, {}, false, 15 }, { 0, 0, 800, 600 },
            { 0, 0, 800, 600 } },
        // Wider than the screen, its content no taller than its fitted
        // design: it opened a 482-pixel box at the top of the screen.
        { "sequence 2 at 800x600", { { 520, 467 }, { 996, 464 }, { 0, 0 }, {}, false, 15 }, { 0, 0, 800, 600 },
            { 0, 0, 800, 600 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(placedWindow(c.window, c.available), c.client)
            << c.name << ": " << test::rectText(placedWindow(c.window, c.available));
}

TEST(WindowPlacing, AnUnknownScreenLeavesTheWindowAsItIs)
{
    const WindowPlacing w { { 700, 500 }, { 900, 900 }, { 30, 40 }, { 4, 30, 4, 4 } };
    EXPECT_EQ(placedWindow(w, QRect()), QRect(34, 70, 700, 500));
}
