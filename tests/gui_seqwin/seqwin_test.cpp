// Sequence windows 2 to 5 beside the main window: what sets the four apart
// (one table over the four), where they differ from the main window, their
// question chains, files passed between windows and the main window's
// launchers.
#include "core/app/sequencefile.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "test_responders.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;
using test::CapturedPrints;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// U+00B7, the separator after each group of ten letters in the expected texts. dots() lets them be
// typed with '~', as in dots("ACGTACGTAC~NACG").
const QChar kDot(0x00B7);

// Each test starts with the main window and windows 2 to 5 shown. It ends with every window
// released and the language unset.
class SeqWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the default locale, so the results do not depend on the locale of the machine that
        // runs the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1::setCommandLine({});
        root::createStartupWindows();
        Form1->show();
        for (int n = 2; n <= 5; ++n)
            SequenceWindow::window(n)->show();
    }
    void TearDown() override
    {
        platform::releaseAllWindows();
        platform::setLanguage(platform::Language::Unset);
    }

    static QString text(const SequenceEditorForm *w) { return w->RichEdit1->toPlainText(); }
    static void select(SequenceEditorForm *w, int start, int length)
    {
        QTextCursor c(w->RichEdit1->document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        w->RichEdit1->setTextCursor(c);
    }
    // A cursor's charFormat is that of the character before its position, so pos + 1 reads the
    // character at pos itself. On "GATTACA", formatAt(w, 6) reads the final A.
    static QTextCharFormat formatAt(const SequenceEditorForm *w, int pos)
    {
        QTextCursor c(w->RichEdit1->document());
        c.setPosition(pos + 1);
        return c.charFormat();
    }
    static QString dots(QString s) { return s.replace(u'~', kDot); }

    // A fresh temporary folder for each test, removed with the fixture.
    QTemporaryDir dir;
};

} // namespace

// What the four instances hold apart, checked over one table.
TEST_F(SeqWindows, InstancesDifferOnlyInTheirData)
{
    // One row per window holds the names that differ and the Spanish texts expected, so a single
    // loop checks all four windows alike.
    struct Row {
        int number;
        const char *caption;
        const char *saveButton;
        const char *opener;
        const char *openerEs;
        const char *otherQuestionEs;
        const char *saveEmptyEs;
        bool letterStaysSelected;
        bool windowPopup;
        bool importInEditPanel;
    };
    const Row rows[] = {
        { 2, "Sequence 2", "BtnSAVE", "LabelCharacters", "Marcar caracteres", "Yarwick borró números y detectó",
            "La secuencia está vacía; cargue", true, true, false },
        { 3, "Sequence3", "ButtonSALVAR", "LabelCharacters", "Marcar caracteres", "Yarwick detecta que el texto",
            "La secuencia está vacía. Cargue", false, false, false },
        { 4, "Sequence 4", "ButtonSALVAR", "LabelCharacters", "Marcar caracteres", "Yarwick detecta que el texto",
            "La secuencia está vacía. Cargue", false, true, false },
        { 5, "Sequence 5", "ButtonSALVAR", "BtnLabelOthers", "Otros caracteres", "Yarwick detecta que el texto",
            "La secuencia está vacía. Cargue", false, true, true },
    };
    for (const Row &r : rows) {
        SequenceWindow *w = SequenceWindow::window(r.number);
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(w->windowTitle(), r.caption);
        EXPECT_EQ(w->Cabecera->text(), QStringLiteral("Sequence %1").arg(r.number));
        // Looking the button up by the row's object name returns the very pointer held as
        // ButtonSALVAR. Window 2's is named BtnSAVE, the others' ButtonSALVAR.
        EXPECT_EQ(w->findChild<QPushButton *>(r.saveButton), w->ButtonSALVAR);
        EXPECT_EQ(w->BtnSAVE != nullptr, r.number == 2);
        // Window 5's opener is named BtnLabelOthers, the others' LabelCharacters. In every window
        // it is reached as BtnLabelOthers.
        EXPECT_EQ(w->findChild<QPushButton *>(r.opener), w->BtnLabelOthers);
        // Windows 2, 4 and 5 give their central widget a custom context menu. Window 3 does not.
        EXPECT_EQ(w->centralWidget()->contextMenuPolicy() == Qt::CustomContextMenu, r.windowPopup);
        EXPECT_EQ(w->BtnOPENtxt->parentWidget() == w->PanelEditar, r.importInEditPanel);

        // A, G, C, T: the last letter stays selected in window 2 only; U everywhere.
        w->RichEdit1->setPlainText("GATTACA");
        // In "GATTACA" the A's sit at 1, 4 and 6 and a G at 0. The checks read the last A as red
        // and the G as black.
        w->SpeedButA->click();
        EXPECT_EQ(w->RichEdit1->textCursor().hasSelection(), r.letterStaysSelected);
        EXPECT_EQ(formatAt(w, 6).foreground().color(), QColor(Qt::red));
        EXPECT_EQ(formatAt(w, 0).foreground().color(), QColor(Qt::black));
        w->RichEdit1->setPlainText("ACGU");
        w->SpeedButU->click();
        EXPECT_TRUE(w->RichEdit1->textCursor().hasSelection());

        // Printing: the job is named after the window.
        {
            ScriptedDialogs dialogs;
            // One true answer to the print dialog lets exactly one job reach the capture.
            dialogs.printAnswers.enqueue(true);
            CapturedPrints prints;
            w->BtnPRINTClick();
            ASSERT_EQ(prints.jobs.size(), 1);
            EXPECT_EQ(prints.jobs[0].title, QStringLiteral("Sequence %1").arg(r.number));
        }

        // The language is set first; the window's language button then applies it to this window's
        // texts.
        platform::setLanguage(platform::Language::Spanish);
        w->ButtonIDIOMAClick();
        EXPECT_EQ(w->BtnLabelOthers->text(), QString::fromUtf8(r.openerEs));
        {
            // The X makes the text more than nucleotides. Answering No to the window's own Spanish
            // question leads to the refusal message, which is expected in English.
            w->RichEdit1->setPlainText("ACGTX");
            ScriptedMessages boxes;
            boxes.expect(QString::fromUtf8(r.otherQuestionEs), Answer::No);
            boxes.expect("Sorry, this text can not be used in Yarwick");
            w->TipoSecuenciaClick();
        }
        {
            // Saving an empty editor shows only the empty-sequence message, and no save dialog
            // answer is queued.
            w->RichEdit1->clear();
            ScriptedMessages boxes;
            boxes.expect(QString::fromUtf8(r.saveEmptyEs));
            w->ButtonSALVARClick();
        }
        // Back to English, so the next row starts from the English texts it checks first.
        platform::setLanguage(platform::Language::English);
        w->ButtonIDIOMAClick();
    }
}

// Behaviours in which the sequence windows differ from the main window.
TEST_F(SeqWindows, TypeCheckDiffersFromTheMainWindow)
{
    // Window 4 stands for every sequence window here.
    SequenceWindow *w = Form12;
    {
        // An empty editor: the main window says so, a sequence window says nothing.
        ScriptedMessages boxes;
        // Two empty checks but one expected box: only the main window shows it.
        boxes.expect("The sequence is empty");
        Form1->TipoSecuenciaClick();
        w->TipoSecuenciaClick();
    }
    {
        // RNA with a layout: the main window converts the text as it was,
        // a sequence window the stripped text.
        Form1->RichEdit1->setPlainText("ACGU\nACGU");
        // The sequence window drops the blank, the digits and the line break, so its result is one
        // line of eight letters. The main window keeps its two lines.
        w->RichEdit1->setPlainText("ACGU 12\nACGU");
        ScriptedMessages boxes;
        boxes.expect("Convert Uracil to Timine", Answer::Yes);
        boxes.expect("Convert Uracil to Timine", Answer::Yes);
        Form1->TipoSecuenciaClick();
        w->TipoSecuenciaClick();
        EXPECT_EQ(text(Form1), "ACGT\nACGT");
        EXPECT_EQ(text(w), "ACGTACGT");
    }
    {
        // Other text: the main window marks and tells; a sequence window asks.
        Form1->RichEdit1->setPlainText("ACGTX");
        w->RichEdit1->setPlainText("acgtn");
        // The panel is hidden first, so the test can show that the Yes answer brings it back.
        w->Panel12->hide();
        ScriptedMessages boxes;
        // Boxes are expected in call order: first the main window's notice, then the sequence
        // window's question and count. In "acgtn" only n, at 4, counts, and it ends bold,
        // underlined and at the cursor.
        boxes.expect("labelled characters that are not nucleotides");
        boxes.expect("Do you want to label other characters than A,G,C,T?", Answer::Yes);
        boxes.expect("The sequence has 1 characters that are not nucleotides");
        Form1->TipoSecuenciaClick();
        w->TipoSecuenciaClick();
        EXPECT_FALSE(w->Panel12->isHidden());
        EXPECT_EQ(formatAt(w, 4).fontWeight(), QFont::Bold);
        EXPECT_TRUE(formatAt(w, 4).fontUnderline());
        EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 4);
    }
}

TEST_F(SeqWindows, ReverseComplementRunsBothStepsAndKeepsItsLabel)
{
    SequenceWindow *w = Form11;
    // No message box is expected during any step of this test.
    ScriptedMessages none;
    w->RichEdit1->setPlainText("AAC");
    // AAC complemented is TTG and reversed GTT. A second run gives AAC back, so both steps run
    // each time.
    w->BtnRevComClick();
    EXPECT_EQ(text(w), "GTT");
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Reverse-Complementary");
    w->BtnRevComClick();
    EXPECT_EQ(text(w), "AAC");
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Reverse-Complementary");
    EXPECT_TRUE(w->AdvSmoothLabel3->isVisible());
    // After Small (whose groups of ten keep the small letters) the
    // complement follows the case mark.
    w->RichEdit1->setPlainText(dots("AACGTAACGT~AACG"));
    w->BotonMinusClick();
    EXPECT_EQ(text(w), dots("aacgtaacgt~aacg"));
    // The 14 small letters complement to ttgcattgcattgc and reverse to cgttacgttacgtt. They are
    // laid out again in groups of ten, so the dot moves to after the tenth letter.
    w->BtnRevComClick();
    EXPECT_EQ(text(w), dots("cgttacgtta~cgtt"));

    // The main window's button gives capitals in one step, whatever the case mark.
    Form1->RichEdit1->setPlainText("aacg");
    Form1->BotonMinusClick();
    Form1->BtnRevComClick();
    EXPECT_EQ(text(Form1), "CGTT");
}

TEST_F(SeqWindows, StatusPanelsPrintingAndRemovalDifferFromTheMainWindow)
{
    SequenceWindow *w = Form10;
    // The same gesture on both windows: cursor at 2 on mouse-down, then letters 0 to 2 selected on
    // mouse-up.
    for (SequenceEditorForm *e : { static_cast<SequenceEditorForm *>(Form1), static_cast<SequenceEditorForm *>(w) }) {
        e->RichEdit1->setPlainText("ACGT");
        select(e, 2, 0);
        e->RichEdit1MouseDown();
        select(e, 0, 3);
        e->RichEdit1MouseUp();
    }
    // The sequence window shows the selection's end, 3, in panel 0 and the count in panel 1. The
    // main window shows a position matching the mouse-down point, 2, in panel 1 and the count in
    // panel 2.
    EXPECT_EQ(w->statusPanel(0), "Nucleotide position=3");
    EXPECT_EQ(w->statusPanel(1), "Selected=3");
    EXPECT_EQ(Form1->statusPanel(1), "Nucleotide position=2");
    EXPECT_EQ(Form1->statusPanel(2), "Selected=3");

    // A sequence window prints its formats and names the job; the main
    // window prints plain text under no title.
    {
        ScriptedDialogs dialogs;
        // One font answer and one print answer per window, used in loop order. The red font goes
        // on the first two letters of each.
        platform::FontChoice red { QFont(QStringLiteral("Courier New"), 10), QColor(Qt::red) };
        dialogs.fontAnswers.enqueue(red);
        dialogs.fontAnswers.enqueue(red);
        dialogs.printAnswers.enqueue(true);
        dialogs.printAnswers.enqueue(true);
        CapturedPrints prints;
        for (SequenceEditorForm *e :
            { static_cast<SequenceEditorForm *>(Form1), static_cast<SequenceEditorForm *>(w) }) {
            select(e, 0, 2);
            e->BotonFontClick();
            e->BtnPRINTClick();
            EXPECT_FALSE(e->BtnPRINT->isChecked());
        }
        ASSERT_EQ(prints.jobs.size(), 2);
        // Job 0 is the main window's: no title and no red in its HTML. Job 1 starts with the
        // Yarwick, name and vector header lines before the sequence.
        EXPECT_TRUE(prints.jobs[0].title.isEmpty());
        EXPECT_EQ(prints.jobs[1].title, "Sequence 2");
        EXPECT_TRUE(prints.jobs[1].plainText.startsWith("Yarwick\n \nName:Name\nVector: Vector\n"));
        EXPECT_TRUE(prints.jobs[1].plainText.contains("\nACGT"));
        EXPECT_TRUE(prints.jobs[1].html.contains("#ff0000")) << prints.jobs[1].html.toStdString();
        EXPECT_FALSE(prints.jobs[0].html.contains("#ff0000"));
    }

    // Remove other characters: a sequence window lays the text out again.
    {
        ScriptedMessages boxes;
        // In the grouped text the dot and the N are the two characters counted. Both windows
        // remove them, giving 13 letters: one line in the main window, ten and three in the
        // sequence window.
        boxes.expect("The sequence had 2 characters");
        boxes.expect("The sequence had 2 characters");
        const QString grouped = dots("ACGTACGTAC~NACG");
        Form1->RichEdit1->setPlainText(grouped);
        w->RichEdit1->setPlainText(grouped);
        Form1->BtnRemoveNClick();
        w->BtnRemoveNClick();
        EXPECT_EQ(text(Form1), "ACGTACGTACACG");
        EXPECT_EQ(text(w), dots("ACGTACGTAC~ACG"));
    }
}

// The question chains of a sequence window, each answer's path.
TEST_F(SeqWindows, QuestionChains)
{
    // Window 5 is the window used for every chain below.
    SequenceWindow *w = Form13;
    {
        // RNA kept at the type check, then converted by Complementary.
        w->RichEdit1->setPlainText("AUGC");
        ScriptedMessages boxes;
        // Complementary first runs the type check. No keeps the U, then its own question, answered
        // Yes, gives ATGC, whose complement is TACG.
        boxes.expect("Convert Uracil to Timine", Answer::No);
        boxes.expect("The sequence is RNA. Change to DNA?", Answer::Yes);
        w->BtnComplementariaClick();
        EXPECT_EQ(text(w), "TACG");
    }
    {
        // No, No: the message; Reverse still runs, asking once more.
        w->RichEdit1->setPlainText("AUGC");
        ScriptedMessages boxes;
        boxes.expect("Convert Uracil to Timine", Answer::No);
        boxes.expect("The sequence is RNA. Change to DNA?", Answer::No);
        boxes.expect("There is no complementary sequence to RNA");
        boxes.expect("Convert Uracil to Timine", Answer::No);
        w->BtnRevComClick();
        // AUGC reversed is CGUA. The complement step left the RNA as it was, yet the label still
        // names the reverse-complement command.
        EXPECT_EQ(text(w), "CGUA");
        EXPECT_EQ(w->AdvSmoothLabel3->text(), "Reverse-Complementary");
    }
    {
        // Protein: Yes moves the text to protein window 1.
        w->RichEdit1->setPlainText("MKVLA");
        ScriptedMessages boxes;
        // Yes empties this window and hands the text to protein window 1, which is shown.
        boxes.expect("may be made up of aminoacids", Answer::Yes);
        w->TipoSecuenciaClick();
        EXPECT_TRUE(text(w).isEmpty());
        EXPECT_EQ(Form29->RichEdit1->toPlainText(), "MKVLA");
        EXPECT_TRUE(Form29->isVisible());
    }
    {
        // Three-letter amino acid names: No leads to the revise message and the text stays.
        w->RichEdit1->setPlainText("LysGlyMet");
        ScriptedMessages boxes;
        boxes.expect("may be made up of aminoacids", Answer::No);
        boxes.expect("Sorry, revise the sequence");
        w->TipoSecuenciaClick();
        EXPECT_EQ(text(w), "LysGlyMet");
    }
    {
        // Delete sequence answered No keeps everything; Yes clears.
        w->RichEdit1->setPlainText("ACGT");
        w->Edit6->setText("/x/a.YWK");
        ScriptedMessages boxes;
        boxes.expect("The sequence will be cleared", Answer::No);
        boxes.expect("The sequence will be cleared", Answer::Yes);
        // BtnClearClick returns whether it cleared. No keeps the text; Yes empties the text and
        // the file path and leaves ListBox1 with 16 records.
        EXPECT_FALSE(w->BtnClearClick());
        EXPECT_EQ(text(w), "ACGT");
        EXPECT_TRUE(w->BtnClearClick());
        EXPECT_TRUE(text(w).isEmpty());
        EXPECT_TRUE(w->Edit6->text().isEmpty());
        EXPECT_EQ(w->ListBox1.size(), 16);
    }
}

// A file saved in one window opens in the others with its record and runs.
TEST_F(SeqWindows, FileSavedInOneWindowOpensInAnother)
{
    const QString path = dir.filePath("clone.YWK");
    SequenceWindow *from = Form10;
    from->RichEdit1->setPlainText("ACGTACGTACGGATCC");
    from->Edit1->setText("clone 7");
    from->Edit2->setText("cold room");
    from->ComboBox1->setCurrentText("pUC");
    {
        ScriptedDialogs dialogs;
        select(from, 2, 3);
        platform::FontChoice c { QFont(QStringLiteral("Courier New"), 10), QColor(Qt::blue) };
        c.font.setBold(true);
        dialogs.fontAnswers.enqueue(c);
        from->BotonFontClick();
        dialogs.saveAnswers.enqueue(path);
        ScriptedMessages none;
        from->ButtonSALVARClick();
    }
    EXPECT_EQ(from->Edit6->text(), path);
    EXPECT_FALSE(from->ButtonSALVAR->isChecked());

    // Window 4 and the main window both open the same file, each answering Yes to clearing their
    // TTTT.
    for (SequenceEditorForm *to :
        { static_cast<SequenceEditorForm *>(Form12), static_cast<SequenceEditorForm *>(Form1) }) {
        SCOPED_TRACE(to->windowTitle().toStdString());
        to->RichEdit1->setPlainText("TTTT");
        ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(path);
        ScriptedMessages boxes;
        boxes.expect("The sequence will be cleared", Answer::Yes);
        to->ButtonABRIRClick();
        EXPECT_EQ(text(to), "ACGTACGTACGGATCC");
        EXPECT_EQ(to->Edit1->text(), "clone 7");
        EXPECT_EQ(to->Edit2->text(), "cold room");
        EXPECT_EQ(to->ComboBox1->currentText(), "pUC");
        EXPECT_EQ(to->Edit6->text(), path);
        // Both readers must give the same two format records for the one formatted run.
        EXPECT_EQ(to->ListBox4, QStringList({ "2-b3", "2-B3" }));
        EXPECT_EQ(formatAt(to, 3).foreground().color(), QColor(Qt::blue));
        EXPECT_EQ(formatAt(to, 3).fontWeight(), QFont::Bold);
        EXPECT_FALSE(to->ButtonABRIR->isChecked());
    }

    // Without format records a sequence window only cleans the text: no
    // type check, so the status bar keeps what it showed.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray body;
    // Sixteen empty header lines, then text with a blank, digits and a line break but no format
    // records after it.
    for (int i = 0; i < 16; ++i)
        body += "\r\n";
    body += "ACGU 12\r\nACGU\r\n";
    f.write(body);
    f.close();
    // A marker: if the open ran the type check, the status panel would no longer read "before".
    Form11->setStatusPanel(0, "before");
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    ScriptedMessages none;
    Form11->ButtonABRIRClick();
    // Blank, digits and line breaks are gone but the U stays, since no type check and no U
    // question ran.
    EXPECT_EQ(text(Form11), "ACGUACGU");
    EXPECT_EQ(Form11->statusPanel(0), "before");
}

TEST_F(SeqWindows, ProteinFileGoesToProteinOneAndLeavesAHeaderToSave)
{
    const QString path = dir.filePath("prot.YWK");
    // Record 7 is set to PROTEIN and record 10 to the name; the sequence follows the header.
    // Protein window 1 shows record 10 in its Edit1.
    QStringList lines = seqfile::SequenceFileTemplate();
    lines[7] = QStringLiteral("PROTEIN");
    lines[10] = QStringLiteral("kinase");
    lines << QStringLiteral("MKVLA");
    ASSERT_TRUE(seqfile::writeSequenceFile(path, lines));
    SequenceWindow *w = Form11;
    w->RichEdit1->setPlainText("ACGT");
    w->Edit6->setText("/old.YWK");
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    ScriptedMessages none;
    w->ButtonABRIRClick();
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), "MKVLA");
    EXPECT_EQ(Form29->Edit1->text(), "kinase");
    // The sequence window keeps its own text but loses its path and takes a fresh template header
    // in ListBox1.
    EXPECT_EQ(text(w), "ACGT");
    EXPECT_TRUE(w->Edit6->text().isEmpty());
    EXPECT_EQ(w->ListBox1, seqfile::SequenceFileTemplate());
    // Typing a name afterwards and saving works on that header.
    w->Edit1->setText("after");
    dialogs.saveAnswers.enqueue(dir.filePath("after.YWK"));
    w->ButtonSALVARClick();
    // Saving writes the typed name from Edit1 into record 10 of that fresh header.
    EXPECT_EQ(w->ListBox1.value(10), "after");
}

TEST_F(SeqWindows, FindAndReplaceRestartAtTheStartAndCloseWithTheWindow)
{
    SequenceWindow *w = Form10;
    w->RichEdit1->setPlainText("acgtACGT");
    ScriptedMessages boxes;
    w->AdvSmoothButton9Click();
    ASSERT_TRUE(w->ReplaceDialog1);
    w->ReplaceDialog1->setFindText("ACG");
    boxes.expect("End of Document Reached!");
    // "acgtACGT" matches "ACG" at 0 and at 4. The third search finds nothing and shows the end
    // message, and the fourth starts again at 0. -1 marks the pass with no selection to check.
    const int starts[] = { 0, 4, -1, 0 };
    for (int start : starts) {
        w->ReplaceDialog1Find();
        if (start >= 0) {
            EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), start);
        }
    }
    ASSERT_GE(boxes.shown.size(), 1);
    // The end message is shown under the Find caption.
    EXPECT_EQ(boxes.shown.last().caption, "Find");
    EXPECT_TRUE(w->ReplaceDialog1->isVisible());
    // Closing the window also hides its find and replace dialog.
    w->ButtonCERRARClick();
    EXPECT_FALSE(w->ReplaceDialog1->isVisible());
}

TEST_F(SeqWindows, LanguageReturnLeavesCaptionHeaderPopupAndLabellingSpanish)
{
    SequenceWindow *w = Form13;
    w->Edit1->setText("clone 7");
    platform::setLanguage(platform::Language::Spanish);
    w->ButtonIDIOMAClick();
    // Spanish applied to window 5's labelling texts.
    EXPECT_EQ(w->LabelOthers->text(), "Marcar otros caracteres");
    EXPECT_EQ(w->Label1->text(), "Marcar:");
    platform::setLanguage(platform::Language::English);
    w->ButtonIDIOMAClick();
    // After going back to English, the caption, header and LabelOthers stay Spanish. Label1,
    // BtnRemoveN and BtnLabelOthers return to English.
    EXPECT_EQ(w->windowTitle(), "Secuencia 5");
    EXPECT_EQ(w->Cabecera->text(), "Secuencia 5");
    EXPECT_EQ(w->LabelOthers->text(), "Marcar otros caracteres");
    EXPECT_EQ(w->Label1->text(), "Label:");
    EXPECT_EQ(w->BtnRemoveN->text(), "Remove other characters");
    EXPECT_EQ(w->BtnLabelOthers->text(), "Label characters");
    // What the user typed is no placeholder and stays.
    EXPECT_EQ(w->Edit1->text(), "clone 7");
}

TEST_F(SeqWindows, MainWindowShowsThemFromItsOtherSequencesPanel)
{
    // Hidden first, so each launcher must show its window itself.
    for (int n = 2; n <= 5; ++n)
        SequenceWindow::window(n)->hide();
    Form1->BtnOtherSequences->click();
    EXPECT_TRUE(Form1->Panel2->isVisible());
    platform::setLanguage(platform::Language::Spanish);
    // Spanish is set before launching, so window 3 opens marked "Es". A single launcher also
    // closes the panel and unchecks its toggle.
    Form1->BitOPENSEQ3->click();
    EXPECT_TRUE(Form11->isVisible());
    EXPECT_EQ(Form11->LabelIdioma, "Es");
    EXPECT_FALSE(Form1->Panel2->isVisible());
    EXPECT_FALSE(Form1->BtnOtherSequences->isChecked());

    Form1->BtnOtherSequences->click();
    // All four are shown cascaded: window n at (10(n-1), 50(n-1)), so window 5 at (40, 200). The
    // panel closes here too, but the toggle stays checked.
    Form1->BtnAll->click();
    for (int n = 2; n <= 5; ++n) {
        SequenceWindow *w = SequenceWindow::window(n);
        EXPECT_TRUE(w->isVisible()) << n;
        EXPECT_EQ(w->pos(), QPoint(10 * (n - 1), 50 * (n - 1))) << n;
    }
    EXPECT_FALSE(Form1->Panel2->isVisible());
    EXPECT_TRUE(Form1->BtnOtherSequences->isChecked());

    // Every tool window is built, so its launcher is on; Protein shows
    // protein window 1 and Primers a new primer window.
    EXPECT_TRUE(Form12->BitOPENRESTRICTION->isEnabled());
    EXPECT_TRUE(Form12->BitOPENALIGNEMENT->isEnabled());
    ASSERT_TRUE(Form12->BitOPENPRIMERS->isEnabled());
    // Kept to tell a newly made primer window from the one before the click.
    QPointer<TForm23> before = Form23;
    Form12->BitOPENPRIMERS->click();
    ASSERT_TRUE(Form23);
    EXPECT_NE(Form23.data(), before.data());
    EXPECT_TRUE(Form23->isVisible());
    ASSERT_TRUE(Form12->BitPROTEIN->isEnabled());
    // Hidden first, so the click must show protein window 1, and show it maximised.
    Form29->hide();
    Form12->BitPROTEIN->click();
    EXPECT_TRUE(Form29->isVisible());
    EXPECT_TRUE(Form29->isMaximized());
}

// The record lists of Sequence 2 to 5 read as written for these windows
// (two species with a blank after the genus), the main window's as its own.
TEST_F(SeqWindows, RecordListsReadAsEachWindowWritesThem)
{
    // Collects every item text of a combo box in order.
    const auto items = [](const QComboBox *c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    const QStringList vectors { "pBlueScript", "pcDNA", "pEGFP-C", "pEGFP-N", "pGEM-T", "pGEMT-EV", "pGEX-6P3", "pUC",
        "BAC", "YAC" };
    const QStringList origins { "Genomic", "cDNA", "Mitochondrial", "Chloroplast" };
    for (int n = 2; n <= 5; ++n) {
        const SequenceWindow *w = SequenceWindow::window(n);
        SCOPED_TRACE(n);
        // The sequence windows spell "Z. mays" and "X. laevis" with a blank; the main window
        // writes both without it.
        EXPECT_EQ(items(w->ComboBox2),
            QStringList({ "A.thaliana", "Z. mays", "C.elegans", "H.sapiens", "R.norvergicus", "M.musculosus",
                "S.cerevisiae", "X. laevis" }));
        EXPECT_EQ(items(w->ComboBox1), vectors);
        EXPECT_EQ(items(w->ComboBox3), origins);
        // The current text is "Species", which is not one of the items.
        EXPECT_EQ(w->ComboBox2->currentText(), "Species");
    }
    EXPECT_EQ(items(Form1->ComboBox2),
        QStringList({ "A.thaliana", "Z.mays", "C.elegans", "H.sapiens", "R.norvergicus", "M.musculosus", "S.cerevisiae",
            "X.laevis" }));
    EXPECT_EQ(items(Form1->ComboBox1), vectors);
    EXPECT_EQ(items(Form1->ComboBox3), origins);
}
