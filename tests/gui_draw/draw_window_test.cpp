// The drawing window as a person uses it: its frame in both languages, the
// freehand tools driven with the mouse, picture files, printing, and the
// sequence and record input.

#include "core/common/textfile.h"
#include "draw_window_fixture.h"
#include "gui/app/Inicio_form1.h"
#include "gui/draw/Draw_form41.h"
#include "gui/handover/sources.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/printing.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "reference_pictures.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

using namespace yarwick;

namespace {

using drawtest::DrawWindow;
using drawtest::inked;
using drawtest::isWhite;
using drawtest::keep;
using drawtest::moveTo;
using drawtest::press;
using drawtest::release;

TEST_F(DrawWindow, CreationDrawsTheEmptyBarAndTheDateAndSetsTheOriginTag)
{
    // Label11 and SelectionTagAbove are compared with strings directly, not read from a widget.
    EXPECT_EQ(w->Label11, "Lineal");
    EXPECT_EQ(w->SelectionTagAbove, "yes");
    EXPECT_EQ(w->canvas().size(), QSize(2000, 500));
    // The bar's two ends sit at x 105 and 679 on row 135, with white between them.
    EXPECT_EQ(blank.pixel(105, 135), QColor(Qt::blue).rgb());
    EXPECT_EQ(blank.pixel(679, 135), QColor(Qt::blue).rgb());
    EXPECT_TRUE(isWhite(blank, { 400, 135 }));
    EXPECT_GT(inked(blank, QRect(650, 5, 80, 14)), 10) << "today's date";
    // The top 120 rows left of x 640 stay blank, while the date's box from x 650 holds ink.
    EXPECT_EQ(inked(blank, QRect(0, 0, 640, 120)), 0);
    EXPECT_EQ(w->DateTimePicker1->date(), QDate::currentDate());
    EXPECT_FALSE(w->Panel15->isVisible());
    EXPECT_EQ(w->windowTitle(), "Draw");
    EXPECT_EQ(w->menu(), w->MainMenu1);
    for (QPushButton *b : { w->BtnNew, w->BtnDrawVector, w->BtnResist, w->BtnPoly, w->BtnPromo, w->BtnTagSelected,
             w->BtnTagNucleo, w->BtnTagMouse, w->BtnADD, w->AdvSmoothButton5, w->AdvSmoothButton6 })
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The option panels and the stamps wait hidden.
    for (QWidget *p : std::initializer_list<QWidget *> {
             w->Panel6, w->Panel10, w->Panel2, w->Panel4, w->Panel13, w->Panel14, w->Image15, w->Image16 })
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    // The picture is written only when YARWICK_SCREENSHOT_DIR is set; otherwise this does nothing.
    keep(w, QStringLiteral("draw_en_1366x768"));
}

TEST_F(DrawWindow, SpanishStepTranslatesAndWritesTheNameIntoTheHeader)
{
    // In English the name field keeps "Name" and nothing is written there.
    EXPECT_EQ(w->Edit19->text(), "Name");
    EXPECT_EQ(inked(w->canvas(), QRect(50, 5, 150, 12)), 0);
    // The fixture's English window is released and the program started again, so Spanish is chosen
    // on a fresh main window before the drawing window opens.
    platform::releaseAllWindows();
    TForm1::setCommandLine({});
    root::createStartupWindows();
    ASSERT_TRUE(Form1);
    Form1->BitEspanolClick();
    // The smaller screen is set only after the startup windows exist, just before the drawing
    // window opens; the fixture's TearDown clears it.
    platform::setScreenSizeOverride({ 800, 600 });
    Form1->BitOPENDRAWClick();
    TForm41 *es = Form41.data();
    ASSERT_TRUE(es);
    QCoreApplication::processEvents();
    EXPECT_EQ(es->LabelIdioma, "Es");
    EXPECT_EQ(es->windowTitle(), "Dibujar");
    EXPECT_EQ(es->menu(), es->MainMenuEs);
    EXPECT_EQ(es->MainMenuEs->actions().first()->text(), "Ayuda");
    const std::pair<QAbstractButton *, const char *> texts[] = {
        { es->ButtonCERRAR, "Cerrar" },
        { es->BtnPRINT, "Imprimir" },
        { es->BtnNew, "Nueva gráfica" },
        { es->BtnTagMouse, "Marca posición ratón" },
        { es->BitOPENFILE, "Archivo YWK" },
        { es->BitOPENSEQ[4], "Secuencia 5" },
        { es->AdvSmoothButton30, "Texto fuente" },
    };
    for (const auto &[b, text] : texts)
        EXPECT_EQ(b->text(), QString::fromUtf8(text));
    EXPECT_EQ(es->Edit19->text(), "Nombre");
    // In English the same header box held no ink. In Spanish it must hold more than 20 inked
    // pixels, because the name is written there.
    EXPECT_GT(inked(es->canvas(), QRect(50, 5, 150, 12)), 20) << "\" NAME of the INSERT= Nombre\"";
    EXPECT_EQ(es->AdvSmoothLabel17->text(), QString::fromUtf8("Tamaño"));
    EXPECT_LE(es->width(), 800);
    keep(es, QStringLiteral("draw_es_800x600"));
    // The option panels speak Spanish too.
    const std::pair<QWidget *, const char *> panelTexts[] = {
        { es->AdvSmoothLabel6, "Seleccione resistencia" },
        { es->AdvSmoothLabel2, "Seleccione secuencia con el ratón y marque" },
        { es->AdvSmoothLabel13, "Enzimas a izquierda" },
        { es->Label10, "El ratón está en:" },
        { es->Label17, "Inicial" },
        { es->AdvSmoothButton13, "Etiquetar" },
        { es->AdvSmoothButton1, "Etiquetar" },
    };
    for (const auto &[widget, text] : panelTexts)
        EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(text)) << text;
    // The two labels must be separated by exactly 31 spaces.
    EXPECT_EQ(
        es->AdvSmoothLabel9->text(), QStringLiteral("Otro izda.") + QString(31, ' ') + QStringLiteral("Otro dcha."));
    es->BtnPromo->click();
    // At 800 x 600 the promoter panel must fit wholly inside the window.
    EXPECT_TRUE(es->rect().contains(es->Panel14->geometry()));
    keep(es, QStringLiteral("draw_es_promoter_800x600"));
}

TEST_F(DrawWindow, OneToolButtonDownAtATimeAndTheBrushPanelFollowsTheShapeTools)
{
    struct Case {
        QToolButton *button;
        int shapeTool;
        bool brushPanel;
    };
    // The rows run in order, so each also tests the switch from the row before. The eraser follows
    // the line tool, so a shape tool of 0 is the value it keeps.
    const Case cases[] = {
        { w->RectangleButton, 1, true }, { w->RectangleButton, 1, true }, // a second click keeps it down
        { w->EllipseButton, 2, true }, { w->RoundRectButton, 3, true }, { w->BtnLINEA, 0, false },
        { w->BtnBORRA, 0, false }, // the eraser keeps the shape tool
    };
    for (const Case &c : cases) {
        click(c.button);
        // Exactly one of the five buttons may be checked after each click.
        for (QToolButton *b : { w->BtnLINEA, w->RectangleButton, w->EllipseButton, w->RoundRectButton, w->BtnBORRA })
            EXPECT_EQ(b->isChecked(), b == c.button) << b->objectName().toStdString();
        EXPECT_EQ(w->ShapeTool, c.shapeTool);
        EXPECT_EQ(w->Panel15->isVisible(), c.brushPanel);
    }
}

TEST_F(DrawWindow, LineDragLeavesOnlyTheFinalLineAndTheStatusTexts)
{
    click(w->BtnLINEA);
    // The rubber band passes (300, 300) and (500, 60) before the drag ends at (200, 50). Only the
    // segment from (12, 34) to (200, 50) may remain; its midpoint is (106, 42).
    drag({ 12, 34 }, { { 300, 300 }, { 500, 60 } }, { 200, 50 });
    const QImage c = w->canvas();
    EXPECT_EQ(w->StatusPanel0->text(), "Origin: (12, 34)");
    EXPECT_EQ(w->StatusPanel1->text(), "Current mouse position: (200, 50)");
    EXPECT_FALSE(w->DragActive);
    EXPECT_EQ(w->MouseState, "Up");
    EXPECT_FALSE(isWhite(c, { 12, 34 }));
    EXPECT_FALSE(isWhite(c, { 200, 50 }));
    EXPECT_FALSE(isWhite(c, { 106, 42 }));
    // No trace of the rubber bands on the way.
    EXPECT_TRUE(isWhite(c, { 156, 167 }));
    EXPECT_TRUE(isWhite(c, { 256, 47 }));
    // This box spans x 210 to 609 and y 0 to 128. It lies right of the final line, where only the
    // band to (500, 60) passed.
    EXPECT_EQ(inked(c, QRect(210, 0, 400, 129)), 0);
}

TEST_F(DrawWindow, PressWithNoToolDrawsNothingAndTheEraserPaintsWhiteSquares)
{
    // With no tool chosen, a whole drag must leave the canvas identical to the blank one.
    drag({ 20, 20 }, { { 60, 60 } }, { 100, 100 });
    EXPECT_EQ(w->canvas(), blank);

    click(w->RectangleButton);
    click(w->SolidBrush);
    // A solid rectangle from (300, 200) to (400, 300), so (350, 250) is inside the fill.
    drag({ 300, 200 }, {}, { 400, 300 });
    ASSERT_FALSE(isWhite(w->canvas(), { 350, 250 }));
    click(w->BtnBORRA);
    // The move is sent with no buttons held.
    moveTo(w->Image1, { 320, 220 }, false); // no button held: erases nothing
    EXPECT_FALSE(isWhite(w->canvas(), { 320, 220 }));
    press(w->Image1, { 350, 250 });
    moveTo(w->Image1, { 370, 250 });
    release(w->Image1, { 370, 250 });
    const QImage c = w->canvas();
    // The press at (350, 250) and the move to (370, 250) must each clear a 13-pixel square: x 344
    // to 356 and 364 to 376. Pixels two past an edge, at x 342 or y 242, keep their ink.
    EXPECT_EQ(inked(c, QRect(344, 244, 13, 13)), 0);
    EXPECT_EQ(inked(c, QRect(364, 244, 13, 13)), 0);
    EXPECT_FALSE(isWhite(c, { 342, 250 }));
    EXPECT_FALSE(isWhite(c, { 350, 242 }));
}

// A scripted session with every shape, brush and the strand ends, compared
// with the committed picture.
TEST_F(DrawWindow, ScriptedSessionMatchesTheReferencePicture)
{
    // Each drag draws with the pen size set before it: 3 for the line, 2 for the shapes after it.
    w->PenSize->setValue(3);
    click(w->BtnLINEA);
    drag({ 20, 180 }, { { 90, 260 } }, { 160, 200 });
    w->PenSize->setValue(2);
    click(w->RectangleButton);
    click(w->CrossBrush);
    drag({ 200, 170 }, { { 320, 330 } }, { 300, 260 });
    click(w->EllipseButton);
    click(w->SolidBrush);
    // The drag ends above and left of where it began.
    drag({ 440, 270 }, { { 330, 160 } }, { 340, 170 }); // dragged up and left
    click(w->RoundRectButton);
    click(w->ClearBrush);
    drag({ 560, 280 }, {}, { 470, 180 });
    // The round rectangle button is already down, and clicking it again keeps it down, so only the
    // brush changes for this second shape.
    click(w->RoundRectButton);
    click(w->FDiagonalBrush);
    drag({ 590, 180 }, {}, { 680, 280 });
    click(w->AdvSmoothButton8);
    click(w->BtnBORRA);
    // A press and release at one point make a single eraser mark at (250, 215).
    drag({ 250, 215 }, {}, { 250, 215 });
    // copy keeps a band 720 wide and 200 high from row 100. That band is what the committed
    // picture holds.
    const QImage picture = yarwick::testing::top(w->canvas(), 300).copy(0, 100, 720, 200);
    yarwick::testing::compareWithReference(picture, QStringLiteral("draw_session"));
    keep(w, QStringLiteral("draw_session_window"));
}

TEST_F(DrawWindow, PictureFilesOpenAsDrawableBitmapsUnderUnicodePaths)
{
    // A checkerboard of 20-pixel squares: pixel (25, 5) gives 1 + 0, odd, so red; pixel (45, 5)
    // gives 2, so it stays transparent.
    QImage source(120, 80, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            if ((x / 20 + y / 20) % 2)
                source.setPixel(x, y, qRgb(200, 30, 40));
    const QString folder = dir.filePath(QString::fromUtf8("dibujos ñ 圖"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The tolerance is the largest red difference allowed at any pixel: 0 for the lossless formats
    // and 128 for JPEG.
    const std::pair<const char *, int> kinds[] = { { "png", 0 }, { "jpg", 128 }, { "bmp", 0 } };
    test::ScriptedDialogs dialogs;
    for (const auto &[kind, tolerance] : kinds) {
        const QString path = folder + QStringLiteral("/muestra.") + QString::fromLatin1(kind);
        // The expected picture is the checkerboard laid on white. The PNG keeps its transparency,
        // so its transparent squares must open as white with no tolerance.
        QImage opaque(source.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, source);
        ASSERT_TRUE((QString::fromLatin1(kind) == "png" ? source : opaque).save(path));
        dialogs.openAnswers.enqueue(path);
        click(w->ButtonABRIR);
        EXPECT_EQ(w->PictureFile, path);
        const QImage c = w->canvas();
        ASSERT_EQ(c.size(), source.size()) << kind;
        EXPECT_EQ(c.format(), QImage::Format_RGB32);
        int worst = 0;
        long total = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x) {
                // Only the red channel is compared, and red is where the squares differ from
                // white: 200 against 255.
                const int d = std::abs(qRed(c.pixel(x, y)) - qRed(opaque.pixel(x, y)));
                worst = std::max(worst, d);
                total += d;
            }
        // JPEG rings at the squares' edges but keeps the picture.
        EXPECT_LE(worst, tolerance) << kind;
        // The mean difference over the 9600 pixels must stay below 5.
        EXPECT_LT(total / (120 * 80), 5) << kind;
        // Drawing goes on over any kind of file.
        click(w->BtnLINEA);
        // A line across row 40 from x 0 to 119 must make pixel (60, 40) black over the loaded
        // picture.
        drag({ 0, 40 }, {}, { 119, 40 });
        EXPECT_EQ(w->canvas().pixel(60, 40), qRgb(0, 0, 0)) << kind;
    }

    // A .bmp name: the written file must start with "BM" and read back equal to the canvas.
    const QString saved = folder + QString::fromUtf8("/salida ü.bmp");
    dialogs.saveAnswers.enqueue(saved);
    click(w->ButtonSALVAR);
    EXPECT_EQ(w->PictureFile, saved);
    const QImage back(saved, "BMP");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), w->canvas());
    QFile raw(saved);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.read(2), "BM");

    // Cancelled dialogs change nothing.
    const QImage before = w->canvas();
    // A std::nullopt answer stands for a cancelled dialog. The canvas and PictureFile keep the
    // last save.
    dialogs.openAnswers.enqueue(std::nullopt);
    click(w->ButtonABRIR);
    dialogs.saveAnswers.enqueue(std::nullopt);
    click(w->ButtonSALVAR);
    EXPECT_EQ(w->canvas(), before);
    EXPECT_EQ(w->PictureFile, saved);
}

TEST_F(DrawWindow, FileThatIsNoPictureIsReportedAndTheCanvasKept)
{
    // A text file with a picture's extension.
    const QString path = dir.filePath(QStringLiteral("notes.bmp"));
    ASSERT_TRUE(text::writeLines(path, { QStringLiteral("not a picture") }));
    test::ScriptedDialogs dialogs;
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("could not be opened as a picture"));
    dialogs.openAnswers.enqueue(path);
    click(w->ButtonABRIR);
    EXPECT_EQ(w->canvas(), blank);
}

TEST_F(DrawWindow, TallAndWidePicturesPrintWholeOnThePageWithTheirAspect)
{
    const QRect page(0, 0, 4760, 6779); // A4 less margins at 600 dpi
    // The sizes are tall, wide and small.
    const QSize sizes[] = { { 300, 1200 }, { 2000, 800 }, { 200, 150 } };
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    for (const QSize size : sizes) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // The dark blue top-left quarter shows in the saved sheets which way up the picture came
        // out.
        QPainter(&picture).fillRect(QRect(QPoint(0, 0), size / 2), Qt::darkBlue);
        const QString path = dir.filePath(QStringLiteral("p.png"));
        ASSERT_TRUE(picture.save(path));
        ASSERT_TRUE(w->openPicture(path));
        dialogs.printAnswers.enqueue(true);
        click(w->BtnPRINT);
        ASSERT_FALSE(prints.jobs.isEmpty());
        const platform::PrintJob job = prints.jobs.takeLast();
        EXPECT_EQ(job.image, w->canvas());
        EXPECT_EQ(job.orientation, QPageLayout::Portrait);
        // The page in 600-dpi dots; the limit counts picture pixels at 96 dpi.
        const QRect placed = platform::fittedPicture(job.image.size(), page, job.maxFactor * 600 / 96.0);
        EXPECT_TRUE(page.contains(placed)) << size.width() << "x" << size.height();
        EXPECT_NEAR(double(placed.width()) / placed.height(), double(size.width()) / size.height(), 0.01);
        // At most three times the picture's own size at 96 dpi.
        EXPECT_LE(placed.width(), size.width() * 3 * 600 / 96 + 1);
        if (!qEnvironmentVariableIsEmpty("YARWICK_SCREENSHOT_DIR")) {
            // The page as it comes out, at a tenth of the printer's size.
            QImage sheet(page.size() / 10, QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter(&sheet).drawImage(QRect(placed.topLeft() / 10, placed.size() / 10), job.image);
            sheet.save(QDir(qEnvironmentVariable("YARWICK_SCREENSHOT_DIR"))
                           .filePath(QStringLiteral("draw_print_%1x%2.png").arg(size.width()).arg(size.height())));
        }
    }
    // A false answer is a cancelled print dialog. takeLast emptied the list in every round, so any
    // new job would show here.
    dialogs.printAnswers.enqueue(false);
    click(w->BtnPRINT);
    EXPECT_TRUE(prints.jobs.isEmpty());
}

// Builds an available sequence whose record fields the loading test checks afterwards.
handover::SequenceValue value(const QString &text, const QString &name)
{
    handover::SequenceValue v;
    v.available = true;
    v.text = text;
    v.record.name = name;
    v.record.species = QStringLiteral("H.sapiens");
    v.record.date = QDate(2024, 2, 29);
    return v;
}

TEST_F(DrawWindow, SequenceWindowsLoadTheirCleanedTextAndRecord)
{
    struct Case {
        int number;
        const char *text;
        const char *loaded;
    };
    // Main window: "acg t1nNu\nAA" loses the blanks, digit, n, N and newline and is upper-cased to
    // ACGTUAA. Window 3 keeps case and the newline and drops the blank and the dot. Window 5 keeps
    // its lower case.
    const Case cases[] = {
        { 1, "acg t1nNu\nAA", "ACGTUAA" }, // the main window keeps the bases alone
        { 3,
            "AC GT\xC2\xB7"
            "AA\nTT",
            "ACGTAA\nTT" }, // the others lose blanks and group dots only
        { 5, "ggg", "ggg" },
    };
    for (const Case &c : cases) {
        const auto v = value(QString::fromUtf8(c.text), QStringLiteral("insert%1").arg(c.number));
        handover::provideSequence(c.number, [v] { return v; });
        click(w->BitOPENSEQ[c.number - 1]);
        EXPECT_EQ(w->RichEdit1->toPlainText(), QString::fromUtf8(c.loaded));
        EXPECT_EQ(w->Edit5->text(), QStringLiteral("Sequence %1").arg(c.number));
        EXPECT_EQ(w->Label11, "Sequence");
        EXPECT_EQ(w->Edit19->text(), v.record.name);
        EXPECT_EQ(w->ComboBox3->currentText(), "H.sapiens");
        EXPECT_EQ(w->DateTimePicker1->date(), QDate(2024, 2, 29));
    }
    // After the loads, the header's length line must carry more than 30 inked pixels.
    EXPECT_GT(inked(w->canvas(), QRect(300, 35, 250, 12)), 30) << "length line";

    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Sequence 2 is Empty"));
    // An empty text for sequence 2 raises the message and leaves the editor with sequence 5's
    // "ggg".
    handover::provideSequence(2, [] { return value({}, QStringLiteral("x")); });
    click(w->BitOPENSEQ[1]);
    EXPECT_EQ(w->RichEdit1->toPlainText(), "ggg");
}

// Sixteen lines precede the sequence: eight header lines, then the date, c9, name, memo, pUC,
// X.laevis, cDNA and a blank line.
QStringList fileLines(const QString &date, const QString &name, const QStringList &sequence)
{
    QStringList lines;
    for (int i = 0; i < 8; ++i)
        lines << QStringLiteral("h%1").arg(i);
    lines << date << QStringLiteral("c9") << name << QStringLiteral("memo") << QStringLiteral("pUC")
          << QStringLiteral("X.laevis") << QStringLiteral("cDNA") << QString();
    return lines + sequence;
}

TEST_F(DrawWindow, SequenceFilesLoadWithTheirDatesReadLeniently)
{
    struct Case {
        const char *date;
        QDate picker; ///< invalid: the picker keeps its date
    };
    // Three spellings of one day. The picker is reset before each load, so the unreadable date
    // must leave it untouched while Edit9 still shows the raw text.
    const Case cases[] = {
        { "2025-03-04", QDate(2025, 3, 4) },
        { "04.03.2025", QDate(2025, 3, 4) },
        { "04/03/2025", QDate(2025, 3, 4) },
        { "no date", QDate() },
    };
    test::ScriptedDialogs dialogs;
    for (const Case &c : cases) {
        w->DateTimePicker1->setDate(QDate(2020, 1, 1));
        const QString path = dir.filePath(QString::fromUtf8("inserto ñ.YWK"));
        ASSERT_TRUE(text::writeLines(path,
            fileLines(QString::fromLatin1(c.date), QStringLiteral("pX"),
                { QStringLiteral("ACGT"), QStringLiteral("TTGG") })));
        dialogs.openAnswers.enqueue(path);
        click(w->BitOPENFILE);
        // The two sequence lines are joined with no line break.
        EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGTTTGG") << c.date;
        EXPECT_EQ(w->Edit9->text(), QString::fromLatin1(c.date));
        EXPECT_EQ(w->DateTimePicker1->date(), c.picker.isValid() ? c.picker : QDate(2020, 1, 1)) << c.date;
        EXPECT_EQ(w->Edit19->text(), "pX");
        EXPECT_EQ(w->Edit8->text(), "c9");
        EXPECT_EQ(w->ComboBox2->currentText(), "pUC");
        EXPECT_EQ(w->Edit5->text(), path);
    }

    // A short file is reported and changes nothing.
    const QString shortFile = dir.filePath(QStringLiteral("short.YWK"));
    // Two lines are far fewer than the sixteen before the sequence.
    ASSERT_TRUE(text::writeLines(shortFile, { QStringLiteral("a"), QStringLiteral("b") }));
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("could not be read"));
    dialogs.openAnswers.enqueue(shortFile);
    click(w->BitOPENFILE);
    // The editor keeps the text of the last good file.
    EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGTTTGG");
}

TEST_F(DrawWindow, FindSelectsEachMatchDownwardsThenSaysTheEndAndStartsOver)
{
    w->RichEdit1->setPlainText(QStringLiteral("AAACCCGGGCCC"));
    click(w->AdvSmoothButton29);
    ASSERT_TRUE(w->FindDialog1);
    EXPECT_TRUE(w->FindDialog1->isVisible());
    w->FindDialog1->setFindText(QStringLiteral("ccc"));
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("End of Document Reached!"));
    // "ccc" matches, ignoring case, at 3 and 9. The third search finds nothing, reports the end
    // and puts the cursor at 0 with nothing selected. The fourth starts over at 3.
    const int starts[] = { 3, 9, -1, 3 };
    for (const int start : starts) {
        emit w->FindDialog1->findNext();
        if (start < 0) {
            EXPECT_FALSE(w->RichEdit1->textCursor().hasSelection());
            EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
            continue;
        }
        EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), start);
        EXPECT_EQ(w->RichEdit1->textCursor().selectedText(), "CCC");
        // The label counts from 1, so start 3 shows as 4 and start 9 as 10.
        EXPECT_EQ(w->Label23->text(), QStringLiteral("Nucleotide Start= %1").arg(start + 1));
        EXPECT_EQ(w->Label24->text(), "Selected =3 bp");
    }
    // One message over all four searches: only the search past the last match speaks.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].caption, "Find in Sequence");
    // Case counts when the dialog says so.
    w->FindDialog1->setMatchCase(true);
    messages.expect(QStringLiteral("End of Document Reached!"));
    emit w->FindDialog1->findNext();
    w->FindDialog1->close();

    // Grouped text warns before the dialog opens.
    w->RichEdit1->setPlainText(QString::fromUtf8("AAACC\xC2\xB7"
                                                 "CGGG"));
    messages.expect(QStringLiteral("groups of 10 nucleotides"));
    click(w->AdvSmoothButton29);
    w->FindDialog1->close();
}

TEST_F(DrawWindow, PasteLeavesTheWholeTextPlainAndThePopupMenusFollowTheLanguage)
{
    // Bold red text. The cursor goes between AC and GT, and action 2 of the English menu is Paste.
    w->RichEdit1->setHtml(QStringLiteral("<b style='color:red'>AC</b>GT"));
    QGuiApplication::clipboard()->setText(QStringLiteral("TTT"));
    QTextCursor c = w->RichEdit1->textCursor();
    c.setPosition(2);
    w->RichEdit1->setTextCursor(c);
    w->PopupMenu1->actions().at(2)->trigger();
    EXPECT_EQ(w->RichEdit1->toPlainText(), "ACTTTGT");
    // Every position, not just the pasted letters, must end up black and not bold.
    for (int pos = 1; pos <= 7; ++pos) {
        QTextCursor at(w->RichEdit1->document());
        at.setPosition(pos);
        EXPECT_EQ(at.charFormat().foreground().color(), QColor(Qt::black)) << pos;
        EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold) << pos;
    }
    // After the paste, the cursor must stand at the start of the text.
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
    QStringList en, es;
    for (QAction *a : w->PopupMenu1->actions())
        en << a->text();
    for (QAction *a : w->PopupMenuEs->actions())
        es << a->text();
    EXPECT_EQ(en, QStringList({ "Cut", "Copy", "Paste", "Select All" }));
    EXPECT_EQ(es, QStringList({ "Cortar", "Copiar", "Pegar", "Seleecionar todo" }));
    // The Spanish Paste item uses the platform's standard paste key.
    EXPECT_EQ(w->PopupMenuEs->actions().at(2)->shortcut(), QKeySequence(QKeySequence::Paste));
}

} // namespace
