// A launcher is enabled exactly when its window is built, in every window
// that has one: the sequence windows reach the composition, translation,
// database and import windows; the protein windows the database; no
// launcher opens a bare window.
#include "gui/app/Composition_form48.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Import_form44.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "test_responders.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace yarwick;

namespace {

// Each test starts from the windows a start with no arguments creates, and ends by releasing every
// window, so no window or global pointer carries over into the next test.
class BuiltLaunchers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The command line is set before the startup windows are created, so those windows are
        // built as for a start with no arguments.
        TForm1::setCommandLine({});
        root::createStartupWindows();
    }
    // Releasing every window here lets the next SetUp create the global form pointers afresh
    // rather than reuse windows a test has changed.
    void TearDown() override { platform::releaseAllWindows(); }
};

} // namespace

TEST_F(BuiltLaunchers, EveryEditorWindowEnablesExactlyTheBuiltWindows)
{
    // The main window and Sequence 2 to 5 are all seen through their shared base
    // SequenceEditorForm, so one table of twelve buttons is checked against each of the five
    // windows.
    for (SequenceEditorForm *w : { static_cast<SequenceEditorForm *>(Form1.data()),
             static_cast<SequenceEditorForm *>(Form10.data()), static_cast<SequenceEditorForm *>(Form11.data()),
             static_cast<SequenceEditorForm *>(Form12.data()), static_cast<SequenceEditorForm *>(Form13.data()) }) {
        // The window's header text names the failing window in the trace, since the same button
        // names recur in all five windows.
        SCOPED_TRACE(w->Cabecera->text().toStdString());
        // Each row pairs a button with the enabled state it must have; every row expects true
        // here, and a row set to false would assert that the launcher is off.
        const std::pair<QPushButton *, bool> launchers[] = {
            { w->BotonAnalyzeSequence, true },
            { w->BitOPENTRANSLATION, true },
            { w->BitOPENRESTRICTION, true },
            { w->BitOPENDATABASE, true },
            { w->BtnOPENtxt, true },
            { w->BitPROTEIN, true },
            { w->BitOPENDRAW, true },
            { w->BitOPENPRIMERS, true },
            { w->BitOPENALIGNEMENT, true },
            { w->BitOPENContig, true },
            { w->BitBtn6, true },
            { w->BitCompare, true },
        };
        // The button's object name is added to a failure so the message tells which of the twelve
        // launchers was wrong.
        for (const auto &[button, on] : launchers)
            EXPECT_EQ(button->isEnabled(), on) << button->objectName().toStdString();
    }
    // Only the database launcher is checked in the five protein windows, Form29 and Form51 to
    // Form54.
    for (ProteinWindow *p : { static_cast<ProteinWindow *>(Form29.data()), static_cast<ProteinWindow *>(Form51.data()),
             static_cast<ProteinWindow *>(Form52.data()), static_cast<ProteinWindow *>(Form53.data()),
             static_cast<ProteinWindow *>(Form54.data()) })
        EXPECT_TRUE(p->BitOPENDATABASE->isEnabled()) << p->objectName().toStdString();

    // The graph windows hand their picture to the drawing window only when
    // it has tools to work on it.
    TForm18 *restrictionGraph = platform::createCurrent(Form18);
    // The two graph windows are created through platform::createCurrent before their drawing
    // launchers are read.
    TForm17 *translationGraph = platform::createCurrent(Form17);
    EXPECT_EQ(restrictionGraph->BitOPENDRAW->isEnabled(), true);
    EXPECT_EQ(translationGraph->BitOPENDRAW->isEnabled(), true);
}

// Sequence 4 opens its companion windows one after another, and each window is checked for what it
// took from Sequence 4.
TEST_F(BuiltLaunchers, SequenceWindowsOpenTheirCompanions)
{
    test::ScriptedMessages none;
    // Form12 is the window named Sequence 4, which is why the composition window below is expected
    // to show "Sequence 4" and not the clone name.
    TForm12 *w = Form12.data();
    w->show();
    w->editor().setText(QStringLiteral("ACGTACGTAA"));
    w->Edit1->setText(QStringLiteral("clone 4"));

    // The composition window is named after the launching window ("Sequence 4"), not after the
    // record typed into Edit1.
    w->BotonAnalyzeSequence->click();
    ASSERT_TRUE(Form48);
    EXPECT_TRUE(Form48->isVisible());
    EXPECT_EQ(Form48->Edit6->text(), "Sequence 4");

    // The earlier translation window is kept in a QPointer so the test can prove that the press
    // created a new one instead of showing the old one.
    const QPointer<TForm3> translationBefore = Form3;
    w->BitOPENTRANSLATION->click();
    ASSERT_TRUE(Form3);
    EXPECT_NE(Form3.data(), translationBefore.data());
    EXPECT_TRUE(Form3->isVisible());

    // The record name typed into Edit1 ("clone 4") goes into the database window's Edit1.
    w->BitOPENDATABASE->click();
    ASSERT_TRUE(Form15);
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_EQ(Form15->Edit1->text(), "clone 4");

    w->BtnOPENtxt->click();
    ASSERT_TRUE(Form44);
    EXPECT_TRUE(Form44->isVisible());

    // A protein window sends its Edit1 text to another part of the database window: the panel
    // AdvSmoothPanel3 is shown and the text lands in Edit25, not in Edit1.
    Form52->show();
    Form52->Edit1->setText(QStringLiteral("kinase"));
    Form52->BitOPENDATABASE->click();
    ASSERT_TRUE(Form15);
    EXPECT_TRUE(Form15->AdvSmoothPanel3->isVisible());
    EXPECT_EQ(Form15->Edit25->text(), "kinase");
}
