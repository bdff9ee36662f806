// The two-sequence window: its per-side tools and undo, the type checks,
// loading and saving each side, join, length, find in both and the
// hand-overs; and the comparison window it opens.
#include "core/app/sequencefile.h"
#include "core/twoseq/examplepair.h"
#include "core/twoseq/twoseq.h"
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/twoseq/SequenceComparison_form22.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "random_dna.h"
#include "test_responders.h"
#include "window_shots.h"

#include <QBarSet>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;
using test::CapturedPrints;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// Each test opens its windows through the main window, in English with a US English default
// locale. The hand-over entry points are restored at the end, so a test that replaces one does not
// leak its lambdas into the next.
class TwoSequences : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default locale decides how numbers are written; US English gives the decimal point
        // the report expectations rely on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        platform::setLanguage(platform::Language::English);
        // A copy of the entry points taken before the test body runs; TearDown assigns it back.
        saved = handover::entries();
    }
    void TearDown() override
    {
        handover::entries() = saved;
        platform::releaseAllWindows();
        // Closed windows are deleted later through the event loop; sending the posted
        // DeferredDelete events deletes them before the next test. The locale is reset afterwards
        // because one comparison test switches to German.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Form43 is cleared before the press, so the returned pointer is the window this press
    // created, or null when none was.
    TForm43 *open()
    {
        Form43 = nullptr;
        Form1->BitCompare->click();
        return Form43.data();
    }

    static void click(QPushButton *b) { b->click(); }

    handover::Entries saved;
};

} // namespace

// Two presses create two windows, and the global follows the newer one. Closing the older and
// flushing deferred deletes removes only that window: its QPointer turns null, and Form43 still
// points at the second.
TEST_F(TwoSequences, MainWindowOpensOneAndCloseReleasesOnlyItself)
{
    TForm43 *first = open();
    ASSERT_NE(first, nullptr);
    TForm43 *second = open();
    ASSERT_NE(second, first);
    EXPECT_EQ(Form43.data(), second);
    QPointer<TForm43> older = first;
    click(first->ButtonCERRAR);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(older.isNull());
    ASSERT_TRUE(Form43);
    EXPECT_EQ(Form43.data(), second);
}

// The example loads T001 on side A and T005 on side B, with their names replacing the old one, and
// puts A's cursor at the start. ButtonABRIR toggles Panel8 on and off.
TEST_F(TwoSequences, ExampleAndOpenPanel)
{
    TForm43 *w = open();
    w->Edit1->setText("old");
    click(w->BtnSeQExample);
    EXPECT_EQ(w->RichEdit1->toPlainText(), twoseq::exampleT001());
    EXPECT_EQ(w->RichEdit2->toPlainText(), twoseq::exampleT005());
    EXPECT_EQ(w->Edit1->text(), "T001");
    EXPECT_EQ(w->Edit2->text(), "T005");
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);

    click(w->ButtonABRIR);
    EXPECT_TRUE(w->Panel8->isVisible());
    click(w->ButtonABRIR);
    EXPECT_FALSE(w->Panel8->isVisible());
}

TEST_F(TwoSequences, PerSideToolsWorkOnTheirOwnSide)
{
    TForm43 *w = open();
    // Each case gives one side's text, a member pointer to the button, which side it acts on, the
    // expected text and the expected status label. The other side is set to GGGG each time to show
    // it is not touched.
    const struct {
        const char *a;
        QPushButton *TForm43::*button;
        bool sideB;
        const char *expect;
        const char *label;
    } cases[] = {
        { "aacg", &TForm43::Reverse1, false, "gcaa", "Reverse" },
        { "AACG", &TForm43::Comp1, false, "TTGC", "Complementary" },
        { "acgt", &TForm43::Complement2, true, "TGCA", "Complementary" },
        { "AACG", &TForm43::RevCom1, false, "CGTT", "Reverse-Complementary" },
        { "AACG", &TForm43::RevCom2, true, "CGTT", "Reverse-Complementary" },
        { "acgtacgtacgtacgtacgtacgta", &TForm43::Divide10Uno, false, "ACGTACGTAC·GTACGTACGT·ACGTA", "" },
        { "ACGTACGTAC·GTACGTACGT·ACGTA", &TForm43::SinPuntos2, true, "ACGTACGTACGTACGTACGTACGTA", "" },
        { "ACGTACGTAC·GTACGTACGT·ACGTT", &TForm43::Reverse2, true, "TTGCATGCAT·GCATGCATGC·ATGCA", "Reverse" },
    };
    // Reverse keeps case, so aacg becomes gcaa; complement writes capitals, so acgt becomes TGCA.
    // Divide10Uno groups 25 bases in tens with middle dots. Reverse2 on grouped text reverses the
    // 25 bases and regroups them, so a text ending ACGTT begins TTGCATGCAT.
    for (const auto &c : cases) {
        QTextEdit *mine = c.sideB ? w->RichEdit2 : w->RichEdit1;
        QTextEdit *other = c.sideB ? w->RichEdit1 : w->RichEdit2;
        // Side A reports on AdvSmoothLabel3 and side B on AdvSmoothLabel7; the label is cleared
        // first so each case reads only its own text.
        QLabel *state = c.sideB ? w->AdvSmoothLabel7 : w->AdvSmoothLabel3;
        state->clear();
        mine->setPlainText(QString::fromUtf8(c.a));
        other->setPlainText("GGGG");
        click(w->*c.button);
        EXPECT_EQ(mine->toPlainText(), QString::fromUtf8(c.expect)) << c.a;
        EXPECT_EQ(other->toPlainText(), "GGGG");
        EXPECT_EQ(state->text(), QString::fromUtf8(c.label)) << c.a;
    }
    // A second reverse clears the mark.
    w->RichEdit1->setPlainText("ACG");
    w->AdvSmoothLabel3->clear();
    // Two reverses restore ACG and hide the label again.
    click(w->Reverse1);
    click(w->Reverse1);
    EXPECT_EQ(w->RichEdit1->toPlainText(), "ACG");
    EXPECT_TRUE(w->AdvSmoothLabel3->isHidden());

    // Reverse on an empty side B shows a box naming sequence 2.
    ScriptedMessages m;
    m.expect("The sequence 2 is empty");
    w->RichEdit2->clear();
    click(w->Reverse2);
}

// On side A, No shows the no-complement box and leaves AAUGC as it was. On side B, Yes turns AUGC
// into ATGC and complements it to TACG.
TEST_F(TwoSequences, RnaComplementAnsweredNoStopsTheReverseComplement)
{
    TForm43 *w = open();
    {
        ScriptedMessages m;
        m.expect("The sequence 1 is RNA. Change to DNA?", Answer::No)
            .expect("There is no complementary sequence to RNA");
        w->RichEdit1->setPlainText("AAUGC");
        click(w->RevCom1);
        // Neither complemented nor reversed alone.
        EXPECT_EQ(w->RichEdit1->toPlainText(), "AAUGC");
        EXPECT_NE(w->AdvSmoothLabel3->text(), "Reverse-Complementary");
    }
    ScriptedMessages m;
    m.expect("The sequence is RNA. Change to DNA?", Answer::Yes);
    w->RichEdit2->setPlainText("AUGC");
    click(w->Complement2);
    EXPECT_EQ(w->RichEdit2->toPlainText(), "TACG");
}

// A side longer than one paragraph of the editor part is saved as the one
// line it is, also after a font change on it has been undone; the record
// of the font stands at the text's own positions.
TEST_F(TwoSequences, LongSideSavesAsItsOwnLines)
{
    // 3000 times ACGT gives 12000 bases, written as one sequence with buildImage and loaded into
    // side A. The ASSERT makes sure the editor holds them in several paragraphs, so saving has to
    // join them.
    QTemporaryDir dir;
    QString sequence;
    for (int k = 0; k < 3000; ++k)
        sequence += QStringLiteral("ACGT");
    const auto image = seqfile::buildImage(seqfile::SequenceFileTemplate(), {}, sequence, {});
    ASSERT_TRUE(seqfile::writeSequenceFile(dir.filePath("long.YWK"), image));
    TForm43 *w = open();
    ScriptedDialogs d;
    d.openAnswers.enqueue(dir.filePath("long.YWK"));
    click(w->BitOPENFILE);
    ASSERT_GT(w->RichEdit1->document()->blockCount(), 1) << "held as several paragraphs";

    // Saves side A under the given name through the scripted save dialog, then reads the file back
    // with the main window's reader and returns its sequence text.
    const auto savedText = [&](const QString &name) {
        d.saveAnswers.enqueue(dir.filePath(name));
        click(w->ButtonSALVAR1);
        const auto read = seqfile::readSequenceFile(dir.filePath(name), QDate(2000, 1, 1));
        EXPECT_TRUE(read.ok());
        return read.content.sequenceText();
    };
    EXPECT_EQ(savedText("first.YWK"), sequence);

    // Bold from 11,000 for five letters, past the part's first paragraph.
    platform::FontChoice bold { QFont("Courier New"), QColor() };
    bold.font.setBold(true);
    d.fontAnswers.enqueue(bold);
    QTextCursor c(w->RichEdit1->document());
    // End is position 12000, and 1000 back is 11000; five characters are selected from there, so
    // the record reads "11000-B5".
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, 1000);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 5);
    w->RichEdit1->setTextCursor(c);
    click(w->BtnFont1);
    EXPECT_EQ(w->ListBox4.value(0), "11000-B5");
    // Undo takes the font change back, and the saved text must still be the whole sequence as one.
    click(w->BtnUNDO1);
    EXPECT_EQ(savedText("undone.YWK"), sequence);
}

TEST_F(TwoSequences, UndoBringsBackEachSidesOwnText)
{
    // A bold red font on characters 12 to 16 of side A adds a red record and a bold record. A
    // plain red font over B's five characters adds a red record and an "O" record. A's text is
    // then overwritten and undone.
    TForm43 *w = open();
    ScriptedDialogs d;
    w->RichEdit1->setPlainText("AAAAACCCCCGGGGGTTTTTAAAAA");
    w->RichEdit2->setPlainText("TTTTT");
    platform::FontChoice red { QFont("Courier New"), QColor(0xFF, 0, 0) };
    red.font.setBold(true);
    d.fontAnswers.enqueue(red);
    w->RichEdit1->setTextCursor([&] {
        QTextCursor c(w->RichEdit1->document());
        c.setPosition(12);
        c.setPosition(17, QTextCursor::KeepAnchor);
        return c;
    }());
    click(w->BtnFont1);
    EXPECT_EQ(w->ListBox4, (QStringList { "12-r5", "12-B5" }));
    EXPECT_TRUE(w->BtnUNDO1->isVisible());

    platform::FontChoice redPlain { QFont("Courier New"), QColor(0xFF, 0, 0) };
    d.fontAnswers.enqueue(redPlain);
    w->RichEdit2->selectAll();
    click(w->Font2);
    EXPECT_EQ(w->ListBox5, (QStringList { "0-r5", "0-O5" }));

    w->RichEdit1->setPlainText("CHANGED");
    click(w->BtnUNDO1);
    // A's own text, not B's.
    EXPECT_EQ(w->RichEdit1->toPlainText(), "AAAAACCCCCGGGGGTTTTTAAAAA");
    EXPECT_FALSE(w->BtnUNDO1->isVisible());
    click(w->BtnUNDO2);
    // Undo on B brings back B's own five Ts.
    EXPECT_EQ(w->RichEdit2->toPlainText(), "TTTTT");
}

TEST_F(TwoSequences, TypeCheckChains)
{
    TForm43 *w = open();
    {
        ScriptedMessages m;
        w->RichEdit1->setPlainText("acgu");
        // acgu raises no box and is reported as RNA in status field 0.
        w->TipoSecuenciaAClick();
        EXPECT_EQ(w->statusText(0), "RNA");
    }
    {
        // Other characters on both sides: both labelled, A's count first.
        ScriptedMessages m;
        // For "acgtnn 12", Yes deletes the space and the digits, leaving acgtnn. Then the two n's
        // of A and the one of B are counted, A's first, and PanelCaracteres opens.
        m.expect("the Sequence A contains characters", Answer::Yes)
            .expect("The sequence A has 2 characters that are not nucleotides")
            .expect("The sequence B has 1 characters");
        w->RichEdit1->setPlainText("acgtnn 12");
        w->RichEdit2->setPlainText("acgtn");
        w->TipoSecuenciaAClick();
        EXPECT_TRUE(w->PanelCaracteres->isVisible());
        EXPECT_EQ(w->RichEdit1->toPlainText(), "acgtnn");
    }
    {
        ScriptedMessages m;
        m.expect("The sequence had 2 characters without nucleotide code").expect("The sequence B had 1 characters");
        // BtnRemoveN removes those n's from both sides, writes capitals and closes the panel.
        click(w->BtnRemoveN);
        EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGT");
        EXPECT_EQ(w->RichEdit2->toPlainText(), "ACGT");
        EXPECT_FALSE(w->PanelCaracteres->isVisible());
    }
    {
        ScriptedMessages m;
        m.expect("the Sequence B contains characters", Answer::No)
            .expect("Sorry, this text can not be used in Yarwick");
        w->RichEdit2->setPlainText("acgtnn");
        // No on side B refuses the text and leaves it as typed.
        click(w->Reverse2);
        EXPECT_EQ(w->RichEdit2->toPlainText(), "acgtnn");
    }
    {
        // A protein moves to Protein 1 and leaves B empty; A is untouched.
        QString moved;
        // The protein hand-over entry is replaced to capture the text; an absent text is recorded
        // as empty.
        handover::entries().proteinHandOver
            = [&](const handover::ProteinHandOver &p) { moved = p.text.value_or(QString()); };
        ScriptedMessages m;
        m.expect("the sequence 2 may be made up of aminoacids", Answer::Yes);
        w->RichEdit2->setPlainText("MKVLWQRS");
        w->TipoSecuenciaBClick();
        EXPECT_EQ(moved, "MKVLWQRS");
        EXPECT_TRUE(w->RichEdit2->toPlainText().isEmpty());
        EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGT");
    }
}

TEST_F(TwoSequences, SavedSidesOpenEverywhereWithTheirRecords)
{
    QTemporaryDir dir;
    TForm43 *w = open();
    ScriptedDialogs d;
    w->RichEdit1->setPlainText("ACGTACGTAC");
    // ListBox4 holds a repeated record. After saving it holds "0-r1" and "2-B3": the repeat is
    // dropped and the rest are in start order.
    w->ListBox4 = QStringList { "2-B3", "0-r1", "2-B3" };
    w->Edit1->setText(dir.filePath("first.YWK"));
    w->AdvSmoothDatePicker1->setDate(QDate(2026, 12, 13));
    d.saveAnswers.enqueue(dir.filePath("sideA.YWK"));
    click(w->ButtonSALVAR1);
    ASSERT_EQ(d.requests.size(), 1);
    // The save dialog is offered Edit1's path without its .YWK extension, and Edit1 then shows the
    // path actually chosen.
    EXPECT_EQ(d.requests[0].fileName, dir.filePath("first"));
    EXPECT_EQ(w->ListBox4, (QStringList { "0-r1", "2-B3" }));
    EXPECT_EQ(w->Edit1->text(), dir.filePath("sideA.YWK"));

    // The main window's reader takes the file with its records.
    const auto main = seqfile::readSequenceFile(dir.filePath("sideA.YWK"), QDate(2000, 1, 1));
    // The main window's reader sees two format runs and the date picked in the window.
    ASSERT_TRUE(main.ok());
    EXPECT_EQ(main.content.sequenceText(), "ACGTACGTAC");
    EXPECT_EQ(main.content.runs.size(), 2);
    EXPECT_EQ(main.content.record.date, QDate(2026, 12, 13));

    // The other side opens it, records in place.
    d.openAnswers.enqueue(dir.filePath("sideA.YWK"));
    // BtnOpenTo2 loads the same file into side B with its records applied, so the bold run covers
    // character 2, read with the cursor at 3; the open panel is closed afterwards.
    click(w->BtnOpenTo2);
    EXPECT_EQ(w->RichEdit2->toPlainText(), "ACGTACGTAC");
    EXPECT_EQ(w->ListBox5, (QStringList { "0-r1", "2-B3" }));
    QTextCursor c(w->RichEdit2->document());
    c.setPosition(3);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(w->Panel8->isVisible());

    // A file the main window writes opens here.
    seqfile::SequenceRecord record;
    record.name = "plasmid";
    record.date = QDate(2026, 1, 2);
    const auto image = seqfile::buildImage(
        seqfile::SequenceFileTemplate(), record, "ggcc\ntta", { seqfile::FormatRecord { 1, 'I', 2 } });
    ASSERT_TRUE(seqfile::writeSequenceFile(dir.filePath("main.YWK"), image));
    d.openAnswers.enqueue(dir.filePath("main.YWK"));
    click(w->BitOPENFILE);
    EXPECT_EQ(w->RichEdit1->toPlainText(), "GGCCTTA");
    EXPECT_EQ(w->ListBox4, (QStringList { "1-I2" }));
    EXPECT_EQ(w->ListBox1[10], "plasmid");
}

TEST_F(TwoSequences, BadFilesChangeNothing)
{
    QTemporaryDir dir;
    TForm43 *w = open();
    ScriptedDialogs d;
    w->RichEdit1->setPlainText("acg tnn");
    const QStringList imageBefore = w->ListBox1;

    // A protein file is refused and leaves the side's header as it was.
    QStringList protein = seqfile::SequenceFileTemplate();
    // The protein file is refused with a box. ListBox1 keeps its earlier header, while Edit1 takes
    // the refused path and side A's text reads ACGT afterwards.
    protein[7] = "PROTEIN";
    protein << "MKV";
    ASSERT_TRUE(seqfile::writeSequenceFile(dir.filePath("p.YWK"), protein));
    {
        ScriptedMessages m;
        m.expect("This is a PROTEIN sequence");
        d.openAnswers.enqueue(dir.filePath("p.YWK"));
        click(w->BitOPENFILE);
    }
    EXPECT_EQ(w->ListBox1, imageBefore);
    EXPECT_EQ(w->Edit1->text(), dir.filePath("p.YWK"));
    EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGT");

    // Too short: a message, nothing changed.
    ASSERT_TRUE(seqfile::writeSequenceFile(dir.filePath("s.YWK"), { "a", "b", "c" }));
    {
        ScriptedMessages m;
        m.expect("not a sequence file");
        d.openAnswers.enqueue(dir.filePath("s.YWK"));
        click(w->BtnOpenTo2);
    }
    // Side B's name field stays empty.
    EXPECT_TRUE(w->Edit2->text().isEmpty());

    // Malformed records are passed over; the load finishes.
    QStringList bad = seqfile::SequenceFileTemplate();
    bad << "acgt"
        << "Font"
        << "x-B1"
        << "0-B2";
    ASSERT_TRUE(seqfile::writeSequenceFile(dir.filePath("b.YWK"), bad));
    {
        ScriptedMessages m;
        // "x-B1" has no number for its start and is passed over, with one box counting it; "0-B2"
        // still applies, and side B gets the bases in capitals.
        m.expect("1 format lines");
        d.openAnswers.enqueue(dir.filePath("b.YWK"));
        click(w->BtnOpenTo2);
    }
    EXPECT_EQ(w->RichEdit2->toPlainText(), "ACGT");
    EXPECT_EQ(w->ListBox5, (QStringList { "0-B2" }));
}

// Join appends B to A, drops the space and writes capitals, so "AC GT" and "uuaa" give ACGTUUAA; B
// and A's name field are cleared.
TEST_F(TwoSequences, JoinLengthAndFindInBoth)
{
    TForm43 *w = open();
    w->RichEdit1->setPlainText("AC GT");
    w->RichEdit2->setPlainText("uuaa");
    w->Edit1->setText("a");
    w->Edit2->setText("b");
    click(w->BtnJoin);
    EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGTUUAA");
    EXPECT_TRUE(w->RichEdit2->toPlainText().isEmpty());
    EXPECT_TRUE(w->Edit1->text().isEmpty());

    w->RichEdit1->setPlainText(QString("ACGT").repeated(20) + "A");
    click(w->BtnLongitud1);
    const QStringList lines = w->RichEdit1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[4], QString(9, ' '));
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Length= 81");
    // A long sequence's display goes in a few blocks at a time and reads
    // as the display made whole.
    const QString longBases = test::randomDna(300'000, 5).toUpper();
    w->RichEdit1->setPlainText(longBases);
    click(w->BtnLongitud1);
    // EXPECT_TRUE with == reports a mismatch without printing two strings of about 300000
    // characters, as EXPECT_EQ would.
    EXPECT_TRUE(w->RichEdit1->toPlainText() == twoseq::lengthDisplay(longBases));
    EXPECT_EQ(w->AdvSmoothLabel3->text(), "Length= 300000");

    w->RichEdit1->setPlainText("GAATTCGAATTC");
    w->RichEdit2->setPlainText("CCGAATTC");
    {
        ScriptedMessages m;
        // BtnFindAB opens find dialog 2, which searches both sides together.
        click(w->BtnFindAB);
    }
    platform::FindReplaceDialog *dlg = w->findDialog(2);
    ASSERT_TRUE(dlg->isVisible());
    dlg->setFindText("GAATTC");
    {
        ScriptedMessages m;
        // The first find selects GAATTC at 0 in A and at 2 in B, and marks B's match bold: the
        // cursor at 3 reads character 2.
        emit dlg->findNext();
        EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 0);
        EXPECT_EQ(w->RichEdit2->textCursor().selectionStart(), 2);
    }
    QTextCursor c(w->RichEdit2->document());
    c.setPosition(3);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    {
        ScriptedMessages m;
        m.expect("End of Document Reached!");
        // A has a second match at 6 but B has none, so the end box appears while A still moves on.
        emit dlg->findNext();
        EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 6);
    }
}

TEST_F(TwoSequences, HandOversPassTheAgreedTexts)
{
    TForm43 *w = open();
    QList<handover::SequencePair> aligned, contig;
    QList<handover::RflpPair> rflp;
    QStringList records, names;
    // The program's entry points go back when the test ends.
    const handover::Entries saved = handover::entries();
    // The destructor puts the entry points back even when an ASSERT leaves the test early.
    struct Restore {
        const handover::Entries &saved;
        ~Restore() { handover::entries() = saved; }
    } restore { saved };
    handover::entries().alignmentPair = [&](const handover::SequencePair &p) { aligned << p; };
    handover::entries().contigPair = [&](const handover::SequencePair &p) { contig << p; };
    handover::entries().rflpPair = [&](const handover::RflpPair &p) { rflp << p; };
    handover::entries().primerSequences = [&](const QStringList &r, const QStringList &n) {
        records = r;
        names = n;
    };
    // 45 x's plus 16 characters make a 61-character name. The contig hand-over shortens it to four
    // x's, "..." and the last sixteen, while RFLP passes it whole.
    const QString longName = QString(45, 'x') + "0123456789abcdef";

    w->RichEdit1->setPlainText("ac gt 12");
    w->RichEdit2->setPlainText("GGTTAA");
    w->Edit2->setText(longName);
    // Alignment cleans side A to ACGT, in the editor too, and names an unnamed side "Sequence A".
    click(w->BitOPENALIGNEMENT);
    ASSERT_EQ(aligned.size(), 1);
    EXPECT_EQ(aligned[0].textA, "ACGT");
    EXPECT_EQ(aligned[0].nameA, "Sequence A");
    EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGT");

    click(w->BitOPENContig);
    ASSERT_EQ(contig.size(), 1);
    EXPECT_EQ(contig[0].nameA, "Sequence A (2 Sequences)");
    EXPECT_EQ(contig[0].nameB, "xxxx...0123456789abcdef");

    w->RichEdit1->setPlainText("acn |·12");
    // From "acn |·12" RFLP receives "acn": the letters stay as typed, n included, and the other
    // characters are gone; run is false.
    click(w->BitOpenRFLP);
    ASSERT_EQ(rflp.size(), 1);
    EXPECT_EQ(rflp[0].sequenceA, "acn");
    EXPECT_FALSE(rflp[0].run);
    EXPECT_EQ(rflp[0].nameB, longName);

    w->RichEdit1->setPlainText("acgt");
    w->Edit2->clear();
    // Primers gets each side in capitals between > and <, with default names while both name
    // fields are empty.
    click(w->BitOpenPrimers);
    EXPECT_EQ(records, (QStringList { ">ACGT<", ">GGTTAA<" }));
    EXPECT_EQ(names, (QStringList { "Sequence A", "Sequence B" }));

    // Compare opens a comparison window through the registered entry.
    handover::entries().comparison = saved.comparison;
    Form22 = nullptr;
    w->Edit1->setText("first");
    click(w->BitCompare);
    ASSERT_TRUE(Form22);
    EXPECT_EQ(Form22->Edit21->text(), "first");
    // The 4 and 6 equal the lengths of ACGT and GGTTAA.
    EXPECT_EQ(Form22->Edit4->text(), "4");
    EXPECT_EQ(Form22->Edit17->text(), "6");

    // Only one side: nothing, no message.
    Form22 = nullptr;
    w->RichEdit1->clear();
    click(w->BitCompare);
    EXPECT_FALSE(Form22);
}

TEST_F(TwoSequences, SpanishOneWay)
{
    // The language is set before the window opens, so it is built in Spanish; Comp1 on an empty
    // side then shows the Spanish box.
    platform::setLanguage(platform::Language::Spanish);
    TForm43 *w = open();
    EXPECT_EQ(w->LabelIdioma, "Es");
    EXPECT_EQ(w->windowTitle(), "Dos secuencias");
    EXPECT_EQ(w->BtnJoin->text(), "Unir B en A");
    EXPECT_EQ(w->BitOpenRFLP->text(), "RFLP");
    ScriptedMessages m;
    m.expect("La secuencia 1 está vacía");
    click(w->Comp1);
}

// The comparison window.

TEST_F(TwoSequences, ComparisonWindowFieldsChartEnterAndReport)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TForm22 *w = TForm22::open({ "A", "acgu", "x,yz", QString(), platform::Language::Unset });
    ASSERT_EQ(Form22.data(), w);
    EXPECT_EQ(w->Edit1->text(), "392,20");
    EXPECT_EQ(w->Edit5->text(), "784,41");
    EXPECT_EQ(w->Edit15->text(), "488,20");
    // A name keeps its comma and all that follows.
    EXPECT_EQ(w->Edit21->text(), "x,yz");
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    EXPECT_EQ(w->Edit26->text(), "1");
    EXPECT_EQ(w->Edit3->text(), "Unequal");
    EXPECT_EQ(w->Edit20->text(), "Unequal Seq B > Seq A");
    EXPECT_EQ(w->Series1->count(), 5);

    w->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(w, &enter);
    // Enter in the window grows Series1 from 5 to 10 points, and Series2's tenth point is 1.0.
    EXPECT_EQ(w->Series1->count(), 10);
    EXPECT_EQ(w->Series2->at(9), 1.0);

    CapturedPrints prints;
    ScriptedDialogs d;
    d.printAnswers.enqueue(true);
    // An accepted dialog gives one job with the report lines; the cancelled second print adds
    // none. Closing then deletes the window once deferred deletes run.
    click(w->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, "SequenceComparison");
    const QStringList lines = prints.jobs[0].plainText.split('\n');
    ASSERT_GE(lines.size(), 43);
    EXPECT_EQ(lines[6], "x,yz");
    EXPECT_EQ(lines[20], "        MW DOUBLE DNA:784,41");
    EXPECT_EQ(lines[25], "Sequence B");
    EXPECT_EQ(lines[37], "        MW SINGLE DNA:");

    d.printAnswers.enqueue(false);
    click(w->BtnPRINT);
    EXPECT_EQ(prints.jobs.size(), 1);

    QPointer<TForm22> gone = w;
    click(w->ButtonCERRAR);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

// The report is the last comparison's, whatever a field shows since; the
// names are the user's as they stand.
TEST_F(TwoSequences, ComparisonReportPrintsTheKeptResult)
{
    // The fields are changed after the comparison, but the print still carries the computed weight
    // 2629.60 and GC 50%, ACGT having two of four bases G or C. It shows the edited "renamed" as
    // side B's name.
    TForm22 *w = TForm22::open({ "ACGT", "ACG", "one", "two", platform::Language::Unset });
    w->Edit5->setText(QStringLiteral("0"));
    w->Edit23->clear();
    w->Edit22->setText(QStringLiteral("renamed"));
    CapturedPrints prints;
    ScriptedDialogs d;
    d.printAnswers.enqueue(true);
    click(w->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    const QStringList lines = prints.jobs[0].plainText.split('\n');
    ASSERT_GE(lines.size(), 43);
    EXPECT_EQ(lines[20], "        MW DOUBLE DNA:2629.60");
    EXPECT_EQ(lines[14], "        Proportion GC: 50% ");
    EXPECT_EQ(lines[25], "renamed");
}

TEST_F(TwoSequences, ComparisonWindowInSpanish)
{
    platform::setLanguage(platform::Language::Spanish);
    // In Spanish the title, label and series name change, while Edit3's result word stays "Equal".
    TForm22 *w = TForm22::open({ "ACGT", "ACGT", QString(), QString(), platform::Language::Unset });
    EXPECT_EQ(w->windowTitle(), "Comparación de secuencias");
    EXPECT_EQ(w->Label13->text(), "P.M. una hebra");
    EXPECT_EQ(w->Series1->label(), "Secuencia A");
    EXPECT_EQ(w->Edit3->text(), "Equal");
}

// On the smallest screen the fit shrinks what the window asks for but keeps
// the fonts readable: the weight boxes still show every digit.
TEST_F(TwoSequences, ComparisonWeightsWholeOnASmallScreen)
{
    // Under the 800x600 override the window is shown at 800x570. Each weight box's text, in
    // pixels, must fit inside its contents rectangle less its text margins.
    platform::setScreenSizeOverride(QSize(800, 600));
    TForm22 *c
        = TForm22::open({ twoseq::exampleT001(), twoseq::exampleT005(), "T001", "T005", platform::Language::Unset });
    test::showAtSize(c, QSize(800, 570));
    for (QLineEdit *box : { c->Edit1, c->Edit2, c->Edit5, c->Edit6, c->Edit15, c->Edit16 }) {
        ASSERT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
        const QRect room = box->contentsRect().marginsRemoved(box->textMargins());
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room.width())
            << box->objectName().toStdString() << " \"" << box->text().toStdString() << "\"";
    }
    platform::setScreenSizeOverride({});
}

// Pictures for a person to look at; written only when YARWICK_SCREENSHOT_DIR
// names a folder.
TEST_F(TwoSequences, Pictures)
{
    // The pictures are written only when the environment variable names a folder; otherwise the
    // test is skipped.
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "no picture folder";
    for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
        platform::setScreenSizeOverride(screen);
        for (const bool spanish : { false, true }) {
            platform::setLanguage(spanish ? platform::Language::Spanish : platform::Language::English);
            // The area is the screen less 30 pixels of height, for each screen and each language.
            const QSize area(screen.width(), screen.height() - 30);
            TForm43 *w = open();
            test::showAtSize(w, area);
            click(w->BtnSeQExample);
            click(w->ButtonABRIR);
            w->AdvSmoothLabel3->setText("Reverse");
            w->AdvSmoothLabel3->show();
            QCoreApplication::processEvents();
            const QString tag
                = QStringLiteral("%1x%2_%3").arg(screen.width()).arg(screen.height()).arg(spanish ? "es" : "en");
            w->grab().save(dir + "/twoseq_" + tag + ".png");
            if (!spanish) {
                // A 1 Mb sequence's length display, shown in its middle.
                w->RichEdit1->setPlainText(test::randomDna(1'000'000, 7).toUpper());
                click(w->BtnLongitud1);
                QScrollBar *bar = w->RichEdit1->verticalScrollBar();
                bar->setValue(bar->maximum() / 2);
                QCoreApplication::processEvents();
                w->grab().save(dir + "/twoseq_length_" + tag + ".png");
            }
            TForm22 *c = TForm22::open(
                { twoseq::exampleT001(), twoseq::exampleT005(), "T001", "T005", platform::Language::Unset });
            test::showAtSize(c, area);
            c->grab().save(dir + "/twoseq_comparison_" + tag + ".png");
            if (!spanish && screen.width() == 1366) {
                QTextDocument report;
                c->fillReport(report);
                platform::printDocumentToPdf(report, dir + "/comparison_report.pdf", QPageLayout::Portrait);
            }
        }
    }
    platform::setScreenSizeOverride({});
}

TEST_F(TwoSequences, StatusBarFindAndReplacePerSide)
{
    TForm43 *w = open();
    w->show();
    w->RichEdit1->setPlainText("AAA");
    w->RichEdit2->setPlainText("CCGG");
    // A press in A before the first character gives 0; in B, 1.
    QMouseEvent pressA(
        QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->RichEdit1->viewport(), &pressA);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->statusText(0), "Nucleotide position=0");
    QMouseEvent pressB(
        QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->RichEdit2->viewport(), &pressB);
    QCoreApplication::processEvents();
    // B's position goes to status field 2 with its own prefix.
    EXPECT_EQ(w->statusText(2), " SeQ B Nucleotide position=1");
    // A grouped text leaves the status bar as it was.
    w->RichEdit1->setPlainText(QStringLiteral("AAAAAAAAAA·A"));
    // The type check writes DNA to field 0, and a later press in A leaves it there.
    w->TipoSecuenciaAClick();
    EXPECT_EQ(w->statusText(0), "DNA");
    QCoreApplication::sendEvent(w->RichEdit1->viewport(), &pressA);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->statusText(0), "DNA");

    // Replace All of A by AA in AAA: three replacements, in A only.
    w->RichEdit1->setPlainText("AAA");
    // BotonReplace1 opens replace dialog 0, which acts on side A only.
    click(w->BotonReplace1);
    platform::FindReplaceDialog *replace = w->replaceDialog(0);
    ASSERT_TRUE(replace->isVisible());
    replace->setFindText("A");
    replace->setReplaceText("AA");
    {
        ScriptedMessages m;
        m.expect("3 replacements made.");
        emit replace->replaceAll();
    }
    EXPECT_EQ(w->RichEdit1->toPlainText(), "AAAAAA");
    EXPECT_EQ(w->RichEdit2->toPlainText(), "CCGG");

    // B's find reaches its end with its own message and starts again at 0.
    click(w->BotonFind2);
    // BotonFind2 uses find dialog 1, which searches side B.
    platform::FindReplaceDialog *find = w->findDialog(1);
    find->setFindText("GG");
    {
        ScriptedMessages m;
        emit find->findNext();
        EXPECT_EQ(w->RichEdit2->textCursor().selectedText(), "GG");
        m.expect("Sequence 2.  End of Document Reached!");
        emit find->findNext();
        EXPECT_EQ(w->RichEdit2->textCursor().position(), 0);
    }
}

// Side A prints with its name pA. B's first print is cancelled; the second is accepted with the
// name field empty, so its name line is ten spaces. Exactly two jobs result.
TEST_F(TwoSequences, EachSidePrintsItsOwnCopy)
{
    TForm43 *w = open();
    CapturedPrints prints;
    ScriptedDialogs d;
    w->RichEdit1->setPlainText("ACGTACGT");
    w->Edit1->setText("pA");
    w->RichEdit2->setPlainText("GGGG");
    d.printAnswers.enqueue(true);
    click(w->BitPRINT1);
    d.printAnswers.enqueue(false);
    click(w->BitPRINTSEQ2);
    d.printAnswers.enqueue(true);
    w->Edit2->clear();
    click(w->BitPRINTSEQ2);
    ASSERT_EQ(prints.jobs.size(), 2);
    EXPECT_EQ(prints.jobs[0].title, "Sequence 1");
    EXPECT_EQ(prints.jobs[0].plainText.split('\n'),
        (QStringList { "          Yarwick", " ", "          SEQUENCE A  ", "          pA", " ", "ACGTACGT" }));
    EXPECT_EQ(prints.jobs[1].title, "Sequence 2");
    EXPECT_EQ(prints.jobs[1].plainText.split('\n').mid(2),
        (QStringList { "          SEQUENCE B  ", QString(10, ' '), " ", "GGGG" }));
}
