// Every way the program reaches the RFLP window, pressed as a user presses
// it: the launchers of the main, sequence and restriction windows, the
// hand-overs of the alignment, two-sequence and multi-sequence windows, and
// the drawing window the RFLP graph hands its picture to.
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/Inicio_form1.h"
#include "gui/draw/Draw_form41.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/RflpGraph_form47.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "test_responders.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace yarwick;

namespace {

// Row index into CheckListBox1 that dirtyCurrent ticks, so a reset to no selection shows.
constexpr int kEcoRI = 114;

class RflpOpenings : public ::testing::Test {
protected:
    // An empty command line and freshly created startup windows give each test the same Form1,
    // Form2, Form10, Form13 and Form39.
    void SetUp() override
    {
        platform::setLanguage(platform::Language::English);
        TForm1::setCommandLine({});
        root::createStartupWindows();
    }
    void TearDown() override
    {
        platform::releaseAllWindows();
        // Registers the sources and entries again after the windows are released, so later tests
        // start from the registrations startup makes.
        root::registerSourcesAndEntries();
    }

    // The current RFLP window with a result and a selection, so that a reset
    // shows.
    static void dirtyCurrent()
    {
        // ASSERT_TRUE in this void helper only returns from the helper, not from the test that
        // calls it.
        ASSERT_TRUE(Form39);
        Form39->RichEdit3->setPlainText(QStringLiteral("an earlier result"));
        Form39->CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
        Form39->Panel12->show();
    }

    // Opened as every launcher and hand-over opens it: shown maximised, no
    // result, no enzyme selected, the open panel folded away.
    static void expectOpenedEmpty(const char *path)
    {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Form39);
        EXPECT_TRUE(Form39->isVisible());
        EXPECT_TRUE(Form39->isMaximized());
        EXPECT_TRUE(Form39->RichEdit3->toPlainText().isEmpty());
        EXPECT_FALSE(Form39->CheckListBox1->anySelected());
        EXPECT_TRUE(Form39->Panel12->isHidden());
    }
};

} // namespace

TEST_F(RflpOpenings, EveryPathOpensTheWindowInOneState)
{
    test::ScriptedMessages unexpected;
    ASSERT_TRUE(Form2);
    EXPECT_TRUE(Form2->BitBtn6->isEnabled()) << "the restriction window's RFLP is on with its other commands";
    const struct {
        const char *path;
        std::function<void()> press;
        bool newWindow;
    } paths[] = {
        { "main window", [] { Form1->BitBtn6->click(); }, true },
        { "Sequence 2", [] { Form10->BitBtn6->click(); }, true },
        { "Sequence 5", [] { Form13->BitBtn6->click(); }, true },
        { "restriction window", [] { Form2->BitBtn6->click(); }, true },
        { "alignment window, both slots empty", [] { TForm4::open()->BitBtn6->click(); }, true },
        { "two-sequence window, a side empty", [] { TForm43::open()->BitOpenRFLP->click(); }, true },
        // Align-RFLP with nothing loaded shows and resets the current one.
        { "multi-sequence window, nothing loaded", [] { TForm58::open()->BitBtn6->click(); }, false },
    };
    // The current window is hidden before each press so that the visible check proves the launcher
    // shows it, even when the same window is reused.
    for (const auto &p : paths) {
        dirtyCurrent();
        const QPointer<TForm39> before = Form39;
        before->hide();
        p.press();
        // before is a QPointer, so comparing it with Form39 tells a new window from the reused
        // one; only the multi-sequence path is expected to reuse it.
        EXPECT_EQ(Form39 != before, p.newWindow) << p.path;
        expectOpenedEmpty(p.path);
        if (p.newWindow) {
            // A new window must not clear the one it replaces: the earlier result stays in the old
            // window.
            EXPECT_FALSE(before->RichEdit3->toPlainText().isEmpty()) << "an earlier window keeps its work";
        }
    }
}

// Both sequences and names come across whether or not a run starts; no run
// starts, and each press makes one more window.
TEST_F(RflpOpenings, AlignmentAndTwoSequenceWindowsHandTheirPairOver)
{
    test::ScriptedMessages unexpected;
    const struct {
        const char *path;
        std::function<void()> press;
        const char *a, *b, *nameA, *nameB;
    } rows[] = {
        { "alignment window",
            [] {
                TForm4 *w = TForm4::open();
                w->RichEdit1->setPlainText(QStringLiteral("ACGTTGAATTCAAC"));
                w->RichEdit2->setPlainText(QStringLiteral("ACGTTGAATTGAAC"));
                w->Edit1->setText(QStringLiteral("clone 1"));
                w->Edit2->clear();
                w->BitBtn6->click();
            },
            "ACGTTGAATTCAAC", "ACGTTGAATTGAAC", "clone 1", "Sequence B " },
        { "two-sequence window",
            [] {
                TForm43 *w = TForm43::open();
                w->RichEdit1->setPlainText(QStringLiteral("acn |·12"));
                w->RichEdit2->setPlainText(QStringLiteral("GGTTAA"));
                w->Edit1->clear();
                w->Edit2->setText(QStringLiteral("allele 2"));
                w->BitOpenRFLP->click();
            },
            "acn", "GGTTAA", "Sequence A (2 Sequences)", "allele 2" },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.path);
        // Two presses per path show that a second hand-over makes another window rather than
        // filling the one just made.
        for (int press = 0; press < 2; ++press) {
            dirtyCurrent();
            const QPointer<TForm39> before = Form39;
            r.press();
            ASSERT_TRUE(Form39);
            EXPECT_NE(Form39, before) << "each press makes one more window";
            expectOpenedEmpty(r.path);
            EXPECT_EQ(Form39->RichEdit1->toPlainText(), QString::fromUtf8(r.a));
            EXPECT_EQ(Form39->RichEdit2->toPlainText(), QString::fromUtf8(r.b));
            EXPECT_EQ(Form39->Edit1->text(), QString::fromUtf8(r.nameA));
            EXPECT_EQ(Form39->Edit2->text(), QString::fromUtf8(r.nameB));
            EXPECT_FALSE(Form39->BtnALIGN->isChecked()) << "no run";
        }
    }

    const QString folder = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    TForm4 *align = TForm4::open();
    align->RichEdit1->setPlainText(QStringLiteral("ATGGCCGAATTCTTAAGCTTGGATCCATGCAGGTACCGAGCTCGAATTCACTGG"));
    align->RichEdit2->setPlainText(QStringLiteral("ATGGCCGAATTGTTAAGCTTGGATCCATGCAGGTACCGAGCTCGAATTCACTGG"));
    align->Edit1->setText(QStringLiteral("pUC clone 1"));
    align->Edit2->setText(QStringLiteral("pUC clone 2"));
    align->BitBtn6->click();
    for (const QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        Form39->showNormal();
        Form39->resize(size);
        // Lets pending resize and layout events run before the window is grabbed at each size.
        QApplication::processEvents();
        Form39->grab().save(QStringLiteral("%1/form39_from_alignment_%2.png").arg(folder).arg(size.width()));
    }
}

// The graph's "Draw" shows the drawing window it makes, at every press.
TEST_F(RflpOpenings, GraphDrawShowsEachDrawingWindowItMakes)
{
    test::ScriptedMessages unexpected;
    const QString row = QStringLiteral("ACGTTGAATTCAAC");
    // A hand-built source: both rows the same and result lines with one EcoRI site, enough for the
    // graph to draw without a real run.
    TForm47 *graph = TForm47::open({ row, row, QStringLiteral("A>"), QStringLiteral("B>"), row, row,
        { QStringLiteral("*****EcoRI"), QStringLiteral("        10"), QStringLiteral("         |"), row,
            QStringLiteral("||||||||||||||"), row } });
    // QPointers go null if a drawing window is deleted, so the later check catches a window lost
    // as well as one left hidden.
    QList<QPointer<TForm41>> made;
    for (int press = 0; press < 2; ++press) {
        const QPointer<TForm41> before = Form41;
        graph->BitOPENDRAW->click();
        ASSERT_TRUE(Form41);
        EXPECT_NE(Form41, before);
        made << Form41;
    }
    for (const QPointer<TForm41> &drawing : made) {
        ASSERT_TRUE(drawing);
        EXPECT_TRUE(drawing->isVisible()) << "no drawing window is left hidden";
    }
}
