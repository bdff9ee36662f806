// The laboratory list window driven as a user drives it: its three modes,
// the list rebuilt from the catalogue states, open, save and print of list
// files, and the hand-overs to the restriction window.
#include "core/restriction/catalogue.h"
#include "core/restriction/cutting.h"
#include "core/restriction/enzymelist.h"
#include "gui/app/Inicio_form1.h"
#include "gui/enzymes/enzymechecklist.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "restriction_session.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace yarwick;
using restriction::LabListMode;
using restriction::SelectionState;

namespace {

// The three constants are row indices into the catalogue and into CheckListBox1. Their order (20 <
// 114 < 188) is what the catalogue-order checks rely on: a list built by clicking PstI, then
// EcoRI, still reads EcoRI, PstI.
constexpr int kApaI = 20;
constexpr int kEcoRI = 114;
constexpr int kPstI = 188;

// Sites of ApaI, EcoRI and PstI between plain stretches.
const QString kSequence = QStringLiteral("ATATATATATGGGCCCATATATATATATGAATTCTATATATATATATCTGCAGTATATATATATATA");

// Each test starts a restriction session and stops it afterwards. Stopping releases every window
// and resets the language to English, so the Spanish set in one test does not carry into the next.
class LabListWindow : public ::testing::Test, protected test::RestrictionSession {
protected:
    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    // Opens the list the way a user does, through the restriction window's button, and returns the
    // global Form16 that the click is expected to set.
    TForm16 *openFromRestriction()
    {
        r->BitOPENLABLIST->click();
        return Form16;
    }

    // Fills both the editor and the kept copy, so the cut handlers find a loaded sequence.
    void loadSequence() { load(kSequence); }

    // The catalogue text at an index, the same text a line of a list file has to match.
    static QString entry(int index) { return restriction::catalogueEntryTexts().at(index); }

    // The indices that restriction::selectedEntries reports for the list's current states, so
    // tests compare indices rather than item texts.
    static QList<int> selected(const enzymes::EnzymeCheckList *list)
    {
        return restriction::selectedEntries(list->states());
    }

    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void. The
    // file closes when f leaves scope, so the bytes are on disk before the path is used.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Removed with its files when the fixture is destroyed, so each test's list files start fresh.
    QTemporaryDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// Modes and language

TEST_F(LabListWindow, EachOpenerSetsItsMode)
{
    // Kept so the test can tell that the button built a new window instead of showing this one.
    TForm16 *hidden = Form16;
    TForm16 *w = openFromRestriction();
    ASSERT_TRUE(w);
    EXPECT_NE(w, hidden) << "the restriction window's button opens a new window";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->mode(), LabListMode::Restriction);
    EXPECT_EQ(w->AdvSmoothLabel1->text(), u"Restriccion");
    EXPECT_FALSE(w->BtnCutCircular->isHidden());
    EXPECT_EQ(w->windowTitle(), u"List of Enzymes");
    EXPECT_EQ(w->RichEdit4->toPlainText().split(u'\n').size(), 10);
    // One row per catalogue entry, which the index constants need.
    ASSERT_EQ(w->CheckListBox1->count(), restriction::kCatalogueSize);

    // RFLP mode: no circular cut; the linear one hands to the RFLP window.
    w->setMode(LabListMode::Rflp);
    // FormShow follows setMode because the test expects the mode's buttons to be laid out when the
    // window is shown.
    w->FormShow();
    EXPECT_TRUE(w->BtnCutCircular->isHidden());
    EXPECT_TRUE(w->BtnCutLineal->isEnabled());

    // A list file from the command line: no mode, the file's lines as they are.
    const QString path = writeFile(QStringLiteral("lab.YWE"), (entry(kPstI) + "\r\n").toLatin1());
    // The main window's Edit6 holds the path, as the command line leaves it.
    Form1->Edit6->setText(path);
    // openListFile is expected to make the window it builds the global Form16.
    TForm16 *fromFile = TForm16::openListFile(path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(Form16, fromFile);
    EXPECT_EQ(fromFile->mode(), LabListMode::None);
    // With no mode, nothing replaces the label's default text.
    EXPECT_EQ(fromFile->AdvSmoothLabel1->text(), u"AdvSmoothLabel");
    // The CRLF is stripped and the line is otherwise kept as it is.
    EXPECT_EQ(fromFile->labList(), QStringList { entry(kPstI) });
    EXPECT_EQ(selected(fromFile->CheckListBox1), QList<int> { kPstI });
    EXPECT_TRUE(fromFile->Edit6->isVisible());
    EXPECT_EQ(fromFile->Edit6->text(), path);
    // Without a mode, Cut lineal has nowhere to go.
    loadSequence();
    fromFile->BtnCutLinealClick();
    // The restriction window's list stays empty, so no cut reached it.
    EXPECT_TRUE(r->ListBox1.isEmpty());
}

TEST_F(LabListWindow, MainWindowOpensAListFileByItsExtension)
{
    // The .YWE extension is what makes BtnTipoFileClick route the file to the list window.
    const QString path = writeFile(QStringLiteral("main.YWE"), (entry(kEcoRI) + "\r\n").toLatin1());
    Form1->Edit6->setText(path);
    Form1->BtnTipoFileClick();
    ASSERT_TRUE(Form16);
    EXPECT_TRUE(Form16->isVisible());
    EXPECT_EQ(selected(Form16->CheckListBox1), QList<int> { kEcoRI });
    EXPECT_TRUE(Form1->Edit6->text().isEmpty());

    // A file that cannot be read opens no window.
    const QPointer<TForm16> before = Form16;
    Form1->Edit6->setText(dir.filePath(QStringLiteral("missing.YWE")));
    // Registers the box naming the missing file. Without it, the responder fails the test on that
    // box.
    unexpected->expect(QStringLiteral("missing.YWE"));
    Form1->BtnTipoFileClick();
    EXPECT_EQ(Form16, before);
}

TEST_F(LabListWindow, SpanishCaptionsFollowTheMainWindow)
{
    // Set before the window opens, so its captions are taken in Spanish.
    platform::setLanguage(platform::Language::Spanish);
    TForm16 *w = openFromRestriction();
    EXPECT_EQ(w->windowTitle(), u"Lista Enzimas");
    EXPECT_EQ(w->LabelIdioma, u"Es");
    EXPECT_EQ(w->BtnCutLineal->text(), u"Cortar linear");
    EXPECT_EQ(w->BtnSAVE->text(), u"Salvar");
    EXPECT_EQ(w->AdvSmoothLabel3->text(), u"Lista de laboratorio");
    // This label is expected to stay in English.
    EXPECT_EQ(w->AdvSmoothLabel2->text(), u"List of enzymes");
    EXPECT_EQ(w->menu(), w->MainMenuEs);

    // Messages follow the language when they are shown.
    w->setLabList({ entry(kEcoRI) });
    // No sequence is loaded, so the circular cut refuses. The box is in Spanish because that is
    // the language at the moment it is shown.
    unexpected->expect(QStringLiteral("Cargue primero una secuencia"));
    w->BtnCutCircularClick();
    // A refusal hides the list window.
    EXPECT_FALSE(w->isVisible());
}

// ---------------------------------------------------------------------------
// The list

TEST_F(LabListWindow, EveryStateChangeRebuildsTheListInCatalogueOrder)
{
    TForm16 *w = openFromRestriction();
    // A partial check counts as selected, and each change rebuilds the list. PstI is set first,
    // yet EcoRI comes first, because the rebuild follows catalogue index (114 before 188), not
    // click order.
    w->CheckListBox1->item(kPstI)->setCheckState(Qt::PartiallyChecked);
    w->CheckListBox1->item(kEcoRI)->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(w->labList(), (QStringList { entry(kEcoRI), entry(kPstI) }));

    // The cycle's third state deselects.
    w->CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w->labList(), QStringList { entry(kPstI) });
}

TEST_F(LabListWindow, OpenKeepsFileOrderUntilTheNextClick)
{
    TForm16 *w = openFromRestriction();
    // Three lines: a catalogue entry, a line matching nothing, and EcoRI in lower case. The
    // lower-case line still selects EcoRI, so matching ignores case.
    const QByteArray bytes = (entry(kPstI) + "\r\nno such enzyme\r\n" + entry(kEcoRI).toLower() + "\r\n").toLatin1();
    const QString path = writeFile(QStringLiteral("list.YWE"), bytes);
    test::ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    // Checked beforehand so the test can see the handler release it.
    w->ButtonABRIR->setChecked(true);
    // The line that selects nothing is said, not passed over in silence.
    unexpected->expect(QStringLiteral("1 line of the list matches no enzyme of the catalogue"));
    w->ButtonABRIRClick();
    // Straight after an open, the list holds the file's lines verbatim and in file order,
    // including the unmatched and lower-case ones.
    EXPECT_EQ(w->labList(), (QStringList { entry(kPstI), QStringLiteral("no such enzyme"), entry(kEcoRI).toLower() }));
    EXPECT_EQ(selected(w->CheckListBox1), (QList<int> { kEcoRI, kPstI }));
    EXPECT_EQ(w->Edit6->text(), path);
    EXPECT_TRUE(w->Edit6->isVisible());
    EXPECT_FALSE(w->ButtonABRIR->isChecked());

    // One click: catalogue order, the unmatched line gone.
    w->CheckListBox1->item(kApaI)->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(w->labList(), (QStringList { entry(kApaI), entry(kEcoRI), entry(kPstI) }));

    // Saved and opened again, the same list.
    const QString saved = dir.filePath(QStringLiteral("saved"));
    // Given without an extension; the saved file and Edit6 both end in .YWE.
    dialogs.saveAnswers.enqueue(saved);
    w->BtnSAVEClick();
    QFile f(saved + QStringLiteral(".YWE"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Catalogue texts in index order, each followed by CRLF, written as Latin-1.
    EXPECT_EQ(f.readAll(), (entry(kApaI) + "\r\n" + entry(kEcoRI) + "\r\n" + entry(kPstI) + "\r\n").toLatin1());
    EXPECT_EQ(w->Edit6->text(), saved + QStringLiteral(".YWE"));
}

TEST_F(LabListWindow, FailedOrCancelledOpenKeepsTheList)
{
    TForm16 *w = openFromRestriction();
    w->CheckListBox1->item(kEcoRI)->setCheckState(Qt::PartiallyChecked);
    test::ScriptedDialogs dialogs;
    // An empty answer cancels the dialog: no box is expected and nothing changes.
    dialogs.openAnswers.enqueue(std::nullopt);
    w->ButtonABRIRClick();
    dialogs.openAnswers.enqueue(dir.filePath(QStringLiteral("gone.YWE")));
    unexpected->expect(QStringLiteral("gone.YWE"));
    w->ButtonABRIRClick();
    EXPECT_EQ(w->labList(), QStringList { entry(kEcoRI) });
    EXPECT_EQ(selected(w->CheckListBox1), QList<int> { kEcoRI });
    // No file was opened, so Edit6 stays hidden.
    EXPECT_FALSE(w->Edit6->isVisible());

    // A binary file picked by mistake is no list: refused, the list kept.
    QByteArray binary("\x7F"
                      "ELF\x02\x01\x01\0\0");
    for (int i = 0; i < 2048; ++i)
        binary += char(i % 256);
    dialogs.openAnswers.enqueue(writeFile(QStringLiteral("program.YWE"), binary));
    unexpected->expect(QStringLiteral("not text"));
    w->ButtonABRIRClick();
    EXPECT_EQ(w->labList(), QStringList { entry(kEcoRI) });
    EXPECT_EQ(selected(w->CheckListBox1), QList<int> { kEcoRI });

    // An empty file empties the list and the selection.
    dialogs.openAnswers.enqueue(writeFile(QStringLiteral("empty.YWE"), QByteArray()));
    w->ButtonABRIRClick();
    EXPECT_TRUE(w->labList().isEmpty());
    EXPECT_TRUE(selected(w->CheckListBox1).isEmpty());
}

TEST_F(LabListWindow, PrintWritesTheHeadingPathAndItems)
{
    TForm16 *w = openFromRestriction();
    w->CheckListBox1->item(kEcoRI)->setCheckState(Qt::PartiallyChecked);
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    // A declined print dialog makes no job and leaves the button checked.
    dialogs.printAnswers.enqueue(false);
    w->BtnPRINT->setChecked(true);
    w->BtnPRINTClick();
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_TRUE(w->BtnPRINT->isChecked());
    dialogs.printAnswers.enqueue(true);
    w->BtnPRINTClick();
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, u"Restriction");
    EXPECT_EQ(prints.jobs[0].orientation, QPageLayout::Portrait);
    EXPECT_TRUE(prints.jobs[0].plainText.contains(u"LIST OF ENZYMES (LABORATORY LIST)"));
    // Each item is printed trimmed, after eight spaces of indent.
    EXPECT_TRUE(prints.jobs[0].plainText.contains(QStringLiteral("        ") + entry(kEcoRI).trimmed()));
    EXPECT_FALSE(w->BtnPRINT->isChecked());
    // The print buffer is emptied once the job is made.
    EXPECT_TRUE(w->RPrint.isEmpty());
}

// ---------------------------------------------------------------------------
// Hand-overs

TEST_F(LabListWindow, CutLinealHandsTheSelectionToTheRestrictionWindow)
{
    TForm16 *w = openFromRestriction();
    // The empty-list check comes before the sequence check.
    unexpected->expect(QStringLiteral("The Laboratory list is empty"));
    w->BtnCutLinealClick();

    w->CheckListBox1->item(kEcoRI)->setCheckState(Qt::PartiallyChecked);
    unexpected->expect(QStringLiteral("Please, first load one sequence"));
    w->BtnCutLinealClick();
    EXPECT_FALSE(w->isVisible());

    w->show();
    loadSequence();
    // An earlier selection in the restriction window, which the hand-over must replace.
    r->CheckListBox1->item(kPstI)->setCheckState(Qt::PartiallyChecked);
    w->BtnCutLinealClick();
    EXPECT_EQ(r->AdvSmoothLabel3->text(), u"LINEAL");
    EXPECT_EQ(marked(r->CheckListBox1), QList<int> { kEcoRI }) << "the earlier selection is replaced";
    EXPECT_FALSE(r->ListBox1.isEmpty());
    // A successful linear cut minimizes the list window, which is why later tests call showNormal
    // before another cut.
    EXPECT_TRUE(w->isMinimized());
}

TEST_F(LabListWindow, CutCircularAfterALinearCutGivesTheCircularResult)
{
    TForm16 *w = openFromRestriction();
    w->setLabList({});
    loadSequence();
    // The circular refusal capitalizes "List", unlike the linear one's "list", and the expected
    // text has to match it.
    unexpected->expect(QStringLiteral("The Laboratory List is empty"));
    w->BtnCutCircularClick();

    w->CheckListBox1->item(kEcoRI)->setCheckState(Qt::PartiallyChecked);
    w->CheckListBox1->item(kPstI)->setCheckState(Qt::PartiallyChecked);
    w->BtnCutLinealClick();
    // Restored because the linear cut just minimized the window.
    w->showNormal();
    w->BtnCutCircular->setChecked(true);
    w->BtnCutCircularClick();
    EXPECT_EQ(r->AdvSmoothLabel3->text(), u"CIRCULAR");
    EXPECT_FALSE(r->ListBox2.isEmpty());
    EXPECT_EQ(marked(r->CheckListBox1), (QList<int> { kEcoRI, kPstI }));
    // The circular cut leaves the window as it was and releases the button.
    EXPECT_FALSE(w->isMinimized());
    EXPECT_FALSE(w->BtnCutCircular->isChecked());
}

// A circular cut from the list whose enzymes cut nothing ends in the
// circular state with an empty circular list, as from the restriction
// window's own button.
TEST_F(LabListWindow, CutCircularThatFindsNothingEndsCircular)
{
    const int none[] = { 38, kEcoRI, 131, 171, kPstI, 210 }; // BamHI, EcoRI, HindIII, NotI, PstI, SmaI
    TForm16 *w = openFromRestriction();
    QStringList entries;
    for (int i : none)
        entries << entry(i);
    w->setLabList(entries);
    // The six enzymes are expected to find no site in this short sequence.
    load(QStringLiteral("CGTACCTTAAG"));
    for (int i : none)
        w->CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
    w->showNormal();
    unexpected->expect(QStringLiteral("The selected enzymes do not cut the sequence"));
    // click() goes through the button's signal rather than calling the handler.
    w->BtnCutCircular->click();
    EXPECT_EQ(r->AdvSmoothLabel3->text(), u"CIRCULAR");
    EXPECT_TRUE(r->ListBox1.isEmpty());
    EXPECT_TRUE(r->ListBox2.isEmpty());
    // The editor keeps the bare sequence.
    EXPECT_EQ(r->editorText(), u"CGTACCTTAAG") << "no map";
}
