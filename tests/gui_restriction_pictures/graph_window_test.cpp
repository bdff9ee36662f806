// The restriction graph window: opening, click-to-locate with its square and
// selection, print, the hand-over to the drawing window, languages, screen
// fit and close.

#include "core/restriction/graph_geometry.h"
#include "gui/draw/Draw_form41.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/pictures/pictureview.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "pdf_pages.h"
#include "restriction_snapshots.h"
#include "test_responders.h"
#include "window_shots.h"

#include "gui/restriction/reportwindows.h"
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

using namespace yarwick;
using namespace yarwick::restriction;

namespace {

// The only teardown restores English, clears the screen-size override and releases every window,
// so nothing a test sets carries into the next one.
class GraphWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::setLanguage(platform::Language::English);
        platform::setScreenSizeOverride({});
        platform::releaseAllWindows();
    }
    // Runs the posted deferred deletions, so a released window is really gone before the test
    // looks at it.
    static void flushReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The pane's current selection as text.
    static QString selected(const TForm18 *w) { return w->RichEdit3->textCursor().selectedText(); }
};

// Every pixel that changed lies on the outline of the square around (x, y).
int squarePixelsChanged(const QImage &before, const QImage &after, int x, int y, bool *offOutline)
{
    // Counts the pixels that differ between the two images. offOutline is set when any changed
    // pixel lies off the border of the 60x60 square from (x-30, y-30) to (x+29, y+29). That border
    // has 4 × 60 - 4 = 236 pixels.
    int changed = 0;
    *offOutline = false;
    for (int row = 0; row < before.height(); ++row)
        for (int col = 0; col < before.width(); ++col)
            if (before.pixel(col, row) != after.pixel(col, row)) {
                ++changed;
                const bool onColumn = (col == x - 30 || col == x + 29) && row >= y - 30 && row <= y + 29;
                const bool onRow = (row == y - 30 || row == y + 29) && col >= x - 30 && col <= x + 29;
                if (!onColumn && !onRow)
                    *offOutline = true;
            }
    return changed;
}

} // namespace

TEST_F(GraphWindow, OpensWithTheMapTheFragmentsAndThePane)
{
    const RestrictionSnapshot cut = test::exampleCut({}, QStringLiteral("LINEAL"));
    // Both windows stay visible, and Form18 follows the newest one.
    TForm18 *first = TForm18::open(cut);
    TForm18 *w = TForm18::open(cut);
    EXPECT_EQ(Form18, w) << "the newest graph window is the current one";
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(w->isVisible());

    const MapPicture map = linearMap(2960, cut.resultLines, QStringLiteral("LINEAL"));
    EXPECT_EQ(w->picture(), platform::renderDisplayList(map.picture));
    EXPECT_EQ(w->Image1->image(), w->picture());
    // Label3 holds the linear map's print height as text.
    EXPECT_EQ(w->Label3, QString::number(map.printHeight));
    EXPECT_EQ(w->AdvSmoothLabel1->text(), QStringLiteral("LINEAL"));
    ASSERT_EQ(w->ListBox1->count(), cut.resultLines.size());
    for (int i = 0; i < w->ListBox1->count(); ++i)
        EXPECT_EQ(w->ListBox1->lines().at(i), cut.resultLines[i]);
    // A long cut gives a row per site: rows of one height, read as they show.
    EXPECT_TRUE(w->ListBox1->uniformItemSizes());
    EXPECT_EQ(w->ListBox1->model()->rowCount(), cut.resultLines.size());
    EXPECT_EQ(w->RichEdit1, cut.cleanSequence);
    // The pane's lines come from graphPaneLines over the clean sequence with 2960, and RichEdit3
    // shows them joined by newlines.
    EXPECT_EQ(w->ListBox12, graphPaneLines(cut.cleanSequence, 2960));
    EXPECT_EQ(w->RichEdit3->toPlainText(), w->ListBox12.join(u'\n'));
}

TEST_F(GraphWindow, CircularStateDrawsTheCircularMap)
{
    const RestrictionSnapshot cut = test::exampleCut({ QStringLiteral("EcoRI") }, QStringLiteral("CIRCULAR"));
    TForm18 *w = TForm18::open(cut);
    EXPECT_EQ(w->picture(), platform::renderDisplayList(circularMap(cut.fileName, 2960, cut.resultLines).picture));
    // A circular map's print height is the fixed 1000.
    EXPECT_EQ(w->Label3, QStringLiteral("1000"));
    EXPECT_EQ(w->AdvSmoothLabel1->text(), QStringLiteral("CIRCULAR"));
}

TEST_F(GraphWindow, ClickDrawsADottedSquareAndSelectsTheProbedStretch)
{
    const RestrictionSnapshot cut = test::exampleCut({}, QStringLiteral("LINEAL"));
    TForm18 *w = TForm18::open(cut);
    const QImage before = w->picture();
    // Chosen so the whole square falls on white, where every dotted pixel changes.
    const int x = 300, y = before.height() - 100; // white below the labels
    w->Image1MouseDown({ x, y });

    bool offOutline = true;
    const int changed = squarePixelsChanged(before, w->picture(), x, y, &offOutline);
    EXPECT_FALSE(offOutline) << "only the square's outline changes";
    // At least 60 of the 236 border pixels must change, but not all of them.
    EXPECT_GT(changed, 60) << "a dotted outline: one pixel in two or three of 236";
    EXPECT_LT(changed, 236) << "dotted, not solid";
    EXPECT_EQ(w->Image1->image(), w->picture());

    // p = 0.0016 * 2960 * 290 = 1373.44: the ten letters from letter 1373.
    const QString probe = cut.cleanSequence.mid(1372, 10);
    const QString pane = w->RichEdit3->toPlainText();
    const QTextCursor c = w->RichEdit3->textCursor();
    EXPECT_EQ(c.selectionStart(), pane.indexOf(probe));
    // The selection starts where the probe first appears in the pane and is 30 characters long.
    EXPECT_EQ(c.selectionEnd() - c.selectionStart(), 30);
    EXPECT_TRUE(selected(w).startsWith(probe));
}

TEST_F(GraphWindow, ClicksAtTheScaleEnds)
{
    const RestrictionSnapshot cut = test::exampleCut({}, QStringLiteral("LINEAL"));
    TForm18 *w = TForm18::open(cut);
    const QString pane = w->RichEdit3->toPlainText();

    // x 10 is the scale's left end and selects from the sequence's first letters.
    w->Image1MouseDown({ 10, 300 });
    EXPECT_EQ(w->RichEdit3->textCursor().selectionStart(), pane.indexOf(cut.cleanSequence.left(10)));
    EXPECT_EQ(selected(w), cut.cleanSequence.left(30)) << "the first ten letters, in the sequence line";

    // At x 635 the position is the sequence's end: the pane's last letters.
    w->Image1MouseDown({ 635, 300 });
    // The selection starts 15 characters before the pane's end, and its text equals the 14
    // characters that follow.
    EXPECT_EQ(w->RichEdit3->textCursor().selectionStart(), pane.size() - 15);
    EXPECT_EQ(selected(w), pane.mid(pane.size() - 15, 14));
}

TEST_F(GraphWindow, ClicksOutsideTheScaleChangeNothing)
{
    TForm18 *w = TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    const QImage before = w->picture();
    // Just left of the scale at x 9, just right of it at x 636, above it at y 24, and the corner.
    const QPoint refused[] = { { 9, 300 }, { 636, 300 }, { 300, 24 }, { 0, 0 } };
    for (const QPoint at : refused) {
        w->Image1MouseDown(at);
        EXPECT_EQ(w->picture(), before) << at.x() << "," << at.y();
        EXPECT_FALSE(w->RichEdit3->textCursor().hasSelection()) << at.x() << "," << at.y();
    }
}

TEST_F(GraphWindow, PressingOnThePictureLocates)
{
    TForm18 *w = TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    const QImage before = w->picture();
    // Emitting the picture view's pressed signal must locate the same way a mouse-down does.
    emit w->Image1->pressed(QPoint(200, 300));
    EXPECT_TRUE(w->RichEdit3->textCursor().hasSelection());
    EXPECT_NE(w->picture(), before);
}

TEST_F(GraphWindow, EachWindowLocatesInTheSequenceItWasOpenedWith)
{
    const RestrictionSnapshot example = test::exampleCut({}, QStringLiteral("LINEAL"));
    // 3000 + 6 + 994 letters of a different sequence, opened second; the older window must still
    // select in its own sequence.
    const QString other = QString(3000, u'A') + QStringLiteral("GAATTC") + QString(994, u'T');
    TForm18 *older = TForm18::open(example);
    TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL"), other));
    older->Image1MouseDown({ 10, 300 });
    EXPECT_EQ(selected(older), example.cleanSequence.left(30));
}

TEST_F(GraphWindow, PrintCancelledPrintsNothingAndReleasesTheButton)
{
    TForm18 *w = TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    // A print dialog answered with cancel: no job is captured and the button is released.
    dialogs.printAnswers.enqueue(false);
    w->ButtonPRINT->click();
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_FALSE(w->ButtonPRINT->isChecked());
}

TEST_F(GraphWindow, PrintsThePrintRowsFittedToThePageWithTheirAspect)
{
    const struct {
        const char *state;
        int rows;
    } cases[] = { { "LINEAL", -1 }, { "CIRCULAR", 1000 } };
    for (const auto &c : cases) {
        const RestrictionSnapshot cut = test::exampleCut({}, QString::fromLatin1(c.state));
        TForm18 *w = TForm18::open(cut);
        // Clicks first, so the square is part of what gets printed.
        w->Image1MouseDown({ 300, 500 });
        test::ScriptedDialogs dialogs;
        test::CapturedPrints prints;
        dialogs.printAnswers.enqueue(true);
        w->ButtonPRINT->click();
        EXPECT_FALSE(w->ButtonPRINT->isChecked());
        // Two jobs: the map as an image, then the pane as plain text with no image.
        ASSERT_EQ(prints.jobs.size(), 2) << c.state << ": the map, then the pane";
        EXPECT_TRUE(prints.jobs[1].image.isNull());
        EXPECT_TRUE(prints.jobs[1].plainText.contains(cut.cleanSequence.left(60)));
        const platform::PrintJob &job = prints.jobs.front();
        const int rows = c.rows > 0 ? c.rows : w->Label3.toInt();
        EXPECT_EQ(job.orientation, QPageLayout::Portrait);
        // The map job is the picture's top-left 850 columns by the given number of rows.
        EXPECT_EQ(job.image, w->picture().copy(0, 0, 850, rows)) << "the top print rows, squares included";
        EXPECT_EQ(job.maxFactor, 4.0);

        // A large page takes four times the picture; a small one as much as
        // fits, with the picture's aspect.
        EXPECT_EQ(platform::fittedPicture(job.image.size(), QRect(0, 0, 9000, 9000), job.maxFactor),
            QRect(0, 0, 3400, 4 * rows));
        const QRect page(50, 60, 4760, 6730); // A4 at 600 dots an inch
        const QRect fitted = platform::fittedPicture(job.image.size(), page, job.maxFactor);
        EXPECT_EQ(fitted.topLeft(), page.topLeft());
        EXPECT_TRUE(page.contains(fitted));
        // The fit fills the page's width or its height, unless it stops at the 3400 cap, and it
        // keeps the picture's 850:rows aspect.
        EXPECT_TRUE(fitted.width() == page.width() || fitted.height() == page.height() || fitted.width() == 3400);
        EXPECT_NEAR(static_cast<double>(fitted.width()) / fitted.height(), 850.0 / rows, 0.01);
    }
}

TEST_F(GraphWindow, DrawHandsTheWholePictureToANewDrawingWindow)
{
    const RestrictionSnapshot cut = test::exampleCut({}, QStringLiteral("CIRCULAR"));
    TForm18 *w = TForm18::open(cut);
    // Clicks first, so the square shows up in the drawing window's copy.
    w->Image1MouseDown({ 500, 600 });
    const QImage picture = w->picture();
    ASSERT_EQ(picture.size(), QSize(850, 1000));

    // The hand-over itself; its button is enabled once the drawing window
    // has its tools.
    w->BitOPENDRAWClick();
    TForm41 *drawing = Form41;
    ASSERT_TRUE(drawing);
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_EQ(drawing->Label11, QStringLiteral("Restriction"));
    EXPECT_TRUE(drawing->Panel17->isHidden());
    EXPECT_TRUE(drawing->Panel18->isHidden());
    // The drawing window's fields show the picture's width and height, 850 and 1000.
    EXPECT_EQ(drawing->Edit2->text(), QStringLiteral("850"));
    EXPECT_EQ(drawing->Edit4->text(), QStringLiteral("1000"));

    const QImage canvas = drawing->canvas();
    // The picture is placed at (100, 75), so the canvas must reach at least 950 x 1075.
    ASSERT_GE(canvas.height(), 75 + 1000) << "the canvas holds the picture's lowest rows";
    ASSERT_GE(canvas.width(), 100 + 850);
    // Both images are converted to RGB32 so only the pixels are compared, not the storage formats.
    EXPECT_EQ(canvas.copy(100, 75, 850, 1000).convertToFormat(QImage::Format_RGB32),
        picture.convertToFormat(QImage::Format_RGB32))
        << "the whole picture, click square included, at (100, 75)";
    EXPECT_EQ(drawing->Image1->size(), canvas.size());

    // The length line stands at (300, 35) on white.
    int ink = 0;
    // Counts the non-white pixels in the 300x15 strip from (300, 35). More than 100 means the line
    // is there, and a white pixel at x 299 means it starts at x 300.
    for (int y = 35; y < 50; ++y)
        for (int x = 300; x < 600; ++x)
            ink += canvas.pixelColor(x, y) != Qt::white;
    EXPECT_GT(ink, 100);
    EXPECT_EQ(canvas.pixelColor(299, 40), QColor(Qt::white));

    // A second hand-over makes another drawing window.
    w->BitOPENDRAWClick();
    // Each hand-over makes a new window, and Form41 moves to it.
    EXPECT_NE(Form41.data(), drawing);
}

TEST_F(GraphWindow, SpanishTextsFollowTheProgramsLanguage)
{
    platform::setLanguage(platform::Language::Spanish);
    TForm18 *w = TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    EXPECT_EQ(w->LabelIdioma, QStringLiteral("Es"));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Gráfica de Restricción"));
    EXPECT_EQ(w->Cabecera->text(), QString::fromUtf8("Gráfica de Restricción"));
    EXPECT_EQ(w->BitOPENDRAW->text(), QStringLiteral("Dibujar"));
    EXPECT_EQ(w->ButtonPRINT->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(w->ButtonCERRAR->text(), QStringLiteral("Cerrar"));
    EXPECT_EQ(
        w->AdvSmoothLabel3->text(), QString::fromUtf8("Clic en la gráfica para mostrar la región en la secuencia"));
    EXPECT_EQ(w->AdvSmoothLabel2->text(), QStringLiteral("Fragmentos"));

    platform::setLanguage(platform::Language::English);
    TForm18 *english = TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    EXPECT_EQ(english->windowTitle(), QStringLiteral("Restriction Graph"));
    EXPECT_EQ(english->ButtonCERRAR->text(), QStringLiteral("Close"));
    // The window opened in Spanish keeps "Cerrar" after the language changes back.
    EXPECT_EQ(w->ButtonCERRAR->text(), QStringLiteral("Cerrar")) << "an open window keeps its texts";
}

TEST_F(GraphWindow, ScreenFitScalesTheDesignOnce)
{
    // 1280 and 1024 wide screens keep the design's proportions at the screen's width, 1280x762 and
    // 1024x610.
    const struct {
        QSize screen;
        QSize window;
    } cases[] = {
        { { 1280, 1024 }, { 1280, 762 } }, { { 1024, 768 }, { 1024, 610 } },
        { { 800, 600 }, { 550, 328 } }, // 62 % of the design, then 70 %: 43 %
    };
    for (const auto &c : cases) {
        platform::setScreenSizeOverride(c.screen);
        TForm18 w(test::exampleCut({ QStringLiteral("EcoRI") }, QStringLiteral("LINEAL")));
        EXPECT_EQ(w.size(), c.window) << c.screen.width();
        // Pressing the screen button again must leave the size unchanged.
        w.ButtonPANTALLAClick();
        EXPECT_EQ(w.size(), c.window) << "fitted once";
    }
}

TEST_F(GraphWindow, UnreadableListIsReported)
{
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("not a whole number"));
    // "12x" is not a whole number: the three lines are still listed, and the picture is still
    // drawn.
    const RestrictionSnapshot bad { QStringLiteral("LINEAL"), QStringLiteral("ACGTACGTACGT"), QString(),
        { QStringLiteral("EcoRI"), QStringLiteral("12x"), QStringLiteral(" ") } };
    TForm18 *w = TForm18::open(bad);
    EXPECT_EQ(w->ListBox1->count(), 3);
    EXPECT_FALSE(w->picture().isNull()) << "the scale and the bar are drawn";
}

TEST_F(GraphWindow, CloseReleasesTheWindowAndTheTitleBarOnlyHides)
{
    TForm18 *w = TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    // The title-bar close only hides the window: after the flush, Form18 is still set.
    w->close();
    flushReleases();
    ASSERT_TRUE(Form18);
    EXPECT_FALSE(w->isVisible());

    QPointer<TForm18> guard = TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL")));
    // The close button empties the pane and the fragment list, and the flush then deletes the
    // window.
    guard->ButtonCERRAR->click();
    EXPECT_FALSE(guard->isVisible());
    EXPECT_TRUE(guard->RichEdit3->toPlainText().isEmpty());
    EXPECT_EQ(guard->ListBox1->count(), 0);
    flushReleases();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(Form18.isNull());
}

// The pane's three rows of a slice (numbers, ruler, letters) line up only
// while each runs on unbroken: no row wraps, the pane scrolls sideways.
TEST_F(GraphWindow, PaneRowsRunUnbrokenOnEveryScreen)
{
    // When set, each screen's window is also saved as a picture in this directory.
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
        SCOPED_TRACE(screen.width());
        platform::setScreenSizeOverride(screen);
        TForm18 *w = TForm18::open(test::exampleCut({}, QStringLiteral("LINEAL")));
        test::showAtSize(w, QSize(screen.width(), screen.height() - 30));
        QCoreApplication::processEvents();
        QTextDocument *doc = w->RichEdit3->document();
        // Asking for the document's size lays it out, so every block's line count is known before
        // it is read.
        doc->documentLayout()->documentSize();
        // The 2960 letters fit in one slice: numbers, ruler and letters, each in its own block.
        ASSERT_EQ(doc->blockCount(), 3) << "one slice of 2960 letters";
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().left(20).toStdString();
        // Unbroken rows run past the view, so the pane can scroll sideways.
        EXPECT_GT(w->RichEdit3->horizontalScrollBar()->maximum(), 0);
        if (!dir.isEmpty())
            w->grab().save(
                QDir(dir).filePath(QStringLiteral("graph_pane_%1x%2.png").arg(screen.width()).arg(screen.height())));
        // Released on each pass, so the next screen size builds a new window.
        platform::releaseAllWindows();
    }
}

// On paper: the map, then the pane in rows that fit the page at the
// report's size, each slice of numbers, ruler and letters on one page.
// YARWICK_REPORT_DIR keeps the PDF.
TEST_F(GraphWindow, PrintedPaneKeepsEverySliceWholeOnAPage)
{
    const RestrictionSnapshot cut = test::exampleCut({}, QStringLiteral("LINEAL"));
    TForm18 *w = TForm18::open(cut);
    QTemporaryDir temp;
    const QString keep = qEnvironmentVariable("YARWICK_REPORT_DIR");
    // The PDF is written to YARWICK_REPORT_DIR when that is set, and otherwise to a temporary
    // directory that is removed at the end.
    const QString pdf = QDir(keep.isEmpty() ? temp.path() : keep).filePath(QStringLiteral("restriction_graph.pdf"));
    {
        // The print responder lives only for the print; the file is read back after it is gone.
        test::PrintToPdfFile d(pdf);
        w->ButtonPRINT->click();
        ASSERT_EQ(d.printed, 1);
    }
    const auto pages = test::readPdf(pdf);
    // readPdf gives an empty result when pdftotext is missing, and the test is then skipped.
    if (!pages)
        GTEST_SKIP() << "pdftotext is not installed: the PDF itself is not read back";
    ASSERT_GE(pages->size(), 2);
    EXPECT_TRUE(pages->first().words.isEmpty()) << "the map is a picture";
    static const QRegularExpression letters(QStringLiteral("^[ACGT]+$"));
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    QString printed;
    for (const test::PdfPage &p : *pages) {
        if (p.words.isEmpty())
            continue;
        // The page's rows from the top, each named by what it holds.
        QMap<int, QString> rows;
        // Words a page cuts off still stand in the PDF, outside the margins.
        const double margin = 10 / 25.4 * 72;
        for (const test::PdfWord &word : p.words) {
            if (word.yMin < margin - 1 || word.yMax > p.height - margin + 1)
                continue;
            // S is a word made only of A, C, G and T, N a number, R a ruler bar, and ? anything
            // else.
            const char kind = letters.match(word.text).hasMatch() ? 'S'
                : number.match(word.text).hasMatch()              ? 'N'
                : word.text == u"|"                               ? 'R'
                                                                  : '?';
            // Keyed by the rounded top of each word, so one row counts once; QMap's order reads
            // the rows from the top.
            rows[qRound(word.yMin)] = QString(QChar::fromLatin1(kind));
            if (kind == 'S') {
                printed += word.text;
                EXPECT_GE(word.yMax - word.yMin, 8.0) << "readable";
            }
        }
        QString kinds;
        for (const QString &k : std::as_const(rows))
            kinds += k;
        // Expects NRS repeated for every whole group of three rows: seven rows give "NRSNRS" plus
        // a leftover and fail, and so does a row out of order.
        EXPECT_EQ(kinds, QString(kinds.size() / 3 * 3, u' ').replace(QStringLiteral("   "), QStringLiteral("NRS")))
            << "every slice whole: " << kinds.toStdString();
    }
    // The letters of every page, joined together, must equal the sequence, so nothing is lost or
    // printed twice.
    EXPECT_EQ(printed, cut.cleanSequence);
}
