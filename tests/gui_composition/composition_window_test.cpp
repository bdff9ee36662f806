// The base composition window: the hand-over from the sequence windows, the
// T-and-U question and its write-back, the boxes, the chart and the report.
#include "core/app/examplesequence.h"
#include "gui/app/Composition_form48.h"
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "test_responders.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;
using test::CapturedPrints;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// Every test sets the English US locale and the English language first, because
// CommaLocaleCutsNumbersButNotTheSource switches to a German locale and SpanishTextsAndQuestion to
// Spanish; TearDown restores the locale after the windows are released.
class CompositionWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        platform::setLanguage(platform::Language::English);
    }
    void TearDown() override
    {
        platform::releaseAllWindows();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The main window's "Sequence analysis" with the text in its editor.
    TForm48 *analyse(const QString &text)
    {
        Form1->RichEdit1->setPlainText(text);
        // Form48 is cleared before the click, so a null result means the button opened no
        // composition window, as happens with protein text.
        Form48 = nullptr;
        Form1->BotonAnalyzeSequence->click();
        return Form48.data();
    }

    // Base counts in the order A, G, C, T, U, the same order as the chart's bar sets; percents
    // uses the same order.
    static QStringList counts(const TForm48 *w)
    {
        return { w->Edit7->text(), w->Edit8->text(), w->Edit9->text(), w->Edit10->text(), w->Edit14->text() };
    }
    static QStringList percents(const TForm48 *w)
    {
        return { w->Edit1->text(), w->Edit2->text(), w->Edit3->text(), w->Edit4->text(), w->Edit16->text() };
    }
};

} // namespace

TEST_F(CompositionWindow, MainWindowHandsOverAndTheBoxesAreFilled)
{
    // For ACGT each base is 1 of 4, so each percentage is 25 and the GC box Edit5 reads (1 + 1) /
    // 4 = 50.
    TForm48 *w = analyse("ACGT");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Sequence analysis");
    EXPECT_EQ(w->Edit6->text(), "Sequence 1");
    EXPECT_EQ(w->RichEdit1, "ACGT");
    EXPECT_EQ(counts(w), QStringList({ "1", "1", "1", "1", "0" }));
    EXPECT_EQ(percents(w), QStringList({ "25", "25", "25", "25", "0" }));
    EXPECT_EQ(w->Edit13->text(), "4");
    EXPECT_EQ(w->Edit18->text(), "0");
    EXPECT_EQ(w->Edit5->text(), "50");
    // Edit11 and Edit12 are filled for DNA and left empty when the text is kept as RNA, while
    // Edit15 does the opposite.
    EXPECT_FALSE(w->Edit11->text().isEmpty());
    EXPECT_FALSE(w->Edit12->text().isEmpty());
    EXPECT_TRUE(w->Edit15->text().isEmpty()) << "no RNA weight for DNA";
}

TEST_F(CompositionWindow, ExampleSequenceAndItsChart)
{
    TForm48 *w = analyse(exampleSequence());
    ASSERT_NE(w, nullptr);
    // 815 + 698 + 727 + 720 = 2960, the total that Edit13 must show.
    EXPECT_EQ(counts(w), QStringList({ "815", "698", "727", "720", "0" }));
    EXPECT_EQ(w->Edit13->text(), "2960");
    EXPECT_EQ(w->Edit5->text(), "48"); // (698 + 727) / 2960 = 48.1 %

    EXPECT_EQ(w->Chart1->chart()->title(), "Nucleotides");
    // Each bar set carries one value, its base's label and a fixed colour.
    QBarSet *sets[] = { w->Series1, w->Series2, w->Series3, w->Series4, w->Series5 };
    const char *titles[] = { "A", "G", "C", "T", "U" };
    const double values[] = { 815, 698, 727, 720, 0 };
    const QColor colours[]
        = { QColor(255, 0, 0), QColor(0, 255, 255), QColor(0, 0, 255), QColor(0, 128, 128), QColor(255, 255, 0) };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sets[i]->label(), titles[i]);
        ASSERT_EQ(sets[i]->count(), 1) << titles[i];
        EXPECT_EQ(sets[i]->at(0), values[i]) << titles[i];
        EXPECT_EQ(sets[i]->color(), colours[i]) << titles[i];
    }
}

// The main window asks its own RNA question first; the composition window
// then asks whether to change the text to DNA.
TEST_F(CompositionWindow, TAndUAnsweredYesWritesTheDnaTextBack)
{
    ScriptedMessages boxes;
    boxes.expect("Ts and Us", Answer::No).expect("The sequence contains both T and U. Change to DNA?", Answer::Yes);
    // The answer Yes turns each U into T and each u into t, keeping case, so ACGUuT becomes ACGTtT
    // both here and in the main window; T is counted without regard to case, giving 3.
    TForm48 *w = analyse("ACGUuT");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].caption, "Yarwick");
    EXPECT_EQ(boxes.shown[1].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), "ACGTtT");
    EXPECT_EQ(w->RichEdit1, "ACGTtT");
    EXPECT_EQ(counts(w), QStringList({ "1", "1", "1", "3", "0" }));
    EXPECT_FALSE(w->Edit12->text().isEmpty());
    EXPECT_TRUE(w->Edit15->text().isEmpty());
}

TEST_F(CompositionWindow, TAndUAnsweredNoKeepsTheSourceAndWeighsRna)
{
    ScriptedMessages boxes;
    // With No the text keeps its U, so T and U are each counted once and the RNA weight is given
    // in place of the DNA ones.
    boxes.expect("Ts and Us", Answer::No).expect("Change to DNA?", Answer::No);
    TForm48 *w = analyse("ACGUT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), "ACGUT");
    EXPECT_EQ(counts(w), QStringList({ "1", "1", "1", "1", "1" }));
    EXPECT_EQ(w->Edit18->text(), "0");
    EXPECT_FALSE(w->Edit15->text().isEmpty());
    EXPECT_TRUE(w->Edit11->text().isEmpty());
    EXPECT_TRUE(w->Edit12->text().isEmpty());
}

TEST_F(CompositionWindow, SourceWithAFilePathGetsNothingBack)
{
    // When the source name is a file path, the converted text is counted here (Edit14 shows no U
    // left), but the main window's editor keeps ACGUT.
    Form1->Edit6->setText("/data/clone.YWK");
    ScriptedMessages boxes;
    boxes.expect("Ts and Us", Answer::No).expect("Change to DNA?", Answer::Yes);
    TForm48 *w = analyse("ACGUT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Edit6->text(), "/data/clone.YWK");
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), "ACGUT");
    EXPECT_EQ(w->Edit14->text(), "0");
}

TEST_F(CompositionWindow, SequenceWindowThreeGetsItsTextBack)
{
    ASSERT_TRUE(Form11);
    Form11->RichEdit1->setPlainText("UUTT");
    ScriptedMessages boxes;
    boxes.expect("Change to DNA?", Answer::Yes);
    // open takes the hand-over source, the name shown in Edit6 and the source window's empty
    // action; with Yes the converted TTTT goes back to sequence window three only, and the main
    // window's editor stays empty.
    TForm48 *w = TForm48::open(handover::sequence(3), "Sequence 3", [] { Form11->BtnSequenceEmptyClick(); });
    EXPECT_EQ(w->Edit6->text(), "Sequence 3");
    EXPECT_EQ(Form11->RichEdit1->toPlainText(), "TTTT");
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), "");
}

// Nothing to count: zeros and the source window's empty message, no
// division by zero.
TEST_F(CompositionWindow, NothingToCountGivesZerosAndTheEmptyMessage)
{
    ScriptedMessages boxes;
    boxes.expect("The sequence is empty");
    // Sequence 1 here reads the main window's editor, which is still empty after SetUp.
    TForm48 *w = TForm48::open(handover::sequence(1), "Sequence 1", [] { Form1->BtnSequenceEmptyClick(); });
    EXPECT_EQ(w->Edit13->text(), "0");
    EXPECT_EQ(percents(w), QStringList({ "0", "0", "0", "0", "0" }));
    EXPECT_EQ(w->Edit5->text(), "0");
    EXPECT_EQ(w->Series1->at(0), 0.0);
}

TEST_F(CompositionWindow, CommaLocaleCutsNumbersButNotTheSource)
{
    // With a German locale, GATTACA has 3 of 7 A = 42.857…, which is shown cut rather than rounded
    // as 42,85; GC is 2 of 7 = 28.57…, shown as 28. The comma inside the file path is left
    // untouched.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Form1->Edit6->setText("/data/a,b.YWK");
    TForm48 *w = analyse("GATTACA");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Edit1->text(), "42,85");
    EXPECT_EQ(w->Edit5->text(), "28");
    EXPECT_EQ(w->Edit6->text(), "/data/a,b.YWK");
}

TEST_F(CompositionWindow, ReportIsPrintedAsOneDocument)
{
    // 81 letters is one more than the 80 printed per sequence line, so the last printed line holds
    // a single A.
    TForm48 *w = analyse(QString(81, u'A'));
    ASSERT_NE(w, nullptr);
    CapturedPrints prints;
    {
        ScriptedDialogs dialogs;
        // The first print dialog is cancelled: no job is made and BtnPRINT stays checked.
        dialogs.printAnswers.enqueue(false);
        w->BtnPRINT->click();
        EXPECT_TRUE(prints.jobs.isEmpty());
        EXPECT_TRUE(w->BtnPRINT->isChecked()) << "a cancelled print leaves the toggle down";
    }
    // The report takes the A count from the box's current text, so the edited box appears in the
    // printout exactly as edited.
    w->Edit7->setText("edited");
    {
        ScriptedDialogs dialogs;
        dialogs.printAnswers.enqueue(true);
        w->BtnPRINTClick();
    }
    ASSERT_EQ(prints.jobs.size(), 1);
    const platform::PrintJob &job = prints.jobs[0];
    EXPECT_EQ(job.title, "Sequence 1");
    EXPECT_EQ(job.orientation, QPageLayout::Portrait);
    const QStringList lines = job.plainText.split(u'\n');
    EXPECT_EQ(lines[0], "          Yarwick");
    EXPECT_EQ(lines[2], "          Sequence 1");
    EXPECT_EQ(lines[4], "          TOTAL NUCLEOTIDES:81");
    EXPECT_EQ(lines[5], "          A:edited     Proportion: 100");
    EXPECT_TRUE(lines.contains("          MW RNA:"));
    // 81 letters print as two sequence lines, the second with one letter.
    EXPECT_EQ(lines[lines.size() - 2], "          " + QString(80, u'A'));
    EXPECT_EQ(lines.last(), "          A");
    EXPECT_FALSE(w->BtnPRINT->isChecked());
    EXPECT_TRUE(w->RPrint->isEmpty());
}

TEST_F(CompositionWindow, SpanishTextsAndQuestion)
{
    // BitEspanolClick on the main window switches the language before the composition window
    // exists, so that window opens with Spanish texts and asks its question in Spanish.
    Form1->BitEspanolClick();
    ScriptedMessages boxes;
    boxes.expect("Convertir Uracilos", Answer::No).expect("La secuencia contiene T y U. ¿Cambiar a ADN?", Answer::No);
    TForm48 *w = analyse("ACGUT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Análisis de secuencia");
    EXPECT_EQ(w->AdvSmoothLabel4->text(), "Análisis de secuencia");
    EXPECT_EQ(w->AdvSmoothLabel1->text(), "Nucleótidos totales");
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "P.M. ADN dos hebras");
    EXPECT_EQ(w->BtnPRINT->text(), "Imprimir");
    EXPECT_EQ(w->ButtonCERRAR->text(), "Cerrar");
    EXPECT_EQ(w->AdvSmoothLabel7->text(), "% GC");
}

TEST_F(CompositionWindow, TwoWindowsKeepTheirOwnValuesAndClose)
{
    // A QPointer turns null when its window is deleted, which lets the test see the closed window
    // go; Form48 follows the newer window.
    QPointer<TForm48> first = analyse("AAAA");
    QPointer<TForm48> second = analyse("CCG");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(Form48, second);
    EXPECT_EQ(first->Edit7->text(), "4");
    EXPECT_EQ(second->Edit9->text(), "2");
    // Closing uses deferred deletion, so posted DeferredDelete events are sent before the pointer
    // is checked; the other window keeps its own count of 4.
    second->ButtonCERRAR->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->Edit7->text(), "4");
}

TEST_F(CompositionWindow, ProteinTextNeverReachesTheWindow)
{
    ScriptedMessages boxes;
    // For protein text the main window asks its aminoacids question and, after No, shows a
    // message; it opens no window, so analyse returns null.
    boxes.expect("aminoacids", Answer::No).expect("revise the sequence");
    EXPECT_EQ(analyse("MKWVTFISLLFLFSSAYS"), nullptr);
}

TEST_F(CompositionWindow, ShortScreenShrinksTheWindow)
{
    const QSize full = analyse("ACGT")->size();
    // An 800 by 600 screen override makes the window open smaller; the override is cleared with an
    // empty size right away so later windows use the real screen.
    platform::setScreenSizeOverride(QSize(800, 600));
    const QSize small = analyse("ACGT")->size();
    platform::setScreenSizeOverride(QSize());
    EXPECT_LT(small.width(), full.width());
    EXPECT_LT(small.height(), full.height());
}
