// The translation window: its sources, the type-check question chains, the
// translations and views, and what it hands to other windows.
#include "core/app/sequencefile.h"
#include "core/common/textfile.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/companions.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <functional>

using namespace yarwick;
using platform::Answer;

namespace {

const QString kDot = QString(QChar(0x00B7));

// Turns a pattern written with '.' into the filler the frames use, the middle dot U+00B7, so
// expected frame texts stay readable; dots("M..") gives "M" followed by two middle dots.
QString dots(const char *text)
{
    QString s = QString::fromUtf8(text);
    s.replace(u'.', QChar(0x00B7));
    return s;
}

// QTextCursor::charFormat gives the format of the character just before the cursor, so placing the
// cursor at pos + 1 reads the foreground colour of the character at pos itself; pos 0 reads the
// first character.
QColor colourAt(QTextEdit *edit, int pos)
{
    QTextCursor c(edit->document());
    c.setPosition(pos + 1);
    return c.charFormat().foreground().color();
}

// Each test gets the translation window that the startup sequence creates and drives it by calling
// its slots or clicking its buttons directly. Message boxes, file dialogs, prints and progress are
// answered by scripted responders declared inside each test.
class TranslationWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The command line is emptied before the startup windows are built, so every test starts
        // from the windows an argument-free start gives.
        TForm1::setCommandLine({});
        root::createStartupWindows();
        // An ASSERT in SetUp stops the test before its body when the main or the translation
        // window is missing, so w is never read from an empty guard.
        ASSERT_TRUE(Form1 && Form3);
        // w is a plain pointer into the guarded Form3 window; the fixture never deletes it, and
        // the windows are let go in TearDown.
        w = Form3.data();
    }
    void TearDown() override
    {
        // The screen-size override is cleared first, because ScreenFitByScreen sets one and it
        // would otherwise shape the next test's windows.
        platform::setScreenSizeOverride({});
        platform::releaseAllWindows();
    }
    // Replaces the source editor's whole text; the tests press a button afterwards to make the
    // window act on it.
    void type(const QString &text) { w->RichEdit1->setPlainText(text); }
    // Writes the lines to seq.YWK in the fixture's temporary folder and returns its path. Each
    // call overwrites the same file, and a failed write is reported by EXPECT_TRUE while the path
    // is still returned.
    QString writeFile(const QStringList &lines)
    {
        const QString path = dir.filePath(QStringLiteral("seq.YWK"));
        EXPECT_TRUE(text::writeLines(path, lines));
        return path;
    }

    TForm3 *w = nullptr;
    // QTemporaryDir removes its folder and every file in it when the fixture is destroyed, so
    // written sequence files do not outlive the test.
    QTemporaryDir dir;
};

} // namespace

TEST_F(TranslationWindow, ExampleTranslatesIntoThreeFramesAndTheAllFramesView)
{
    // The example fills the editor; the one-letter press then translates all three frames and
    // shows them together, which Label17 records as "All".
    w->BtnSeQExampleClick();
    EXPECT_EQ(w->editorText().size(), 2960);
    w->Btn1LetterCodeClick();
    EXPECT_EQ(w->RichEdit2.size(), 2959);
    EXPECT_EQ(w->RichEdit3.size(), 2959);
    EXPECT_EQ(w->RichEdit4.size(), 2960);
    EXPECT_EQ(w->Label1, "1Code");
    EXPECT_EQ(w->Label17, "All");
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "1 letter code");
    EXPECT_TRUE(w->Btn1LetterCode->isChecked());
    EXPECT_FALSE(w->Panel2->isHidden());
    EXPECT_FALSE(w->Label2->isHidden());
    const QStringList lines = w->RichEditProt->toPlainText().split(u'\n');
    // 37 blocks of seven lines.
    EXPECT_EQ(lines.size(), 37 * 7);
    EXPECT_TRUE(lines[2].startsWith("TCCGGGAGGATTACCCAGGA"));
    EXPECT_EQ(lines[3], w->RichEdit2.left(80));
}

// "ATGAAATAG" in three-letter cells: frame 1 reads ATG AAA TAG as Met, Lys and a stop of three
// stars. Frame 2 starts one base on and reads TGA AAT, so it begins with one filler, then "***"
// and Asn. Frame 3 reads GAA ATA after two fillers, giving Glu and Ile.
TEST_F(TranslationWindow, ThreeLetterFramesAndMarks)
{
    type("ATGAAATAG");
    w->Btn3LetterCodeClick();
    EXPECT_EQ(w->RichEdit2, "MetLys***");
    EXPECT_EQ(w->RichEdit3, dots(".***Asn."));
    EXPECT_EQ(w->RichEdit4, dots("..GluIle"));
    EXPECT_EQ(w->Label1, "3Code");

    // Label Met colours each character of "Met" dark green, RGB 0,128,0; the loop checks all three
    // characters, not only the first.
    w->BtnLabelMetClick();
    const QString pane = w->RichEditProt->toPlainText();
    const int met = int(pane.indexOf("Met"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(colourAt(w->RichEditProt, met + i), QColor(0, 128, 0));
    // Label Stops first wipes the Met marks and then colours each star of the stop cell red.
    w->BtnLabelStopsClick();
    // The earlier marks go; every "*" of "***" is marked.
    EXPECT_EQ(colourAt(w->RichEditProt, met), QColor(Qt::black));
    const int stop = int(pane.indexOf("***"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(colourAt(w->RichEditProt, stop + i), QColor(Qt::red));
}

// An empty window takes both marking presses and Delete without any box. Once a frame exists with
// no stop and no ATG, each marking press shows its own not-found box, the stop box first because
// it is pressed first.
TEST_F(TranslationWindow, MarkingWithoutTargetsSaysSoAndEmptyPaneSaysNothing)
{
    {
        // The inner scope ends the first script before the second begins, so each script holds
        // only its own expectations.
        test::ScriptedMessages none;
        w->BtnLabelStopsClick();
        w->BotonDeleteClick();
    }
    // GCCGCC reads as GCC GCC in frame 1, CCG in frame 2 and CGC in frame 3, so no frame has a
    // stop or a Met and both searches come up empty.
    type("GCCGCC");
    w->Btn1LetterCodeClick();
    test::ScriptedMessages boxes;
    boxes.expect("No stop codon was found in the sequence").expect("No Methinonine codon was found");
    w->BtnLabelStopsClick();
    w->BtnLabelMetClick();
    // The not-found boxes carry the program name as their caption.
    EXPECT_EQ(boxes.shown[0].caption, "Yarwick");
}

TEST_F(TranslationWindow, SingleFrameViewsTakeTheEditorsBases)
{
    type("ATGAAATAG");
    w->Btn1LetterCodeClick();
    // Button12 writes frame 2 alone under the editor's bases, five lines to a block. Nine bases
    // make a single block, and its numbering line stays empty.
    w->Button12Click();
    const QStringList lines = w->RichEditProt->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], ""); // only numbers below the length
    EXPECT_EQ(lines[2], "ATGAAATAG");
    EXPECT_EQ(lines[3], w->RichEdit3);
    EXPECT_EQ(w->Label17, "Dos");
    test::ScriptedMessages boxes;
    boxes.expect("The translated sequence will be cleared", Answer::Yes);
    w->BotonDeleteClick();
    EXPECT_TRUE(w->RichEditProt->toPlainText().isEmpty());
    w->Button11Click();
    EXPECT_EQ(w->RichEditProt->toPlainText().split(u'\n')[3], dots("M..K..*.."));
}

// ATG ATT TGA AGA under the vertebrate mitochondrial code gives Met, Met, Trp and a stop in frame
// 1; the Mus code reads ATT as Ile instead. Frames 2 and 3 start with spaces, not fillers, for the
// bases they skip.
TEST_F(TranslationWindow, MitochondrialCodes)
{
    type("ATGATTTGAAGA");
    // Mitochondrial checks its button and opens Panel5 to choose the code; choosing one hides the
    // panel again and translates at once.
    w->MitochondrialClick();
    EXPECT_TRUE(w->Mitochondrial->isChecked());
    EXPECT_FALSE(w->Panel5->isHidden());
    w->BtnVertebrateClick();
    EXPECT_EQ(w->RichEdit2, dots("M..M..W..*.."));
    EXPECT_EQ(w->RichEdit3, dots(" W..F..E.."));
    EXPECT_EQ(w->RichEdit4, dots("  D..L..K.."));
    // The status label joins the code's names with the cell code; the Mus text has two spaces
    // before "1 letter code".
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "Mitochondria. Vertebrate. 1 letter code");
    EXPECT_TRUE(w->Panel5->isHidden());
    w->BtnMusClick();
    EXPECT_EQ(w->RichEdit2, dots("M..I..W..*.."));
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "Mitochondria. Mus.  1 letter code");
}

// ---------------------------------------------------------------------------
// Loading

TEST_F(TranslationWindow, SequenceOneArrivesWithItsFormatsAndPath)
{
    // Characters 1 and 2 of the main window's sequence are made red, with 1 as anchor and 3 as
    // cursor. Copying sequence 1 must keep these character formats as well as the text.
    Form1->RichEdit1->setPlainText("ATGCCC");
    QTextCursor c(Form1->RichEdit1->document());
    c.setPosition(1);
    c.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat red;
    red.setForeground(Qt::red);
    c.mergeCharFormat(red);
    Form1->Edit6->setText("/tmp/a.YWK");
    // ButtonABRIR is checked before its click, as a user's press leaves it. The click shows
    // Panel1, and loading from the panel hides it and unchecks the button.
    w->ButtonABRIR->setChecked(true);
    w->ButtonABRIRClick();
    EXPECT_FALSE(w->Panel1->isHidden());
    test::ScriptedMessages none;
    w->BitOPENSEQ1Click();
    EXPECT_EQ(w->editorText(), "ATGCCC");
    // Red at 1 but not at 0 shows the formats arrive position for position, starting where they
    // started in the main window.
    EXPECT_EQ(colourAt(w->RichEdit1, 1), QColor(Qt::red));
    EXPECT_NE(colourAt(w->RichEdit1, 0), QColor(Qt::red));
    EXPECT_EQ(w->Edit6->text(), "/tmp/a.YWK");
    EXPECT_FALSE(w->Edit6->isHidden());
    EXPECT_TRUE(w->Panel1->isHidden());
    EXPECT_FALSE(w->ButtonABRIR->isChecked());
}

// Sequence 2 comes from Form10, and an empty one only gets a box. When the window already has
// frames, copying asks to clear: No keeps the editor and frames, Yes loads the new bases and
// empties the frames and the pane.
TEST_F(TranslationWindow, CopiesStopOnEmptySourceOrRefusedClear)
{
    {
        test::ScriptedMessages boxes;
        boxes.expect("Sequence 2 is empty");
        w->BitOPENSEQ2Click();
    }
    type("ACGT");
    w->Btn1LetterCodeClick();
    // GGGG goes into the sequence-2 window so the copy has something to bring.
    Form10->RichEdit1->setPlainText("GGGG");
    test::ScriptedMessages boxes;
    boxes.expect("The sequence will be cleared", Answer::No);
    w->BitOPENSEQ2Click();
    EXPECT_EQ(w->editorText(), "ACGT");
    EXPECT_FALSE(w->RichEdit2.isEmpty());
    boxes.expect("The sequence will be cleared", Answer::Yes);
    w->BitOPENSEQ2Click();
    EXPECT_EQ(w->editorText(), "GGGG");
    EXPECT_TRUE(w->RichEdit2.isEmpty());
    EXPECT_TRUE(w->RichEditProt->toPlainText().isEmpty());
}

// Form12 has bases but no path, so loading from it must leave Edit6 empty instead of keeping the
// earlier path.
TEST_F(TranslationWindow, EverySequenceWindowGivesItsOwnPath)
{
    w->Edit6->setText("/old/path.YWK");
    Form12->RichEdit1->setPlainText("ACGT");
    Form12->Edit6->clear();
    test::ScriptedMessages none;
    w->BitOPENSEQ4Click();
    EXPECT_EQ(w->editorText(), "ACGT");
    // A path left from another sequence would name the wrong file.
    EXPECT_EQ(w->Edit6->text(), "");
}

// The file is the template header, two sequence lines, a "font" marker and format records written
// start-kind-length: "0-B3" bolds three characters from 0 and "4-r2" makes two red from 4. "oops"
// does not fit that form, and the script expects no box for it.
TEST_F(TranslationWindow, FileLoadAppliesItsRecordsAndChecksTheText)
{
    QStringList lines = seqfile::SequenceFileTemplate();
    lines << "ATGAAA"
          << "TAG"
          << "font"
          << "0-B3"
          << "4-r2"
          << "oops";
    const QString path = writeFile(lines);
    test::ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    test::ScriptedMessages none;
    w->BitOPENFILEClick();
    // The editor keeps the file's line break, but translation passes over it: frame 1 reads ATG
    // AAA TAG as M, K and a stop.
    EXPECT_EQ(w->editorText(), "ATGAAA\nTAG");
    EXPECT_EQ(w->Edit6->text(), path);
    // ListBox1 keeps every line of the file as read, the unfitting record included.
    EXPECT_EQ(w->ListBox1, lines);
    QTextCursor c(w->RichEdit1->document());
    // The cursor at 1 reads character 0's format, inside the bold run; position 4 is the first
    // character of the red run.
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(colourAt(w->RichEdit1, 4), QColor(Qt::red));
    EXPECT_EQ(w->model().Kind, 'N');
    w->Btn1LetterCodeClick();
    EXPECT_EQ(w->RichEdit2, dots("M..K..*.."));
}

// A two-line file is too short to hold the header, so the load stops with a box and neither the
// editor nor the path field changes.
TEST_F(TranslationWindow, ShortFileChangesNothing)
{
    type("ACGT");
    const QString path = writeFile({ "a", "b" });
    test::ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    test::ScriptedMessages boxes;
    boxes.expect("is not a complete YWK file");
    w->BitOPENFILEClick();
    EXPECT_EQ(w->editorText(), "ACGT");
    EXPECT_TRUE(w->Edit6->text().isEmpty());
}

TEST_F(TranslationWindow, ProteinFileGoesToProteinOne)
{
    QStringList lines = seqfile::SequenceFileTemplate();
    lines[7] = "PROTEIN";
    lines[10] = "Kinase";
    lines << "MKVL";
    const QString path = writeFile(lines);
    test::ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    test::ScriptedMessages none;
    TForm29 *protein = Form29.data();
    w->BitOPENFILEClick();
    EXPECT_EQ(Form29.data(), protein);
    EXPECT_EQ(protein->RichEdit1->toPlainText(), "MKVL");
    EXPECT_EQ(protein->Edit1->text(), "Kinase");
    EXPECT_EQ(protein->Edit3, path);
    EXPECT_TRUE(w->editorText().isEmpty());
    EXPECT_TRUE(w->Edit6->text().isEmpty());
    EXPECT_TRUE(w->ListBox1.isEmpty());
}

// ---------------------------------------------------------------------------
// Question chains

TEST_F(TranslationWindow, OtherCharactersAreRedAndRemovedOnYes)
{
    // With No, the foreign letters X, Y and Z are shown red, the A at 0 is not, and no frame is
    // made; "Sorry" follows the refusal. With Yes the foreign letters are deleted and the
    // remaining ATG translates to M.
    type("ATGXYZ");
    {
        test::ScriptedMessages boxes;
        boxes.expect("neither nucleotides nor aminoacids", Answer::No).expect("Sorry, this text can not be used");
        w->Btn1LetterCodeClick();
        EXPECT_EQ(w->editorText(), "ATGXYZ");
        EXPECT_EQ(colourAt(w->RichEdit1, 3), QColor(Qt::red));
        EXPECT_NE(colourAt(w->RichEdit1, 0), QColor(Qt::red));
        EXPECT_TRUE(w->RichEdit2.isEmpty());
    }
    test::ScriptedMessages boxes;
    boxes.expect("Do you want to delete other characters than A,G,C,T or U ?", Answer::Yes);
    w->Btn1LetterCodeClick();
    EXPECT_EQ(w->editorText(), "ATG");
    EXPECT_EQ(w->RichEdit2, dots("M.."));
}

// MKV* is taken for a protein. No leaves Protein 1 empty. Yes sends the text to the Protein 1
// window that exists, writes no frame and leaves the letter-code button unchecked.
TEST_F(TranslationWindow, ProteinTextGoesToTheCurrentProteinOneOnYes)
{
    type("MKV*");
    {
        test::ScriptedMessages boxes;
        boxes.expect("bay be made up of aminoacids", Answer::No).expect("Sorry");
        w->Btn1LetterCodeClick();
        EXPECT_TRUE(Form29->RichEdit1->toPlainText().isEmpty());
    }
    test::ScriptedMessages boxes;
    boxes.expect("bay be made up of aminoacids", Answer::Yes);
    TForm29 *protein = Form29.data();
    w->Btn1LetterCodeClick();
    EXPECT_EQ(Form29.data(), protein);
    EXPECT_EQ(protein->RichEdit1->toPlainText(), "MKV*");
    EXPECT_TRUE(w->RichEdit2.isEmpty());
    EXPECT_FALSE(w->Btn1LetterCode->isChecked());
}

// Only the selected stretch is cleaned and translated. The expected frame, M, K and a stop, is
// ATGAAATAG: the eleven characters from position 3 with XX removed. The GGG and CCC outside the
// stretch stay in the editor.
TEST_F(TranslationWindow, SelectedStretchCleanedKeepsTheRestOfTheSequence)
{
    type("GGGATGXXAAATAGCCC");
    w->editor().selectRange(3, 11);
    test::ScriptedMessages boxes;
    boxes.expect("delete other characters", Answer::Yes);
    // The button is checked first, as a press leaves it. It stays checked after the translation,
    // and the status label says a selection was used.
    w->BtnSelectedText->setChecked(true);
    w->BtnSelectedTextClick();
    EXPECT_EQ(w->editorText(), "GGGATGAAATAGCCC");
    EXPECT_EQ(w->RichEdit2, dots("M..K..*.."));
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "Selected sequence");
    EXPECT_TRUE(w->BtnSelectedText->isChecked());
}

// Without a selection the button only asks for one and makes no frame.
TEST_F(TranslationWindow, SelectedTextNeedsASelection)
{
    type("ATG");
    test::ScriptedMessages boxes;
    boxes.expect("Please, select nucleotides in the sequence with the mouse");
    w->BtnSelectedTextClick();
    EXPECT_TRUE(w->RichEdit2.isEmpty());
}

// With an empty editor each of six commands shows its own box, in the order pressed. The last two
// texts are the same because Button1 and Button3 both ask for a translation first.
TEST_F(TranslationWindow, EmptyEditorMessages)
{
    test::ScriptedMessages boxes;
    boxes.expect("The sequence is empty. Load, write or paste one sequence")
        .expect("The sequence is empty")
        .expect("Please, load one sequence")
        .expect("Please, first translate one nucleotide sequence")
        .expect("Please, first translate the sequence")
        .expect("Please, first translate the sequence");
    w->Btn1LetterCodeClick();
    w->MitochondrialClick();
    w->ButtonEDITARClick();
    w->BitPROTEINClick();
    w->Button1Click();
    w->Button3Click();
    // Clear data on an empty window asks nothing.
    w->BtnClearClick();
}

// AUGC\nAA is RNA. No keeps the text and reports that RNA has no complement. Yes turns U into T,
// drops the break and complements: AUGCAA becomes ATGCAA and then TACGTT.
TEST_F(TranslationWindow, ComplementOfRnaAsksAndRemoveCountsLineBreaksAsTwo)
{
    type("AUGC\nAA");
    {
        test::ScriptedMessages boxes;
        boxes.expect("The sequence is RNA. Change to DNA?", Answer::No).expect("There is no complementary sequence");
        w->BtnComplementariaClick();
        EXPECT_EQ(w->editorText(), "AUGC\nAA");
    }
    {
        test::ScriptedMessages boxes;
        boxes.expect("The sequence is RNA. Change to DNA?", Answer::Yes);
        w->BtnComplementariaClick();
        EXPECT_EQ(w->editorText(), "TACGTT");
        EXPECT_EQ(w->AdvSmoothLabel7->text(), "Complementary");
    }
    // For "ACGT12\nAC" the removal count is 4: the digits 1 and 2, and the line break counted as
    // two. A second press finds only nucleotides and says so.
    type("ACGT12\nAC");
    test::ScriptedMessages boxes;
    boxes.expect("The sequence had 4 characters without nucleotide code in it and were removed")
        .expect("All characters in the sequence are nucleotides");
    w->AdvSmoothButton16Click();
    EXPECT_EQ(w->editorText(), "ACGTAC");
    w->AdvSmoothButton16Click();
}

TEST_F(TranslationWindow, ReverseComplementTogglesBothLabels)
{
    // AACG reversed is GCAA, and its complement is CGTT; a second press restores AACG and hides
    // the second label.
    type("AACG");
    test::ScriptedMessages none;
    w->BtnRevComClick();
    EXPECT_EQ(w->editorText(), "CGTT");
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "Reverse");
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Reverse-Complementary");
    w->BtnRevComClick();
    EXPECT_EQ(w->editorText(), "AACG");
    EXPECT_TRUE(w->AdvSmoothLabel3->isHidden());
}

// Each Find moves on to the next "CG" after the previous match, at 1 and then 5 in ACGTACGT; a
// third finds none and shows a box captioned "Find". The dialog is hidden at the end so it does
// not outlast the test.
TEST_F(TranslationWindow, FindSelectsEachOccurrenceThenReportsTheEnd)
{
    type("ACGTACGT");
    w->AdvSmoothButton8Click();
    w->FindDialog1->setFindText("CG");
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 1);
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 5);
    test::ScriptedMessages boxes;
    boxes.expect("End of Document Reached!");
    w->FindDialog1Find();
    EXPECT_EQ(boxes.shown[0].caption, "Find");
    w->FindDialog1->hide();
}

// ---------------------------------------------------------------------------
// Hand-overs

TEST_F(TranslationWindow, FramesGoToANewProteinOne)
{
    // BitPROTEIN opens Panel3 to choose a frame. Button1 sends frame 1 to a newly made Protein 1
    // window along with the path from Edit6, and closes the panel.
    type("ATGAAATAG");
    w->Edit6->setText("/tmp/x.YWK");
    w->Btn1LetterCodeClick();
    w->BitPROTEINClick();
    EXPECT_FALSE(w->Panel3->isHidden());
    TForm29 *before = Form29.data();
    test::ScriptedMessages none;
    w->Button1Click();
    ASSERT_TRUE(Form29);
    EXPECT_NE(Form29.data(), before);
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), dots("M..K..*.."));
    EXPECT_EQ(Form29->model().Kind, 'A');
    EXPECT_EQ(Form29->Edit3, "/tmp/x.YWK");
    EXPECT_TRUE(w->Panel3->isHidden());
}

// Under the vertebrate code frame 3 starts with two blanks; Button3 hands it over without them.
TEST_F(TranslationWindow, MitochondrialFrameArrivesWithoutItsBlanks)
{
    type("ATGATTTGAAGA");
    w->MitochondrialClick();
    w->BtnVertebrateClick();
    test::ScriptedMessages none;
    w->Button3Click();
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), dots("D..L..K.."));
}

// The older window is held in a QPointer, so the comparison still works if that window has been
// deleted meanwhile.
TEST_F(TranslationWindow, GeneticCodeOpensANewWindow)
{
    QPointer<TForm45> before = Form45;
    w->ButtonGeneticCodeClick();
    ASSERT_TRUE(Form45);
    EXPECT_NE(Form45.data(), before.data());
    EXPECT_TRUE(Form45->isVisible());
}

// The window reaches its companions only through the openers the root
// registers, and hands them a source of its own frames.
TEST_F(TranslationWindow, ButtonsAskTheirOpenersWithThisWindowsFrames)
{
    // The three companion hooks are replaced with lambdas that record their arguments. Each click
    // must call its hook exactly once, the genetic-code hook with false for English. Each
    // FrameSource must name this window and give frames equal to the window's own, with frame 1
    // not empty.
    type("ATGAAATAGCCC");
    w->Btn1LetterCodeClick();
    QList<FrameSource> graphs, readings;
    QList<bool> codes;
    translation::Companions &t = translation::companions();
    t.graph = [&](const FrameSource &source) { graphs << source; };
    t.readingFrames = [&](const FrameSource &source) { readings << source; };
    t.geneticCode = [&](bool spanish) { codes << spanish; };
    w->BitGraphic->click();
    w->BitOpenORF->click();
    w->ButtonGeneticCode->click();
    ASSERT_EQ(graphs.size(), 1);
    ASSERT_EQ(readings.size(), 1);
    EXPECT_EQ(codes, (QList<bool> { false }));
    for (const FrameSource &source : { graphs[0], readings[0] }) {
        EXPECT_EQ(source.window(), w);
        const std::optional<TranslationFrames> frames = source.frames();
        ASSERT_TRUE(frames);
        EXPECT_EQ(frames->frames, w->frames().frames);
        EXPECT_FALSE(frames->frames[0].isEmpty());
    }
}

// The main window's launcher and its F1 shortcut each create a new translation window, F1's
// maximised. The shortcut is found by scanning Form1's QShortcut children for the F1 key, and it
// is fired by emitting activated.
TEST_F(TranslationWindow, MainWindowLauncherAndF1CreateNewWindows)
{
    EXPECT_TRUE(Form1->BitOPENTRANSLATION->isEnabled());
    Form1->BitOPENTRANSLATION->click();
    ASSERT_TRUE(Form3);
    TForm3 *first = Form3.data();
    EXPECT_NE(first, w);
    EXPECT_TRUE(first->isVisible());
    QShortcut *f1 = nullptr;
    for (QShortcut *s : Form1->findChildren<QShortcut *>())
        if (s->key() == QKeySequence(Qt::Key_F1))
            f1 = s;
    ASSERT_NE(f1, nullptr);
    emit f1->activated();
    EXPECT_NE(Form3.data(), first);
    EXPECT_TRUE(Form3->isMaximized());
    // Windows keep their own frames.
    first->RichEdit1->setPlainText("ATG");
    first->Btn1LetterCodeClick();
    EXPECT_TRUE(Form3->RichEdit2.isEmpty());
}

// ---------------------------------------------------------------------------
// Language, screen fit, print

TEST_F(TranslationWindow, SpanishTextsMenusAndMessages)
{
    // Switching the main window to Spanish makes the next translation window open in Spanish:
    // title, buttons, stop legend, Spanish menu and messages. BitEnglishClick switches that window
    // back, along with its language label, texts and menu.
    Form1->BitEspanolClick();
    Form1->BitOPENTRANSLATIONClick();
    TForm3 *es = Form3.data();
    EXPECT_EQ(es->LabelIdioma, "Es");
    EXPECT_EQ(es->windowTitle(), QString::fromUtf8("Traducción"));
    EXPECT_EQ(es->Btn1LetterCode->text(), QString::fromUtf8("Código 1 letra"));
    EXPECT_EQ(es->BitOPENFILE->text(), "Archivo YWK");
    EXPECT_EQ(es->Label2->text(), QString::fromUtf8("* Codón stop"));
    EXPECT_EQ(es->menu(), es->MainMenuEs);
    EXPECT_EQ(es->MainMenuEs->actions().first()->text(), "Ayuda");
    {
        test::ScriptedMessages boxes;
        boxes.expect(QString::fromUtf8("La secuencia está vacía. Cargue, escriba o pegue una secuencia"));
        es->Btn1LetterCodeClick();
    }
    es->BitEnglishClick();
    EXPECT_EQ(es->LabelIdioma, "En");
    EXPECT_EQ(es->BitOPENSEQ3->text(), "Sequence  3");
    EXPECT_EQ(es->BotonDelete->text(), "Delete Translated Sequence");
    EXPECT_EQ(es->menu(), es->MainMenu1);
}

TEST_F(TranslationWindow, ScreenFitByScreen)
{
    // Each screen size is paired with the scale a new window applies on it; the streamed size
    // names the failing case.
    const struct {
        QSize screen;
        int percent;
    } cases[] = { { { 1280, 1024 }, 100 }, { { 1366, 768 }, 94 }, { { 1024, 768 }, 80 }, { { 800, 600 }, 43 } };
    for (const auto &c : cases) {
        platform::setScreenSizeOverride(c.screen);
        TForm3 *t = createTranslationWindow();
        EXPECT_EQ(t->appliedScale(), c.percent) << c.screen.width() << "x" << c.screen.height();
    }
}

TEST_F(TranslationWindow, PrintsThePaneUnderItsTitle)
{
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    dialogs.printAnswers.enqueue(true);
    w->ButtonPRINTClick();
    EXPECT_TRUE(prints.jobs.isEmpty());

    type("ATGAAATAG");
    w->Edit6->setText("/tmp/x.YWK");
    w->Btn1LetterCodeClick();
    dialogs.printAnswers.enqueue(false);
    w->ButtonPRINTClick();
    EXPECT_TRUE(prints.jobs.isEmpty());
    dialogs.printAnswers.enqueue(true);
    w->ButtonPRINTClick();
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, "Translation");
    EXPECT_EQ(prints.jobs[0].orientation, QPageLayout::Landscape);
    const QStringList lines = prints.jobs[0].plainText.split(u'\n');
    EXPECT_EQ(lines[0], "        Yarwick-Translation");
    EXPECT_EQ(lines[2], "        /tmp/x.YWK");
    EXPECT_EQ(lines[6], "        ATGAAATAG");
    EXPECT_FALSE(w->ButtonPRINT->isChecked());
}

// The frame pane is the program's to write: a view replaced by the next
// keeps nothing of it for an undo, nor do its marks, and one press of
// "Label Met and Stops" marks both kinds.
TEST_F(TranslationWindow, FramePaneKeepsNoOldViewsAndMarksBothKinds)
{
    // Three view changes leave the pane with no undo step. AdvSmoothButton2 marks both kinds, and
    // each mark is read at its own cell inside the frame-1 text: M green, star red, K left black.
    type("ATGAAATAG");
    w->Btn1LetterCode->click();
    w->Btn3LetterCode->click();
    w->Btn1LetterCode->click();
    EXPECT_FALSE(w->RichEditProt->document()->isUndoAvailable());
    w->AdvSmoothButton2->click();
    const QString pane = w->RichEditProt->toPlainText();
    const struct {
        QString target;
        QColor colour;
    } cases[] = { { "M", QColor(0, 128, 0) }, { "*", QColor(Qt::red) }, { "K", QColor(Qt::black) } };
    // Nine bases fit one block, so frame 1 stands in the pane as one unbroken line and can be
    // found whole.
    const qsizetype frame = pane.indexOf(w->RichEdit2);
    ASSERT_GE(frame, 0);
    for (const auto &c : cases) {
        ASSERT_TRUE(w->RichEdit2.contains(c.target)) << c.target.toStdString();
        const int at = int(frame + w->RichEdit2.indexOf(c.target));
        EXPECT_EQ(colourAt(w->RichEditProt, at), c.colour) << c.target.toStdString();
    }
    // Marking adds no undo step either.
    EXPECT_FALSE(w->RichEditProt->document()->isUndoAvailable());
}

// The view goes into the pane as one paragraph a block. Marks go on the view
// the window wrote until the user edits the pane, and on the pane's own text
// from then on; the same view shown again comes back without marks. A
// sequence long enough for the pane to format outside its layout is marked
// in full.
TEST_F(TranslationWindow, MarksFollowThePaneAndTheSameViewComesBackPlain)
{
    // Nine bases make one block. 1400 repeats make 12600 bases, and at 80 to a block that is 158
    // blocks, the last one half full. Each block is one document paragraph but seven lines of
    // plain text.
    const struct {
        qsizetype repeats;
        qsizetype blocks;
    } sizes[] = { { 1, 1 }, { 1400, 158 } };
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.repeats);
        test::ScriptedMessages none;
        type(QStringLiteral("ATGAAATAG").repeated(size.repeats));
        w->Btn1LetterCode->click();
        QTextDocument *doc = w->RichEditProt->document();
        EXPECT_EQ(doc->blockCount(), size.blocks);
        EXPECT_EQ(w->RichEditProt->toPlainText().split(u'\n').size(), 7 * size.blocks);

        // Both ends of the long pane are marked, the first and last Met and the last stop, while K
        // stays black.
        w->AdvSmoothButton2->click();
        const QString pane = w->RichEditProt->toPlainText();
        const int firstMet = int(pane.indexOf(u'M'));
        const int lastStop = int(pane.lastIndexOf(u'*'));
        const int lastMet = int(pane.lastIndexOf(u'M'));
        EXPECT_EQ(colourAt(w->RichEditProt, firstMet), QColor(0, 128, 0));
        EXPECT_EQ(colourAt(w->RichEditProt, lastMet), QColor(0, 128, 0));
        EXPECT_EQ(colourAt(w->RichEditProt, lastStop), QColor(Qt::red));
        EXPECT_EQ(colourAt(w->RichEditProt, int(pane.lastIndexOf(u'K'))), QColor(Qt::black));

        // Showing the same all-frames view again writes identical text with no marks left.
        w->Button5->click();
        EXPECT_EQ(w->RichEditProt->toPlainText(), pane);
        for (const int at : { firstMet, lastMet, lastStop })
            EXPECT_EQ(colourAt(w->RichEditProt, at), QColor(Qt::black)) << at;

        // A letter typed at the start moves every stop one place on.
        w->RichEditProt->setFocus();
        w->RichEditProt->moveCursor(QTextCursor::Start);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("X"));
        QApplication::sendEvent(w->RichEditProt, &key);
        ASSERT_EQ(w->RichEditProt->toPlainText(), "X" + pane);
        // After the typed X the stop sits one place on. Marking reads the pane's own text, so the
        // red follows the stop, and the old position stays black.
        w->BtnLabelStops->click();
        EXPECT_EQ(colourAt(w->RichEditProt, lastStop + 1), QColor(Qt::red));
        EXPECT_EQ(colourAt(w->RichEditProt, lastStop), QColor(Qt::black));
    }
}

// Translations, views and marks run under a progress box; Cancel at its
// first report leaves frames, labels, the pane and its marks as they were,
// and a run not cancelled reports through to the end.
TEST_F(TranslationWindow, CancelledCommandsLeaveTheWindowAsItWas)
{
    // Each case is pressed under a progress responder that cancels at the first report. The press
    // must report at least once, and the frames, labels, pane text, Met mark and TranslationSource
    // must match what they were before.
    type("ATGAAATAGCCC");
    w->Btn1LetterCode->click();
    w->AdvSmoothButton2->click();
    const QString pane = w->RichEditProt->toPlainText();
    const int met = int(pane.indexOf(u'M'));
    const QString frame1 = w->RichEdit2;
    const QString source = w->TranslationSource;

    const struct {
        const char *name;
        std::function<void()> press;
    } cases[] = {
        { "3 letters code", [this] { w->Btn3LetterCode->click(); } },
        { "Vertebrate",
            [this] {
                w->Mitochondrial->click();
                w->BtnVertebrate->click();
            } },
        { "Selected text",
            [this] {
                w->RichEdit1->selectAll();
                w->BtnSelectedText->click();
            } },
        { "All frames", [this] { w->Button5->click(); } },
        { "Frame 1 only", [this] { w->Button11->click(); } },
        { "Label STOP", [this] { w->BtnLabelStops->click(); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            test::ScriptedProgress progress;
            progress.cancelAt = 0.0;
            c.press();
            EXPECT_FALSE(progress.fractions.isEmpty());
        }
        EXPECT_EQ(w->RichEdit2, frame1);
        EXPECT_EQ(w->Label1, "1Code");
        EXPECT_EQ(w->Label17, "All");
        EXPECT_EQ(w->RichEditProt->toPlainText(), pane);
        EXPECT_EQ(colourAt(w->RichEditProt, met), QColor(0, 128, 0));
        EXPECT_EQ(w->TranslationSource, source);
    }

    // Without cancelling, the same three-letter press changes the code label, and its last report
    // is 1.0.
    test::ScriptedProgress progress;
    w->Btn3LetterCode->click();
    EXPECT_EQ(w->Label1, "3Code");
    ASSERT_FALSE(progress.fractions.isEmpty());
    EXPECT_EQ(progress.fractions.last(), 1.0);
}

namespace {

// Snapshot of every piece of window state a cancelled run must leave as it was; the defaulted ==
// compares all members, so one call checks them all.
struct TranslationLook {
    QString pane, frame1, frame2, frame3, code, view, source, status;
    bool oneChecked, threeChecked, framesShown;
    bool operator==(const TranslationLook &) const = default;
};

// The braces fill the members in declaration order, so the expressions here must follow the
// struct's order.
TranslationLook lookOf(const TForm3 *w)
{
    return { w->RichEditProt->toPlainText(), w->RichEdit2, w->RichEdit3, w->RichEdit4, w->Label1, w->Label17,
        w->TranslationSource, w->AdvSmoothLabel7->text(), w->Btn1LetterCode->isChecked(),
        w->Btn3LetterCode->isChecked(), w->Panel2->isVisible() };
}

} // namespace

// "1 letter code" on a long sequence reports while it writes its view, up to
// its last report at 1; Cancel at the first, a middle or the last report
// leaves the view, frames and buttons of the translation before.
TEST_F(TranslationWindow, LongOneLetterCodeCancelledAtAnyReportLeavesTheWindowAsItWas)
{
    w->show();
    type(test::randomDna(400000, 41));
    // reports counts the reports of a full one-letter run; cancelling at 0, reports / 2 and
    // reports - 1 tries the first, a middle and the last, the one at 1.0.
    qsizetype reports = 0;
    {
        test::ScriptedProgress counting;
        w->Btn1LetterCode->click();
        ASSERT_EQ(w->Label1, "1Code");
        reports = counting.fractions.size();
        EXPECT_EQ(counting.fractions.last(), 1.0);
        // The view's writing is told as it goes, not only its start and end.
        EXPECT_GE(std::count_if(counting.fractions.begin(), counting.fractions.end(),
                      [](double f) { return f > 0.45 && f < 0.95; }),
            3);
    }
    // Switching to three letters first gives a cancelled one-letter run a different view to fall
    // back to, so any partial write would show in the snapshot.
    w->Btn3LetterCode->click();
    ASSERT_EQ(w->Label1, "3Code");
    const TranslationLook before = lookOf(w);
    for (const qsizetype at : { qsizetype(0), reports / 2, reports - 1 }) {
        SCOPED_TRACE(at);
        test::ScriptedProgress cancel;
        cancel.cancelAtReport = at;
        w->Btn1LetterCode->click();
        // at + 1 reports means the run stopped at the cancelled one; at 0 it is exactly one
        // report.
        EXPECT_EQ(cancel.fractions.size(), at + 1) << "a report after Cancel";
        EXPECT_TRUE(lookOf(w) == before);
    }
}

// The frames are held compactly: the one-frame view and the frame handed to
// Protein 1 must read exactly as the frame texts are written, past the first
// block and through a final codon of two bases.
TEST_F(TranslationWindow, OneFrameViewAndHandOverReadTheWrittenFrame)
{
    // A fixed 401-base mixture: base i is "ACGT" at (7i + i/5) mod 4, so i = 0, 1 and 5 give A, T
    // and A.
    QString bases;
    for (int i = 0; i < 401; ++i)
        bases += QChar("ACGT"[(i * 7 + i / 5) % 4]);
    type(bases);
    w->Btn3LetterCode->click();
    // The expected frame 2 comes from translation::standardFrame on the same bases, not from the
    // window.
    const QString frame2 = translation::standardFrame(bases, 2, translation::CellCode::ThreeLetter);
    ASSERT_EQ(w->RichEdit3, frame2);
    w->Button12->click();
    const QStringList lines = w->RichEditProt->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 6 * 5);
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(lines[b * 5 + 3], frame2.mid(b * 80, 80)) << "block " << b;
    // BitPROTEIN opens the frame panel, and Button2 hands frame 2 to Protein 1, which must receive
    // it exactly.
    w->BitPROTEIN->click();
    test::ScriptedMessages none;
    w->Button2->click();
    ASSERT_TRUE(Form29);
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), frame2);
}
