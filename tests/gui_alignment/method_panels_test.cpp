// The alignment window's hidden method and experiment operations: the
// holders they fill, the label, the result window and the grid window.
#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignResult_form56.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Alignview_form36.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

using namespace yarwick;
using test::ScriptedMessages;

namespace {

class MethodPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        platform::setLanguage(platform::Language::English);
        // Each test gets a new alignment window, made current and shown.
        w = platform::createCurrent(Form4);
        w->show();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    // Puts a pair into the editors without pressing anything; each test then calls the method
    // under test directly.
    void pair(const char *a, const char *b)
    {
        w->RichEdit1->setPlainText(QString::fromLatin1(a));
        w->RichEdit2->setPlainText(QString::fromLatin1(b));
    }

    TForm4 *w = nullptr;
};

} // namespace

TEST_F(MethodPanels, AlignMethod2WarnsOnAnEmptySequenceAndGoesOn)
{
    ScriptedMessages messages;
    // With B empty, the method warns under its own caption and still runs: the caption reports
    // Length= 1 and the row holder is emptied.
    messages.expect(QStringLiteral("Load 2 sequences in the program"));
    pair("ACGT", "");
    w->RichEdit6 = QStringLiteral("old");
    w->ButtonAlignMethod2Click();
    EXPECT_EQ(messages.shown.at(0).caption, QStringLiteral("Yarwick-ALIGNMENT"));
    EXPECT_EQ(w->AdvSmoothLabel3->text(), QStringLiteral("Length= 1"));
    EXPECT_TRUE(w->RichEdit6.isEmpty());
    pair("GATTACA", "GCATGCT");
    // A real pair afterwards gives Length= 12, with the caption visible.
    w->ButtonAlignMethod2Click();
    EXPECT_EQ(w->AdvSmoothLabel3->text(), QStringLiteral("Length= 12"));
    EXPECT_TRUE(w->AdvSmoothLabel3->isVisible());
}

TEST_F(MethodPanels, PanelButtonsFillTheHoldersAndResetClearsThem)
{
    struct Case {
        void (*button)(TForm4 &);
        const char *a;
        const char *b;
        const char *rowA;
        const char *match;
        const char *rowB;
    };
    // Each button fills three holders: RichEdit6 with row A, RichEdit8 with the match line and
    // RichEdit7 with row B. For CAAAT against CAAT, the gap is a blank in this match line, where
    // the result window writes -.
    const Case cases[] = {
        { [](TForm4 &f) { f.ButtonCODIGOALINEAMIENTOClick(); }, "CAAAT", "CAAT", "CAAAT", "||| |", "CAA-T" },
        { [](TForm4 &f) { f.Button4Click(); }, "CTC", "GTCCCTGG", "CT-C----", "X| |    ", "GTCCCTGG" },
        { [](TForm4 &f) { f.Button8Click(); }, "CGA", "CGGAC", "CG-A-", "|| | ", "CGGAC" },
        { [](TForm4 &f) { f.Button9Click(); }, "ACGT", "TTACGT", "---ACGT", "---||||", "TTAACGT" },
    };
    for (const Case &c : cases) {
        pair(c.a, c.b);
        c.button(*w);
        EXPECT_EQ(w->RichEdit6, QString::fromLatin1(c.rowA)) << c.a;
        EXPECT_EQ(w->RichEdit8, QString::fromLatin1(c.match)) << c.a;
        EXPECT_EQ(w->RichEdit7, QString::fromLatin1(c.rowB)) << c.a;
        EXPECT_EQ(w->RichEdit1->toPlainText(), QString::fromLatin1(c.a)) << "the editors are never changed";
    }
    // Reset empties all three holders.
    w->BtnReset->click();
    EXPECT_TRUE(w->RichEdit6.isEmpty());
    EXPECT_TRUE(w->RichEdit7.isEmpty());
    EXPECT_TRUE(w->RichEdit8.isEmpty());
}

TEST_F(MethodPanels, SupercodigoMakesTheGridWindowWhenItNeedsOne)
{
    // No grid window exists before the first call. The call makes one, shows it empty at 0 x 0 and
    // empties RichEdit6; a second call finds the same window.
    ASSERT_FALSE(Form36);
    pair("ACGT", "ACGT");
    w->RichEdit6 = QStringLiteral("ACGT");
    w->ButtonSUPERCODIGOClick();
    ASSERT_TRUE(Form36);
    EXPECT_TRUE(Form36->isVisible());
    EXPECT_EQ(Form36->StringGrid1->rowCount(), 0);
    EXPECT_EQ(Form36->StringGrid1->columnCount(), 0);
    EXPECT_TRUE(w->RichEdit6.isEmpty());
    TForm36 *grid = Form36.data();
    w->ButtonSUPERCODIGOClick();
    EXPECT_EQ(Form36.data(), grid) << "the one grid window is reused";
}

TEST_F(MethodPanels, CommonBlockShowsItsCountsAndAnchorsTheNextAlignment)
{
    // The method takes AACG, of length 4, as the common block of CCGAACGTTA and GAAACGTA. It also
    // opens the result window with 5 matches and 2 gaps, named from Edit1.
    pair("CCGAACGTTA", "GAAACGTA");
    w->Edit1->setText(QStringLiteral("first"));
    w->AlineamientoMaximoClick();
    EXPECT_EQ(w->commonBlock, QStringLiteral("AACG"));
    EXPECT_EQ(w->commonBlockLength, 4);
    EXPECT_EQ(QStringList({ w->Edit3, w->Edit4, w->Edit5, w->Edit6 }),
        QStringList({ QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("2") }));
    ASSERT_TRUE(Form55);
    EXPECT_TRUE(Form55->isVisible());
    EXPECT_EQ(Form55->Label1->text(), QStringLiteral("Number of total matchs: 5 nt"));
    EXPECT_EQ(Form55->LabelGap->text(), QStringLiteral("Number of gaps: 2 nt"));
    EXPECT_EQ(Form55->Edit1->text(), QStringLiteral("first"));
    EXPECT_TRUE(Form55->RichEdit3->toPlainText().contains(QStringLiteral("-XX|||||X-")));

    // Anchored on AACG, the next method aligns the parts before and after the block, giving rows
    // CCGAACGTTA and GA-AACG-TA.
    w->AlineaMaxMatriz5Matriz3Click();
    EXPECT_EQ(w->alignedRowA, QStringLiteral("CCGAACGTTA"));
    EXPECT_EQ(w->matchLine, QStringLiteral("XX ||||-||"));
    EXPECT_EQ(w->alignedRowB, QStringLiteral("GA-AACG-TA"));
    // The 3' parts TTA (columns) and TA (rows) with the window's scores.
    ASSERT_TRUE(Form36);
    // The grid has one more column and row than letters: TTA gives 4 columns and TA gives 3 rows.
    EXPECT_EQ(Form36->StringGrid1->columnCount(), 4);
    EXPECT_EQ(Form36->StringGrid1->rowCount(), 3);
    EXPECT_EQ(Form36->StringGrid1->item(2, 3)->text(), QStringLiteral("2"));
    EXPECT_EQ(Form36->StringGrid1->item(0, 3)->text(), QStringLiteral("-6"));
}

TEST_F(MethodPanels, BlockAnchoredWithABlockOfAnotherPairSaysSo)
{
    ScriptedMessages messages;
    messages.expect(QStringLiteral("is not in both sequences"));
    w->commonBlock = QStringLiteral("GGGG");
    pair("ACGT", "ACGA");
    w->alignedRowA = QStringLiteral("kept");
    // The block is not in ACGT or ACGA, so the method warns and leaves alignedRowA as it was.
    w->AlineaMaxMatriz5Matriz3Click();
    EXPECT_EQ(w->alignedRowA, QStringLiteral("kept"));
}

TEST_F(MethodPanels, SquareMethodsAppendTheirTextsAndRefuseOversizedPairs)
{
    pair("GATC", "GGATCC");
    // Run twice, the progressive method appends its text each time, so GATCC occurs twice in
    // RichEdit14.
    w->MiProgAnnealClick();
    w->MiProgAnnealClick();
    EXPECT_EQ(QStringList({ w->Edit11, w->Edit12, w->Edit13, w->Edit14 }),
        QStringList({ QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("1") }));
    EXPECT_EQ(w->RichEdit14.count(QStringLiteral("GATCC")), 2);
    // RESULT shows the common-block column, untouched here.
    EXPECT_EQ(Form55->Label1->text(), QStringLiteral("Number of total matchs: 0 nt"));

    pair("GGCATT", "CAT");
    // GGCATT against CAT: the equal-matrix method places CAT under its matching columns, with -
    // outside them and | for the three matches.
    w->MetodoMatricesIgualesClick();
    EXPECT_EQ(w->Edit7, QStringLiteral("3"));
    EXPECT_TRUE(w->RichEdit13.startsWith(QStringLiteral("GGCATT\n--|||-\n--CAT-\n ")));

    ScriptedMessages messages;
    messages.expect(QStringLiteral("need 4 cells in this method, more than the 3"));
    // With 3 cells allowed, AC against GT needs 2 x 2 = 4, so the method refuses with both numbers
    // in its message.
    w->experimentWorkLimit = 3;
    pair("AC", "GT");
    w->MetodoMatricesIgualesClick();
    EXPECT_EQ(w->Edit7, QStringLiteral("3")) << "a refused run leaves the boxes as they were";
}

// A picture of the grid window for a person to look at; written only when
// YARWICK_SCREENSHOT_DIR names a folder.
TEST_F(MethodPanels, GridWindowPicture)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    // The test is skipped unless a folder is named, so ordinary runs write nothing.
    if (dir.isEmpty())
        GTEST_SKIP() << "no picture folder";
    pair("CCGAACGTTAGGATCCA", "GAAACGTACGGATCA");
    w->AlineamientoMaximoClick();
    w->AlineaMaxMatriz5Matriz3Click();
    ASSERT_TRUE(Form36);
    // Pending events are processed so the grid is laid out before it is grabbed.
    QApplication::processEvents();
    Form36->grab().save(dir + QStringLiteral("/form36.png"));
}

namespace {

// Repeatable pseudo-random bases: the seed fixes the whole string, and bits 24 and 25 of each
// step's state pick one of the four letters.
QString bases(qsizetype n, quint32 seed)
{
    QString s(n, u'A');
    std::uint32_t x = seed;
    for (QChar &c : s) {
        x = x * 1664525u + 1013904223u;
        c = QLatin1Char("ACGT"[(x >> 24) & 3]);
    }
    return s;
}

} // namespace

// Each hidden method reports its progress on a long pair; Cancel leaves the
// holders, the counts and the caption as they were and opens nothing.
TEST_F(MethodPanels, CancelledMethodsLeaveTheHoldersAsTheyWere)
{
    struct Case {
        const char *name;
        void (*run)(TForm4 &);
        qsizetype n, m;
    };
    const Case cases[] = {
        { "method 2", [](TForm4 &f) { f.ButtonAlignMethod2Click(); }, 3000, 3000 },
        { "all passes", [](TForm4 &f) { f.ButtonCODIGOALINEAMIENTOClick(); }, 3000, 3000 },
        { "passes 1 and 3", [](TForm4 &f) { f.Button4Click(); }, 3000, 3000 },
        { "pass 1", [](TForm4 &f) { f.Button8Click(); }, 3000, 3000 },
        { "complete B", [](TForm4 &f) { f.Button9Click(); }, 3000, 3000 },
        { "block anchored", [](TForm4 &f) { f.AlineaMaxMatriz5Matriz3Click(); }, 3000, 3000 },
        { "equal matrix", [](TForm4 &f) { f.MetodoMatricesIgualesClick(); }, 200, 700 },
        { "progressive", [](TForm4 &f) { f.MiProgAnnealClick(); }, 3000, 1000 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds 1 and 2 give each case a pair of unequal texts that is the same on every run.
        w->RichEdit1->setPlainText(bases(c.n, 1));
        w->RichEdit2->setPlainText(bases(c.m, 2));
        w->RichEdit6 = QStringLiteral("old A");
        w->RichEdit7 = QStringLiteral("old B");
        w->RichEdit8 = QStringLiteral("old match");
        w->RichEdit13 = QStringLiteral("old equal");
        w->RichEdit14 = QStringLiteral("old progressive");
        w->alignedRowA = QStringLiteral("old row");
        w->Edit7 = QStringLiteral("7");
        w->Edit11 = QStringLiteral("11");
        w->commonBlock.clear();
        const QString caption = w->AdvSmoothLabel3->text();
        // Form55 and Form36 are cleared, so any window the cancelled method opened would show in
        // the last two checks.
        Form55 = nullptr;
        Form36 = nullptr;
        test::ScriptedProgress progress;
        // The script cancels at the halfway mark; a method that reports no progress fails the
        // first check.
        progress.cancelAt = 0.5;
        c.run(*w);
        EXPECT_FALSE(progress.fractions.isEmpty());
        EXPECT_EQ(QStringList({ w->RichEdit6, w->RichEdit7, w->RichEdit8, w->RichEdit13, w->RichEdit14 }),
            QStringList({ QStringLiteral("old A"), QStringLiteral("old B"), QStringLiteral("old match"),
                QStringLiteral("old equal"), QStringLiteral("old progressive") }));
        EXPECT_EQ(w->alignedRowA, QStringLiteral("old row"));
        EXPECT_EQ(w->Edit7, QStringLiteral("7"));
        EXPECT_EQ(w->Edit11, QStringLiteral("11"));
        EXPECT_EQ(w->AdvSmoothLabel3->text(), caption);
        EXPECT_FALSE(Form55) << "a cancelled method shows no result";
        EXPECT_FALSE(Form36) << "a cancelled method shows no grid";
    }
}

// A method's result window prints the names of the pair it was given, not
// those of whichever alignment window is current when Print is pressed.
TEST_F(MethodPanels, MethodResultPrintsItsOwnSourceNames)
{
    ASSERT_TRUE(Form56);
    // Form56 receives its pair's names along with the text; changing the current window's names
    // after this must not reach the print.
    Form56->showResult(
        QStringLiteral("upstream read"), QStringLiteral("downstream read"), QStringLiteral("ACGT\n||||\nACGT\n\n\n "));
    w->Edit1->setText(QStringLiteral("another A"));
    w->Edit2->setText(QStringLiteral("another B"));
    test::ScriptedDialogs dialogs;
    // The true answer lets the print dialog through.
    dialogs.printAnswers << true;
    test::CapturedPrints prints;
    Form56->ButtonPRINT->click();
    ASSERT_EQ(prints.jobs.size(), 1);
    const QString printed = prints.jobs[0].plainText;
    EXPECT_TRUE(printed.contains(QStringLiteral("upstream read  vs")));
    EXPECT_TRUE(printed.contains(QStringLiteral("downstream read")));
    EXPECT_FALSE(printed.contains(QStringLiteral("another")));
}
