// The protein tools as the protein windows open them: the analysis, the
// amino-acid classes and the comparison, with their loaders, type checks,
// hand-overs, reports and pictures.
#include "core/protein/aminoclasses.h"
#include "core/protein/comparison.h"
#include "core/protein/composition.h"
#include "gui/app/Inicio_form1.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/protein/Proteinaminoacidtypes_form30.h"
#include "gui/protein/Proteinanalysis_form19.h"
#include "gui/root/startup.h"
#include "reference_pictures.h"
#include "test_responders.h"

#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>

using namespace yarwick;
using platform::Answer;
using test::CapturedPrints;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// A character placed between residues; the comparison and the alignment hand-over are expected to
// drop it, so "MK" + dot + "V" reads as MKV and "Met" + dot + "Lys" as MetLys.
const QChar dot(0x00B7);

// Each test starts from freshly created startup windows with an English locale and language and a
// fixed screen size; TearDown undoes the global changes so that one test's windows and hooks do
// not reach the next.
class ProteinTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the locale pinned to US English, decimals such as "376.53" use a point on every
        // machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Pinning the screen size keeps size-dependent layout the same on every host; TearDown
        // passes an empty QSize to lift the override.
        platform::setScreenSizeOverride(QSize(1366, 768));
        // An empty command line is set before the windows are built, so nothing from the test
        // runner's own arguments reaches the main window.
        TForm1::setCommandLine({});
        root::createStartupWindows();
        // A fatal failure here stops SetUp, and googletest then skips the test body, so no test
        // runs against a missing window.
        ASSERT_TRUE(Form1);
        ASSERT_TRUE(Form29);
        ASSERT_TRUE(Form32);
        platform::setLanguage(platform::Language::English);
    }
    void TearDown() override
    {
        // The comparison test installs a lambda that captures a local by reference; clearing the
        // hook here means it cannot be called after that local is gone.
        handover::entries().alignmentPair = nullptr;
        platform::releaseAllWindows();
        platform::setScreenSizeOverride(QSize());
    }

    // A missing item yields an empty string, so tests can compare cells the analysis never filled,
    // such as row 21 or row 0 after an empty analysis, without a null dereference.
    static QString cell(const TForm19 *w, int row, int col)
    {
        const QTableWidgetItem *item = w->StringGrid1->item(row, col);
        return item ? item->text() : QString();
    }

    // This sends a single synchronous left-button press with no release. It passes both the local
    // point and the global point mapped from it, as QMouseEvent needs both.
    static void pressAt(QWidget *w, QPoint at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }
    // sendEvent delivers the key at once to w itself. The focus is also set so that w is the
    // focused widget when its handler runs.
    static void pressReturn(QWidget *w)
    {
        w->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &key);
    }

    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // is placed one past position; formatAt(edit, 0) reads the first character.
    static QTextCharFormat formatAt(QTextEdit *edit, int position)
    {
        QTextCursor c(edit->document());
        c.setPosition(position + 1);
        return c.charFormat();
    }
};

} // namespace

// Three-letter text in protein window 1 reaches the analysis as one-letter "MKV". The test checks
// the count, the weight, the grid, the chart and the printed report.
TEST_F(ProteinTools, AnalysisFromProteinOneShowsTheExampleFigures)
{
    Form29->RichEdit1->setPlainText("MetLysVal");
    // Clearing the pointer first means the check at 107 proves the click created a window, rather
    // than that an older pointer survived.
    Form19 = nullptr;
    Form29->BtnAnalyze->click();
    TForm19 *w = Form19;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RichEdit1, "MKV");
    EXPECT_EQ(w->Edit1->text(), "3");
    EXPECT_EQ(w->Edit2->text(), "376.53");
    EXPECT_EQ(w->Edit3->text(), "0");
    EXPECT_EQ(w->Edit6->text(), "0");
    EXPECT_EQ(cell(w, 0, 0), "Amino acid");
    // Row 13 is Met. One residue of three gives 33.33 percent, and 131.19 is its weight column;
    // the printed line at 145 carries the same two figures.
    EXPECT_EQ(cell(w, 13, 2), "33.33");
    EXPECT_EQ(cell(w, 13, 3), "131.19");
    // One bar for each of the 20 amino acids, whether or not they occur.
    EXPECT_EQ(w->Series2->count(), 20);
    EXPECT_FALSE(w->Picture.isNull());

    // Enter re-runs the same analysis on the held text: the same figures.
    pressReturn(w->Edit7);
    EXPECT_EQ(w->Series2->count(), 20);
    EXPECT_EQ(w->Edit2->text(), "376.53");
    // Re-running must not add rows, so row 21 still reads empty.
    EXPECT_EQ(cell(w, 21, 2), "");

    // A second opener makes a second window; the first stays.
    Form29->BtnAnalyze->click();
    // Form19 now points to the newer window. The first window, w, is still used for printing
    // below.
    EXPECT_NE(Form19.data(), w);

    // The capture spans both attempts. The first answer, false, is a refused print dialog and must
    // make no job, so the single job found later comes only from the accepted print.
    CapturedPrints prints;
    {
        // Each ScriptedDialogs is scoped to one click, so its queued answer cannot be taken by a
        // later dialog.
        ScriptedDialogs dialogs;
        dialogs.printAnswers.enqueue(false);
        w->BtnPRINT->click();
    }
    EXPECT_TRUE(prints.jobs.isEmpty());
    {
        ScriptedDialogs dialogs;
        dialogs.printAnswers.enqueue(true);
        w->BtnPRINT->click();
    }
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, "ProteinAnalysis");
    // The report is compared line by line, including its padding spaces, because the columns are
    // laid out with fixed widths.
    const QStringList lines = prints.jobs[0].plainText.split(u'\n');
    EXPECT_TRUE(lines.contains("         TOTAL MOLECULAR WEIGHT= 376.53"));
    EXPECT_TRUE(lines.contains("         Met (M)        1              33.33          131.19         "));
}

// After "MKV", a text with no residues must blank every figure, the grid and the picture, rather
// than leave the old values; only the count shows "0".
TEST_F(ProteinTools, AnalysisWithoutResiduesLeavesNothingStale)
{
    TForm19 *w = TForm19::open("MKV", "first");
    ASSERT_EQ(w->Edit2->text(), "376.53");
    // In the analysis window RichEdit1 is assigned and compared as a string, not set through a
    // text widget.
    w->RichEdit1 = "***";
    w->BitANALYZEClick();
    EXPECT_EQ(w->Edit1->text(), "0");
    EXPECT_EQ(w->Edit2->text(), "");
    EXPECT_EQ(w->Edit3->text(), "");
    EXPECT_EQ(cell(w, 0, 0), "");
    EXPECT_TRUE(w->Picture.isNull());
}

// The space is dropped and the stop kept. Hydropathy counts the 3 residues but not the stop: M and
// V fall in the first series, K in the second, and none in the third.
TEST_F(ProteinTools, ClassesWindowMarksHydropathy)
{
    Form29->RichEdit1->setPlainText("MK V*");
    // The file name set on protein window 1 is handed to the classes window's Edit3 and shown
    // there.
    Form29->Edit3 = QStringLiteral("/data/p.ywk");
    Form30 = nullptr;
    Form29->BtnAminoacid->click();
    TForm30 *w = Form30;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RichEdit1->toPlainText(), "MKV*");
    EXPECT_EQ(w->Edit3->text(), "/data/p.ywk");
    EXPECT_TRUE(w->Edit3->isVisibleTo(w));

    w->Hydropathy->click();
    EXPECT_TRUE(w->Hydropathy->isChecked());
    EXPECT_EQ(w->Label4->text(), "Total aminoacids: 3");
    EXPECT_TRUE(w->Chart1->isVisibleTo(w));
    EXPECT_EQ(w->Series1->at(0), 2);
    EXPECT_EQ(w->Series2->at(0), 1);
    EXPECT_EQ(w->Series3->at(0), 0);
    // The colours are checked per character: M red and underlined, K black, and the stop at
    // position 3 yellow.
    EXPECT_EQ(formatAt(w->RichEdit1, 0).foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(formatAt(w->RichEdit1, 0).fontUnderline());
    EXPECT_EQ(formatAt(w->RichEdit1, 1).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(formatAt(w->RichEdit1, 3).foreground().color(), QColor(Qt::yellow));

    // A residue button: green for M, with its count; the chart goes.
    w->SpeedButton[11]->click();
    // SpeedButton[11] is methionine. Choosing a single residue hides the chart and unchecks
    // Hydropathy.
    EXPECT_EQ(w->Label9->text(), "METHIONINE");
    EXPECT_EQ(w->Label12->text(), "Number of methionines=1");
    EXPECT_FALSE(w->Chart1->isVisibleTo(w));
    EXPECT_FALSE(w->Hydropathy->isChecked());
    EXPECT_EQ(formatAt(w->RichEdit1, 0).foreground().color(), QColor(0, 128, 0));

    w->ButtonSTOPS->click();
    EXPECT_EQ(w->Label12->text(), "Number of stops=1");
    w->Charged->click();
    // The labels differ in spacing: class counts put a space after "=", single residues and stops
    // do not.
    EXPECT_EQ(w->Label12->text(), "Number of charged amino acids= 1");
}

// Form51 is protein window 2, which BitOPENSEQ2 reads from; window 3 is empty here, so its loader
// only shows a message.
TEST_F(ProteinTools, ClassesLoadersAndThreeLetterText)
{
    TForm30 *w = TForm30::open(QString(), QString());
    Form51->RichEdit1->setPlainText("Met Lys\nGlu***");
    // ButtonABRIR shows the loader panel, and any loader hides it again, even one whose source is
    // empty.
    w->ButtonABRIR->click();
    EXPECT_TRUE(w->Panel2->isVisibleTo(w));
    {
        ScriptedMessages messages;
        messages.expect("The sequence in Protein 3 is empty");
        w->BitOPENSEQ3->click();
    }
    EXPECT_FALSE(w->Panel2->isVisibleTo(w));
    EXPECT_EQ(w->RichEdit1->toPlainText(), "");
    w->ButtonABRIR->click();
    // The loader keeps three-letter text raw, dropping only the space and the line break.
    w->BitOPENSEQ2->click();
    EXPECT_EQ(w->RichEdit1->toPlainText(), "MetLysGlu***");
    // The residue button converts the text to one-letter form. Each three-character group gives
    // one letter, so "MetLysGlu***" becomes "MKE*", with the three stars read as one stop.
    w->SpeedButton[9]->click(); // K
    EXPECT_EQ(w->RichEdit1->toPlainText(), "MKE*");
    EXPECT_EQ(w->Label12->text(), "Number of lysines=1");
}

TEST_F(ProteinTools, NucleotidesGoToTheMainWindowOnlyThroughItsOwnQuestion)
{
    // No to the offer: the text is taken as protein.
    TForm30 *w = TForm30::open("ACGT", QString());
    {
        ScriptedMessages messages;
        // Messages are expected in this order: the nucleotide offer, answered No, then the note
        // that letters are read as amino acids.
        messages.expect("looks like nucleotides", Answer::No).expect("Then, this application assumes that A=Ala");
        w->Aliphatic->click();
    }
    // ACGT read as four amino acids holds one aliphatic residue.
    EXPECT_EQ(w->Label12->text(), "Number of aliphatic amino acids= 1");

    // Yes, and the main window's own question answered No: nothing moves.
    Form1->RichEdit1->setPlainText("GATTACA");
    // The text is set again so the second check sees the same nucleotides as the first.
    w->RichEdit1->setPlainText("ACGT");
    {
        ScriptedMessages messages;
        messages.expect("looks like nucleotides", Answer::Yes).expect("The sequence will be cleared", Answer::No);
        w->Hydropathy->click();
    }
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), "GATTACA");
    EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGT");
    EXPECT_TRUE(w->isVisible());

    // Yes twice: the main window takes the text, this window closes empty.
    {
        ScriptedMessages messages;
        messages.expect("looks like nucleotides", Answer::Yes).expect("The sequence will be cleared", Answer::Yes);
        w->Hydropathy->click();
    }
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), "ACGT");
    EXPECT_EQ(w->RichEdit1->toPlainText(), "");
    EXPECT_FALSE(w->isVisible());
}

// The strip drawn under the text maps a click to a range of the one-letter sequence.
TEST_F(ProteinTools, StripClickSelectsAroundTheClickedPosition)
{
    TForm30 *w = TForm30::open(QString(), QString());
    w->show();
    w->BtnSeQExample->click();
    // The example is three-letter text. Choosing a class converts it to one letter, 975 / 3 = 325
    // characters.
    EXPECT_EQ(w->RichEdit1->toPlainText().size(), 975);
    w->Aromatic->click();
    EXPECT_EQ(w->RichEdit1->toPlainText().size(), 325);
    EXPECT_EQ(w->Label12->text(), "Number of Aromatic amino acids= 30");
    // Outside the strip nothing happens.
    pressAt(w->Image1, QPoint(300, 30));
    EXPECT_FALSE(w->RichEdit1->textCursor().hasSelection());
    pressAt(w->Image1, QPoint(335, 40));
    // The expected range comes from stripClickRange with the click point, the length of 325 and
    // 570, the same last figure given to markClass and markLetter in the pictures test.
    const auto expected = protein::stripClickRange(335, 40, 325, 570);
    ASSERT_TRUE(expected);
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), expected->start);
    EXPECT_EQ(w->RichEdit1->textCursor().selectionEnd(), expected->start + expected->length);
    // The +1 checks a character inside the selected range, which must be underlined.
    EXPECT_TRUE(formatAt(w->RichEdit1, int(expected->start) + 1).fontUnderline());
}

// BitOPENSEQ[n] loads protein window n into side A and OpenToB[n] loads it into side B, naming
// each side "Protein n".
TEST_F(ProteinTools, ComparisonFromTwoProteinWindows)
{
    Form29->BitCompare->click();
    TForm32 *w = Form32;
    EXPECT_TRUE(w->isVisible());
    Form29->RichEdit1->setPlainText("MetLysVal");
    // Protein 2 holds the same three residues with a separator, so after loading the comparison
    // finds the two sides identical.
    Form51->RichEdit1->setPlainText(QStringLiteral("MK") + dot + "V");
    {
        ScriptedMessages messages;
        messages.expect("Protein 3 is empty");
        w->BitOPENSEQ[3]->click();
    }
    w->BitOPENSEQ[1]->click();
    w->OpenToB[2]->click();
    EXPECT_EQ(w->Edit45->text(), "Protein 1");
    EXPECT_EQ(w->Edit46->text(), "Protein 2");
    {
        ScriptedMessages messages;
        messages.expect("The sequences are identical");
        w->BtnCompareProts->click();
    }
    EXPECT_EQ(w->RichEdit1->toPlainText(), "MKV");
    EXPECT_EQ(w->Edit41->text(), "3");
    // Edit[r] holds side A's count for residue row r and Edit[r + 20] side B's, so 13 and 33 are
    // Met on each side.
    EXPECT_EQ(w->Edit[13]->text(), "1");
    EXPECT_EQ(w->Edit[33]->text(), "1");
    EXPECT_EQ(w->Edit[1]->text(), "0");
    // Edit41 is A's total and Edit43 one of B's three summary boxes; see the column lambda at 393.
    EXPECT_EQ(w->Edit43->text(), "0");

    // A window 2 to 5 makes a new comparison window.
    Form51->BitCompare->click();
    EXPECT_NE(Form32.data(), w);

    // Hand-overs: the analysis of A, and both to the alignment.
    Form19 = nullptr;
    w->BtnAnalyze->click();
    ASSERT_TRUE(Form19);
    EXPECT_EQ(Form19->Edit7->text(), "Protein 1");
    EXPECT_EQ(Form19->Edit2->text(), "376.53");
    QStringList handed;
    // Restore puts every hand-over entry back when the test leaves this scope, including when an
    // ASSERT returns early.
    const handover::Entries saved = handover::entries();
    struct Restore {
        const handover::Entries &saved;
        ~Restore() { handover::entries() = saved; }
    } restore { saved };
    // The hook records what the alignment receives, capturing handed by reference; TearDown also
    // clears it.
    handover::entries().alignmentPair = [&](const handover::SequencePair &p) {
        handed = { p.textA, p.nameA, p.textB, p.nameB };
    };
    // Text set directly keeps the side's name. The separator is dropped, but the three-letter form
    // is handed over unconverted.
    w->RichEdit1->setPlainText(QStringLiteral("Met") + dot + "Lys");
    w->BitOPENALIGNEMENT->click();
    EXPECT_EQ(handed, (QStringList { "MetLys", "Protein 1", "MKV", "Protein 2" }));
    w->RichEdit2->clear();
    handed.clear();
    {
        ScriptedMessages messages;
        // With B empty, the alignment and B's analysis each refuse with their own message, in this
        // order, and nothing is handed over.
        messages.expect("First Load Two Sequences").expect("Please, load one amino acid sequence");
        w->BitOPENALIGNEMENT->click();
        w->AnalyzeB->click();
    }
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(ProteinTools, ComparisonSidesTypeChecksAndPaste)
{
    TForm32 *w = Form32;
    w->show();
    {
        ScriptedMessages messages;
        // With both sides empty the comparison only asks for sequences.
        messages.expect("Please open protein sequences for this function");
        w->BtnCompareProts->click();
    }
    // Other characters: the question, and no comparison.
    w->RichEdit1->setPlainText("MKXV");
    w->RichEdit2->setPlainText("MKV");
    {
        ScriptedMessages messages;
        messages.expect("neither nucleotides nor aminoacids");
        w->BtnCompareProts->click();
    }
    EXPECT_EQ(w->Edit41->text(), "");
    // Nucleotides in A; an empty B is compared as an empty protein.
    w->RichEdit1->setPlainText("ACGT");
    w->RichEdit2->clear();
    {
        ScriptedMessages messages;
        messages.expect("The text in Protein A seems to be a nucleotide sequence").expect("Revise Protein B");
        w->BtnCompareProts->click();
    }
    EXPECT_EQ(w->Edit41->text(), "4");
    EXPECT_EQ(w->Edit44->text(), "0");

    // Paste and "Pegar" both check what arrives, in the editor whose menu
    // was opened.
    QGuiApplication::clipboard()->setText("ACGT");
    // PopupSide picks the editor that the shared menu pastes into; B is chosen first, and a
    // warning names that side.
    w->PopupSide = TForm32::B;
    w->RichEdit2->clear();
    {
        ScriptedMessages messages;
        messages.expect("The text in Protein B seems to be a nucleotide sequence");
        for (QAction *a : w->PopupMenu1->actions())
            if (a->text() == "Paste")
                a->trigger();
    }
    EXPECT_EQ(w->RichEdit2->toPlainText(), "ACGT");
    w->PopupSide = TForm32::A;
    // The English and Spanish menus are tried in turn. Each pass clears A and has its own
    // expectations, which end with the pass.
    for (QMenu *menu : { w->PopupMenu1, w->PopupMenu1Es }) {
        w->RichEdit1->clear();
        ScriptedMessages messages;
        messages.expect("The text in Protein A seems to be a nucleotide sequence");
        for (QAction *a : menu->actions())
            if (a->text() == "Paste" || a->text() == "Pegar")
                a->trigger();
        EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGT");
    }
}

TEST_F(ProteinTools, ARefusedSideShowsAndPrintsNoFiguresOfTheLastComparison)
{
    TForm32 *w = Form32;
    w->show();
    // Each side has 20 residue boxes, at offset 0 for A and 20 for B, plus three totals, which
    // gives the 23 entries of the blank list at 426.
    const auto column = [w](TForm32::Side side) {
        QStringList texts;
        for (int r = 1; r <= 20; ++r)
            texts << w->Edit[r + 20 * side]->text();
        for (QLineEdit *e : side == TForm32::A ? QList<QLineEdit *> { w->Edit41, w->Edit47, w->Edit42 }
                                               : QList<QLineEdit *> { w->Edit44, w->Edit48, w->Edit43 })
            texts << e->text();
        return texts;
    };
    // aShown and bShown tell whether each side's text passes; one "neither" message is expected
    // per refused side.
    const struct {
        const char *a, *b;
        bool aShown, bShown;
    } refusals[] = {
        { "MKVW", "MKXV", true, false }, // B draws the "neither" message
        { "MK#V", "MKVW", false, true },
        { "MK#V", "MK%V", false, false },
    };
    for (const auto &c : refusals) {
        // A valid comparison first, 5 residues against 8, so each case starts with figures that a
        // refused side must clear.
        w->RichEdit1->setPlainText("MKVWA");
        w->RichEdit2->setPlainText("MKVWMKVW");
        w->BtnCompareProts->click();
        ASSERT_EQ(w->Edit44->text(), "8");
        const QStringList before[2] = { column(TForm32::A), column(TForm32::B) };

        w->RichEdit1->setPlainText(QString::fromLatin1(c.a));
        w->RichEdit2->setPlainText(QString::fromLatin1(c.b));
        {
            ScriptedMessages messages;
            messages.expect("neither nucleotides nor aminoacids");
            if (!c.aShown && !c.bShown)
                messages.expect("neither nucleotides nor aminoacids");
            w->BtnCompareProts->click();
        }
        // A refused side blanks all 23 boxes. The comparison does not run, so an accepted side
        // still shows the earlier figures.
        EXPECT_EQ(column(TForm32::A), c.aShown ? before[0] : QStringList(23, QString())) << c.a << " " << c.b;
        EXPECT_EQ(column(TForm32::B), c.bShown ? before[1] : QStringList(23, QString())) << c.a << " " << c.b;

        CapturedPrints prints;
        {
            ScriptedDialogs dialogs;
            dialogs.printAnswers.enqueue(true);
            w->BtnPRINT->click();
        }
        ASSERT_EQ(prints.jobs.size(), 1);
        // B's eight residues, W among them, would print as "Trp =2".
        EXPECT_EQ(prints.jobs[0].plainText.contains("Trp =2"), c.bShown) << c.a << " " << c.b;
    }
}

// Proteins longer than one paragraph of the editor part: the classes and
// comparison windows read each as one text, with no break where the part
// splits it, and count every residue.
TEST_F(ProteinTools, LongProteinsAreReadAsOneText)
{
    // "MKVL" repeated 3000 times is 12000 residues. The assertion below ensures the editor really
    // holds it as several paragraphs.
    const QString protein = QStringLiteral("MKVL").repeated(3000);
    TForm30 *classes = TForm30::open(protein, QString());
    ASSERT_GT(classes->RichEdit1->document()->blockCount(), 1) << "held as several paragraphs";
    classes->Hydropathy->click();
    EXPECT_EQ(classes->Label4->text(), "Total aminoacids: 12000");
    EXPECT_EQ(classes->editor().text(), protein);

    TForm32 *w = Form32;
    w->editor(TForm32::A).setText(protein);
    // B gets one more residue, 12001. Edit42, A's other-character box, must stay 0, so no
    // paragraph break was read as a character.
    w->editor(TForm32::B).setText(protein + QStringLiteral("W"));
    w->BtnCompareProts->click();
    EXPECT_EQ(w->Edit41->text(), "12000");
    EXPECT_EQ(w->Edit44->text(), "12001");
    EXPECT_EQ(w->Edit42->text(), "0") << "no line break counted as another character";
}

// The report prints the last comparison's figures, whatever has been typed
// into the count boxes since; the names are the boxes' own.
TEST_F(ProteinTools, ComparisonReportPrintsTheKeptFigures)
{
    TForm32 *w = Form32;
    // A has no Ala, so row 1 reads 0; A's and B's totals are 3 each.
    w->RichEdit1->setPlainText("MKV");
    w->RichEdit2->setPlainText("AAW");
    w->BtnCompareProts->click();
    ASSERT_EQ(w->Edit[1]->text(), "0");
    // The typed 999s must not reach the report, while the typed name must, because names are read
    // from their boxes.
    w->Edit[1]->setText("999");
    w->Edit41->setText("999");
    w->Edit45->setText("typed name");
    CapturedPrints prints;
    ScriptedDialogs dialogs;
    dialogs.printAnswers.enqueue(true);
    w->BtnPRINT->click();
    ASSERT_EQ(prints.jobs.size(), 1);
    const QString report = prints.jobs[0].plainText;
    EXPECT_FALSE(report.contains("999"));
    EXPECT_TRUE(report.contains("      Ala= 0\n"));
    EXPECT_TRUE(report.contains("Total Aminoacids =3"));
    EXPECT_TRUE(report.contains("      typed name"));
}

TEST_F(ProteinTools, ComparisonFileLoaderAndReport)
{
    TForm32 *w = Form32;
    QTemporaryDir dir;
    // The long folder name makes the displayed name shorter than the path; shortenedName must keep
    // it within 44 characters.
    const QString path = dir.filePath("a-rather-long-folder-name/protein.ywk");
    QDir().mkpath(dir.filePath("a-rather-long-folder-name"));
    QStringList lines;
    for (int i = 0; i < 16; ++i)
        lines << (i == 7 ? "PROTEIN" : "");
    lines << "MKV 10"
          << "LLA"
          << "Font"
          << "0-r2";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.join("\r\n").toLatin1());
    f.close();
    w->Edit45->setText("kept");
    w->Edit[1]->setText("9");
    {
        ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(path);
        w->BtnOpenTo2->click();
    }
    // The digits and spaces are dropped and the two lines joined, and the lines from "Font" on add
    // nothing.
    EXPECT_EQ(w->RichEdit2->toPlainText(), "MKVLLA");
    EXPECT_EQ(w->Edit46->text(), protein::shortenedName(path));
    EXPECT_LE(w->Edit46->text().size(), 44);
    EXPECT_EQ(w->Edit45->text(), "kept");
    // Loading B keeps A's name but clears A's stale count box.
    EXPECT_EQ(w->Edit[1]->text(), "");
    // A cancelled dialog changes nothing.
    {
        ScriptedDialogs dialogs;
        // A nullopt answer stands for the user cancelling the open dialog.
        dialogs.openAnswers.enqueue(std::nullopt);
        w->BitOPENFILE->click();
    }
    EXPECT_EQ(w->Edit45->text(), "kept");

    CapturedPrints prints;
    {
        ScriptedDialogs dialogs;
        dialogs.printAnswers.enqueue(true);
        w->BtnPRINT->click();
    }
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, "Comparisson");
    const QStringList report = prints.jobs[0].plainText.split(u'\n');
    EXPECT_EQ(report.size(), 58);
    EXPECT_EQ(report[3], "      kept");
}

TEST_F(ProteinTools, PicturesMatchTheirReferences)
{
    const QString example = protein::classesExampleText();
    ClaseSecuencia model;
    // The composition and hydropathy pictures use the cleaned sequence, while the leucine strip is
    // marked on the raw example text.
    const QString clean = model.CleanSequence(example);
    const auto composition = protein::countComposition(clean);
    yarwick::testing::compareWithReference(
        platform::renderDisplayList(protein::compositionPicture(composition)), "protein_composition_example");
    const QSize strip(660, 60);
    yarwick::testing::compareWithReference(
        platform::renderDisplayList(protein::markClass(clean, protein::AminoClass::Hydropathy, strip, 570).strip),
        "protein_strip_hydropathy_example");
    yarwick::testing::compareWithReference(
        platform::renderDisplayList(protein::markLetter(example, u'L', strip, 570).strip),
        "protein_strip_leucine_example");

    TForm30 *w = TForm30::open(example, QString());
    w->show();
    w->Hydropathy->click();
    // The chart's size is fixed before grabbing, so the image has the same size as its reference.
    w->Chart1->setFixedSize(300, 240);
    yarwick::testing::compareWithReference(w->Chart1->grab().toImage(), "protein_hydropathy_chart_example");
}

TEST_F(ProteinTools, SpanishTextsAndPrintsFollowTheirFlags)
{
    platform::setLanguage(platform::Language::Spanish);
    TForm19 *analysis = TForm19::open("MKV", "p");
    EXPECT_EQ(analysis->windowTitle(), "Análisis de proteína");
    EXPECT_EQ(analysis->AdvSmoothLabel1->text(), "Peso molecular total (Da)");
    EXPECT_EQ(cell(analysis, 0, 0), "Aminoácido");

    TForm30 *classes = TForm30::open("MKV", QString());
    EXPECT_EQ(classes->windowTitle(), "Tipos de aminoácidos");
    EXPECT_EQ(classes->LabelIdioma, "Es");
    EXPECT_EQ(classes->Hydropathy->text(), "Hidropatía");
    // Some controls and counts, and the printed report's title and first line, stay English under
    // the Spanish flag, and the test holds them to that.
    EXPECT_EQ(classes->Aromatic->text(), "Aromatic");
    // SpeedButton[12] is asparagine, which does not occur in MKV.
    classes->SpeedButton[12]->click(); // N
    EXPECT_EQ(classes->Label9->text(), "Asparragina");
    EXPECT_EQ(classes->Label12->text(), "Number of asparragines=0");
    {
        ScriptedMessages messages;
        messages.expect("La secuencia en la proteína 4 está vacía");
        classes->BitOPENSEQ4->click();
    }
    CapturedPrints prints;
    {
        ScriptedDialogs dialogs;
        dialogs.printAnswers.enqueue(true);
        classes->BtnPRINT->click();
    }
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, "Sequence 1");
    EXPECT_EQ(prints.jobs[0].plainText.split(u'\n').value(0), "Types of aminoacids. Yarwick");
    EXPECT_EQ(prints.jobs[0].plainText.split(u'\n').value(2), "MKV");

    // The comparison follows protein window 1's flag as well as the main one.
    platform::setLanguage(platform::Language::English);
    // The main language is back to English, so a Spanish comparison window can only come from
    // protein window 1's own flag.
    Form29->setLanguage(platform::Language::Spanish);
    Form29->BitCompare->click();
    EXPECT_EQ(Form32->LabelIdioma, "Es");
    EXPECT_EQ(Form32->BtnCompareProts->text(), "Comparar");
    Form32->RichEdit1->setPlainText("MKV");
    Form32->RichEdit2->setPlainText("MKV");
    ScriptedMessages messages;
    messages.expect("Las secuencias son idénticas");
    Form32->BtnCompareProts->click();
}

TEST_F(ProteinTools, EveryProteinWindowOpensTheTools)
{
    // The two windows have different types, so each is cast to the common ProteinWindow base to
    // build one initializer list.
    for (ProteinWindow *p :
        { static_cast<ProteinWindow *>(Form29.data()), static_cast<ProteinWindow *>(Form51.data()) }) {
        for (QPushButton *b : { p->BtnAnalyze, p->BtnAminoacid, p->BitCompare })
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // An empty protein window refuses the analysis with a message and opens no analysis
        // window.
        p->RichEdit1->clear();
        Form19 = nullptr;
        {
            ScriptedMessages messages;
            messages.expect("The sequence is empty");
            p->BtnAnalyze->click();
        }
        EXPECT_FALSE(Form19);
    }
}

// A side's name comes with the protein a loader put there; a paste brings
// another protein, and the loader's name no longer says what the side
// holds. A name the user typed is the user's and stays.
TEST_F(ProteinTools, ComparisonNameOfALoadGoesWithAPaste)
{
    TForm32 *w = Form32;
    w->show();
    QApplication::setActiveWindow(w);
    Form29->RichEdit1->setPlainText("MKV");
    // menuPaste returns a closure for the given menu, which triggers its paste entry into side B.
    const auto menuPaste = [w](QMenu *menu) {
        return [w, menu] {
            w->PopupSide = TForm32::B;
            for (QAction *a : menu->actions())
                if (a->text() == "Paste" || a->text() == "Pegar")
                    a->trigger();
        };
    };
    // key sends the first key combination of a standard shortcut straight to B's editor after
    // giving it focus.
    const auto key = [w](QKeySequence::StandardKey k) {
        w->RichEdit2->setFocus();
        const QKeySequence seq(k);
        QKeyEvent e(QEvent::KeyPress, seq[0].key(), seq[0].keyboardModifiers());
        QCoreApplication::sendEvent(w->RichEdit2, &e);
    };
    const std::pair<const char *, std::function<void()>> pastes[] = {
        { "Paste", menuPaste(w->PopupMenu1) },
        { "Pegar", menuPaste(w->PopupMenu1Es) },
        { "Ctrl+V", [&] { key(QKeySequence::Paste); } },
        { "all cut",
            [&] {
                key(QKeySequence::SelectAll);
                key(QKeySequence::Cut);
            } },
    };
    QGuiApplication::clipboard()->setText("WWYY");
    for (const auto &[how, paste] : pastes) {
        SCOPED_TRACE(how);
        // Each way first reloads B from protein window 1, so its name reads "Protein 1" again
        // before the paste.
        w->BitOPENSEQ[1]->click();
        w->OpenToB[1]->click();
        ASSERT_EQ(w->Edit46->text(), "Protein 1");
        paste();
        // Pending events are processed so any handler queued by the paste or key runs before the
        // name is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(w->Edit46->text(), "") << w->RichEdit2->toPlainText().toStdString();
        EXPECT_EQ(w->Edit45->text(), "Protein 1") << "A keeps its own";
    }
    // A name typed by the user is not tied to a load, so a later paste leaves it in place.
    w->Edit46->setText("mine");
    menuPaste(w->PopupMenu1)();
    EXPECT_EQ(w->Edit46->text(), "mine");
}
