// The RFLP window as a user drives it: the run's checks and messages, the
// line-up paths, input from files and windows, the example, print, find,
// language, screen fit and the hand-overs to and from other windows.
#include "core/restriction/site_search.h"
#include "core/rflp/rflpexample.h"
#include "gui/handover/sources.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/rflp/RflpGraph_form47.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/rflp/companions.h"
#include "gui/root/startup.h"
#include "test_responders.h"
#include "window_shots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace yarwick;

namespace {

// Item indexes into the window's enzyme check list, also used for the laboratory list and as the
// pair entry's enzyme selection; the result checks for "EcoRI" and the like depend on each row
// being the enzyme the constant is named for.
constexpr int kEcoRI = 114;
constexpr int kHindIII = 131;

void click(QPushButton *b)
{
    // The real button: a handler connected twice or not at all shows.
    b->click();
}

// Members are destroyed in reverse order, so the window goes first and the scripted messages and
// the temporary folder outlive it.
class RflpWindow : public ::testing::Test {
protected:
    RflpWindow() { platform::setLanguage(platform::Language::English); }
    // Plain text replaces whatever formats the editors held, so each case starts from unformatted
    // sequences.
    void set(const QString &a, const QString &b)
    {
        w.RichEdit1->setPlainText(a);
        w.RichEdit2->setPlainText(b);
    }
    // Lines are joined with CRLF and written as Latin-1. The QFile closes when it leaves scope, so
    // the data is on disk before the path is used. A failed open is only an EXPECT, so the path is
    // still returned.
    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    }
    // Sixteen empty lines stand before any record appended with <<. A protein file gets "PROTEIN"
    // on the eighth of them. For example, header() << "GAATTC" puts the sequence on the
    // seventeenth line.
    static QStringList header(bool protein = false)
    {
        QStringList lines(16);
        if (protein)
            lines[7] = QStringLiteral("PROTEIN");
        return lines;
    }
    QTemporaryDir dir;
    test::ScriptedMessages messages;
    TForm39 w;
};

// Each check stops the run with its message, in order, and leaves the
// sequences as they were.
TEST_F(RflpWindow, ChecksStopTheRunWithTheirMessages)
{
    // select ticks the EcoRI row before the run. panelHidden is the state Panel12 must have
    // afterwards, which tells the checks that close the panel from those that leave it open.
    const struct {
        const char *a, *b;
        bool select;
        const char *message;
        bool panelHidden;
    } cases[] = {
        { "", "ACGT", true, "Please, load 2 Sequences to compare", false },
        { "ACGT", "ACGT", true, "The Sequences are the same", false },
        { "ACGGT", "AAGCT", false, "Please, select enzymes on the list", true },
        { "ACGGT", "TGGCA", true, "same, but reverse. Open", true },
        { "ACGGT", "TGCCA", true, "same, but complementary. Open", true },
        { "AACGT", "ACGTT", true, "same, but reverse and complementary. Open", true },
        { "ACGZT", "ACGT", true, "neither nucleotides nor aminoacids", false },
    };
    // Each pass clears the list, presses ButtonABRIR and shows Panel12, so every case starts the
    // same way and the panel's state reflects only this run.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        set(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        w.ButCLEARAllEnzymesClick();
        if (c.select)
            w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
        w.ButtonABRIR->setChecked(true);
        w.Panel12->show();
        // The message this case must raise; the order of the cases is the order in which the
        // window checks.
        messages.expect(QString::fromLatin1(c.message));
        click(w.BtnALIGN);
        EXPECT_EQ(w.RichEdit1->toPlainText(), QString::fromLatin1(c.a));
        EXPECT_EQ(w.RichEdit2->toPlainText(), QString::fromLatin1(c.b));
        // A stopped run leaves the align button released, while a completed run leaves it checked,
        // as the next test shows.
        EXPECT_FALSE(w.BtnALIGN->isChecked());
        EXPECT_EQ(w.Panel12->isHidden(), c.panelHidden);
        EXPECT_TRUE(w.RichEdit3->toPlainText().isEmpty());
    }
    // A protein in A: its message, then B is checked too, then a quiet stop.
    set(QStringLiteral("MKVLWAALLVTFLAGCQA"), QStringLiteral("ACGZ"));
    // Two scripted messages: the protein warning for A, then B's check; the run then stops without
    // a third message.
    messages.expect(QStringLiteral("aminoacids. The sequence can not be used"))
        .expect(QStringLiteral("neither nucleotides"));
    click(w.BtnALIGN);
}

// The line-up paths and the global alignment all end in a result text.
TEST_F(RflpWindow, RunsLineUpOrAlignThenWriteTheResult)
{
    // Containment after upper-casing: no difference.
    set(QStringLiteral("gaattc"), QStringLiteral("TTGAATTCAA"));
    // Without a ticked enzyme the run would stop at the "select enzymes" check.
    w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    messages.expect(QStringLiteral("NO RESTRICTION DIFFERENCES"));
    click(w.BtnALIGN);
    EXPECT_EQ(w.RichEdit1->toPlainText(), QStringLiteral("GAATTC"));
    // A, upper-cased, is found inside B starting at offset 2, so its row is padded to B's ten
    // characters: two dashes before and two after.
    EXPECT_EQ(w.RichEdit6, QStringLiteral("--GAATTC--"));
    EXPECT_TRUE(w.BtnALIGN->isChecked());
    EXPECT_EQ(w.CheckListBox1->item(kEcoRI)->checkState(), Qt::Unchecked) << "a run unticks the list";

    // Equal length, reversed (typed in lower case to pass the entry).
    set(QStringLiteral("acggt"), QStringLiteral("TGGCA"));
    w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    messages.expect(QStringLiteral("Sequences are equal but reverse")).expect(QStringLiteral("NO RESTRICTION"));
    click(w.BtnALIGN);
    // The reversal notice carries the plain program caption, unlike the window-input messages
    // below.
    EXPECT_EQ(messages.shown.last().caption, QStringLiteral("Yarwick"));
    EXPECT_EQ(w.RichEdit7, QStringLiteral("ACGGT"));

    // Unrelated enough for the global alignment: an EcoRI site in A only.
    QString a(100, u'T'), b(100, u'T');
    // A has GAATTC at 10 and AAGCTT at 40, while B differs by one base at each site. Two Cs are
    // inserted into B at 60, making B 102 long and A 100, so neither containment nor the
    // equal-length reversal paths apply.
    a.replace(10, 6, QStringLiteral("GAATTC"));
    b.replace(10, 6, QStringLiteral("GAATTG"));
    a.replace(40, 6, QStringLiteral("AAGCTT"));
    b.replace(40, 6, QStringLiteral("AAGCTA"));
    set(a, b.left(60) + QStringLiteral("CC") + b.mid(60));
    w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    w.CheckListBox1->item(kHindIII)->setCheckState(Qt::Checked);
    click(w.BtnALIGN);
    // Both rows of the global alignment have the same length, and dropping the gaps gives back
    // each input exactly.
    EXPECT_EQ(w.RichEdit6.size(), w.RichEdit7.size());
    EXPECT_EQ(QString(w.RichEdit6).remove(u'-'), w.RichEdit1->toPlainText());
    EXPECT_EQ(QString(w.RichEdit7).remove(u'-'), w.RichEdit2->toPlainText());
    const QString result = w.RichEdit3->toPlainText();
    EXPECT_TRUE(result.contains(QStringLiteral("EcoRI")));
}

TEST_F(RflpWindow, ClearResultsKeepsTheLegend)
{
    const QString legend = w.RichEdit10->toPlainText();
    // The legend has ten lines, and neither clearing nor loading the example may touch it.
    ASSERT_EQ(legend.split(u'\n').size(), 10);
    EXPECT_TRUE(legend.startsWith(QStringLiteral("B= C or  G or T  ")));
    w.RichEdit3->setPlainText(QStringLiteral("result"));
    w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    set(QStringLiteral("ACGT"), QStringLiteral("AGGT"));
    click(w.ClearResults);
    EXPECT_TRUE(w.RichEdit3->toPlainText().isEmpty());
    EXPECT_EQ(w.CheckListBox1->item(kEcoRI)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.RichEdit10->toPlainText(), legend);
    EXPECT_EQ(w.RichEdit1->toPlainText(), QStringLiteral("ACGT")) << "the sequences stay";

    // Loading the example raises this hint and fills both sequences and both names.
    messages.expect(QStringLiteral("Select enzimes and click Alignement-Restriction"));
    click(w.BtnSeQExample);
    EXPECT_EQ(w.RichEdit10->toPlainText(), legend);
    EXPECT_EQ(w.RichEdit1->toPlainText(), rflp::exampleSequenceA());
    EXPECT_EQ(w.RichEdit2->toPlainText(), rflp::exampleSequenceB());
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("Rat_CLRP>"));
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("CHO_CLRP>"));

    // The example runs through the global alignment to a result.
    click(w.ButSELECTALLEnzymes);
    click(w.BtnALIGN);
    EXPECT_FALSE(w.RichEdit3->toPlainText().isEmpty());
}

TEST_F(RflpWindow, FileInputIsCheckedBeforeAnythingChanges)
{
    // Each click on an open button takes the next queued path from these scripted dialogs.
    test::ScriptedDialogs dialogs;
    set(QStringLiteral("ACGT"), QStringLiteral("GGCC"));
    w.Edit2->setText(QStringLiteral("B name"));
    w.RichEdit3->setPlainText(QStringLiteral("result"));

    // A protein file and a short file leave B, its name and the result alone.
    dialogs.openAnswers.enqueue(writeFile(QStringLiteral("p.ywk"), header(true) << QStringLiteral("MKV")));
    messages.expect(QStringLiteral("This function does not admit protein sequences"));
    click(w.BtnOpenTo2);
    dialogs.openAnswers.enqueue(writeFile(QStringLiteral("s.ywk"), { QStringLiteral("x") }));
    messages.expect(QStringLiteral("too few lines"));
    click(w.BtnOpenTo2);
    EXPECT_EQ(w.RichEdit2->toPlainText(), QStringLiteral("GGCC"));
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("B name"));
    EXPECT_EQ(w.RichEdit3->toPlainText(), QStringLiteral("result"));

    // A good file: lines joined and cleaned; a malformed record is passed
    // over and the rest of the load goes on.
    const QString path = writeFile(QStringLiteral("good.ywk"),
        header() << QStringLiteral("acg tt12") << QStringLiteral("GG|CC") << QStringLiteral("Font")
                 << QStringLiteral("0-r3") << QStringLiteral("bad record"));
    dialogs.openAnswers.enqueue(path);
    click(w.BtnOpenTo2);
    EXPECT_EQ(w.RichEdit2->toPlainText(), QStringLiteral("ACGTTGGCC"));
    // After a load from file, B's name becomes the file's path.
    EXPECT_EQ(w.Edit2->text(), path);
    EXPECT_TRUE(w.RichEdit3->toPlainText().isEmpty());

    // One clean line keeps its formats.
    dialogs.openAnswers.enqueue(writeFile(QStringLiteral("red.ywk"),
        header() << QStringLiteral("GAATTC") << QStringLiteral("Font") << QStringLiteral("0-r3")));
    click(w.BitOPENFILE);
    EXPECT_EQ(w.RichEdit1->toPlainText(), QStringLiteral("GAATTC"));
    // A cursor at position 1 reports the format of the character before it, so this reads the
    // first base's colour.
    QTextCursor c(w.RichEdit1->document());
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(w.Panel12->isHidden()) << "both sides hold text";
}

TEST_F(RflpWindow, WindowInputLeavesTheTargetAloneWhenTheSourceIsEmpty)
{
    // Both sources return this local by reference, so changing value changes what the next click
    // receives.
    handover::SequenceValue value;
    handover::provideSequence(1, [&] { return value; });
    handover::provideSequence(3, [&] { return value; });
    set(QStringLiteral("ACGT"), QStringLiteral("GGCC"));
    // Marked available but with no text, each source raises its "Empty" message, and the target
    // editor keeps its text.
    value.available = true;
    messages.expect(QStringLiteral("Sequence 1 is Empty"));
    // The arrays are zero-based: index 0 is sequence 1 and index 2 is sequence 3.
    click(w.BitOPENSEQ[0]);
    messages.expect(QStringLiteral("Sequence 3 is Empty"));
    click(w.OpenSeqTo2[2]);
    EXPECT_EQ(messages.shown.last().caption, QStringLiteral("Yarwick-ALIGNMENT"));
    EXPECT_EQ(w.RichEdit1->toPlainText(), QStringLiteral("ACGT"));
    EXPECT_EQ(w.RichEdit2->toPlainText(), QStringLiteral("GGCC"));

    // The middle dot is dropped and the case is raised, while the newline and the digits stay:
    // "ACGT\n12".
    value.text = QStringLiteral("ac·gt\n12");
    value.path = QStringLiteral("/data/x.ywk");
    click(w.BitOPENSEQ[0]);
    EXPECT_EQ(w.RichEdit1->toPlainText(), QStringLiteral("ACGT\n12"));
    // Side A's name gets a "Seq 1=" prefix; side B takes the bare path, or "Sequence 3" when the
    // path is empty.
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("Seq 1=/data/x.ywk"));
    click(w.OpenSeqTo2[2]);
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("/data/x.ywk"));
    value.path.clear();
    click(w.OpenSeqTo2[2]);
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("Sequence 3"));
    // The providers hold a reference to value, so they are removed before it leaves scope.
    handover::provideSequence(1, {});
    handover::provideSequence(3, {});
}

TEST_F(RflpWindow, PrintCoversTheLongestResultLine)
{
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    w.Edit1->setText(QStringLiteral("A>"));
    w.Edit2->setText(QStringLiteral("B>"));
    w.RichEdit1->setPlainText(QString(100, u'A'));
    w.RichEdit2->setPlainText(QString(100, u'C'));
    w.RichEdit3->setPlainText(QString(200, u'G'));
    // A first answer of false cancels the dialog: no job is made, and the button stays down.
    dialogs.printAnswers.enqueue(false);
    click(w.ButtonPRINT);
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_TRUE(w.ButtonPRINT->isChecked()) << "a cancelled print leaves the button pressed";
    dialogs.printAnswers.enqueue(true);
    click(w.ButtonPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    const platform::PrintJob &job = prints.jobs.front();
    EXPECT_EQ(job.title, QStringLiteral("Sequence 1"));
    EXPECT_EQ(job.orientation, QPageLayout::Landscape);
    EXPECT_TRUE(job.plainText.contains(QStringLiteral("        Yarwick. Alignment_Restriction")));
    // The printout has three rules of 96 underscores each, and the 200-base result appears as
    // lines that start with nine spaces.
    EXPECT_EQ(job.plainText.count(QString(96, u'_')), 3);
    EXPECT_TRUE(job.plainText.contains(QStringLiteral("         ") + QString(20, u'G')));
    EXPECT_FALSE(w.ButtonPRINT->isChecked());
}

TEST_F(RflpWindow, FindSearchesTheResult)
{
    // With an empty result, Find raises this message instead of opening the dialog.
    messages.expect(QStringLiteral("First Find restriction differences"));
    click(w.BtnFind);
    w.RichEdit3->setPlainText(QStringLiteral("EcoRI\nHindIII"));
    click(w.BtnFind);
    // The dialog is looked up as a child of the window, so it must be parented to it.
    auto *dialog = w.findChild<platform::FindReplaceDialog *>();
    ASSERT_TRUE(dialog);
    dialog->setFindText(QStringLiteral("HindIII"));
    emit dialog->findNext();
    EXPECT_EQ(w.RichEdit3->textCursor().selectedText(), QStringLiteral("HindIII"));
    // A second search finds nothing after the selection, raises the end message and returns the
    // cursor to the start.
    messages.expect(QStringLiteral("End of Document Reached!             "));
    emit dialog->findNext();
    EXPECT_EQ(w.RichEdit3->textCursor().position(), 0);
    dialog->close();
}

TEST_F(RflpWindow, SpanishCaptionsAndScreenFitKeepFindReachable)
{
    // The Spanish language and the small screen hold for every window built afterwards, until they
    // are reset at the end.
    platform::setLanguage(platform::Language::Spanish);
    platform::setScreenSizeOverride(QSize(800, 600));
    {
        // In its own scope, the window is destroyed before the screen override is cleared.
        TForm39 es;
        EXPECT_EQ(es.LabelIdioma, QStringLiteral("Es"));
        EXPECT_EQ(es.windowTitle(), QStringLiteral("Alineamiento-Restricción"));
        EXPECT_EQ(es.BtnALIGN->text(), QStringLiteral("Alineamiento-Restricción"));
        EXPECT_EQ(es.BtnFind->text(), QStringLiteral("Buscar"));
        EXPECT_EQ(es.BitOPENSEQ[4]->text(), QStringLiteral("Secuencia 5"));
        EXPECT_EQ(es.menu(), es.MainMenuEs);
        es.show();
        QApplication::processEvents();
        // The Find button's centre, moved into Panel20's parent coordinates, must lie inside the
        // panel.
        EXPECT_TRUE(es.Panel20->geometry().contains(es.BtnFind->geometry().translated(es.Panel20->pos()).center()))
            << "Find stays on its tool panel";
        EXPECT_TRUE(es.rect().contains(es.BtnFind->mapTo(&es, es.BtnFind->rect().center())));
        // Back to English: the flag follows, the captions stay.
        platform::setLanguage(platform::Language::English);
        es.hide();
        es.show();
        EXPECT_EQ(es.LabelIdioma, QStringLiteral("En"));
        EXPECT_EQ(es.BtnFind->text(), QStringLiteral("Buscar"));
    }
    platform::setScreenSizeOverride({});
}

// The graph gets this window's run as values; the laboratory list drives
// the window that opened it even when a newer one exists.
TEST_F(RflpWindow, HandOversGoToTheWindowThatOpenedThem)
{
    // The lab list needs two sequences, and the graph needs both sequences and then a completed
    // run; each missing step has its own message.
    messages.expect(QStringLiteral("first load two sequences"));
    click(w.BitOPENLABLIST);
    messages.expect(QStringLiteral("Load sequences A and B"));
    click(w.BitGraphic);
    set(QStringLiteral("TTGAATTCTTAAGCTTTT"), QStringLiteral("TTGAATTGTTAAGCTTTT"));
    messages.expect(QStringLiteral("First clic the Align and restriccion button"));
    click(w.BitGraphic);

    click(w.BitOPENLABLIST);
    ASSERT_TRUE(Form16);
    // A QPointer becomes null if the list is closed and deleted, so the deletes at the end are
    // guarded.
    QPointer<TForm16> list = Form16;
    EXPECT_EQ(list->AdvSmoothLabel1->text(), QStringLiteral("AlignRestriccion"));
    // A newer window becomes the current one, yet the cut must land in w, the window that opened
    // the list.
    QPointer<TForm39> newer = platform::createCurrent(Form39);
    // A partly checked row counts as selected for the cut, since the result then names EcoRI.
    list->CheckListBox1->item(kEcoRI)->setCheckState(Qt::PartiallyChecked);
    click(list->BtnCutLineal);
    EXPECT_TRUE(w.RichEdit3->toPlainText().contains(QStringLiteral("EcoRI")));
    EXPECT_TRUE(newer->RichEdit3->toPlainText().isEmpty());

    messages.expect(QStringLiteral("The graph will display"));
    click(w.BitGraphic);
    ASSERT_TRUE(Form47);
    EXPECT_EQ(Form47->source.nameA, w.Edit1->text());
    EXPECT_EQ(Form47->source.rowA, w.RichEdit6);

    // Compare: its checks, then the comparison entry with both sequences.
    w.Edit1->setText(QStringLiteral("PROTEIN 1"));
    messages.expect(QStringLiteral("only for nucleotide sequences"));
    click(w.BitCompare);
    w.Edit1->setText(QStringLiteral("Protein 1"));
    QStringList compared;
    // The comparison entry is replaced by a recorder and restored afterwards, so later tests see
    // the real entries.
    const handover::Entries saved = handover::entries();
    handover::entries().comparison = [&](const handover::SequencePair &p) {
        compared = { p.textA, p.nameA, p.textB, p.nameB };
    };
    click(w.BitCompare);
    EXPECT_EQ(compared.value(1), QStringLiteral("Protein 1"));
    EXPECT_EQ(compared.value(2), w.RichEdit2->toPlainText());
    handover::entries() = saved;
    delete list.data();
    delete newer.data();
    delete Form47.data();
}

// The window reaches the graph and the multi-sequence window only through
// the openers the root registers: the graph gets this run as values.
TEST_F(RflpWindow, GraphAndMultiSequenceGoThroughTheirOpeners)
{
    // Both openers are replaced by recorders. They are put back before the first ASSERT, so an
    // early return cannot leave the recorders pointing at these locals.
    const rflp::Companions saved = rflp::companions();
    QList<rflp::GraphSource> graphs;
    int multi = 0;
    rflp::companions().graph = [&](const rflp::GraphSource &source) { graphs << source; };
    rflp::companions().multiRestriction = [&] { ++multi; };
    set(QStringLiteral("gaattc"), QStringLiteral("TTGAATTCAA"));
    w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    messages.expect(QStringLiteral("NO RESTRICTION DIFFERENCES"));
    click(w.BtnALIGN);
    messages.expect(QStringLiteral("The graph will display"));
    click(w.BitGraphic);
    // BitBtn1 reaches the multi-sequence opener; the counter must show a single call.
    click(w.BitBtn1);
    rflp::companions() = saved;
    ASSERT_EQ(graphs.size(), 1);
    EXPECT_EQ(graphs[0].sequenceA, QStringLiteral("GAATTC"));
    EXPECT_EQ(graphs[0].nameA, w.Edit1->text());
    EXPECT_EQ(graphs[0].rowA, w.RichEdit6);
    // The graph receives the result as lines split on newlines, not as a reference to the editor.
    EXPECT_EQ(graphs[0].resultLines, w.RichEdit3->toPlainText().split(u'\n'));
    EXPECT_EQ(multi, 1);
}

TEST_F(RflpWindow, PairEntryRunsTheCurrentWindow)
{
    const handover::Entries saved = handover::entries();
    // The real entries are registered here, and Form39 is pointed at w so the pair entry drives
    // this window.
    root::registerSourcesAndEntries();
    QPointer<TForm39> before = Form39;
    Form39 = &w;
    // The pair holds sequence and name for A, the same for B, the enzyme rows to tick, and whether
    // to run.
    handover::RflpPair pair { QStringLiteral("TTGAATTCTTAAGCTTTT"), QStringLiteral("A>"),
        QStringLiteral("TTGAATTGTTAAGCTTTT"), QStringLiteral("B>"), { kEcoRI }, true };
    handover::entries().rflpPair(pair);
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("B>"));
    EXPECT_TRUE(w.RichEdit3->toPlainText().contains(QStringLiteral("EcoRI")));
    EXPECT_TRUE(w.isVisible());
    // Without a run: the window is only shown and reset.
    pair.run = false;
    handover::entries().rflpPair(pair);
    // With run off, the entry only shows the window and resets it, and the earlier result is
    // cleared.
    EXPECT_TRUE(w.RichEdit3->toPlainText().isEmpty());
    Form39 = before;
    handover::entries() = saved;
}

} // namespace

namespace {

// Pictures and a printed PDF to look at, only when a folder is given.
TEST_F(RflpWindow, ScreenshotsAndPrintedResult)
{
    const QString folder = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    // Without a folder the test is skipped, so the normal run writes no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "YARWICK_SCREENSHOT_DIR not set";
    messages.expect(QStringLiteral("Select enzimes"));
    click(w.BtnSeQExample);
    click(w.ButSELECTALLEnzymes);
    click(w.BtnALIGN);
    w.show();
    // Each size is shown and grabbed in turn, and the file name carries the width.
    for (QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        test::showAtSize(&w, size);
        w.grab().save(QStringLiteral("%1/form39_en_%2.png").arg(folder).arg(size.width()));
    }
    QTextDocument document;
    test::ScriptedDialogs dialogs;
    // Even a cancelled print fills RPrint, and it is rendered to PDF below in Courier 15,
    // landscape.
    dialogs.printAnswers.enqueue(false); // cancelled; RPrint holds the lines
    click(w.ButtonPRINT);
    platform::fillReport(document, w.RPrint, platform::ReportStyle { platform::courierFont(15) });
    platform::printDocumentToPdf(document, folder + QStringLiteral("/form39_print.pdf"), QPageLayout::Landscape);

    platform::setLanguage(platform::Language::Spanish);
    platform::setScreenSizeOverride(QSize(800, 600));
    TForm39 es;
    es.ButtonABRIR->setChecked(true);
    // The click handler is called directly after checking the button, so the panel it controls
    // opens before the Spanish pictures are taken.
    es.ButtonABRIRClick();
    es.show();
    for (QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        test::showAtSize(&es, size);
        es.grab().save(QStringLiteral("%1/form39_es_%2.png").arg(folder).arg(size.width()));
    }
    platform::setScreenSizeOverride({});
}

} // namespace
