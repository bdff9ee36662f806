// The primer database window: imports from the primer window through the
// handover, the table commands through their buttons and menu, the file
// saved and opened again, a refused file, the report and the Spanish step.
#include "core/common/gridfile.h"
#include "core/common/textfile.h"
#include "core/primers/primerdatabase.h"
#include "gui/grid/gridpart.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include "mouse.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace yarwick;
using platform::Answer;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// Each test opens the database window in English through the hand-over entry; g is that window's
// grid part, which holds the table.
class PrimerDatabaseWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform::setLanguage(platform::Language::English);
        root::registerSourcesAndEntries();
        ASSERT_TRUE(handover::entries().primerDatabase);
        handover::entries().primerDatabase(platform::Language::English);
        ASSERT_TRUE(Form25);
        w = Form25.data();
        g = w->Grid;
    }
    void TearDown() override
    {
        // Registering again puts back the primerPairs source that offer() replaced, before the
        // windows are released.
        root::registerSourcesAndEntries();
        platform::releaseAllWindows();
    }

    void offer(const handover::PrimerPairs &pairs)
    {
        // The lambda holds its own copy of the pairs, so every later import reads these same
        // pairs.
        handover::entries().primerPairs = [pairs] { return pairs; };
    }

    TForm25 *w = nullptr;
    gridview::GridPart *g = nullptr;
};

TEST_F(PrimerDatabaseWindow, ImportsFromThePrimerWindow)
{
    {
        // No primer window: both imports say so and change nothing.
        ScriptedMessages m;
        // Messages are expected in click order: the all-primers button 8 first, then the
        // selected-primers button 7.
        m.expect("There are no primers in the Primers form ");
        m.expect("There are no primers selected in the Primers form ");
        test::leftClick(w->AdvSmoothButton8);
        test::leftClick(w->AdvSmoothButton7);
    }
    // The fresh table's two rows, the heading row and one record row, are still all there is.
    EXPECT_EQ(g->table().rowCount(), 2);

    // Two sense lines, one antisense line, then a selected sense and antisense primer.
    offer({ { "12-ACGTACGT", "30-GGGCCCAA" }, { "TTGGCCAA-80" }, "ACGTACGT", "TTGGCCAA" });
    test::leftClick(w->AdvSmoothButton7);
    test::leftClick(w->AdvSmoothButton8);
    const grid::GridTable &t = g->table();
    ASSERT_EQ(t.rowCount(), 8);
    // Button 7 ran first, so the selected pair fills rows 1 and 2; the lists from button 8 follow
    // from row 3.
    EXPECT_EQ(t.cell(1, 3), "ACGTACGT");
    EXPECT_EQ(t.cell(2, 1), "AntiSense");
    EXPECT_EQ(t.cell(3, 3), "12-ACGTACGT");
    // The two imports label the antisense rows differently ("AntiSense" and "Antisense"), and each
    // is checked as written.
    EXPECT_EQ(t.cell(4, 1), "Antisense");
    EXPECT_EQ(t.cell(6, 3), ""); // the short antisense list is not read past
    EXPECT_EQ(t.cell(7, 0), "7");
    EXPECT_EQ(t.cell(1, 2), w->Edit17);
    // The grid shows the table without its heading row, so table row 3 appears as grid row 2.
    EXPECT_EQ(g->StringGrid1->rowCount(), 7);
    EXPECT_EQ(g->StringGrid1->item(2, 3)->text(), "12-ACGTACGT");
    EXPECT_EQ(g->StringGrid1->columnWidth(3), 170);
}

TEST_F(PrimerDatabaseWindow, EditingCommandsThroughButtonsAndMenu)
{
    // A fresh table asks nothing on New table.
    test::leftClick(g->BtnNew);
    test::leftClick(g->AdvSmoothButton1);
    test::leftClick(g->AdvSmoothButton1);
    // Two presses of button 1 take the table from 2 rows to 4.
    ASSERT_EQ(g->table().rowCount(), 4);
    // setCurrentCell takes table rows, so row 1 is grid row 0, as the next line's item(0, 1)
    // shows.
    g->setCurrentCell(1, 1);
    g->StringGrid1->item(0, 1)->setText("first"); // typed into the grid
    EXPECT_EQ(g->table().cell(1, 1), "first");

    g->CopyRow1->trigger();
    g->setCurrentCell(3, 1);
    g->PasteRow1->trigger();
    // The copied row goes in at row 3, giving 5 rows; the row pushed down to 4 is numbered 4
    // again.
    ASSERT_EQ(g->table().rowCount(), 5);
    EXPECT_EQ(g->table().cell(3, 1), "first");
    EXPECT_EQ(g->table().cell(4, 0), "4");

    QApplication::clipboard()->setText("kept");
    g->setCurrentCell(2, 4);
    g->DeleteCell1->trigger();
    // Deleting a cell must not touch the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    QApplication::clipboard()->setText("two\nlines");
    g->PasteCell1->trigger();
    // A two-line paste into one cell is joined with a blank.
    EXPECT_EQ(g->table().cell(2, 4), "two lines");

    // Two new columns, 5 and 6, and the heading panel opens; the first heading fills column 5 and
    // leaves 6 empty.
    test::leftClick(g->AdvSmoothButton5);
    test::leftClick(g->AdvSmoothButton5);
    EXPECT_FALSE(g->headingPanel->isHidden());
    g->headingBox->setText("Tm");
    test::leftClick(g->headingButton);
    EXPECT_EQ(g->table().cell(0, 5), "Tm");
    EXPECT_EQ(g->table().cell(0, 6), "");
    {
        ScriptedMessages m;
        // Cancel keeps all 7 columns; Ok drops the last, leaving 6.
        m.expect("You are about to delete the last column, are you sure?", Answer::Cancel);
        m.expect("You are about to delete the last column, are you sure?", Answer::Ok);
        test::leftClick(g->AdvSmoothButton6);
        EXPECT_EQ(g->table().columnCount(), 7);
        test::leftClick(g->AdvSmoothButton6);
        EXPECT_EQ(g->table().columnCount(), 6);
    }
    {
        ScriptedMessages m;
        m.expect("First add one new column", Answer::Ok);
        test::leftClick(g->AdvSmoothButton5);
        g->headingBox->setText("x");
        test::leftClick(g->headingButton); // fills column 6
        // Called directly once every heading holds text; the expected answer is "First add one new
        // column".
        g->AddHeadingClick(); // every heading holds text now
    }
    {
        ScriptedMessages m;
        // No keeps the 5 rows; Yes clears the table to newTable(false).
        m.expect("Do you Want To Clear the Present Table?", Answer::No);
        m.expect("Do you Want To Clear the Present Table?", Answer::Yes);
        test::leftClick(g->BtnNew);
        EXPECT_EQ(g->table().rowCount(), 5);
        test::leftClick(g->BtnNew);
    }
    EXPECT_EQ(g->table(), primerdb::newTable(false));
    // One record row: the bar's delete leaves it, the menu's empties it.
    g->setCurrentCell(1, 1);
    g->StringGrid1->item(0, 1)->setText("only");
    test::leftClick(g->AdvSmoothButton3);
    EXPECT_EQ(g->table().cell(1, 1), "only");
    test::leftClick(g->AdvSmoothButton2);
    EXPECT_EQ(g->table().rowCount(), 2);
    g->DeleteRow1->trigger();
    EXPECT_EQ(g->table().cell(1, 1), "");
}

TEST_F(PrimerDatabaseWindow, SavedTableOpensAgainAndRefusedFilesChangeNothing)
{
    // One sense line, one antisense line, and no selected primers.
    offer({ { "1-ACGT" }, { "TTTT-9" }, {}, {} });
    test::leftClick(w->AdvSmoothButton8);
    const grid::GridTable saved = g->table();
    QTemporaryDir dir;
    const QString path = dir.filePath("set.YWP");
    {
        ScriptedDialogs d;
        d.saveAnswers.enqueue(path);
        test::leftClick(w->ButtonSALVAR);
        // The save dialog was asked for the YWP suffix; the chosen path then shows in Edit24.
        EXPECT_EQ(d.requests[0].defaultSuffix, "YWP");
    }
    EXPECT_EQ(w->Edit24->text(), path);
    const grid::GridFileResult read = grid::readGridFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.table, saved);

    // A second window opens the saved file and must hold the same table.
    TForm25 *again = TForm25::open();
    {
        ScriptedDialogs d;
        d.openAnswers.enqueue(path);
        test::leftClick(again->ButtonABRIR);
    }
    EXPECT_EQ(again->Grid->table(), saved);

    const QString bad = dir.filePath("bad.YWP");
    // A file of these three lines is refused, and the open window's table stays as saved.
    ASSERT_TRUE(text::writeLines(bad, { "999", "a", "b" }));
    {
        ScriptedDialogs d;
        ScriptedMessages m;
        d.openAnswers.enqueue(bad);
        m.expect("");
        test::leftClick(again->ButtonABRIR);
    }
    EXPECT_EQ(again->Grid->table(), saved);
}

TEST_F(PrimerDatabaseWindow, ReportAndSpanishStep)
{
    // A 30-letter sense primer for the report.
    offer({ { "1-" + QString(30, 'A') }, { "C-9" }, {}, {} });
    test::leftClick(w->AdvSmoothButton8);
    test::CapturedPrints prints;
    {
        ScriptedDialogs d;
        d.printAnswers.enqueue(true);
        test::leftClick(w->BtnPRINT);
    }
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, "PrimerDatabase");
    EXPECT_EQ(prints.jobs[0].orientation, QPageLayout::Landscape);
    // The landscape report carries a rule of 150 underscores.
    EXPECT_TRUE(prints.jobs[0].plainText.contains(QString(150, '_')));

    platform::setLanguage(platform::Language::Spanish);
    // The Spanish entry opens a new window, with Spanish headings in row 0 and "Nombre" in the
    // heading box.
    handover::entries().primerDatabase(platform::Language::Spanish);
    TForm25 *es = Form25.data();
    ASSERT_NE(es, w);
    EXPECT_EQ(es->windowTitle(), "Base de datos de cebadores");
    EXPECT_EQ(es->Grid->table().row(0), primerdb::spanishHeadings());
    EXPECT_EQ(es->Grid->headingBox->text(), "Nombre");
    EXPECT_EQ(es->LabelIdioma, "Es");
}

} // namespace
