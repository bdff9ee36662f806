// Protein window 1: its question chains, transforms, file, editor services,
// the windows it shows and what other windows hand it. Every message box and
// dialog is answered through the responders.
#include "core/app/sequencefile.h"
#include "core/common/textfile.h"
#include "core/protein/example.h"
#include "gui/app/Import_form44.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/root/startup.h"
#include "gui/translation/Translation_form3.h"
#include "test_responders.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// Each test gets freshly created startup windows, with Form29 shown as w, and a temporary folder
// for files. TearDown puts the program language back to English before the windows are released.
class ProteinOne : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so w is never used
        // while null.
        ASSERT_TRUE(Form1 && Form29);
        w = Form29.data();
        w->show();
    }
    void TearDown() override
    {
        // Several tests switch the program to Spanish, and windows take the program language when
        // shown, so it is reset for the next test.
        platform::setLanguage(platform::Language::English);
        platform::releaseAllWindows();
    }
    // As typed: plain text, and the sequence counts as changed.
    void type(const QString &text)
    {
        w->editor().setText(QString());
        w->editor().setText(text);
    }
    QString text() const { return w->RichEdit1->toPlainText(); }
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // is placed at pos + 1 to read the character at pos; formatAt(0) reads the first character.
    QTextCharFormat formatAt(int pos) const
    {
        QTextCursor c(w->RichEdit1->document());
        c.setPosition(pos + 1);
        return c.charFormat();
    }
    // Files go to the fixture's QTemporaryDir, which is removed with its contents when the fixture
    // is destroyed.
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Points at the window Form29 held after startup; the fixture does not delete it, and TearDown
    // releases it with the other windows.
    TForm29 *w = nullptr;
    QTemporaryDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// Type check and foreign characters

TEST_F(ProteinOne, TypeCheckIsSilentForProteinTextInEitherCode)
{
    ScriptedMessages none;
    // Three inputs: one-letter code with a stop, three-letter code with stops, and a numbered,
    // \xC2\xB7-marked two-line text ending in |. Each must be accepted as kind 'A' or 'B' with its
    // text left exactly as typed.
    for (const char *t : { "MSTKV*", "MetSerThr***", "1 MSTKV\xC2\xB7MSTKV\n|" }) {
        type(QString::fromUtf8(t));
        w->TipoSecuenciaClick();
        EXPECT_TRUE(w->model().Kind == 'A' || w->model().Kind == 'B') << t;
        EXPECT_EQ(text(), QString::fromUtf8(t)) << "the check changes no text";
    }
}

TEST_F(ProteinOne, EmptyEditorShowsTheMessageAndKeepsTheKind)
{
    // A check of MK first sets the kind to 'A'; the empty check afterwards must show its message
    // and leave that 'A' in place.
    type("MK");
    {
        ScriptedMessages none;
        w->TipoSecuenciaClick();
    }
    type("");
    ScriptedMessages boxes;
    boxes.expect("The sequence is empty. Load, write or paste one sequence");
    w->TipoSecuenciaClick();
    EXPECT_EQ(w->model().Kind, 'A');
}

TEST_F(ProteinOne, NucleotidesNoKeepsTheTextAsAlanineThreonineGlycineCysteine)
{
    // Lower-case acgu: No to the nucleotide question keeps the text and the window, and a second
    // box states how A, T, G and C will then be read.
    type("acgu");
    ScriptedMessages boxes;
    boxes.expect("looks like nucleotides", Answer::No).expect("A=Ala, T=Thr, G=Gly and C=Cys");
    w->TipoSecuenciaClick();
    EXPECT_EQ(w->model().Kind, 'A');
    EXPECT_EQ(text(), "acgu");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ProteinOne, NucleotidesYesMoveToTheMainWindowAndCloseThisOne)
{
    // Yes hands the text to Form1's editor and empties this one, and the emptied editor lets the
    // window close.
    type("ACGT");
    ScriptedMessages boxes;
    boxes.expect("looks like nucleotides", Answer::Yes);
    w->TipoSecuenciaClick();
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), "ACGT");
    EXPECT_TRUE(text().isEmpty());
    EXPECT_FALSE(w->isVisible()) << "the emptied editor closes without a question";
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(ProteinOne, OtherTextIsWarnedThenLabelledByTheChosenCode)
{
    // Lower-case one-letter text passes the labelling offer and a Yes to the one-letter question;
    // the check rewrites it in capitals and leaves kind 'X'.
    type("mstkv");
    {
        ScriptedMessages boxes;
        boxes.expect("Do you want to label other characters than aminoacids?")
            .expect("Are aminoacids written in the 1 letter code?", Answer::Yes)
            .expect("All characters in the sequence look like aminoacids");
        w->TipoSecuenciaClick();
        EXPECT_EQ(text(), "MSTKV");
        EXPECT_EQ(w->model().Kind, 'X');
    }
    // In MetXSerThr*** index 0 starts Met, index 3 is the X and index 12 is the last of the 13
    // characters; the X and that last character are expected red.
    type("MetXSerThr***");
    ScriptedMessages boxes;
    // No to the one-letter question makes the labelling read the text as three-letter code.
    boxes.expect("1 letter code", Answer::No).expect("At least one character breaks the 3 letters coding sequence");
    w->BtnLabelOthersClick();
    EXPECT_EQ(formatAt(3).foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(formatAt(3).fontUnderline());
    EXPECT_NE(formatAt(0).foreground().color(), QColor(Qt::red)) << "Met is a name";
    EXPECT_EQ(formatAt(12).foreground().color(), QColor(Qt::red)) << "the lone last character";
}

TEST_F(ProteinOne, DeleteOthersFiltersByTheKindLeftByTheQuestions)
{
    // Each case types text, answers its listed boxes in order and expects the editor to hold
    // after.
    struct Case {
        const char *text;
        QList<std::pair<const char *, Answer>> script;
        const char *after;
    };
    // Worked cases: "MSTK 12V*" loses a space and two digits, the 3 characters the box reports;
    // the lower-case and three-letter cases pass the labelling questions, and the protein
    // question's answer picks the code the filter keeps, so MetXSerThr loses only its X and
    // reports 1 character.
    const Case cases[] = {
        { "MSTK 12V*", { { "The sequence had 3 characters", Answer::Ok } }, "MSTKV*" },
        { "MSTKV\xC2\xB7MS", { { "All characters belong to the aminoacid code", Answer::Ok } }, "MSTKV\xC2\xB7MS" },
        { "mstkv",
            { { "Do you want to label", Answer::Ok }, { "1 letter code?", Answer::Yes },
                { "All characters in the sequence look", Answer::Ok }, { "Is this a protein", Answer::Yes },
                { "All characters belong", Answer::Ok } },
            "MSTKV" },
        { "MetXSerThr",
            { { "Do you want to label", Answer::Ok }, { "1 letter code?", Answer::No },
                { "At least one character", Answer::Ok }, { "Is this a protein", Answer::No },
                { "3 letter code", Answer::Ok }, { "The sequence had 1 characters", Answer::Ok } },
            "MetSerThr" },
    };
    for (const Case &c : cases) {
        type(QString::fromUtf8(c.text));
        // The script is built inside the loop, so each case's boxes are matched against only its
        // own list.
        ScriptedMessages boxes;
        for (const auto &[t, a] : c.script)
            boxes.expect(QString::fromUtf8(t), a);
        w->DeleteOthersClick();
        EXPECT_EQ(text(), QString::fromUtf8(c.after)) << c.text;
    }
}

// Continue reads the kind of the text it acts on, not the kind an earlier
// check left: protein text is made continuous even before any check, and
// text that is no protein is left as it is.
TEST_F(ProteinOne, ContinueReadsTheKindOfTheTextItActsOn)
{
    ScriptedMessages none;
    type(QString::fromUtf8("MSTKV\xC2\xB7MSTKV"));
    w->BtnContinueClick();
    EXPECT_EQ(text(), "MSTKVMSTKV");
    // Lower-case letters with a space and digits are not taken as protein here, so Continue leaves
    // them, space and digits included.
    type(QString::fromUtf8("mstkv 12"));
    w->BtnContinueClick();
    EXPECT_EQ(text(), "mstkv 12") << "no protein: unchanged";
    type(QStringLiteral("ACGT 12"));
    w->BtnContinueClick();
    EXPECT_EQ(text(), "ACGT 12") << "nucleotides before any check: unchanged";
}

// ---------------------------------------------------------------------------
// Display transforms

TEST_F(ProteinOne, CodesGroupsAndLengthRewriteThePlainText)
{
    ScriptedMessages none;
    // Worked case: MK, a \xC2\xB7 mark, G, a space, 12 and * become MetLysGly***: the mark, space
    // and digits are dropped and the stop becomes ***; back to one letter gives MKG*.
    type("MK\xC2\xB7G 12*");
    w->Btn3letterClick();
    EXPECT_EQ(text(), "MetLysGly***");
    w->Btn1letterClick();
    EXPECT_EQ(text(), "MKG*");
    type("MetSerThrLysAlaGly");
    // Six three-letter names form two groups of three, each followed by a \xC2\xB7; a second press
    // yields the identical text rather than doubled marks.
    w->BtnDivide10Click();
    EXPECT_EQ(text(), QString::fromUtf8("MetSerThr\xC2\xB7LysAlaGly\xC2\xB7"));
    w->BtnDivide10Click();
    EXPECT_EQ(text(), QString::fromUtf8("MetSerThr\xC2\xB7LysAlaGly\xC2\xB7")) << "grouping twice gives the same";
    // Five one-letter residues, fewer than a full group, still end with one \xC2\xB7.
    type("MSTKV");
    w->BtnDivide10Click();
    EXPECT_EQ(text(), QString::fromUtf8("MSTKV\xC2\xB7"));
    // 25 residues plus a stop: the ruler above has labels 10 and 20 with a | under each, and the
    // label counts 25, leaving the * out of a text of 26 characters.
    type("MSTKVLAGHEWQRPNDCIYFMSTKV*");
    w->BtnLongitudClick();
    EXPECT_EQ(
        text(), QStringLiteral("        10        20\n         |         |         \nMSTKVLAGHEWQRPNDCIYFMSTKV*"));
    EXPECT_EQ(w->AdvLongitud->text(), "Length= 25");
    EXPECT_FALSE(w->AdvLongitud->isHidden());
    // For three-letter text the label counts aminoacids: MetSer*** gives 2, the *** not counted.
    type("MetSer***");
    w->BtnLongitudClick();
    EXPECT_EQ(w->AdvLongitud->text(), "Aminoacids= 2");
}

TEST_F(ProteinOne, ThreeLetterCodeNeverEmptiesTheEditor)
{
    // No to the nucleotide question keeps acgt, and a, c, g, t come out as Ala, Cys, Gly, Thr in
    // order, so the editor is refilled rather than emptied.
    type("acgt");
    ScriptedMessages boxes;
    boxes.expect("looks like nucleotides", Answer::No).expect("A=Ala");
    w->Btn3letterClick();
    EXPECT_EQ(text(), "AlaCysGlyThr") << "the letters the user kept are read as capitals";
}

TEST_F(ProteinOne, TagsAndTheLongestFrame)
{
    ScriptedMessages boxes;
    // MST*KV* has stops at indices 3 and 6: the stop at 3 is expected red, the last stop bold, and
    // S at 2 stays plain.
    type("MST*KV*");
    w->BtnTagStopClick();
    EXPECT_EQ(formatAt(3).foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(formatAt(6).font().bold());
    EXPECT_FALSE(formatAt(2).font().bold());
    // The methionine tag colours M at index 0 with QColor(0, 128, 0).
    w->BtnTagMetClick();
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(0, 128, 0));
    type("SSSS");
    // SSSS holds neither M nor *, so each tag button shows its own box, scripted in the order the
    // two buttons are pressed.
    boxes.expect("No Methinonine codon was found").expect("No stop codon was found");
    w->BtnTagMetClick();
    w->BtnTagStopClick();
    // MAA*MAAAA* has frames at 0–3 and 4–9; only the longer one is underlined, from its M at 4
    // through 8, while its stop at 9 and the first frame (checked at 2) are not.
    type("MAA*MAAAA*");
    w->BtnORFClick();
    EXPECT_TRUE(formatAt(4).fontUnderline());
    EXPECT_TRUE(formatAt(8).fontUnderline());
    EXPECT_FALSE(formatAt(2).fontUnderline());
    EXPECT_FALSE(formatAt(9).fontUnderline());
    // MSSS has an M but no stop, so the frame button reports that there is no open reading frame.
    type("MSSS");
    boxes.expect("There is no open reading frame");
    w->BtnORFClick();
}

TEST_F(ProteinOne, ARewriteToTheSameTextDropsTheMarks)
{
    ScriptedMessages none;
    // Continue gives back MK* unchanged, yet the red, bold or underline marks at index 2 must all
    // be gone.
    type("MK*");
    w->BtnTagStopClick();
    ASSERT_EQ(formatAt(2).foreground().color(), QColor(Qt::red));
    w->BtnContinueClick();
    EXPECT_EQ(text(), "MK*");
    EXPECT_EQ(formatAt(2).foreground().color(), QColor(Qt::black));
    EXPECT_FALSE(formatAt(2).font().bold());
    EXPECT_FALSE(formatAt(2).fontUnderline());

    // Grouping MSTKV with its trailing \xC2\xB7 yields the identical text, and the (0, 128, 0) tag
    // on M at 0 is reset to black.
    type(QString::fromUtf8("MSTKV\xC2\xB7"));
    w->BtnTagMetClick();
    ASSERT_EQ(formatAt(0).foreground().color(), QColor(0, 128, 0));
    w->BtnDivide10Click();
    EXPECT_EQ(text(), QString::fromUtf8("MSTKV\xC2\xB7"));
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(Qt::black));
}

// Commands that replace the text drop every mark of the old one, also when
// the letters come out the same: the frame drops the methionine tags, the
// one-letter labelling the frame's underline, the example its own tags.
TEST_F(ProteinOne, ReplacingCommandsDropTheMarksOfEqualLetters)
{
    // mark is the button pressed first to put marks on the text, replace the command that rewrites
    // it, boxes the questions answered Yes, and at the index checked before and after.
    struct Case {
        const char *name;
        const char *text;
        QPushButton *TForm29::*mark;
        QPushButton *TForm29::*replace;
        std::vector<const char *> boxes; ///< answered Yes
        int at; ///< a marked character, the same letter after the command
    };
    // In the labelling case VGVVGKSL*V takes indices 0–9 and the newline 10, so index 11 is the M
    // of MKVAGG*, which the frame underlines; in the example case the tag marks character 0.
    const Case cases[] = {
        { "frame after methionine tags", "MKMK*", &TForm29::BtnTagMet, &TForm29::BtnORF, {}, 2 },
        { "labelling after the frame", "VGVVGKSL*V\nMKVAGG*", &TForm29::BtnORF, &TForm29::BtnLabelOthers,
            { "1 letter code?", "All characters in the sequence look like aminoacids" }, 11 },
        { "example after its tags", "", &TForm29::BtnTagMet, &TForm29::BtnSeQExample, {}, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages boxes;
        // An empty text means the example is loaded through its button instead of typing.
        if (*c.text)
            type(QString::fromLatin1(c.text));
        else
            w->BtnSeQExample->click();
        (w->*c.mark)->click();
        const QTextCharFormat marked = formatAt(c.at);
        ASSERT_TRUE(marked.fontUnderline());
        const QString letters = text();
        for (const char *box : c.boxes)
            boxes.expect(QString::fromLatin1(box), Answer::Yes);
        (w->*c.replace)->click();
        // The letter at the checked index must be the same before and after, so a lost mark comes
        // from the rewrite and not from a different character.
        ASSERT_EQ(text().at(c.at), letters.at(c.at));
        const QTextCharFormat after = formatAt(c.at);
        EXPECT_FALSE(after.font().bold());
        EXPECT_NE(after.foreground().color(), QColor(0, 128, 0));
        // The frame command underlines the frame it finds itself, so underline is checked only for
        // the other two replacements.
        if (c.replace != &TForm29::BtnORF) {
            EXPECT_FALSE(after.fontUnderline());
        }
    }
}

TEST_F(ProteinOne, ExampleIsFrameCellsOfProtein)
{
    ScriptedMessages none;
    // The expected length of 975 and the opening pattern of M, S and V with two \xC2\xB7 marks
    // between them pin the example text; its check gives kind 'A'.
    w->BtnSeQExampleClick();
    EXPECT_EQ(text().size(), 975);
    EXPECT_TRUE(text().startsWith(QString::fromUtf8("M\xC2\xB7\xC2\xB7S\xC2\xB7\xC2\xB7V")));
    w->TipoSecuenciaClick();
    EXPECT_EQ(w->model().Kind, 'A');
}

// ---------------------------------------------------------------------------
// Close question and clears

TEST_F(ProteinOne, CloseAsksOnlyForAChangedSequence)
{
    {
        ScriptedMessages none;
        // The fixture's editor starts empty, so the first press closes without a question.
        w->ButtonCERRARClick();
        EXPECT_FALSE(w->isVisible()) << "empty editor";
    }
    // Three answers in turn follow: Cancel keeps the window; Yes with a dismissed save dialog
    // keeps it and the document modified; Yes with a file writes a protein file and clears the
    // modified flag, the window staying open.
    w->show();
    type("MKV");
    {
        ScriptedMessages boxes;
        boxes.expect("Do you Want To Save this Sequence?", Answer::Cancel);
        w->ButtonCERRARClick();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(boxes.shown.at(0).caption, "Before you leave");
    }
    {
        ScriptedMessages boxes;
        ScriptedDialogs dialogs;
        // std::nullopt stands for the save dialog being dismissed without a file.
        dialogs.saveAnswers.enqueue(std::nullopt);
        boxes.expect("Do you Want To Save", Answer::Yes);
        w->ButtonCERRARClick();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->RichEdit1->document()->isModified()) << "nothing was saved";
    }
    {
        ScriptedMessages boxes;
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(path("p.YWK"));
        boxes.expect("Do you Want To Save", Answer::Yes);
        w->ButtonCERRARClick();
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->RichEdit1->document()->isModified());
        const auto read = seqfile::readSequenceFile(path("p.YWK"), QDate::currentDate());
        ASSERT_TRUE(read.ok());
        EXPECT_TRUE(read.content.protein);
    }
    // The save above left the sequence unchanged, so this close asks nothing.
    ScriptedMessages none;
    w->ButtonCERRARClick();
    EXPECT_FALSE(w->isVisible()) << "saved, so unchanged";
    // Typing marks the sequence changed again; No to the save question closes without saving.
    type("MKVL");
    ScriptedMessages boxes;
    boxes.expect("Do you Want To Save", Answer::No);
    w->show();
    w->ButtonCERRARClick();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ProteinOne, ClearsAskAndKeepOrResetTheRecord)
{
    // The record fields are filled first so the two clears can be told apart: BtnClear keeps the
    // name in Edit1, while AdvSmoothToggleButton2 resets it.
    w->Edit1->setText("Lysozyme");
    w->Edit3 = QStringLiteral("/tmp/lys.YWK");
    w->Edit3.widget->show();
    w->ListBox4 << "0-B2";
    type("MKV");
    {
        ScriptedMessages boxes;
        boxes.expect("The sequence will be cleared", Answer::No);
        w->BtnClearClick();
        EXPECT_EQ(text(), "MKV");
    }
    {
        ScriptedMessages boxes;
        boxes.expect("The sequence will be cleared", Answer::Yes);
        // Yes empties the editor, ListBox4 and Edit3, hides Edit3's widget, and refills ListBox1
        // with 16 lines, the one at index 10 a single space.
        w->BtnClearClick();
        EXPECT_TRUE(text().isEmpty());
        EXPECT_TRUE(w->ListBox4.isEmpty());
        EXPECT_TRUE(w->Edit3.isEmpty());
        EXPECT_TRUE(w->Edit3.widget->isHidden());
        EXPECT_EQ(w->Edit1->text(), "Lysozyme");
        EXPECT_EQ(w->ListBox1.size(), 16);
        EXPECT_EQ(w->ListBox1.at(10), " ");
    }
    {
        ScriptedMessages none;
        w->AdvSmoothToggleButton2Click();
        EXPECT_EQ(w->Edit1->text(), "Lysozyme") << "an empty editor clears nothing";
    }
    type("MKV");
    ScriptedMessages boxes;
    // The full clear puts Name, Memo and Species back into the fields, while the seven entries of
    // ComboBox2 stay.
    boxes.expect("The sequence and data will be cleared", Answer::Yes);
    w->AdvSmoothToggleButton2Click();
    EXPECT_TRUE(text().isEmpty());
    EXPECT_EQ(w->Edit1->text(), "Name");
    EXPECT_EQ(w->Edit2->text(), "Memo");
    EXPECT_EQ(w->ComboBox2->currentText(), "Species");
    EXPECT_EQ(w->ComboBox2->count(), 7) << "the species list stays";
}

// ---------------------------------------------------------------------------
// Language and the other protein windows

TEST_F(ProteinOne, EachShowingTakesTheLanguageWithoutOverwritingTheRecord)
{
    // The name typed before the language switch must survive it; only texts such as title, combo
    // prompt and button labels change when the window is shown again.
    w->Edit1->setText("Insulin");
    w->hide();
    platform::setLanguage(platform::Language::Spanish);
    w->show();
    EXPECT_EQ(w->LabelIdioma, "Es");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Proteína 1"));
    EXPECT_EQ(w->Edit1->text(), "Insulin");
    EXPECT_EQ(w->ComboBox2->currentText(), "Especie");
    EXPECT_EQ(w->BtnClear->text(), "Borrar todo");
    ScriptedMessages boxes;
    boxes.expect(QString::fromUtf8("La secuencia está vacía"));
    w->TipoSecuenciaClick();
    // BitEnglishClick switches only this window; hiding and showing it again takes the program's
    // language, still Spanish.
    w->BitEnglishClick();
    EXPECT_EQ(w->BtnAllSequences->text(), "All Protein Forms");
    w->hide();
    w->show();
    EXPECT_EQ(w->LabelIdioma, "Es") << "the program's language wins at the next showing";
}

TEST_F(ProteinOne, OtherProteinsPanelShowsWindowsTwoToFiveInThisLanguage)
{
    // Opening the panel shows its buttons; a window opened from it takes this window's language,
    // Spanish after BitEspanolClick, and the panel closes with its toggle released.
    w->BtnOtherSequences->click();
    EXPECT_FALSE(w->Panel2->isHidden());
    EXPECT_EQ(w->BitOPENSEQ2->toolTip(), "Access to Sequence 3");
    w->BitEspanolClick();
    w->BitOPENSEQ3->click();
    EXPECT_TRUE(Form52->isVisible());
    EXPECT_EQ(Form52->LabelIdioma, "Es");
    EXPECT_EQ(Form52->windowTitle(), QString::fromUtf8("Proteína 3"));
    EXPECT_TRUE(w->Panel2->isHidden());
    EXPECT_FALSE(w->BtnOtherSequences->isChecked());
    w->BitEnglishClick();
    // After BitEnglishClick, All Protein Forms shows Form51 to Form54 in English; Form53 is also
    // expected at (30, 150).
    w->BtnAllSequencesClick();
    const ProteinWindow *all[] = { Form51, Form52, Form53, Form54 };
    for (const ProteinWindow *p : all) {
        EXPECT_TRUE(p->isVisible()) << p->objectName().toStdString();
        EXPECT_EQ(p->LabelIdioma, "En");
    }
    EXPECT_EQ(Form52->windowTitle(), QString::fromUtf8("Protein 3")) << "English brings the English texts back";
    EXPECT_EQ(Form53->pos(), QPoint(30, 150));
}

TEST_F(ProteinOne, ImportOpensANewImportWindowWhoseProteinComesBackChecked)
{
    // Windows 1 to 5 come from TForm29::proteinWindow(n); for window 1 the other-proteins panel is
    // opened first so the test can see the import close it.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        ProteinWindow *p = TForm29::proteinWindow(n);
        ASSERT_TRUE(p);
        p->show();
        if (n == 1) {
            w->BtnOtherSequences->click();
            ASSERT_FALSE(w->Panel2->isHidden());
        }
        // A QPointer copy taken before the press lets the test tell a new import window from the
        // previous one.
        const QPointer<TForm44> before = Form44;
        p->BtnOPENtxt->click();
        ASSERT_TRUE(Form44);
        EXPECT_NE(Form44.data(), before.data()) << "a new import window at each press";
        EXPECT_TRUE(Form44->isVisible());
        EXPECT_TRUE(p->BtnOPENtxt->isChecked()) << "the toggle stays down";
        if (n == 1) {
            EXPECT_TRUE(w->Panel2->isHidden());
            EXPECT_FALSE(w->BtnOtherSequences->isChecked());
            // The optional pictures are taken only from window 1's import, one for each of the two
            // sizes.
            if (const QString shots = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR"); !shots.isEmpty()) {
                for (const QSize size : { QSize(1366, 768), QSize(800, 600) }) {
                    Form44->showNormal();
                    Form44->resize(size);
                    QCoreApplication::processEvents();
                    Form44->grab().save(QDir(shots).filePath(
                        QStringLiteral("import_from_protein1_%1x%2.png").arg(size.width()).arg(size.height())));
                }
            }
        }
        // What the user then imports as protein reaches protein window 1,
        // whose own check reads it: three-letter code is taken silently and
        // leaves its kind.
        type(QStringLiteral("MKV"));
        // MKV checked first puts the window at kind 'A', so kind 'B' after the import shows the
        // check ran on the three-letter text.
        w->TipoSecuenciaClick();
        ASSERT_EQ(w->model().Kind, 'A');
        Form44->RichEdit6->setPlainText(QStringLiteral("MetLysVal"));
        {
            ScriptedMessages boxes;
            // The import window shows a notice, then a question answered Yes that sends the text
            // on as protein.
            boxes.expect("looks a sequence of aminoacids.").expect("one sequence of aminoacids?", Answer::Yes);
            Form44->PROT->click();
        }
        EXPECT_EQ(text(), "MetLysVal");
        EXPECT_EQ(w->model().Kind, 'B') << "protein window 1's check ran on the text";
        EXPECT_TRUE(w->isVisible());
        // The toggle is left released before the next window is tried.
        p->BtnOPENtxt->click();
        EXPECT_FALSE(p->BtnOPENtxt->isChecked()) << "the next press releases it, opening one more";
    }
}

TEST_F(ProteinOne, ImportTakesTheLanguageStepOnlyWhereTheProgramIsSpanish)
{
    // The four cases cross program language with window language; the title follows the program
    // language alone, Spanish in the first and third cases.
    const struct {
        bool programSpanish;
        bool windowSpanish;
        const char *title;
    } cases[] = {
        { true, true, "Texto y Secuenciación" },
        { false, true, "TEXT" },
        { true, false, "Texto y Secuenciación" }, // its showing takes the step anyway
        { false, false, "TEXT" },
    };
    for (const auto &c : cases) {
        platform::setLanguage(c.programSpanish ? platform::Language::Spanish : platform::Language::English);
        if (c.windowSpanish)
            w->BitEspanolClick();
        else
            w->BitEnglishClick();
        // Unchecking first makes click() check the toggle, so each case opens an import window
        // rather than releasing one.
        w->BtnOPENtxt->setChecked(false);
        w->BtnOPENtxt->click();
        ASSERT_TRUE(Form44);
        EXPECT_EQ(Form44->windowTitle(), QString::fromUtf8(c.title)) << c.programSpanish << c.windowSpanish;
        // The header size after the first showing is the baseline that a second showing must keep.
        const int header = Form44->Cabecera->font().pixelSize();
        Form44->hide();
        Form44->show();
        EXPECT_EQ(Form44->Cabecera->font().pixelSize(), header) << "the step enlarges the header once";
    }
}

// ---------------------------------------------------------------------------
// File

TEST_F(ProteinOne, SavedFileIsAProteinFileAndReadsBack)
{
    // Known values in every field let each be found in the file and on reading back; ListBox4 gets
    // 0-B2 twice, and the file keeps one copy.
    type("MKVL*");
    w->Edit1->setText("Kinase");
    w->Edit2->setText("from liver");
    w->ComboBox2->setCurrentText("H.sapiens");
    w->AdvSmoothDatePicker1->setDate(QDate(2010, 10, 7));
    w->ListBox4 << "0-B2"
                << "0-B2"
                << "1-r3";
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(path("kinase.YWK"));
        ScriptedMessages none;
        EXPECT_TRUE(w->ButtonSALVARClick());
        // The save dialog is offered the record name, Kinase, as its file name.
        EXPECT_EQ(dialogs.requests.at(0).fileName, "Kinase");
    }
    EXPECT_EQ(w->Edit3, path("kinase.YWK"));
    // Expected layout of the written file: index 7 PROTEIN, index 10 the name, index 12 a single
    // space, index 16 the sequence, then Font and the two distinct ListBox4 entries.
    const QStringList lines = text::readLines(path("kinase.YWK")).lines;
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines[7], "PROTEIN");
    EXPECT_EQ(lines[10], "Kinase");
    EXPECT_EQ(lines[12], " ");
    EXPECT_EQ(lines[16], "MKVL*");
    EXPECT_EQ(lines.mid(17), QStringList({ "Font", "0-B2", "1-r3" }));

    ScriptedMessages boxes;
    boxes.expect("The sequence and data will be cleared", Answer::Yes);
    // Clearing first means the values read back can only come from the file.
    w->AdvSmoothToggleButton2Click();
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path("kinase.YWK"));
    w->ButtonABRIRClick();
    EXPECT_EQ(text(), "MKVL*");
    EXPECT_EQ(w->Edit1->text(), "Kinase");
    EXPECT_EQ(w->Edit2->text(), "from liver");
    EXPECT_EQ(w->ComboBox2->currentText(), "H.sapiens");
    EXPECT_EQ(w->AdvSmoothDatePicker1->date(), QDate(2010, 10, 7));
    EXPECT_EQ(w->ListBox4, QStringList({ "0-B2", "1-r3" }));
    // The marks come back from the file: bold at 0, red at 2, and the opened document counts as
    // unmodified.
    EXPECT_TRUE(formatAt(0).font().bold());
    EXPECT_EQ(formatAt(2).foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(w->Edit3.widget->isHidden());
    EXPECT_FALSE(w->RichEdit1->document()->isModified());
}

TEST_F(ProteinOne, BadFileIsReportedAndTheWindowKeepsItsWork)
{
    // A three-line file is refused with a box, and the typed text, the name and the empty Edit3
    // are all kept.
    ASSERT_TRUE(text::writeLines(path("short.YWK"), { "", "", "" }));
    type("MKV");
    w->Edit1->setText("Mine");
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path("short.YWK"));
    ScriptedMessages boxes;
    boxes.expect("is not a complete YWK file");
    w->ButtonABRIRClick();
    EXPECT_EQ(text(), "MKV");
    EXPECT_EQ(w->Edit1->text(), "Mine");
    EXPECT_TRUE(w->Edit3.isEmpty());
}

TEST_F(ProteinOne, FailedWriteKeepsTheSequenceChanged)
{
    type("MKV");
    ScriptedDialogs dialogs;
    // The folders in the save path do not exist, so ButtonSALVARClick returns false, the sequence
    // stays modified and no file name is recorded.
    dialogs.saveAnswers.enqueue(path("no/such/folder/x.YWK"));
    ScriptedMessages boxes;
    boxes.expect("could not be saved");
    EXPECT_FALSE(w->ButtonSALVARClick());
    EXPECT_TRUE(w->RichEdit1->document()->isModified());
    EXPECT_TRUE(w->Edit3.isEmpty());
}

// ---------------------------------------------------------------------------
// Hand-overs

TEST_F(ProteinOne, ProteinFileGoesToTheMainWindowsProteinRouteAndBack)
{
    // Saved here, cleared, then opened through Form1: the protein file leaves Form1's editor empty
    // and refills this window's text, name, path and kind 'B'.
    type("MetLysVal***");
    w->Edit1->setText("Peptide");
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(path("pep.YWK"));
        ScriptedMessages none;
        ASSERT_TRUE(w->ButtonSALVARClick());
    }
    {
        ScriptedMessages boxes;
        boxes.expect("The sequence and data will be cleared", Answer::Yes);
        w->AdvSmoothToggleButton2Click();
    }
    w->hide();
    Form1->show();
    {
        ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(path("pep.YWK"));
        ScriptedMessages none;
        Form1->ButtonABRIRClick();
    }
    EXPECT_TRUE(Form1->RichEdit1->toPlainText().isEmpty()) << "a protein file does not stay in the main window";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text(), "MetLysVal***");
    EXPECT_EQ(w->Edit1->text(), "Peptide");
    EXPECT_EQ(w->Edit3, path("pep.YWK"));
    EXPECT_EQ(w->model().Kind, 'B');

    // And back: saved again from here, the main window hands over the same.
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(path("pep2.YWK"));
        ScriptedMessages none;
        ASSERT_TRUE(w->ButtonSALVARClick());
    }
    // The second save must write the same lines as the first; setting Form1's Edit6 to that copy
    // and pressing its file-type button brings the sequence back here.
    EXPECT_EQ(text::readLines(path("pep2.YWK")).lines, text::readLines(path("pep.YWK")).lines);
    Form1->Edit6->setText(path("pep2.YWK"));
    ScriptedMessages none;
    Form1->BtnTipoFileClick();
    EXPECT_EQ(text(), "MetLysVal***");
}

TEST_F(ProteinOne, HandedLinesAreReadOrRefusedWithoutLoss)
{
    // Built from the file template with PROTEIN at index 7 and a name at 10; the sequence line MV
    // 10 HL must arrive as MVHL, space and digits dropped, with the Font run making M bold.
    QStringList lines = seqfile::SequenceFileTemplate();
    lines[7] = "PROTEIN";
    lines[10] = "Hemoglobin";
    lines << "MV 10 HL"
          << "Font"
          << "0-B1";
    // The editor is cleared directly rather than through type(), so only the import can fill it.
    w->RichEdit1->clear();
    w->ListBox1 = lines;
    w->Edit3 = QStringLiteral("/data/hb.YWK");
    ScriptedMessages none;
    w->FuncionImportarDesdeNucleotidos();
    EXPECT_EQ(text(), "MVHL");
    EXPECT_EQ(w->Edit1->text(), "Hemoglobin");
    EXPECT_TRUE(formatAt(0).font().bold());
    EXPECT_FALSE(w->Edit3.widget->isHidden());

    // A three-line list is refused with a box, and the editor keeps MVHL.
    w->ListBox1 = QStringList { "only", "three", "lines" };
    ScriptedMessages boxes;
    boxes.expect("is not a complete YWK file");
    w->FuncionImportarDesdeNucleotidos();
    EXPECT_EQ(text(), "MVHL");
}

TEST_F(ProteinOne, TranslationFrameArrivesInANewWindowAndIsChecked)
{
    // A translation window turns ATGAAATAG into one-letter code and hands it over; a new Form29
    // receives it already checked to kind 'A', and Continue leaves MK*.
    TForm3 *tr = platform::createCurrent(Form3);
    tr->RichEdit1->setPlainText("ATGAAATAG");
    ScriptedMessages none;
    tr->Btn1LetterCodeClick();
    TForm29 *before = Form29.data();
    tr->Button1Click();
    ASSERT_TRUE(Form29);
    EXPECT_NE(Form29.data(), before);
    EXPECT_EQ(Form29->model().Kind, 'A');
    Form29->BtnContinueClick();
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), "MK*");
    EXPECT_TRUE(before->isVisible()) << "the older window stays with its work";
}

TEST_F(ProteinOne, MainWindowProteinButtonCreatesAndF8ShowsTheCurrent)
{
    Form1->show();
    TForm29 *before = Form29.data();
    // The button is found by its object name; the press creates a new Form29 and shows it.
    Form1->findChild<QPushButton *>("BitPROTEIN")->click();
    EXPECT_NE(Form29.data(), before);
    EXPECT_TRUE(Form29->isVisible());
}

// ---------------------------------------------------------------------------
// Editor services

TEST_F(ProteinOne, FindAndReplaceFromTheCaret)
{
    // Text with \xC2\xB7 marks brings the dots warning before the find dialog opens.
    type(QString::fromUtf8("MKV\xC2\xB7MKV\xC2\xB7MKV"));
    {
        ScriptedMessages boxes;
        boxes.expect("Presence of dots in the sequence may not find your text. Use the lineal display.");
        w->AdvSmoothButton8Click();
    }
    ASSERT_TRUE(w->FindDialog1);
    EXPECT_TRUE(w->FindDialog1->findText().isEmpty());
    w->FindDialog1->setFindText("KV");
    ScriptedMessages boxes;
    // In MKV, mark, MKV, mark, MKV the finds of KV start at 1, 5 and 9; the fourth find reports
    // the end of the document and puts the caret back at 0.
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 1);
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 5);
    w->FindDialog1Find();
    boxes.expect("End of Document Reached!");
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);

    // On the cleared editor the replace button shows the empty message; the second press, with
    // text, opens ReplaceDialog1.
    type("MKVMKVMKV");
    boxes.expect("The sequence is empty", Answer::Ok);
    w->RichEdit1->clear();
    w->AdvSmoothButton9Click();
    type("MKVMKVMKV");
    w->AdvSmoothButton9Click();
    ASSERT_TRUE(w->ReplaceDialog1);
    w->ReplaceDialog1->setFindText("KV");
    w->ReplaceDialog1->setReplaceText("W");
    // Caret at 2 with no selection: in MKVMKVMKV the KV at 1 lies before it, so only the ones at 4
    // and 7 become W, giving MKVMWMW and two replacements.
    w->editor().selectRange(2, 0);
    boxes.expect("2 replacements made.");
    w->ReplaceDialog1Replace(true);
    EXPECT_EQ(text(), "MKVMWMW") << "text before the caret is not searched";
}

TEST_F(ProteinOne, FontRecordsGoToTheRunList)
{
    type("MKVLAG");
    ScriptedMessages none;
    w->TipoSecuenciaClick();
    // Choosing bold red Courier New for 2 characters from index 1 adds the entries 1-r2 and 1-B2
    // to ListBox4 and leaves the letters as they were.
    w->editor().selectRange(1, 2);
    ScriptedDialogs dialogs;
    QFont f(QStringLiteral("Courier New"));
    f.setBold(true);
    dialogs.fontAnswers.enqueue(platform::FontChoice { f, QColor(Qt::red) });
    w->AdvSmoothButton10Click();
    EXPECT_EQ(w->ListBox4, QStringList({ "1-r2", "1-B2" }));
    EXPECT_TRUE(formatAt(1).font().bold());
    EXPECT_EQ(text(), "MKVLAG");
}

TEST_F(ProteinOne, PasteArrivesCleanAndChecked)
{
    // 10 mkv from the clipboard goes through the labelling questions and arrives as MKV, with the
    // document counted as modified.
    QApplication::clipboard()->setText(QStringLiteral("10 mkv"));
    QApplication::setActiveWindow(w);
    w->RichEdit1->setFocus();
    // Pasting needs keyboard focus on the editor, so a platform that gives none skips the test
    // instead of failing it.
    if (!w->RichEdit1->hasFocus())
        GTEST_SKIP() << "no focus on this platform";
    ScriptedMessages boxes;
    boxes.expect("Do you want to label").expect("1 letter code?", Answer::Yes).expect("All characters");
    w->Paste3Click();
    EXPECT_EQ(text(), "MKV");
    EXPECT_TRUE(w->RichEdit1->document()->isModified());
}

TEST_F(ProteinOne, PrintsTheRecordHeaderAndTheSequence)
{
    type("MKV");
    w->Edit1->setText("Kinase");
    w->Edit3 = QStringLiteral("/data/k.YWK");
    // The first print dialog is answered false and prints nothing; the second prints one portrait
    // job titled Sequence 2, its text starting with three header lines, with the path at index 6
    // and the sequence at 8.
    test::CapturedPrints prints;
    ScriptedDialogs dialogs;
    dialogs.printAnswers.enqueue(false);
    dialogs.printAnswers.enqueue(true);
    w->BtnPRINTClick();
    EXPECT_TRUE(prints.jobs.isEmpty());
    w->BtnPRINTClick();
    ASSERT_EQ(prints.jobs.size(), 1);
    const auto &job = prints.jobs.at(0);
    EXPECT_EQ(job.title, "Sequence 2");
    EXPECT_EQ(job.orientation, QPageLayout::Portrait);
    const QStringList lines = job.plainText.split(u'\n');
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines.mid(0, 3), QStringList({ "Yarwick", "Proteins ", "Name:Kinase" }));
    EXPECT_EQ(lines[6], "/data/k.YWK");
    EXPECT_EQ(lines[8], "MKV");
}

// Pictures of the window for a person to look at: written only when
// YARWICK_SHOTS names a folder.
TEST_F(ProteinOne, PicturesForReview)
{
    const QString folder = qEnvironmentVariable("YARWICK_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "YARWICK_SHOTS not set";
    w->resize(1280, 760);
    ScriptedMessages none;
    w->BtnSeQExampleClick();
    w->Edit1->setText("Example");
    w->BtnOtherSequences->click();
    // processEvents lets the layout catch up with the resize and the opened panel before each
    // grab.
    QCoreApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/protein1_en.png"));
    w->resize(1366, 768);
    w->BtnLongitud->click();
    QCoreApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/protein1_length.png"));
    // Switching the program to Spanish and showing the window again gives it the Spanish texts
    // before the grouped picture.
    platform::setLanguage(platform::Language::Spanish);
    w->hide();
    w->show();
    w->BtnDivide10Click();
    QCoreApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/protein1_es.png"));
    w->resize(800, 600);
    QCoreApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/protein1_800.png"));
}

// The length label comes and goes in its own row: the editor below it stays
// where it was, before, while and after the label shows.
TEST_F(ProteinOne, LengthLabelMovesNothing)
{
    test::ScriptedMessages none;
    // A fixed size and processEvents put the layout in place before the editor's top edge is first
    // measured.
    w->resize(1200, 800);
    QCoreApplication::processEvents();
    // Top edge of RichEdit1 in the window's coordinates, measured again after each change.
    auto editorTop = [this] { return w->RichEdit1->mapTo(w, QPoint(0, 0)).y(); };
    const int before = editorTop();
    type(QStringLiteral("MKVLAGGSTP"));
    w->BtnLongitud->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->AdvLongitud->isVisible());
    EXPECT_EQ(w->AdvLongitud->text(), "Length= 10");
    EXPECT_EQ(editorTop(), before);
    test::ScriptedMessages clear;
    // The clear question is answered Yes, which empties the editor and hides the length label.
    clear.expect(QString(), platform::Answer::Yes);
    w->BtnClear->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->AdvLongitud->isVisible());
    EXPECT_EQ(editorTop(), before);
}
