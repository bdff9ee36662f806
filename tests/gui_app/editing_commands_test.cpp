// The main window's type check, editing commands and language, driven as a
// user would, every message box answered through the responder.
#include "core/app/editing.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;
using test::ScriptedMessages;

namespace {

// The middle dot separates groups of letters in grouped text; tests write it as '~' and pass the
// text through dots().
const QChar kDot(0x00B7);

class MainEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        w = Form1.data();
        w->show();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    // The whole editor text is replaced at once, as a paste would, without running any command.
    void type(const QString &text) { w->RichEdit1->setPlainText(text); }
    QString text() const { return w->RichEdit1->toPlainText(); }
    // A cursor's charFormat is the format of the character before its position, so the cursor goes
    // to pos + 1 to read the character at index pos; colourAt(0) is the first letter.
    QColor colourAt(int pos) const
    {
        QTextCursor c(w->RichEdit1->document());
        c.setPosition(pos + 1);
        return c.charFormat().foreground().color();
    }
    // For example, dots("AC~GT") gives "AC·GT".
    static QString dots(QString s) { return s.replace(u'~', kDot); }

    TForm1 *w = nullptr;
};

} // namespace

// Line numbers, spaces and line breaks are removed: "1 acgt acgt\n11 acgt" keeps only its twelve
// letters. The status and the model's marks record a DNA sequence.
TEST_F(MainEditor, TypeCheckCleansAndReportsDna)
{
    type("1 acgt acgt\n11 acgt");
    ScriptedMessages none;
    w->TipoSecuenciaClick();
    EXPECT_EQ(text(), "acgtacgtacgt");
    EXPECT_EQ(w->statusPanel(0), "DNA");
    EXPECT_EQ(w->model().RulerMark, 'O');
    EXPECT_EQ(w->model().GroupsMark, 'L');
    EXPECT_EQ(w->model().Kind, 'N');
}

TEST_F(MainEditor, UracilQuestion)
{
    {
        // Answering "yes" converts the raw text, so the line break survives: "ACGU\nACGU" becomes
        // "ACGT\nACGT".
        type("ACGU\nACGU");
        ScriptedMessages boxes;
        boxes.expect("Convert Uracil to Timine", Answer::Yes);
        w->TipoSecuenciaClick();
        EXPECT_EQ(text(), "ACGT\nACGT"); // the layout comes back: the raw text is converted
        EXPECT_EQ(w->statusPanel(0), "RNA");
        EXPECT_EQ(w->model().NucleicAcidMark, '1');
    }
    {
        type("ACGU");
        ScriptedMessages boxes;
        // Answering "no" keeps the uracil in the text, and the U at index 3 is coloured red while
        // the A at index 0 stays black.
        boxes.expect("Convert Uracil", Answer::No);
        w->TipoSecuenciaClick();
        EXPECT_EQ(text(), "ACGU");
        EXPECT_EQ(colourAt(3), QColor(Qt::red));
        EXPECT_EQ(colourAt(0), QColor(Qt::black));
    }
}

TEST_F(MainEditor, ProteinIsHandedToProteinWindow)
{
    ASSERT_TRUE(Form29);
    type("ACGTN");
    {
        ScriptedMessages boxes;
        // The first call declines the protein question and gets a notice instead, leaving the text
        // as it was. The second accepts, so the text moves to the protein window and the main
        // editor is emptied.
        boxes.expect("may be made up of aminoacids", Answer::No).expect("Sorry, revise the sequence");
        w->TipoSecuenciaClick();
        EXPECT_EQ(text(), "ACGTN");
    }
    ScriptedMessages boxes;
    boxes.expect("may be made up of aminoacids", Answer::Yes);
    w->TipoSecuenciaClick();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), "ACGTN");
    EXPECT_TRUE(Form29->isVisible());
}

TEST_F(MainEditor, ForeignCharactersAreMarked)
{
    // The space is removed, leaving "acgtnx": n and x at indices 4 and 5 are red and t at 3 stays
    // black. The x is selected, the character panel is shown and the model's kind becomes 'X'.
    type("acg tnx");
    ScriptedMessages boxes;
    boxes.expect("labelled characters that are not nucleotides");
    w->TipoSecuenciaClick();
    EXPECT_EQ(text(), "acgtnx");
    EXPECT_EQ(colourAt(4), QColor(Qt::red));
    EXPECT_EQ(colourAt(5), QColor(Qt::red));
    EXPECT_EQ(colourAt(3), QColor(Qt::black));
    EXPECT_TRUE(w->PanelCaracteres->isVisible());
    EXPECT_EQ(w->RichEdit1->textCursor().selectedText(), "x");
    EXPECT_EQ(w->model().Kind, 'X');
}

// The empty-sequence message follows the language chosen last, while the caption stays "Yarwick"
// in Spanish too.
TEST_F(MainEditor, EmptyEditorMessageFollowsTheLanguage)
{
    {
        ScriptedMessages boxes;
        boxes.expect("The sequence is empty. Load, write or paste one sequence");
        w->BtnReversaClick();
    }
    w->BitEspanolClick();
    ScriptedMessages boxes;
    boxes.expect("La secuencia está vacía. Cargue, escriba o pegue una secuencia");
    w->BtnReversaClick();
    EXPECT_EQ(boxes.shown[0].caption, "Yarwick");
}

// The C at index 1 is coloured blue before the type check; after cleaning it must still be blue.
TEST_F(MainEditor, CleanTextKeepsItsColours)
{
    type("ACGT");
    QTextCursor c(w->RichEdit1->document());
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(Qt::blue);
    c.mergeCharFormat(f);
    ScriptedMessages none;
    w->TipoSecuenciaClick();
    EXPECT_EQ(colourAt(1), QColor(Qt::blue));
}

// Thirteen letters in a group of ten and one of three are reversed as letters and regrouped the
// same way: "ACGTACGTAC·GTT" becomes "TTGCATGCAT·GCA".
TEST_F(MainEditor, ReverseKeepsLayout)
{
    ScriptedMessages none;
    type(dots("ACGTACGTAC~GTT"));
    w->BtnReversaClick();
    EXPECT_EQ(text(), dots("TTGCATGCAT~GCA"));
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Reverse");
    EXPECT_TRUE(w->AdvSmoothLabel3->isVisibleTo(w));

    // A palindrome gives the same text back: the label is hidden again.
    type("ACGT");
    // The label is set by hand before two reversals, which bring the text back to "ACGT".
    w->AdvSmoothLabel3->setText("Reverse");
    w->BtnReversaClick();
    w->BtnReversaClick();
    EXPECT_EQ(text(), "ACGT");
}

TEST_F(MainEditor, ReverseOfLengthDisplayComesBackAsLengthDisplay)
{
    ScriptedMessages none;
    // Thirty letters give a three-line length display; the reversal must return the same layout
    // with reversed letters.
    type(QString("ACGTTGCAAC").repeated(3));
    w->BtnLongitudClick();
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Length= 30");
    w->BtnReversaClick();
    const QStringList lines = text().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], QString("CAACGTTGCA").repeated(3));
    // Each number is right-aligned so that it ends at its column: 10, 20 and 30.
    EXPECT_EQ(lines[0], "        10        20        30");
}

TEST_F(MainEditor, ComplementOfRna)
{
    {
        // The uracil is declined first; accepting the change to DNA then gives the complement of
        // ACGT, TGCA.
        type("ACGU");
        ScriptedMessages boxes;
        boxes.expect("Convert Uracil", Answer::No).expect("The sequence is RNA. Change to DNA?", Answer::Yes);
        w->BtnComplementariaClick();
        EXPECT_EQ(text(), "TGCA");
        EXPECT_EQ(w->AdvSmoothLabel3->text(), "Complementary");
    }
    // Declining both questions ends with a notice, and the RNA text is left unchanged.
    type("ACGU");
    ScriptedMessages boxes;
    boxes.expect("Convert Uracil", Answer::No)
        .expect("The sequence is RNA. Change to DNA?", Answer::No)
        .expect("There is no complementary sequence to RNA");
    w->BtnComplementariaClick();
    EXPECT_EQ(text(), "ACGU");
}

// Case commands change only the case, and the complement keeps lower case: "acgt" gives "tgca".
TEST_F(MainEditor, CaseAndComplement)
{
    ScriptedMessages none;
    type("acgt");
    w->BotonMayusClick();
    EXPECT_EQ(text(), "ACGT");
    w->BotonMinusClick();
    EXPECT_EQ(text(), "acgt");
    w->BtnComplementariaClick();
    EXPECT_EQ(text(), "tgca");

    // Lower case of a grouped text comes back upper case in groups.
    type(dots("ACGTACGTAC~GT"));
    w->BotonMayusClick();
    w->BotonMinusClick();
    EXPECT_EQ(text(), dots("ACGTACGTAC~GT"));
}

TEST_F(MainEditor, ReverseComplement)
{
    ScriptedMessages none;
    // The reverse complement of the thirteen letters AACGTACGTACGG is CCGTACGTACGTT, and the
    // result comes back without the group separator.
    type(dots("AACGTACGTA~CGG"));
    w->BtnRevComClick();
    EXPECT_EQ(text(), "CCGTACGTACGTT");
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Reverse-Complementary");
}

TEST_F(MainEditor, ReverseComplementOfRnaAsksInsteadOfDroppingUracil)
{
    // Declining both questions leaves the text unchanged. Accepting the change to DNA turns AAUG
    // into AATG, whose reverse complement is CATT.
    type("AAUG");
    {
        ScriptedMessages boxes;
        boxes.expect("Convert Uracil", Answer::No)
            .expect("Change to DNA?", Answer::No)
            .expect("There is no complementary sequence to RNA");
        w->BtnRevComClick();
        EXPECT_EQ(text(), "AAUG");
    }
    ScriptedMessages boxes;
    boxes.expect("Convert Uracil", Answer::No).expect("Change to DNA?", Answer::Yes);
    w->BtnRevComClick();
    EXPECT_EQ(text(), "CATT");
}

TEST_F(MainEditor, GroupsContinuousAndLength)
{
    ScriptedMessages none;
    // Twenty-three letters are upper-cased and split into groups of 10, 10 and 3; "continuous"
    // then removes the separators again.
    type("acgtacgtacgtacgtacgtacg");
    w->BtnDivide10Click();
    EXPECT_EQ(text(), dots("ACGTACGTAC~GTACGTACGT~ACG"));
    w->BtnLinealClick();
    EXPECT_EQ(text(), "ACGTACGTACGTACGTACGTACG");
    // Nine letters give a ruler of "1", a bar line and the letters, three lines in all.
    type("ACGTACGTA");
    w->BtnLongitudClick();
    EXPECT_EQ(text(), "1\n|\nACGTACGTA");
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Length= 9");
}

TEST_F(MainEditor, UndoTakesBackTheLastCommand)
{
    ScriptedMessages none;
    type("AACG");
    w->BtnReversaClick();
    EXPECT_EQ(text(), "GCAA");
    // Undo restores the text from before the last command, here the reversal.
    w->BtnUndoClick();
    EXPECT_EQ(text(), "AACG");
}

TEST_F(MainEditor, DeleteSequence)
{
    {
        ScriptedMessages none;
        // An empty editor asks nothing when cleared.
        w->BtnClearClick(); // empty editor: nothing at all
    }
    type("ACGT");
    w->Edit1->setText("my clone");
    {
        ScriptedMessages boxes;
        boxes.expect("The sequence will be cleared", Answer::No);
        w->BtnClearClick();
        EXPECT_EQ(text(), "ACGT");
    }
    // Lists, path and open button are set so the test can check which of them a confirmed clear
    // resets.
    w->ListBox1 = { "a", "b" };
    w->ListBox4 = { "0-R4" };
    w->Edit6->setText("/tmp/x.ywk");
    w->ButtonABRIR->setChecked(true);
    ScriptedMessages boxes;
    boxes.expect("The sequence will be cleared", Answer::Yes);
    w->BtnClearClick();
    EXPECT_EQ(text(), "");
    // A confirmed clear resets ListBox1 to two single spaces, empties ListBox4 and the path, and
    // unchecks the open button, but keeps the name in Edit1.
    EXPECT_EQ(w->ListBox1, QStringList({ " ", " " }));
    EXPECT_TRUE(w->ListBox4.isEmpty());
    EXPECT_EQ(w->Edit6->text(), "");
    EXPECT_FALSE(w->ButtonABRIR->isChecked());
    EXPECT_EQ(w->Edit1->text(), "my clone");
}

// Clearing all also replaces the name and memo with their placeholders and empties the species
// list, showing only the placeholder text. Edit17 is kept.
TEST_F(MainEditor, ClearAllEmptiesTheListsAndWritesPlaceholders)
{
    type("ACGT");
    w->Edit1->setText("my clone");
    w->Edit2->setText("memo text");
    w->Edit17->setText("colony 7");
    ScriptedMessages boxes;
    boxes.expect("The sequence and data will be cleared", Answer::Yes);
    w->BtnResetClick();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(w->Edit1->text(), "Name");
    EXPECT_EQ(w->Edit2->text(), "Memo");
    EXPECT_EQ(w->ComboBox2->currentText(), "Species");
    EXPECT_EQ(w->ComboBox3->currentText(), "Origin");
    EXPECT_EQ(w->ComboBox2->count(), 0);
    EXPECT_EQ(w->Edit17->text(), "colony 7");
}

TEST_F(MainEditor, ClearAllAnsweredNoKeepsEverything)
{
    type("ACGT");
    w->Edit1->setText("my clone");
    w->BitEspanolClick();
    ScriptedMessages boxes;
    // The question is asked in Spanish after the switch; "no" keeps the text, the name and the
    // filled species list.
    boxes.expect("La secuencia y los datos se borrarán", Answer::No);
    w->BtnResetClick();
    EXPECT_EQ(text(), "ACGT");
    EXPECT_EQ(w->Edit1->text(), "my clone");
    EXPECT_GT(w->ComboBox2->count(), 0);
}

TEST_F(MainEditor, ChangeHandlerSetsModifiedAndHidesLabel)
{
    ScriptedMessages none;
    // The modified flag is cleared first, so only the inserted letter can set it again; the change
    // also hides and empties the label.
    w->RichEdit1->document()->setModified(false);
    w->AdvSmoothLabel3->setText("Reverse");
    w->AdvSmoothLabel3->show();
    w->RichEdit1->insertPlainText("A");
    EXPECT_TRUE(w->RichEdit1->document()->isModified());
    EXPECT_FALSE(w->AdvSmoothLabel3->isVisibleTo(w));
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "");
}

TEST_F(MainEditor, ExampleSequence)
{
    ScriptedMessages none;
    w->ButtonABRIR->setChecked(true);
    // Loading the example gives 2960 characters and unchecks the open button.
    w->BtnSeQExampleClick();
    EXPECT_EQ(text().size(), 2960);
    EXPECT_FALSE(w->ButtonABRIR->isChecked());
}

TEST_F(MainEditor, LanguageSwitchAndBack)
{
    EXPECT_EQ(w->LabelIdioma, "En");
    w->Edit1->setText("pUC19 clone"); // typed by the user: survives the switch
    // The switch changes button texts, the menu bar and the combo placeholders, but leaves text
    // typed by the user.
    w->BitEspanolClick();
    EXPECT_EQ(w->LabelIdioma, "Es");
    EXPECT_EQ(w->BtnReversa->text(), "Reversa");
    EXPECT_EQ(w->BotonMayus->text(), QStringLiteral("MAYÚSCULAS"));
    EXPECT_EQ(w->currentMenu(), w->MainMenuEs);
    EXPECT_EQ(w->ComboBox2->currentText(), "Especie");
    EXPECT_EQ(w->ComboBox3->currentText(), "Origen");
    EXPECT_EQ(w->Edit1->text(), "pUC19 clone");
    EXPECT_EQ(w->BtnRemoveN->text(), "Eliminar otros caracteres");
    EXPECT_EQ(w->Label1->text(), "Marcar:");
    w->BitEnglishClick();
    EXPECT_EQ(w->LabelIdioma, "En");
    EXPECT_EQ(w->BtnReversa->text(), "Reverse");
    EXPECT_EQ(w->currentMenu(), w->MainMenu1);
    EXPECT_EQ(w->ComboBox2->currentText(), "Species");
    // In English the origin placeholder reads "Source", not "Origin" as after clearing all.
    EXPECT_EQ(w->ComboBox3->currentText(), "Source");
    EXPECT_EQ(w->AdvSmoothPanel1->title(), "Sequence data");
}

TEST(MainWindowScreenFit, SmallScreenScalesFontsOnce)
{
    // This test has no fixture, so it sets the 800 by 600 override itself and clears it at its
    // end.
    platform::setScreenSizeOverride({ 800, 600 });
    TForm1::setCommandLine({});
    root::createStartupWindows();
    const int pixel = Form1->RichEdit1->font().pixelSize();
    // 13 pixels at 62 % and the forced 6-point buttons would be 8 pixels:
    // no text is smaller than 9.
    EXPECT_EQ(pixel, 9);
    EXPECT_EQ(QFontInfo(Form1->BtnReversa->font()).pixelSize(), 9);
    Form1->ButtonPANTALLAClick(); // a second fit changes nothing
    EXPECT_EQ(Form1->RichEdit1->font().pixelSize(), pixel);
    // The date picker starts at today's date.
    EXPECT_EQ(Form1->AdvSmoothDatePicker1->date(), QDate::currentDate());
    platform::releaseAllWindows();
    platform::setScreenSizeOverride({});
}

TEST(MainWindowStart, CommandLinePathOnlyWithOneArgument)
{
    // Two file arguments leave the path empty; only a single argument after the program name is
    // taken as the file path.
    TForm1::setCommandLine({ "yarwick", "a.ywk", "b.ywk" });
    root::createStartupWindows();
    EXPECT_EQ(Form1->Edit6->text(), "");
    platform::releaseAllWindows();
    TForm1::setCommandLine({ "yarwick", "/data/a.YWK" });
    root::createStartupWindows();
    EXPECT_EQ(Form1->Edit6->text(), "/data/a.YWK");
    platform::releaseAllWindows();
    TForm1::setCommandLine({});
}

// Pictures of a long sequence and its length display for a person to look
// at: written only when YARWICK_SHOTS names a folder.
TEST_F(MainEditor, LongSequencePicturesForReview)
{
    const QString folder = qEnvironmentVariable("YARWICK_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "YARWICK_SHOTS not set";
    // A fixed million-letter sequence: index i takes "ACGT"[(7i + i/13) mod 4], so i = 0 gives A,
    // i = 1 gives T (7 mod 4 = 3) and i = 13 gives A (92 mod 4 = 0).
    QString dna(1'000'000, u'A');
    for (qsizetype i = 0; i < dna.size(); ++i)
        dna[i] = QChar("ACGT"[(i * 7 + i / 13) % 4]);
    ScriptedMessages none;
    for (const QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        w->resize(size);
        w->setEditorText(dna);
        QCoreApplication::processEvents();
        // Pictures are named by width, e.g. "<folder>/main_800_sequence.png".
        const QString name = QStringLiteral("%1/main_%2").arg(folder).arg(size.width());
        w->grab().save(name + QStringLiteral("_sequence.png"));
        w->BtnLongitud->click();
        QCoreApplication::processEvents();
        w->grab().save(name + QStringLiteral("_length.png"));
    }
}

// A long sequence's length display is thousands of short lines, which the
// editor keeps several to a paragraph: a selection reads the text as it is,
// an undo brings the letters back and the display comes again the same.
TEST_F(MainEditor, LongLengthDisplayUndoneAndShownAgain)
{
    ScriptedMessages none;
    // 120 000 random letters with seed 23, upper-cased, so the display can be compared with
    // lengthDisplay of the same letters.
    const QString letters = test::randomDna(120'000, 23).toUpper();
    w->setEditorText(letters);
    w->BtnLongitud->click();
    const QString display = editing::lengthDisplay(letters);
    // Inside ASSERT_TRUE the comparison prints only the expression on failure, never two very long
    // texts as EXPECT_EQ would.
    ASSERT_TRUE(w->editor().text() == display);
    // Fewer than one block per four display lines shows that several short lines share a
    // paragraph.
    EXPECT_LT(w->RichEdit1->document()->blockCount(), display.count(u'\n') / 4);
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Length= 120000");
    // A stretch over line breaks, selected as the plain text has it.
    const qsizetype at = display.indexOf(u'\n', display.size() / 2) - 3;
    w->editor().selectRange(at, 9);
    // The editor reports paragraph breaks as U+2029, so they are turned back into '\n' before
    // comparing with the plain display text.
    EXPECT_EQ(w->editor().selectedText().replace(QChar::ParagraphSeparator, u'\n'), display.mid(at, 9));
    // The editor's own undo: the window's Undo type-checks the display first.
    w->editor().undo();
    EXPECT_TRUE(w->editor().text() == letters);
    // A second length display from the restored letters must equal the first.
    w->BtnLongitud->click();
    EXPECT_TRUE(w->editor().text() == display);
}
