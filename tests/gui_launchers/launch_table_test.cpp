// The main window and the sequence windows open tool windows only through
// the launch table: each launcher asks for its kind, with its language, how
// it was pressed and its sequence as a value; the table's openers open the
// window of each kind.
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/About_form14.h"
#include "gui/app/Composition_form48.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Import_form44.h"
#include "gui/app/Inicio_form1.h"
#include "gui/app/WebLinks_form50.h"
#include "gui/draw/Draw_form41.h"
#include "gui/launch/launch.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/translation/Translation_form3.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "test_responders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <vector>

using namespace yarwick;
using launch::ToolWindow;
using launch::Trigger;

namespace {

// What one replaced opener was asked: the kind and the context it was handed.
struct Asked {
    ToolWindow kind;
    launch::LaunchContext context;
};

// All 21 kinds. The list is used both to check that each kind has an opener and to replace every
// opener with a recorder.
constexpr ToolWindow kEveryKind[] = { ToolWindow::Drawing, ToolWindow::Primers, ToolWindow::Alignment,
    ToolWindow::Contig, ToolWindow::Rflp, ToolWindow::TwoSequences, ToolWindow::Restriction, ToolWindow::Translation,
    ToolWindow::GeneticCode, ToolWindow::Protein, ToolWindow::Sequence, ToolWindow::AllSequences, ToolWindow::Database,
    ToolWindow::Composition, ToolWindow::Import, ToolWindow::WebLinks, ToolWindow::About,
    ToolWindow::SequenceDatabaseFile, ToolWindow::PrimerDatabaseFile, ToolWindow::EnzymeListFile,
    ToolWindow::AlignmentListFile };

// Tests that replace openers record into asked; teardown puts the program's own openers back.
class LaunchTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
    }
    void TearDown() override
    {
        // Windows are released before the openers are registered again, so no window is left from
        // this test.
        platform::releaseAllWindows();
        // The program's own openers back for the next test.
        root::registerSourcesAndEntries();
    }

    /// Every kind's opener replaced by one that records what it was asked.
    void recordEveryKind()
    {
        // Each recorder captures this fixture and its kind and returns true, so a launch counts as
        // done without any window being opened.
        for (ToolWindow kind : kEveryKind)
            launch::registerOpener(kind, [this, kind](const launch::LaunchContext &c) {
                asked.push_back({ kind, c });
                return true;
            });
    }

    // Cleared before each press, so that its size counts the openings asked for by that press
    // alone.
    std::vector<Asked> asked;
};

} // namespace

TEST_F(LaunchTable, EveryKindHasAnOpener)
{
    for (ToolWindow kind : kEveryKind)
        EXPECT_TRUE(launch::hasOpener(kind)) << int(kind);
}

TEST_F(LaunchTable, MainWindowButtonsAskForTheirKindInTheirLanguage)
{
    recordEveryKind();
    TForm1 *main = Form1;
    // The main window is switched to Spanish so that a row expecting false shows that its kind is
    // asked for in English all the same.
    main->setLanguage(platform::Language::Spanish);
    // The primer, contig, protein and RFLP windows open as they are created,
    // whatever the main window's language.
    const struct {
        QPushButton *button;
        ToolWindow kind;
        bool spanish;
    } rows[] = {
        { main->BitOPENPRIMERS, ToolWindow::Primers, false },
        { main->BitOPENALIGNEMENT, ToolWindow::Alignment, true },
        { main->BitOPENContig, ToolWindow::Contig, false },
        { main->BitOPENDRAW, ToolWindow::Drawing, true },
        { main->BitPROTEIN, ToolWindow::Protein, false },
        { main->BitBtn6, ToolWindow::Rflp, false },
        { main->BitCompare, ToolWindow::TwoSequences, true },
        { main->ButtonGeneticCode, ToolWindow::GeneticCode, true },
        { main->Btnwww, ToolWindow::WebLinks, true },
        { main->BitOPENRESTRICTION, ToolWindow::Restriction, true },
        { main->BitOPENTRANSLATION, ToolWindow::Translation, true },
        { main->BtnOPENtxt, ToolWindow::Import, false },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        asked.clear();
        r.button->click();
        // Exactly one entry means one press asked for exactly one window.
        ASSERT_EQ(asked.size(), 1u) << "one press, one window";
        EXPECT_EQ(asked[0].kind, r.kind);
        EXPECT_EQ(asked[0].context.trigger, Trigger::Button);
        // The Import window's language flag is left unchecked.
        if (r.kind != ToolWindow::Import) {
            EXPECT_EQ(asked[0].context.spanish, r.spanish);
        }
    }

    // The www toggle released hides the window it opened.
    asked.clear();
    // In the loop above Btnwww was pressed once and is now down, so this second press releases it,
    // and the opener is asked to withdraw its window.
    main->Btnwww->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, ToolWindow::WebLinks);
    EXPECT_EQ(asked[0].context.trigger, Trigger::Withdraw);
}

TEST_F(LaunchTable, MainWindowFunctionKeysAskWithTheirTrigger)
{
    recordEveryKind();
    const struct {
        Qt::Key key;
        ToolWindow kind;
    } rows[] = {
        { Qt::Key_F3, ToolWindow::Primers },
        { Qt::Key_F4, ToolWindow::Alignment },
        { Qt::Key_F5, ToolWindow::Contig },
        { Qt::Key_F6, ToolWindow::Database },
        { Qt::Key_F7, ToolWindow::Drawing },
        { Qt::Key_F8, ToolWindow::Protein },
        { Qt::Key_F9, ToolWindow::GeneticCode },
    };
    for (const auto &r : rows) {
        asked.clear();
        // FormKeyDown is called directly rather than through a shortcut, so the key handling
        // itself is what is tested.
        Form1->FormKeyDown(r.key);
        ASSERT_EQ(asked.size(), 1u) << r.key;
        EXPECT_EQ(asked[0].kind, r.kind);
        EXPECT_EQ(asked[0].context.trigger, Trigger::FunctionKey);
        EXPECT_FALSE(asked[0].context.spanish) << "no language step after a function key";
    }
}

// Form11 is Sequence 3, whose name, text, record name and species all come back in each context.
TEST_F(LaunchTable, SequenceWindowHandsItsSequenceAsAValue)
{
    recordEveryKind();
    TForm11 *w = Form11;
    w->setLanguage(platform::Language::Spanish);
    // The text, record name and species set here must reach every opener unchanged in
    // context.source.
    w->setEditorText(QStringLiteral("ACGTACGT"));
    w->Edit1->setText(QStringLiteral("clone 7"));
    w->ComboBox2->setEditText(QStringLiteral("E. coli"));
    const struct {
        QPushButton *button;
        ToolWindow kind;
    } rows[] = {
        { w->BitOPENRESTRICTION, ToolWindow::Restriction },
        { w->BitOPENPRIMERS, ToolWindow::Primers },
        { w->BitOPENDRAW, ToolWindow::Drawing },
        { w->BitOPENTRANSLATION, ToolWindow::Translation },
        { w->BitOPENDATABASE, ToolWindow::Database },
        { w->BotonAnalyzeSequence, ToolWindow::Composition },
        { w->BtnOPENtxt, ToolWindow::Import },
        { w->BitPROTEIN, ToolWindow::Protein },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        asked.clear();
        r.button->click();
        ASSERT_EQ(asked.size(), 1u);
        const launch::LaunchContext &c = asked[0].context;
        EXPECT_EQ(asked[0].kind, r.kind);
        EXPECT_EQ(c.trigger, Trigger::SequenceWindow);
        EXPECT_TRUE(c.spanish);
        EXPECT_EQ(c.sourceName, u"Sequence 3");
        EXPECT_EQ(c.source.text, u"ACGTACGT");
        EXPECT_EQ(c.source.record.name, u"clone 7");
        EXPECT_EQ(c.source.record.species, u"E. coli");
    }
}

TEST_F(LaunchTable, OpenersOpenTheWindowOfEachKind)
{
    test::ScriptedMessages unexpected;
    // Builds an English context for the trigger. The number is 0 unless given; the Sequence row
    // passes 4, and its window is Form12, Sequence 4.
    const auto context = [](Trigger trigger, int number = 0) {
        launch::LaunchContext c = launch::pressed(false, trigger);
        c.number = number;
        return c;
    };
    // The program's own openers are used here, since this test does not replace them, and each row
    // names the global window the opener must show.
    const struct {
        ToolWindow kind;
        launch::LaunchContext context;
        std::function<QWidget *()> window;
    } rows[] = {
        { ToolWindow::Primers, context(Trigger::Button), [] { return Form23.data(); } },
        { ToolWindow::Alignment, context(Trigger::Button), [] { return Form4.data(); } },
        { ToolWindow::Contig, context(Trigger::FunctionKey), [] { return Form31.data(); } },
        { ToolWindow::Drawing, context(Trigger::FunctionKey), [] { return Form41.data(); } },
        { ToolWindow::Protein, context(Trigger::Button), [] { return Form29.data(); } },
        { ToolWindow::Rflp, context(Trigger::Button), [] { return Form39.data(); } },
        { ToolWindow::TwoSequences, context(Trigger::Button), [] { return Form43.data(); } },
        { ToolWindow::GeneticCode, context(Trigger::Button), [] { return Form45.data(); } },
        { ToolWindow::Restriction, context(Trigger::Button), [] { return Form2.data(); } },
        { ToolWindow::Translation, context(Trigger::FunctionKey), [] { return Form3.data(); } },
        { ToolWindow::Sequence, context(Trigger::Button, 4), [] { return Form12.data(); } },
        { ToolWindow::Database, context(Trigger::FunctionKey), [] { return Form15.data(); } },
        { ToolWindow::Import, context(Trigger::Button), [] { return Form44.data(); } },
        { ToolWindow::WebLinks, context(Trigger::Button), [] { return Form50.data(); } },
        { ToolWindow::About, context(Trigger::Button), [] { return Form14.data(); } },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.kind));
        // openWindow must report success, and the window of that kind must then exist and be
        // visible.
        EXPECT_TRUE(launch::openWindow(r.kind, r.context));
        QWidget *w = r.window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
    }

    // The RFLP button's window comes empty: no result, no enzyme checked.
    EXPECT_TRUE(Form39->RichEdit3->toPlainText().isEmpty());
    // The www toggle released hides its window again.
    launch::openWindow(ToolWindow::WebLinks, context(Trigger::Withdraw));
    // The withdraw trigger hides Form50 without releasing it, because the pointer is still read
    // here.
    EXPECT_FALSE(Form50->isVisible());
    // Sequence windows 2 to 5 all at once.
    launch::openWindow(ToolWindow::AllSequences);
    for (QWidget *w : { static_cast<QWidget *>(Form10.data()), static_cast<QWidget *>(Form11.data()),
             static_cast<QWidget *>(Form12.data()), static_cast<QWidget *>(Form13.data()) })
        EXPECT_TRUE(w->isVisible());
}

TEST_F(LaunchTable, DatabaseAndCompositionStartFromTheSourceValue)
{
    test::ScriptedMessages unexpected;
    launch::LaunchContext c = launch::pressed(false, Trigger::SequenceWindow);
    // The source has only text, with an empty third field, so the composition window takes the
    // window name instead.
    c.source = { true, QStringLiteral("ACGGT"), QString(), {} };
    c.source.record.name = QStringLiteral("clone 7");
    c.source.record.vector = QStringLiteral("pUC");
    c.sourceName = QStringLiteral("Sequence 2");
    EXPECT_TRUE(launch::openWindow(ToolWindow::Database, c));
    ASSERT_TRUE(Form15);
    // The database window takes the record's name into Edit1 and its vector into ComboBox1.
    EXPECT_EQ(Form15->Edit1->text(), u"clone 7");
    EXPECT_EQ(Form15->ComboBox1->currentText(), u"pUC");

    EXPECT_TRUE(launch::openWindow(ToolWindow::Composition, c));
    ASSERT_TRUE(Form48);
    EXPECT_EQ(Form48->RichEdit1, u"ACGGT");
    EXPECT_EQ(Form48->Edit6->text(), u"Sequence 2") << "a source without a path is named";
    // Edit13 shows 5, the number of letters in "ACGGT".
    EXPECT_EQ(Form48->Edit13->text().toInt(), 5);
}

TEST_F(LaunchTable, AKindWithoutOpenerOpensNothing)
{
    // Registering an empty function removes the opener, so openWindow returns false and creates no
    // About window. Teardown registers the real opener again.
    launch::registerOpener(ToolWindow::About, {});
    EXPECT_FALSE(launch::hasOpener(ToolWindow::About));
    EXPECT_FALSE(launch::openWindow(ToolWindow::About));
    EXPECT_FALSE(Form14);
}
