// The graph and gel windows as a person sees them, for the example cut by
// every entry. Set YARWICK_SCREENSHOT_DIR to keep the pictures.

#include "gui/draw/Draw_form41.h"
#include "gui/pictures/pictureview.h"
#include "gui/platform/windows.h"
#include "gui/restriction/Restrictiongel_form20.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "restriction_snapshots.h"
#include "window_shots.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>

using namespace yarwick;

namespace {

// Lets pending events run, grabs the widget as an image and fails the test if that image is null.
// A PNG named after name is written into YARWICK_SCREENSHOT_DIR only when that variable is set, so
// without it the grab still checks that the window can be drawn.
void keep(QWidget *w, const QString &name)
{
    // Processing events first lets queued layout and paint requests finish before the grab.
    QCoreApplication::processEvents();
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    }
}

// A wide screen and a small one.
const QSize kScreens[] = { { 1366, 768 }, { 800, 600 } };

} // namespace

TEST(RestrictionWindowLooks, GraphAndGelShowTheirPicturesOnCommonScreens)
{
    for (const QSize screen : kScreens) {
        // The override stays in force until it is cleared after the loop.
        platform::setScreenSizeOverride(screen);
        const QString size = QStringLiteral("_%1x%2").arg(screen.width()).arg(screen.height());
        for (const char *state : { "LINEAL", "CIRCULAR" }) {
            // An empty enzyme list marks every catalogue entry, so the map carries all sites.
            TForm18 *graph = TForm18::open(test::exampleCut({}, QString::fromLatin1(state)));
            graph->showNormal();
            graph->resize(screen.width(), screen.height() - 30);
            graph->Image1MouseDown({ 300, 400 });
            // The map viewport must reach 850 pixels or half the screen width, whichever is
            // smaller: 683 on the wide screen and 400 on 800x600.
            EXPECT_GE(graph->ScrollBox1->viewport()->width(), std::min(850, screen.width() / 2)) << state;
            keep(graph, QStringLiteral("graph_") + QString::fromLatin1(state).toLower() + size);
            graph->BitOPENDRAWClick();
            // Form41 must be set by the Draw click before it is sized and shot.
            ASSERT_TRUE(Form41);
            test::showAtSize(Form41, QSize(screen.width(), screen.height() - 30));
            keep(Form41, QStringLiteral("drawing_") + QString::fromLatin1(state).toLower() + size);
        }
        TForm20 *gel = TForm20::open(test::exampleCut({}, QStringLiteral("LINEAL")));
        EXPECT_LE(gel->height(), screen.height());
        keep(gel, QStringLiteral("gel") + size);
        // Closing every window before the next size keeps one screen's windows out of the next
        // screen's shots.
        platform::releaseAllWindows();
    }
    // An empty size clears the override for later tests.
    platform::setScreenSizeOverride({});
}
