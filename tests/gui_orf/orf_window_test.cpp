// The reading-frame window on the translation window's frames: its three
// modes, the map, print, the hand-over to Protein 1 and its language.
#include "core/app/examplesequence.h"
#include "core/translation/frames.h"
#include "core/translation/graph.h"
#include "core/translation/orfmap.h"
#include "core/translation/orftexts.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"
#include "gui/translation/Orf_form27.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "pdf_pages.h"
#include "test_responders.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace yarwick;
namespace tr = yarwick::translation;

namespace {

// Copies the row texts of a list widget in order, for comparing with expected lines.
QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Each test gets fresh startup windows and t points to the translation window. TearDown drops the
// screen override and releases every window.
class OrfWindow : public ::testing::Test {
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
    // The example translated in one-letter code, then the ORF button.
    TForm27 *openOnExample()
    {
        t->BtnSeQExampleClick();
        t->Btn1LetterCodeClick();
        return openOn();
    }
    // Presses the ORF button on t's current translation. Each press opens a new window, which
    // becomes Form27.
    TForm27 *openOn()
    {
        t->BitOpenORFClick();
        EXPECT_TRUE(Form27);
        return Form27.data();
    }

    TForm3 *t = nullptr;
};

} // namespace

TEST_F(OrfWindow, TranslationWindowRefusesWithoutATranslation)
{
    test::ScriptedMessages boxes;
    // With nothing typed, both buttons show the empty-sequence box. With bases but no translation,
    // each button shows its own box. Neither case opens a window or disables its button.
    boxes.expect("The sequence is empty").expect("The sequence is empty");
    t->BitOpenORFClick();
    t->BitGraphicClick();
    t->RichEdit1->setPlainText("ATGAAATAG");
    boxes.expect("Please, first translate the sequence").expect("Please, first translate one nucleotide sequence");
    t->BitOpenORFClick();
    t->BitGraphicClick();
    EXPECT_FALSE(Form27);
    EXPECT_TRUE(t->BitOpenORF->isEnabled());
    EXPECT_TRUE(t->BitGraphic->isEnabled());
}

TEST_F(OrfWindow, OpensOnTheFramesOfItsTranslationWindow)
{
    TForm27 *w = openOnExample();
    EXPECT_TRUE(w->isVisible());
    // source is the translation window that opened this one. Frame k's text equals what loadFrame
    // reads from t's pane for that frame: RichEdit2, 3 or 4.
    EXPECT_EQ(w->source(), t);
    EXPECT_EQ(w->OrfInputLength, 2960);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(w->OrfFrameText[k].text,
            tr::loadFrame(k == 0 ? t->RichEdit2
                    : k == 1     ? t->RichEdit3
                                 : t->RichEdit4)
                .text);
    // This window's RichEdit2 holds the bases it was opened on, here the example sequence.
    EXPECT_EQ(w->RichEdit2, exampleSequence());
    EXPECT_EQ(w->windowTitle(), "Open Reading Frame");
    // A second window is the current one; the first keeps its own frames.
    TForm27 *second = openOn();
    // The new window replaces the first as Form27, but the first is not released.
    EXPECT_NE(second, w);
    EXPECT_EQ(Form27, second);
}

TEST_F(OrfWindow, LargestOrfPerFrameAndOverAllFrames)
{
    TForm27 *w = openOnExample();
    struct Case {
        QRadioButton *radio;
        int frame;
        qsizetype base;
        qsizetype aminoAcids;
    };
    // Each case holds the frame's radio, the base where that frame's largest ORF lies, and its
    // amino-acid count in the example.
    const Case cases[]
        = { { w->RadioButton9, 1, 1054, 116 }, { w->RadioButton10, 2, 2660, 66 }, { w->RadioButton11, 3, 102, 465 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        // The mode button shows the radio panel, and checking a radio hides it again. The list
        // then gets two lines: one ending in the base, then the peptide from M to *, which is one
        // character longer than the amino-acid count.
        w->BtnLargestClick();
        EXPECT_FALSE(w->Panel4->isHidden());
        c.radio->setChecked(true);
        EXPECT_TRUE(w->Panel4->isHidden());
        const QStringList lines = items(w->ListBox10);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].endsWith(QString::number(c.base))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith('M') && lines[1].endsWith('*'));
        EXPECT_EQ(lines[1].size(), c.aminoAcids + 1);
        EXPECT_EQ(w->AdvSmoothLabel5->text(), tr::largestPeptideCaption(c.frame, c.aminoAcids, false));
        EXPECT_EQ(w->AdvSmoothLabel7->text(), tr::orfFrameCaption(c.frame, false));
        EXPECT_EQ(w->LargestOrf[c.frame - 1].base(), c.base);
        // The map must equal the one largestOrfMap builds for the 2960 bases and this frame's
        // largest ORF.
        EXPECT_EQ(w->mapPicture().items, tr::largestOrfMap(2960, w->LargestOrf[c.frame - 1], false).items);
        EXPECT_FALSE(w->BitPROTEIN->isHidden());
    }
    // Pressing the mode again offers the four radios unchecked.
    w->BtnLargestClick();
    EXPECT_FALSE(w->RadioButton11->isChecked());
    w->RadioButton12->setChecked(true);
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "Frame 3");
    EXPECT_EQ(w->AdvSmoothLabel5->text(), tr::winnerCaption(3, 465, false));
    EXPECT_EQ(items(w->ListBox10), QStringList { w->LargestOrf[2].peptide() });
    EXPECT_EQ(w->mapPicture().items, tr::largestInAllMap(2960, w->LargestOrf[2], false).items);
}

TEST_F(OrfWindow, LargestOverAllFramesReportsTiesAndAbsence)
{
    // Frames 1 and 3 each hold one ORF of one amino acid (M*, VM*), frame 2
    // none (CNV).
    t->RichEdit1->setPlainText("ATGTAATGTAGC");
    t->Btn1LetterCodeClick();
    TForm27 *w = openOn();
    test::ScriptedMessages boxes;
    // The boxes report frame 2 as empty, then a tie between frames 1 and 3. A tie leaves the list
    // empty.
    boxes.expect("in frame 2").expect("identical length and maximum value in Frame 1 and 3");
    w->BtnLargestClick();
    w->RadioButton12->setChecked(true);
    EXPECT_EQ(w->ListBox10->count(), 0);

    t->RichEdit1->setPlainText("CCCCCC");
    t->Btn1LetterCodeClick();
    // BtnCargaSecuencias reloads the frames from t. "CCCCCC" has no ORF in any frame: there is one
    // box per frame, then one for the whole sequence, and the caption says so.
    w->BtnCargaSecuenciasClick();
    boxes.expect("frame 1").expect("frame 2").expect("frame 3").expect("in this sequence of nucleotides");
    w->Button4LargestInAllClick();
    EXPECT_EQ(w->AdvSmoothLabel5->text(), "No open reading frame");
}

TEST_F(OrfWindow, EveryOrfOfAFrameIsListedAndTheRadiosLetGo)
{
    TForm27 *w = openOnExample();
    // The example's ORF counts for frames 1 to 3, checked against nestedOrfs.
    const int counts[] = { 23, 15, 13 };
    QRadioButton *radios[] = { w->RadioButton6, w->RadioButton7, w->RadioButton8 };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        w->BtnAllClick();
        EXPECT_FALSE(w->Panel5->isHidden());
        // Each radio lists every ORF of its frame and puts one entry per ORF in ListBox4, leaving
        // ListBox1 empty. Afterwards the radio is unchecked and the panel and progress bar are
        // hidden, so the same frame can be chosen again.
        radios[k - 1]->setChecked(true);
        const tr::NestedListing listing = tr::nestedOrfs(w->OrfFrameText[k - 1]);
        ASSERT_EQ(int(listing.orfs.size()), counts[k - 1]);
        EXPECT_EQ(items(w->ListBox10), tr::nestedOrfLines(w->OrfFrameText[k - 1], listing.orfs));
        EXPECT_EQ(w->ListBox4.size(), counts[k - 1]);
        EXPECT_TRUE(w->ListBox1.isEmpty());
        EXPECT_EQ(w->mapPicture().items, tr::nestedOrfMap(2960, k, listing.orfs, false).items);
        EXPECT_EQ(w->AdvSmoothLabel7->text(), tr::orfFrameCaption(k, false));
        EXPECT_FALSE(radios[k - 1]->isChecked());
        EXPECT_TRUE(w->Panel5->isHidden());
        EXPECT_TRUE(w->ProgressBar1->isHidden());
    }
}

TEST_F(OrfWindow, AlternativeStartsReadTheBasesThatWereTranslated)
{
    // Numbers, blanks and line breaks around the bases: the frames are made
    // from the cleaned bases, and the starts are sought in those same bases.
    t->RichEdit1->setPlainText("1 GTG AAA\n7 TAG CCC GTG TGA");
    t->Btn1LetterCodeClick();
    TForm27 *w = openOn();
    // The 18 cleaned bases, with numbers, blanks and breaks removed.
    EXPECT_EQ(w->RichEdit2, "GTGAAATAGCCCGTGTGA");
    w->BtnGRAMClick();
    EXPECT_FALSE(w->Panel9->isHidden());
    // A frame alone only sets its caption; the codon then runs the search.
    w->CheckBox4->click();
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "FRAME 1");
    EXPECT_EQ(w->ListBox10->count(), 0);
    // With frame 1 chosen, RadioButton2 runs the GTG search. GTG at base 1 reads V K *, and GTG at
    // base 13 reads V *. Two middle dots follow each letter so it lines up with its codon, and a
    // blank line closes each ORF.
    w->RadioButton2->setChecked(true);
    const QString dot(QChar(0x00B7));
    const QStringList expected { "ORF at 1 bp", "Length of protein 2 aminoacids",
        "V" + dot + dot + "K" + dot + dot + "*" + dot + dot, " ", "ORF at 13 bp", "Length of protein 1 aminoacids",
        "V" + dot + dot + "*" + dot + dot, " " };
    EXPECT_EQ(items(w->ListBox10), expected);
    EXPECT_EQ(w->AdvSmoothLabel5->text(), "Start GTG");
    // Two ORFs give two ListBox4 entries. The panel hides and both the radio and the frame box are
    // cleared.
    EXPECT_EQ(w->ListBox4.size(), 2);
    EXPECT_TRUE(w->Panel9->isHidden());
    EXPECT_FALSE(w->RadioButton2->isChecked());
    EXPECT_FALSE(w->CheckBox4->isChecked());
    // The expected map is built from the same bases, frame 1's text length and the GTG start.
    const auto orfs = tr::alternativeStartOrfs(w->RichEdit2, w->OrfFrameText[0], 1, tr::StartCodon::Gtg);
    EXPECT_EQ(w->mapPicture().items,
        tr::alternativeStartMap(w->OrfFrameText[0].text.size(), orfs, tr::StartCodon::Gtg).items);

    // None in frame 2: the message, the caption and a white map.
    test::ScriptedMessages boxes;
    boxes.expect("There is no full protein aminoacid sequence in this sequence of nucleotides");
    w->BtnGRAMClick();
    // RadioButton3 only sets the "Start TTG" caption. CheckBox5 then searches frame 2, finds
    // nothing, and leaves the box, the caption and a map with no items.
    w->RadioButton3->setChecked(true);
    EXPECT_EQ(w->AdvSmoothLabel5->text(), "Start TTG");
    w->CheckBox5->click();
    EXPECT_EQ(w->AdvSmoothLabel5->text(), "No open reading frame");
    EXPECT_EQ(w->ListBox10->count(), 0);
    EXPECT_TRUE(w->mapPicture().items.empty());
}

TEST_F(OrfWindow, FrameBoxesAreOneOfThreeAndTheModeButtonClearsTheChoice)
{
    TForm27 *w = openOnExample();
    w->BtnGRAMClick();
    // Checking frame 1 after frame 2 unchecks frame 2, so only one box is ever checked. Pressing
    // the mode button again hides the panel, clears the box and unchecks itself.
    w->CheckBox5->click();
    w->CheckBox4->click();
    EXPECT_TRUE(w->CheckBox4->isChecked());
    EXPECT_FALSE(w->CheckBox5->isChecked());
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "FRAME 1");
    w->BtnGRAMClick();
    EXPECT_TRUE(w->Panel9->isHidden());
    EXPECT_FALSE(w->CheckBox4->isChecked());
    EXPECT_FALSE(w->BtnGRAM->isChecked());
}

TEST_F(OrfWindow, PrintAsksFirstAndLeavesTheClipboardAlone)
{
    TForm27 *w = openOnExample();
    w->RadioButton11->setChecked(true);
    // The clipboard is set beforehand and checked afterwards, so printing must not pass through
    // it.
    QGuiApplication::clipboard()->setText("the user's clipboard");
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    // A refused dialog prints nothing. Once accepted, two jobs come out: the map image, then a
    // landscape text report titled "ORF" holding the heading and every list line.
    dialogs.printAnswers.enqueue(false);
    w->BtnPRINTClick();
    EXPECT_TRUE(prints.jobs.isEmpty());
    dialogs.printAnswers.enqueue(true);
    w->BtnPRINTClick();
    ASSERT_EQ(prints.jobs.size(), 2);
    EXPECT_EQ(prints.jobs[0].image, w->mapImage());
    EXPECT_EQ(prints.jobs[1].title, "ORF");
    EXPECT_EQ(prints.jobs[1].orientation, QPageLayout::Landscape);
    EXPECT_TRUE(prints.jobs[1].plainText.contains("OPEN READING FRAMES"));
    EXPECT_TRUE(prints.jobs[1].plainText.contains(items(w->ListBox10).join('\n')));
    EXPECT_FALSE(w->BtnPRINT->isChecked());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's clipboard");
}

TEST_F(OrfWindow, ProteinHandOverTakesTheSelectedLine)
{
    TForm27 *w = openOnExample();
    w->RadioButton9->setChecked(true);
    // Keeps whatever Form29 pointed to before, to tell whether a new protein window opens.
    TForm29 *before = Form29.data();
    {
        test::ScriptedMessages boxes;
        // With no row selected, the button shows this box and opens no protein window.
        boxes.expect("Please click on one sequence of aminoacids in the results");
        w->BitPROTEINClick();
        EXPECT_EQ(Form29.data(), before);
    }
    // Row 1 is the peptide line of frame 1's largest ORF. It becomes the text of a new protein
    // window, with the other fields as checked below.
    w->ListBox10->setCurrentRow(1);
    const QString peptide = w->ListBox10->item(1)->text();
    w->BitPROTEINClick();
    ASSERT_TRUE(Form29);
    EXPECT_NE(Form29.data(), before);
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), peptide);
    EXPECT_EQ(Form29->Edit1->text(), "Name");
    EXPECT_EQ(Form29->model().Kind, 'A');
    EXPECT_TRUE(Form29->Edit3.isEmpty());
}

TEST_F(OrfWindow, FollowsTheTranslationWindowIntoSpanishOnly)
{
    // The language is taken from t at creation: LabelIdioma, the title, the button texts and the
    // Spanish menu bar.
    t->BitEspanolClick();
    TForm27 *w = openOnExample();
    EXPECT_EQ(w->LabelIdioma, "Es");
    EXPECT_EQ(w->windowTitle(), "Marco de lectura abierto");
    EXPECT_EQ(w->BtnLargest->text(), "El ORF mayor");
    EXPECT_EQ(w->menu(), w->MainMenuEs);
    w->RadioButton9->setChecked(true);
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "Marco 1");
    // The translation window going back to English leaves this one Spanish.
    t->BitEnglishClick();
    w->hide();
    w->show();
    EXPECT_EQ(w->windowTitle(), "Marco de lectura abierto");
}

TEST_F(OrfWindow, HelpMenuAndScreenFitOnce)
{
    // A 1024x768 screen gives an 80 percent scale. ButtonPANTALLA leaves the size as it was, so
    // the scale is not applied twice. The help actions are found by object name.
    platform::setScreenSizeOverride(QSize(1024, 768));
    TForm27 *w = openOnExample();
    EXPECT_EQ(w->appliedScale(), 80);
    const QSize size = w->size();
    w->ButtonPANTALLAClick();
    EXPECT_EQ(w->size(), size);
    EXPECT_TRUE(w->findChild<QAction *>("GeneticCodesLink1"));
    EXPECT_TRUE(w->findChild<QAction *>("FUNCTIONS1"));
}

TEST_F(OrfWindow, CloseReleasesTheWindow)
{
    TForm27 *w = openOnExample();
    // The window is deleted later, so deferred deletes are flushed before Form27 is checked.
    w->ButtonCERRARClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form27);
}

// Printed to a PDF file, the ORF print holds the map picture on its first
// page and the list after it: one job, no page lost.
TEST_F(OrfWindow, PrintedToAFileHoldsTheMapAndTheList)
{
    TForm27 *w = openOnExample();
    // Frame 3's largest ORF fills the list before printing.
    w->RadioButton11->setChecked(true);
    QTemporaryDir temp;
    // PrintToPdfFile answers the print dialog by printing to this file. printed counts the dialogs
    // it answered.
    const QString pdf = test::reportFolder(temp.path()).filePath(QStringLiteral("orf_print.pdf"));
    {
        test::PrintToPdfFile dialogs(pdf);
        w->BtnPRINT->click();
        EXPECT_EQ(dialogs.printed, 1);
    }
    const auto pages = test::readPdf(pdf);
    // readPdf gives nothing when pdftotext is missing, and the test is then skipped.
    if (!pages)
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_GE(pages->size(), 2);
    // The map: a portrait page of picture, no text.
    EXPECT_LT(pages->at(0).width, pages->at(0).height);
    EXPECT_TRUE(pages->at(0).words.isEmpty());
    // The list: landscape pages with the report.
    EXPECT_GT(pages->at(1).width, pages->at(1).height);
    QString report;
    // The text of every page after the first is joined with blanks, so a list split across pages
    // is still found.
    for (qsizetype i = 1; i < pages->size(); ++i)
        report += pages->at(i).text() + u' ';
    EXPECT_TRUE(report.contains(QStringLiteral("OPEN READING FRAMES")));
    // Long peptide lines wrap on the page: compared without the blanks.
    const auto letters = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    EXPECT_TRUE(letters(report).contains(letters(items(w->ListBox10).join(QString()))));

    // The first page shows the picture: rendered, it is not blank.
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (renderer.isEmpty())
        return;
    QProcess p;
    // Renders only page 1 as one PNG at 30 dpi, named page1.png in the temporary folder.
    p.start(renderer,
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
            temp.filePath(QStringLiteral("page1")) });
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage page(temp.filePath(QStringLiteral("page1.png")));
    ASSERT_FALSE(page.isNull());
    int inked = 0;
    // Counts the pixels whose grey value is below 200. More than 50 means the page is not blank.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            inked += qGray(page.pixel(x, y)) < 200;
    EXPECT_GT(inked, 50) << "the map picture is on the first page";
}

// The companions take their frames from the translation window that opened
// them, as that window holds them at each load, never from a newer
// translation window; once their window is gone they keep their last load.
TEST_F(OrfWindow, CompanionsReadTheirOwnWindowsFramesAtEachLoad)
{
    TForm27 *orf = openOnExample();
    t->BitGraphic->click();
    ASSERT_TRUE(Form17);
    TForm17 *graph = Form17.data();

    // A second translation window gets its own translation, and the companions must ignore it.
    TForm3 *other = TForm3::open();
    other->RichEdit1->setPlainText("ATGCCCTAG");
    other->Btn1LetterCode->click();

    // t is given a new 11-base sequence in three-letter code. Reloading the ORF window reads t's
    // new frames and bases.
    t->RichEdit1->setPlainText("ATGAAATAGGG");
    t->Btn3LetterCode->click();
    orf->BtnCargaSecuenciasClick();
    EXPECT_EQ(orf->OrfFrameText[0].text, tr::loadFrame(t->RichEdit2).text);
    EXPECT_EQ(orf->OrfInputLength, 11);
    EXPECT_EQ(orf->RichEdit2, "ATGAAATAGGG");
    // ButtonPANTALLA makes the graph reload its frames, again from t.
    graph->ButtonPANTALLAClick();
    EXPECT_EQ(graph->GraphFrame[0], tr::graphFrameText(t->RichEdit2));
    EXPECT_EQ(graph->source(), t);

    const QString kept = orf->OrfFrameText[1].text;
    // Once t is released and deleted, a reload keeps the last frame texts and source becomes null.
    platform::releaseWindow(t);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    orf->BtnCargaSecuenciasClick();
    EXPECT_EQ(orf->OrfFrameText[1].text, kept);
    EXPECT_EQ(orf->source(), nullptr);
}
