// Buttons clicked as a user clicks them: each click runs its command once.
// Calling a handler directly cannot show a handler connected twice, so
// these tests press the real buttons and count the dialogs they open.
#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignResult_form56.h"
#include "gui/alignment/AlignResult_form57.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/About_form14.h"
#include "gui/app/Composition_form48.h"
#include "gui/app/Database_form15.h"
#include "gui/app/FileBrowser_form21.h"
#include "gui/app/Import_form44.h"
#include "gui/app/Inicio_form1.h"
#include "gui/app/WebLinks_form50.h"
#include "gui/draw/Draw_form41.h"
#include "gui/platform/windows.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/primers/Primers_form23.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/Restrictiongel_form20.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "gui/restriction/UserEnzyme_form38.h"
#include "gui/restriction/VectorPBlueScript_form24.h"
#include "gui/restriction/VectorPEGFPC1_form8.h"
#include "gui/restriction/VectorPEGFPN1_form9.h"
#include "gui/restriction/VectorPGEMTEV_form6.h"
#include "gui/restriction/VectorPGEMT_form5.h"
#include "gui/restriction/VectorPcDNA_form7.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/translation/Orf_form27.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "test_responders.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace yarwick;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// Each test gets the start-up windows built with an empty command line, the main window shown, and
// a fresh temporary folder; TearDown releases every window, so no window outlives its test.
class MainButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        w = Form1.data();
        w->show();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    // The temporary folder and its files are removed when the fixture is destroyed, so files saved
    // by one test never reach another.
    QTemporaryDir dir;
    TForm1 *w = nullptr;
};

/// How many slots and functions a button's clicked signal reaches.
int clickedReceivers(const QPushButton *button)
{
    // receivers() is protected; a pointer to it taken through a derived
    // class may be applied to any object.
    struct Peek : QPushButton {
        using QObject::receivers;
    };
    // The pointer has type int (QObject::*)(const char *) const, so it can be applied to any
    // QPushButton, not just a Peek. The count is 1 for a button connected once and 2 for one
    // connected twice.
    const auto count = &Peek::receivers;
    // SIGNAL builds the signature string that receivers() matches, here the clicked(bool) signal
    // that click() emits.
    return (button->*count)(SIGNAL(clicked(bool)));
}

} // namespace

// One click each on Save, Open and Print: every click must ask exactly one dialog and use exactly
// one queued answer, which a handler connected twice would not do.
TEST_F(MainButtons, SaveOpenAndPrintClickedOnceShowOneDialogEach)
{
    w->RichEdit1->setPlainText(QStringLiteral("ACGTACGT"));
    const QString first = dir.filePath(QStringLiteral("one.YWK"));
    {
        // Each responder lives in its own block, so a dialog asked after the block ends is not
        // counted against that click.
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(first);
        w->ButtonSALVAR->click();
        EXPECT_EQ(dialogs.requests.size(), 1);
        EXPECT_TRUE(dialogs.saveAnswers.isEmpty());
    }
    // Exactly one file, with the name and extension the dialog answered, shows the save ran once.
    // The saved path also appears in Edit6.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("one.YWK") });
    EXPECT_EQ(w->Edit6->text(), first);
    EXPECT_FALSE(w->ButtonSALVAR->isChecked());

    {
        ScriptedDialogs dialogs;
        ScriptedMessages messages;
        // Opening over a non-empty editor asks first whether to clear the sequence; "yes" lets the
        // load go on, and the text read back must equal what was saved.
        messages.expect(QStringLiteral("The sequence will be cleared"), platform::Answer::Yes);
        dialogs.openAnswers.enqueue(first);
        w->ButtonABRIR->click();
        EXPECT_EQ(dialogs.requests.size(), 1);
    }
    EXPECT_EQ(w->RichEdit1->toPlainText(), QStringLiteral("ACGTACGT"));

    {
        ScriptedDialogs dialogs;
        test::CapturedPrints prints;
        // A single queued answer to the print dialog, used up, with one captured job, means the
        // print command ran once.
        dialogs.printAnswers.enqueue(true);
        w->BtnPRINT->click();
        EXPECT_EQ(prints.jobs.size(), 1);
        EXPECT_TRUE(dialogs.printAnswers.isEmpty());
    }
}

TEST_F(MainButtons, EditorPopupHoldsTheFourClipboardCommands)
{
    // The English and the Spanish editor menus must each hold the same four clipboard actions.
    for (QMenu *menu : { w->PopupMenu1, w->PopupMenuEs })
        EXPECT_EQ(menu->actions().size(), 4) << menu->objectName().toStdString();
}

// A button whose clicked signal reaches two receivers runs its command
// twice, or two commands where one was meant; no window has such a button.
TEST_F(MainButtons, NoButtonOfAnyWindowRunsTwoReceivers)
{
    // The start-up windows, built at their references' first use.
    for (const QWidget *w :
        std::initializer_list<const QWidget *> { Form10, Form11, Form12, Form13, Form29, Form51, Form52, Form53, Form54,
            Form39, Form3, Form4, Form2, Form32, Form55, Form56, Form57, Form21, Form28, Form58 })
        ASSERT_NE(w, nullptr);
    // Every window kind beside the start-up ones, as its launcher makes it.
    platform::createCurrent(Form5);
    // Each launcher makes its window once; the scan below then finds it among the top-level
    // widgets.
    platform::createCurrent(Form6);
    platform::createCurrent(Form7);
    platform::createCurrent(Form8);
    platform::createCurrent(Form9);
    platform::createCurrent(Form14);
    platform::createCurrent(Form15);
    platform::createCurrent(Form16);
    platform::createCurrent(Form17);
    platform::createCurrent(Form18);
    platform::createCurrent(Form20);
    platform::createCurrent(Form23);
    platform::createCurrent(Form24);
    platform::createCurrent(Form25);
    platform::createCurrent(Form27);
    platform::createCurrent(Form31);
    platform::createCurrent(Form37);
    platform::createCurrent(Form38);
    platform::createCurrent(Form40);
    platform::createCurrent(Form41);
    platform::createCurrent(Form43);
    platform::createCurrent(Form44);
    platform::createCurrent(Form45);
    platform::createCurrent(Form46);
    platform::createCurrent(Form48);
    platform::createCurrent(Form50);

    // Every push button of every top-level window is counted. The lower bound of 500 keeps the
    // check from passing when the windows were not built.
    int buttons = 0;
    QStringList twice;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (const QPushButton *b : top->findChildren<QPushButton *>()) {
            ++buttons;
            // An offender is listed as its window class and button name, e.g.
            // "TForm4.ButtonABRIR", and the whole list is shown when the test fails.
            if (clickedReceivers(b) > 1)
                twice << top->metaObject()->className() + QStringLiteral(".") + b->objectName();
        }
    }
    EXPECT_GT(buttons, 500);
    EXPECT_TRUE(twice.isEmpty()) << twice.join(QStringLiteral(", ")).toStdString();
}
