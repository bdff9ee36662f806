// The simulated gel window: opening, the gel and its marker column, the
// fragment list, languages, the small-screen fit and close.

#include "core/restriction/graph_geometry.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/pictures/pictureview.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/restriction/Restrictiongel_form20.h"
#include "restriction_snapshots.h"
#include "test_responders.h"

#include "gui/restriction/reportwindows.h"
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

using namespace yarwick;
using namespace yarwick::restriction;

namespace {

// The only teardown restores English, clears the screen-size override and releases every window,
// so no language, size or open window carries into the next test.
class GelWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::setLanguage(platform::Language::English);
        platform::setScreenSizeOverride({});
        platform::releaseAllWindows();
    }
};

} // namespace

TEST_F(GelWindow, OpensWithTheGelTheMarkersAndTheFragments)
{
    // A circular cut's gel shows the linear fragments.
    const RestrictionSnapshot cut = test::exampleCut({}, QStringLiteral("CIRCULAR"));
    // Opening twice keeps both windows visible, and Form20 points to the newest one.
    TForm20 *first = TForm20::open(cut);
    TForm20 *w = TForm20::open(cut);
    EXPECT_EQ(Form20, w);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Yarwick-Gel Restriction"));

    // The expected pictures come from the same simulatedGel call, using the example's 2960 letters
    // and the snapshot's lines, rendered the same way as the window's pictures.
    const GelPicture gel = simulatedGel(2960, cut.resultLines);
    EXPECT_EQ(w->Image1->image(), platform::renderDisplayList(gel.gel));
    EXPECT_EQ(w->Image1->image().size(), QSize(5000, 465));
    EXPECT_EQ(w->Image3->image(), platform::renderDisplayList(gel.markers));
    EXPECT_EQ(w->RichEdit1, cut.cleanSequence);
    ASSERT_EQ(w->ListBox1->count(), cut.resultLines.size());
    for (int i = 0; i < w->ListBox1->count(); ++i)
        EXPECT_EQ(w->ListBox1->lines().at(i), cut.resultLines[i]);
    // A long cut gives a row per site: rows of one height, read as they show.
    EXPECT_TRUE(w->ListBox1->uniformItemSizes());
    EXPECT_EQ(w->ListBox1->model()->rowCount(), cut.resultLines.size());

    // The marker column and the gel start on one row of the window.
    EXPECT_EQ(w->Image3->mapTo(w, QPoint(0, 0)).y(), w->Image1->mapTo(w, QPoint(0, 0)).y());
}

TEST_F(GelWindow, SpanishChangesTheCloseButtonAndTheListCaptionOnly)
{
    platform::setLanguage(platform::Language::Spanish);
    TForm20 *w = TForm20::open(test::exampleCut({ QStringLiteral("EcoRI") }, QStringLiteral("LINEAL")));
    // LabelIdioma records the language; the title, header and M.W label keep their one text.
    EXPECT_EQ(w->LabelIdioma, QStringLiteral("Es"));
    EXPECT_EQ(w->ButtonCERRAR->text(), QStringLiteral("Cerrar"));
    EXPECT_EQ(w->AdvSmoothLabel2->text(), QStringLiteral("Fragmentos"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Yarwick-Gel Restriction"));
    EXPECT_EQ(w->Cabecera->text(), QStringLiteral("Gel"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("M.W"));

    platform::setLanguage(platform::Language::English);
    TForm20 *english = TForm20::open(test::exampleCut({ QStringLiteral("EcoRI") }, QStringLiteral("LINEAL")));
    EXPECT_EQ(english->ButtonCERRAR->text(), QStringLiteral("Close"));
    EXPECT_EQ(english->LabelIdioma, QStringLiteral("En"));
}

TEST_F(GelWindow, OnlySmallScreensScaleTheWindow)
{
    // Screens of 1024 wide or more keep the 1119x640 design. At 800x600 it scales to 70 % (1119 ×
    // 0.7 ≈ 783, 640 × 0.7 = 448), and at 640x480 to 55 % (615, 352).
    const struct {
        QSize screen;
        QSize window;
    } cases[] = {
        { { 1152, 864 }, { 1119, 640 } },
        { { 1024, 768 }, { 1119, 640 } },
        { { 800, 600 }, { 783, 448 } },
        { { 640, 480 }, { 615, 352 } },
    };
    for (const auto &c : cases) {
        platform::setScreenSizeOverride(c.screen);
        // A form built on the stack for each size, not through open(), so every case is a new
        // window.
        TForm20 w(test::exampleCut({ QStringLiteral("EcoRI") }, QStringLiteral("LINEAL")));
        EXPECT_EQ(w.size(), c.window) << c.screen.width();
    }
}

TEST_F(GelWindow, UnreadableListIsReported)
{
    test::ScriptedMessages messages;
    // The "x" where a fragment length belongs must raise a message containing this text, and the
    // gel is still drawn at its full 5000x465.
    messages.expect(QStringLiteral("not a whole number"));
    const RestrictionSnapshot bad { QStringLiteral("LINEAL"), QStringLiteral("ACGTACGTACGT"), QString(),
        { QStringLiteral("EcoRI"), QStringLiteral("4"), QStringLiteral("x"), QStringLiteral(" ") } };
    TForm20 *w = TForm20::open(bad);
    EXPECT_EQ(w->Image1->image().size(), QSize(5000, 465));
}

TEST_F(GelWindow, CloseReleasesTheWindowAndTheTitleBarOnlyHides)
{
    TForm20 *hidden = TForm20::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    // Closing from the title bar only hides the window: after the deferred deletions run, Form20
    // is still set.
    hidden->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Form20);
    EXPECT_FALSE(hidden->isVisible());

    // A QPointer turns null once the window is deleted. The close button hides the window and
    // empties RichEdit1, and after the deferred deletions run both this pointer and Form20 are
    // null.
    QPointer<TForm20> w = TForm20::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    w->ButtonCERRAR->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->RichEdit1.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(Form20.isNull());
}
