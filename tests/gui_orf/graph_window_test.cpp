// The translation graph window on the translation window's frames: bars,
// markers, the pane and its highlight, print, the drawing hand-over, its
// language and its screen fit.
#include "core/translation/graph.h"
#include "gui/app/Inicio_form1.h"
#include "gui/draw/Draw_form41.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

using namespace yarwick;
namespace tr = yarwick::translation;

namespace {

// Each test gets fresh startup windows and t points to the translation window. TearDown drops the
// screen override and releases every window.
class GraphWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1 && Form3);
        t = Form3.data();
    }
    void TearDown() override
    {
        platform::setScreenSizeOverride({});
        platform::releaseAllWindows();
    }
    // Loads the example, translates it in one-letter code and opens the graph from t. The new
    // graph window is what Form17 then holds.
    TForm17 *openOnExample()
    {
        t->BtnSeQExampleClick();
        t->Btn1LetterCodeClick();
        t->BitGraphicClick();
        EXPECT_TRUE(Form17);
        return Form17.data();
    }
    // Gives t's three frame texts as the graph reads them, used as the reference in the checks
    // below.
    std::array<QString, 3> texts() const
    {
        return { tr::graphFrameText(t->RichEdit2), tr::graphFrameText(t->RichEdit3), tr::graphFrameText(t->RichEdit4) };
    }

    TForm3 *t = nullptr;
};

} // namespace

TEST_F(GraphWindow, ShowsTheBarsAndThePaneOfItsTranslationWindow)
{
    TForm17 *g = openOnExample();
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->GraphFrame, texts());
    // The display list must equal the one graphPicture builds for all frames, item by item, so the
    // window adds no items of its own.
    EXPECT_EQ(g->picture().items, tr::graphPicture(tr::graphFrames(u"All"), false, true).items);
    EXPECT_EQ(g->RichEdit3->toPlainText(), tr::graphPane(texts(), u"1Code"));
    EXPECT_EQ(g->pictureImage().size(), QSize(tr::kGraphPictureWidth, tr::kGraphPictureHeight));
    // The pane's letters are "Courier New" 12 pixels high, first to last.
    for (const int at : { 1, int(g->RichEdit3->toPlainText().size()) }) {
        QTextCursor c(g->RichEdit3->document());
        c.setPosition(at);
        EXPECT_EQ(c.charFormat().font().pixelSize(), 12) << at;
    }
}

TEST_F(GraphWindow, MarkersFollowTheTranslationWindowsChoice)
{
    TForm17 *g = openOnExample();
    // BtnLabelStops sets stop marking and clears Met marking. The picture then matches
    // graphMarkedPicture with only its stop flag set.
    g->BtnLabelStopsClick();
    EXPECT_TRUE(g->MarkStops);
    EXPECT_FALSE(g->MarkMet);
    const tr::GraphFrames all = tr::graphFrames(u"All");
    EXPECT_EQ(g->picture().items, tr::graphMarkedPicture(all, false, texts(), true, false, false).items);
    // AdvSmoothButton1 adds the next marker flag to the stop flag. AdvSmoothButton2 goes back to
    // the unmarked picture.
    g->AdvSmoothButton1Click();
    EXPECT_EQ(g->picture().items, tr::graphMarkedPicture(all, false, texts(), true, true, false).items);
    g->AdvSmoothButton2Click();
    EXPECT_EQ(g->picture().items, tr::graphPicture(all, false).items);

    // "All frames" leaves frame 1 alone for the graph: its bar only is marked,
    // while the pane marks the stops of every frame.
    t->Button5Click();
    t->Label17 = QStringLiteral("Uno");
    g->BtnLabelMetClick();
    const tr::GraphFrames one = tr::graphFrames(u"Uno");
    EXPECT_EQ(g->picture().items, tr::graphMarkedPicture(one, false, texts(), false, true, false).items);
    const QString pane = g->RichEdit3->toPlainText();
    const int lastMet = int(pane.lastIndexOf('M'));
    QTextCursor c(g->RichEdit3->document());
    c.setPosition(lastMet + 1);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(c.charFormat().fontUnderline());
}

TEST_F(GraphWindow, ClickOnABarHighlightsItsStretch)
{
    TForm17 *g = openOnExample();
    const QString pane = g->RichEdit3->toPlainText();
    // The expected result comes from the core graphClick, given the same point, frame texts and
    // pane. The click at (300, 60) must land on frame 1's bar and select a stretch.
    const tr::GraphClick expected = tr::graphClick(300, 60, texts(), pane);
    ASSERT_EQ(expected.frame, 1);
    ASSERT_GE(expected.selectionStart, 0);
    // The click records the point, selects the stretch and colours it blue in the pane. It also
    // appends the stretch's square as the picture's last item.
    g->Image1MouseDown(300, 60);
    EXPECT_EQ(g->ClickX, 300);
    const QTextCursor sel = g->RichEdit3->textCursor();
    EXPECT_EQ(sel.selectionStart(), expected.selectionStart);
    EXPECT_EQ(sel.selectedText(), pane.mid(expected.selectionStart, expected.selectionLength));
    QTextCursor inside(g->RichEdit3->document());
    inside.setPosition(int(expected.selectionStart) + 1);
    EXPECT_EQ(inside.charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(std::get<picture::Rect>(g->picture().items.back()), expected.square);

    // Outside the bars only the point is kept.
    const auto count = g->picture().items.size();
    // A point below the bars updates ClickY but adds no item.
    g->Image1MouseDown(300, 120);
    EXPECT_EQ(g->ClickY, 120);
    EXPECT_EQ(g->picture().items.size(), count);
}

// Labelling marks the pane the window wrote until the user edits it, and the
// pane's own text from then on: a stop typed over keeps no mark, a key typed
// at the start moves every mark one place on, and a pane the user emptied
// is labelled as empty.
TEST_F(GraphWindow, LabellingFollowsThePaneTheUserEdited)
{
    TForm17 *g = openOnExample();
    // Reads the colour of the character at index at, through position at + 1, because the format
    // is that of the character before the cursor.
    const auto colourAt = [g](int at) {
        QTextCursor c(g->RichEdit3->document());
        c.setPosition(at + 1);
        return c.charFormat().foreground().color();
    };
    // The key event is sent straight to the pane, so it edits the text the way typing does.
    const auto press = [g](Qt::Key k, const QString &text) {
        QKeyEvent key(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(g->RichEdit3, &key);
    };
    // First labelling, on the pane the window wrote: stops are red and Met is green.
    g->AdvSmoothButton1->click();
    QString pane = g->RichEdit3->toPlainText();
    const int firstStop = int(pane.indexOf(u'*'));
    const int lastStop = int(pane.lastIndexOf(u'*'));
    const int lastMet = int(pane.lastIndexOf(u'M'));
    ASSERT_GE(firstStop, 0);
    ASSERT_GT(lastStop, firstStop);
    ASSERT_GE(lastMet, 0);
    EXPECT_EQ(colourAt(firstStop), QColor(Qt::red));
    EXPECT_EQ(colourAt(lastMet), QColor(0, 128, 0));

    // The same length as the pane written, one letter changed.
    g->RichEdit3->setFocus();
    QTextCursor over(g->RichEdit3->document());
    over.setPosition(firstStop);
    over.setPosition(firstStop + 1, QTextCursor::KeepAnchor);
    g->RichEdit3->setTextCursor(over);
    press(Qt::Key_K, QStringLiteral("K"));
    pane[firstStop] = u'K';
    ASSERT_EQ(g->RichEdit3->toPlainText(), pane);
    g->AdvSmoothButton1->click();
    // After labelling again, the K at the old stop is black while the last stop stays red, which
    // shows that the labelling read the edited text.
    EXPECT_EQ(colourAt(firstStop), QColor(Qt::black));
    EXPECT_EQ(colourAt(lastStop), QColor(Qt::red));

    // An X typed at the start moves every letter one place on, so the last stop now sits at
    // lastStop + 1. The old index now holds the letter before that stop, which is green only when
    // that letter is the last M.
    g->RichEdit3->moveCursor(QTextCursor::Start);
    press(Qt::Key_X, QStringLiteral("X"));
    ASSERT_EQ(g->RichEdit3->toPlainText(), "X" + pane);
    g->AdvSmoothButton1->click();
    EXPECT_EQ(colourAt(lastStop + 1), QColor(Qt::red));
    EXPECT_EQ(colourAt(lastMet + 1), QColor(0, 128, 0));
    EXPECT_EQ(colourAt(lastStop), lastStop == lastMet + 1 ? QColor(0, 128, 0) : QColor(Qt::black));

    // Deleting everything leaves an empty pane. Labelling it keeps it empty and MarkMet stays set.
    g->RichEdit3->selectAll();
    press(Qt::Key_Delete, QString());
    ASSERT_TRUE(g->RichEdit3->toPlainText().isEmpty());
    g->AdvSmoothButton1->click();
    EXPECT_TRUE(g->RichEdit3->toPlainText().isEmpty());
    EXPECT_TRUE(g->MarkMet);
}

TEST_F(GraphWindow, PrintFitsThePictureAfterTheDialog)
{
    TForm17 *g = openOnExample();
    // ScriptedDialogs answers the print dialogs from a queue and CapturedPrints collects the jobs.
    // A false answer prints nothing; a true answer gives one job whose image is the current
    // picture, here with stops marked.
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    dialogs.printAnswers.enqueue(false);
    g->ButtonPRINTClick();
    EXPECT_TRUE(prints.jobs.isEmpty());
    g->BtnLabelStopsClick();
    dialogs.printAnswers.enqueue(true);
    g->ButtonPRINTClick();
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].image, g->pictureImage());
    EXPECT_FALSE(g->ButtonPRINT->isChecked());
}

TEST_F(GraphWindow, DrawHandsTheWholePictureToANewDrawingWindow)
{
    TForm17 *g = openOnExample();
    g->BtnLabelStopsClick();
    // The drawing window opens with Label11 set to "Translation" and the whole picture drawn on
    // its canvas at offset (10, 75).
    g->BitOPENDRAWClick();
    ASSERT_TRUE(Form41);
    EXPECT_TRUE(Form41->isVisible());
    EXPECT_EQ(Form41->Label11, "Translation");
    const QImage picture = g->pictureImage();
    const QImage canvas = Form41->canvas();
    // Nothing of the picture is cut off below its offset.
    ASSERT_GE(canvas.height(), 75 + picture.height());
    // The canvas region at (10, 75), converted to the picture's format, must equal the picture
    // pixel for pixel.
    EXPECT_EQ(canvas.copy(10, 75, picture.width(), picture.height()).convertToFormat(picture.format()), picture);
    // The length line stands above the picture.
    bool ink = false;
    // Scans row 40 from x 300 to 499 and stops at the first pixel that is not white.
    for (int x = 300; x < 500 && !ink; ++x)
        ink = canvas.pixelColor(x, 40) != QColor(Qt::white);
    EXPECT_TRUE(ink);
}

TEST_F(GraphWindow, SpanishFromTheTranslationWindowAtCreation)
{
    // Spanish is taken from the translation window when the graph is created: LabelIdioma, the
    // texts, and a picture built with its second argument true.
    t->BitEspanolClick();
    TForm17 *g = openOnExample();
    EXPECT_EQ(g->LabelIdioma, "Es");
    EXPECT_EQ(g->windowTitle(), QString::fromUtf8("Gráfica de Traducción"));
    EXPECT_EQ(g->BtnLabelStops->text(), "Marcar Stop");
    EXPECT_EQ(g->picture().items, tr::graphPicture(tr::graphFrames(u"All"), true, true).items);
    // t going back to English and the graph being shown again leave the graph's title Spanish.
    t->BitEnglishClick();
    g->hide();
    g->show();
    EXPECT_EQ(g->windowTitle(), QString::fromUtf8("Gráfica de Traducción"));
}

TEST_F(GraphWindow, ScreenFitIsAppliedOnceAndEachShowReadsTheFrames)
{
    // With a 1024x768 screen the window is scaled to 80 percent when it is created.
    platform::setScreenSizeOverride(QSize(1024, 768));
    TForm17 *g = openOnExample();
    EXPECT_EQ(g->appliedScale(), 80);
    const QSize size = g->size();
    const QFont font = g->BtnLabelStops->font();
    // The new nine-base sequence translates to MK* in frame 1. Showing the graph again keeps its
    // size and fonts, so there is no second scaling, but it reloads the frame text.
    t->RichEdit1->setPlainText("ATGAAATAG");
    t->Btn1LetterCodeClick();
    g->hide();
    g->show();
    EXPECT_EQ(g->size(), size);
    EXPECT_EQ(g->BtnLabelStops->font(), font);
    EXPECT_EQ(g->GraphFrame[0], "MK*");
}

TEST_F(GraphWindow, CloseEmptiesThePaneAndReleasesTheWindow)
{
    TForm17 *g = openOnExample();
    // Close empties the pane at once. The window is deleted later, so deferred deletes are flushed
    // before Form17 is checked.
    g->ButtonCERRARClick();
    EXPECT_TRUE(g->RichEdit3->toPlainText().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form17);
}

// Each labelling button reports its progress; Cancel at any report leaves
// the pane's marks, the picture and the marker mode as they were.
TEST_F(GraphWindow, CancelledLabellingLeavesTheWindowAsItWas)
{
    // cancelAt is the progress fraction at which ScriptedProgress answers Cancel. Only the 2.0
    // case expects the labelling to finish.
    struct Case {
        double cancelAt;
        bool labelled;
    };
    for (const Case &k : { Case { 0.0, false }, Case { 0.3, false }, Case { 0.5, false }, Case { 2.0, true } }) {
        TForm17 *g = openOnExample();
        // Met is marked first. A cancelled stop labelling must therefore leave Met green and stops
        // black, with the same picture items and the same pixmap on screen.
        g->BtnLabelMet->click();
        const QString pane = g->RichEdit3->toPlainText();
        const auto before = g->picture().items;
        const QImage shown = g->Image1->pixmap().toImage();
        const int stop = int(pane.indexOf('*'));
        const int met = int(pane.indexOf('M'));
        ASSERT_GE(stop, 0);
        ASSERT_GE(met, 0);
        const auto formatAt = [g](int at) {
            QTextCursor c(g->RichEdit3->document());
            c.setPosition(at + 1);
            return c.charFormat();
        };
        test::ScriptedProgress progress;
        progress.cancelAt = k.cancelAt;
        g->BtnLabelStops->click();
        // Each case must see at least one progress report, including the case cancelled at 0.
        EXPECT_FALSE(progress.fractions.isEmpty()) << k.cancelAt;
        EXPECT_EQ(g->MarkStops, k.labelled) << k.cancelAt;
        EXPECT_EQ(g->MarkMet, !k.labelled) << k.cancelAt;
        EXPECT_EQ(formatAt(stop).foreground().color(), k.labelled ? QColor(Qt::red) : QColor(Qt::black)) << k.cancelAt;
        EXPECT_EQ(formatAt(stop).fontUnderline(), k.labelled) << k.cancelAt;
        EXPECT_EQ(formatAt(met).foreground().color(), k.labelled ? QColor(Qt::black) : QColor(0, 128, 0)) << k.cancelAt;
        EXPECT_EQ(g->RichEdit3->toPlainText(), pane);
        if (k.labelled) {
            EXPECT_EQ(g->picture().items,
                tr::graphMarkedPicture(tr::graphFrames(u"All"), false, texts(), true, false, false).items);
            EXPECT_EQ(g->Image1->pixmap().toImage(), g->pictureImage());
        } else {
            EXPECT_EQ(g->picture().items, before) << k.cancelAt;
            EXPECT_EQ(g->Image1->pixmap().toImage(), shown) << k.cancelAt;
        }
        // All windows are released, deletions are flushed and the startup windows are rebuilt.
        // Each case then opens its graph from a fresh translation window, and t is pointed at that
        // new window.
        platform::releaseAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        root::createStartupWindows();
        t = Form3.data();
    }
}

// On a long sequence the markers stand many to a pixel column; what shows,
// prints and goes to the drawing window is the whole picture, pixel for pixel.
TEST_F(GraphWindow, PictureOfManyMarkersShowsEveryPixelOfTheWholePicture)
{
    // Short: labels of two and three digits share columns; long: dozens a column.
    for (const qsizetype length : { 3'000, 60'000 }) {
        // The sequence is set through the translation window's editor before translating, so the
        // graph opens on the new frames.
        t->editor().setText(test::randomDna(length, 17));
        t->Btn1LetterCodeClick();
        t->BitGraphic->click();
        ASSERT_TRUE(Form17);
        TForm17 *g = Form17.data();
        // For each labelling button, the shown pixmap and pictureImage must both equal a fresh
        // rendering of the display list. This holds even where many markers share one pixel
        // column.
        for (QPushButton *b : { g->BtnLabelStops, g->BtnLabelMet, g->AdvSmoothButton1 }) {
            b->click();
            const QImage whole = platform::renderDisplayList(g->picture());
            EXPECT_EQ(g->Image1->pixmap().toImage().convertToFormat(whole.format()), whole)
                << length << b->objectName().toStdString();
            EXPECT_EQ(g->pictureImage(), whole) << length << b->objectName().toStdString();
        }
        // The graph is released and deleted before the next length, so the next click opens a new
        // one.
        platform::releaseWindow(g);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
