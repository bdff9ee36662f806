// The contig, all-contigs and save-contig windows driven as a user would:
// buttons clicked, every box and dialog answered through the responders.
#include "core/alignment/contig.h"
#include "core/app/sequencefile.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/AllContigs_form49.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/alignment/SaveContig_form35.h"
#include "gui/app/Inicio_form1.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/seqwin/SequenceWindow.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "test_responders.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace yarwick;
using platform::Answer;
using test::CapturedPrints;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// Each test builds the start-up windows, runs the main window's FormCreate and opens one contig
// window as w. The All contigs, save and alignment windows are reached through the globals Form49,
// Form35 and Form4, read right after the click that opens them.
class ContigWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        Form1->FormCreate();
        w = platform::createCurrent(Form31);
        w->show();
    }
    // Releasing every window after each test keeps one test's globals and texts out of the next.
    void TearDown() override { platform::releaseAllWindows(); }

    // A click as the button gives it: every connected handler runs.
    static void click(QPushButton *b) { b->click(); }
    // Sets the A and B texts directly, without the loaders, so the name boxes keep whatever they
    // held.
    void setPair(const QString &a, const QString &b)
    {
        w->RichEdit7->setPlainText(a);
        w->RichEdit8->setPlainText(b);
    }
    // All contigs opened from this window and joined at one position.
    TForm49 *allContigsJoinedAt(int position)
    {
        click(w->BtnAll);
        TForm49 *all = Form49;
        // Returns null when BtnAll opened no window, so callers ASSERT on the result before using
        // it.
        if (all) {
            all->ScrollBar1->setValue(position);
            click(all->BtnCONTIG);
            click(all->BtnJoin);
        }
        return all;
    }
    // The worked pair searched and joined: one run record.
    void joinWorkedPair()
    {
        setPair(QStringLiteral("GATTACA"), QStringLiteral("TACAGG"));
        click(w->BtnCONTIG);
        click(w->BtnJoin);
        // The record gives where the red run starts in the joined contig and how long it is.
        // GATTACA and TACAGG share TACA, so B starts at 3, and the run of 6 reaches the end of the
        // 9 letters of GATTACAGG.
        ASSERT_EQ(w->ListBox4, QStringList { QStringLiteral("3-r6") });
    }
    static QColor colourAt(QTextEdit *e, int pos)
    {
        QTextCursor c(e->document());
        // The cursor is set one place after pos because QTextCursor::charFormat gives the format
        // of the character just before the cursor.
        c.setPosition(pos + 1);
        return c.charFormat().foreground().color();
    }

    TForm31 *w = nullptr;
};

} // namespace

TEST_F(ContigWindow, ExamplePairJoinsWithItsRedRun)
{
    ScriptedMessages none;
    click(w->BtnSeQExample);
    // Join stays hidden until a search has placed the two texts.
    EXPECT_FALSE(w->BtnJoin->isVisible());
    click(w->BtnCONTIG);
    EXPECT_TRUE(w->BtnCONTIG->isChecked());
    EXPECT_TRUE(w->BtnJoin->isVisible());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    // 36 blocks of four lines, the last a single blank.
    EXPECT_EQ(w->RichEdit2->document()->blockCount(), 36 * 4);
    EXPECT_EQ(colourAt(w->RichEdit2, 0), QColor(Qt::black));
    EXPECT_EQ(colourAt(w->RichEdit2, 2 * 81), QColor(Qt::red));

    click(w->BtnJoin);
    EXPECT_EQ(w->JoinedContig.size(), 2812);
    EXPECT_EQ(w->RichEdit2->toPlainText(), w->JoinedContig);
    // The run reaches the contig's end: 2698 + 114 = 2812, the joined length. The colour changes
    // from black to red at 2698.
    EXPECT_EQ(w->ListBox4, QStringList { QStringLiteral("2698-r114") });
    EXPECT_EQ(colourAt(w->RichEdit2, 2697), QColor(Qt::black));
    EXPECT_EQ(colourAt(w->RichEdit2, 2698), QColor(Qt::red));
    EXPECT_TRUE(w->PanelProcesar->isVisible());
    // Join twice records the run twice.
    click(w->BtnJoin);
    EXPECT_EQ(w->ListBox4.size(), 2);
}

TEST_F(ContigWindow, CommandChecksAndWarnings)
{
    {
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("At least, one of the sequences is empty"));
        // With both texts empty the command shows its message and releases BtnCONTIG.
        click(w->BtnCONTIG);
        EXPECT_FALSE(w->BtnCONTIG->isChecked());
    }
    {
        // Equal texts warn and still search.
        setPair(QStringLiteral("acgt"), QStringLiteral("ACGT"));
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Both sequences are the same, open different sequences"));
        click(w->BtnCONTIG);
        // The search upper-cases A, so acgt and ACGT count as the same text. Joined whole, B
        // starts at 0 with a run of 4.
        EXPECT_EQ(w->RichEdit7->toPlainText(), QStringLiteral("ACGT"));
        click(w->BtnJoin);
        EXPECT_EQ(w->JoinedContig, QStringLiteral("ACGT"));
        EXPECT_EQ(w->ListBox4.last(), QStringLiteral("0-r4"));
    }
    {
        // No letter in common anywhere: a message, no rows, no Join.
        setPair(QStringLiteral("AAAA"), QStringLiteral("CCCC"));
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("No overlap was found"));
        // AAAA and CCCC share no letter, so nothing can be joined and the pane stays empty.
        click(w->BtnCONTIG);
        EXPECT_FALSE(w->BtnJoin->isVisible());
        EXPECT_TRUE(w->RichEdit2->toPlainText().isEmpty());
    }
    {
        // Decoration is not compared: numbers and blanks are cleaned first.
        setPair(QStringLiteral("1 GATTA CA"), QStringLiteral("TACAGG"));
        ScriptedMessages none;
        // The digit and blanks are stripped before the search, so the result matches the worked
        // pair: GATTACAGG with record 3-r6.
        click(w->BtnCONTIG);
        click(w->BtnJoin);
        EXPECT_EQ(w->JoinedContig, QStringLiteral("GATTACAGG"));
        EXPECT_EQ(w->ListBox4.last(), QStringLiteral("3-r6"));
    }
}

TEST_F(ContigWindow, TypeCheckQuestionsOfEachSide)
{
    {
        setPair(QStringLiteral("ACGU"), QStringLiteral("ACGGT"));
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("The sequence A contains Ts and Us"), Answer::Yes);
        // Yes rewrites A's U as T before the search.
        click(w->BtnCONTIG);
        EXPECT_EQ(w->RichEdit7->toPlainText(), QStringLiteral("ACGT"));
    }
    {
        setPair(QStringLiteral("TTACGT"), QStringLiteral("AC$GT%%"));
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("the Sequence B contains characters"), Answer::Yes);
        // B loses its three characters, $, % and %, and a second box reports the count.
        boxes.expect(QStringLiteral("The sequence B had 3 characters"));
        click(w->BtnCONTIG);
        EXPECT_EQ(w->RichEdit8->toPlainText(), QStringLiteral("ACGT"));
    }
    {
        // "No" keeps the text and stops the command.
        setPair(QStringLiteral("AC$GT"), QStringLiteral("ACGT"));
        // The pane is cleared first, so its staying empty shows that No stopped the command before
        // any search.
        w->RichEdit2->clear();
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("the Sequence A contains characters"), Answer::No);
        boxes.expect(QStringLiteral("Sorry, this text can not be used in Yarwick"));
        click(w->BtnCONTIG);
        EXPECT_TRUE(w->RichEdit2->toPlainText().isEmpty());
    }
}

TEST_F(ContigWindow, LoadersNameTheirSource)
{
    {
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Sequence 2 is emtpy"));
        // BitOPENSEQ is indexed from zero: index 1 loads from sequence window 2, which is empty
        // here.
        click(w->BitOPENSEQ[1]);
    }
    ScriptedMessages none;
    Form1->RichEdit1->setPlainText(QStringLiteral("ACGTACGT"));
    // The path is longer than 60, so the name box gets contig::shortenName's form of at most 60
    // characters.
    const QString longPath = QStringLiteral("/home/someone/sequences/contigs/of/the/week/upstream_read_01.ywk");
    ASSERT_GT(longPath.size(), 60);
    Form1->Edit6->setText(longPath);
    // ButtonABRIR opens the loader panel Panel22; once B has been loaded from sequence window 3,
    // the panel is closed and the button raised.
    click(w->ButtonABRIR);
    EXPECT_TRUE(w->Panel22->isVisible());
    click(w->BitOPENSEQ[0]);
    EXPECT_EQ(w->RichEdit7->toPlainText(), QStringLiteral("ACGTACGT"));
    EXPECT_EQ(w->Edit9->text(), contig::shortenName(longPath, 60));
    EXPECT_LE(w->Edit9->text().size(), 60);
    SequenceWindow::window(3)->RichEdit1->setPlainText(QStringLiteral("GGCC"));
    click(w->OpenSeqTo2[2]);
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("Sequence 3"));
    EXPECT_FALSE(w->Panel22->isVisible());
    EXPECT_FALSE(w->ButtonABRIR->isChecked());

    // Swapping twice gives everything back.
    click(w->AdvSmoothButton1);
    EXPECT_EQ(w->RichEdit7->toPlainText(), QStringLiteral("GGCC"));
    EXPECT_EQ(w->Edit9->text(), QStringLiteral("Sequence 3"));
    click(w->AdvSmoothButton1);
    EXPECT_EQ(w->RichEdit7->toPlainText(), QStringLiteral("ACGTACGT"));
    EXPECT_FALSE(w->BtnJoin->isVisible());
}

TEST_F(ContigWindow, FileLoaderReadsWholeFileFirst)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("a.YWK"));
    seqfile::SequenceRecord r;
    r.name = QStringLiteral("read");
    ASSERT_TRUE(seqfile::writeSequenceFile(
        good, seqfile::buildImage(seqfile::SequenceFileTemplate(), r, QStringLiteral("acgt\nggcc"), {})));
    const QString bad = dir.filePath(QStringLiteral("short.YWK"));
    // A file of only two lines, which the loader rejects as not a complete YWK file.
    ASSERT_TRUE(seqfile::writeSequenceFile(bad, { QStringLiteral("only"), QStringLiteral("two") }));

    ScriptedDialogs dialogs;
    // The open dialogs take these answers in order: the first gets the good file for A, the second
    // the short file for B.
    dialogs.openAnswers << good << bad;
    ScriptedMessages none;
    click(w->BitOPENFILE);
    EXPECT_EQ(w->RichEdit7->toPlainText(), QStringLiteral("ACGTGGCC"));
    EXPECT_EQ(w->Edit9->text(), good);
    {
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("is not a complete YWK file"));
        click(w->BtnOpenTo2);
    }
    // After the rejected file, B's text and name stay empty, because nothing of the short file is
    // taken.
    EXPECT_TRUE(w->RichEdit8->toPlainText().isEmpty());
    EXPECT_TRUE(w->Edit10->text().isEmpty());
}

TEST_F(ContigWindow, SendStopsWhenTheTargetKeepsItsSequence)
{
    setPair(QStringLiteral("GATTACA"), QStringLiteral("TACAGG"));
    ScriptedMessages none;
    click(w->BtnCONTIG);
    click(w->BtnJoin);
    SequenceWindow *two = SequenceWindow::window(2);
    two->RichEdit1->setPlainText(QStringLiteral("TTTT"));
    {
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("The sequence will be cleared"), Answer::No);
        // SendTo is indexed from zero, so SendTo[1] sends to sequence window 2. The text already
        // there brings the clear question, and No leaves TTTT in place.
        click(w->SendTo[1]);
    }
    EXPECT_EQ(two->RichEdit1->toPlainText(), QStringLiteral("TTTT"));
    {
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("The sequence will be cleared"), Answer::Yes);
        click(w->SendTo[1]);
    }
    EXPECT_EQ(two->RichEdit1->toPlainText(), QStringLiteral("GATTACAGG"));
    // An empty target takes the contig without a question.
    Form1->RichEdit1->clear();
    // SendTo[0] sends to the main window's editor.
    click(w->SendTo[0]);
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), QStringLiteral("GATTACAGG"));
}

TEST_F(ContigWindow, PrintHasTheHeaderAndTheRows)
{
    setPair(QStringLiteral("GATTACA"), QStringLiteral("TACAGG"));
    w->Edit9->setText(QStringLiteral("up"));
    w->Edit10->setText(QStringLiteral("down"));
    ScriptedMessages none;
    ScriptedDialogs dialogs;
    CapturedPrints prints;
    click(w->ButtonPRINT); // nothing to print yet: no dialog
    click(w->BtnCONTIG);
    // The print dialogs take these answers in order: the first is cancelled and the second
    // accepted.
    dialogs.printAnswers << false << true;
    click(w->ButtonPRINT);
    EXPECT_TRUE(prints.jobs.isEmpty());
    click(w->ButtonPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, QStringLiteral("Sequence 1"));
    const QString text = prints.jobs[0].plainText;
    EXPECT_TRUE(text.startsWith(QStringLiteral("         Yarwick-CONTIG SEQUENCE\n \n         Upstream= up\n")));
    // B is placed at 3, so A is padded to 9 columns and B gets three leading blanks. The middle
    // row marks 3 unmatched, 4 matched and 2 unmatched columns, 3 + 4 + 2 = 9.
    EXPECT_TRUE(text.contains(QStringLiteral("GATTACA  \n---||||--\n   TACAGG")));
}

TEST_F(ContigWindow, AllContigsStaysWithItsOpener)
{
    setPair(QStringLiteral("ACGT"), QStringLiteral("GTTA"));
    ScriptedMessages none;
    click(w->BtnAll);
    TForm49 *all = Form49;
    ASSERT_TRUE(all);
    // Two texts of 4 letters give 4 + 4 - 1 = 7 placements, which is also the scroll bar's
    // maximum.
    EXPECT_EQ(all->positions(), 7);
    EXPECT_EQ(all->ScrollBar1->maximum(), 7);
    all->ScrollBar1->setValue(2);
    // Edit4 follows the scroll bar. After the press at position 2, Edit2 holds the 2 matches and
    // Edit3 the 0 mismatches.
    EXPECT_EQ(all->Edit4->text(), QStringLiteral("2"));
    click(all->BtnCONTIG);
    EXPECT_EQ(all->Edit2->text(), QStringLiteral("2"));
    // A count of none reads 0, not an empty field.
    EXPECT_EQ(all->Edit3->text(), QStringLiteral("0"));
    click(all->BtnJoin);
    // At position 2 the contig is ACGTTA, with a run that starts at 2 and runs 4 letters to the
    // end.
    EXPECT_EQ(all->JoinedContig, QStringLiteral("ACGTTA"));
    EXPECT_EQ(all->ListBox4, QStringList { QStringLiteral("2-r4") });
    all->ScrollBar1->setValue(4);
    // Moving the scroll bar releases BtnCONTIG, so the new position needs a new press before its
    // counts are shown.
    EXPECT_FALSE(all->BtnCONTIG->isChecked());
    click(all->BtnCONTIG);
    EXPECT_EQ(all->Edit3->text(), QStringLiteral("4"));
    EXPECT_EQ(all->Edit2->text(), QStringLiteral("0"));

    // The opener is closed: the window says so instead of reading it.
    delete w;
    w = nullptr;
    ScriptedMessages boxes;
    boxes.expect(QStringLiteral("was closed"));
    click(all->BtnCONTIG);
}

TEST_F(ContigWindow, SavedContigReadsBackWithItsRuns)
{
    setPair(QStringLiteral("ACGT"), QStringLiteral("GTTA"));
    ScriptedMessages none;
    click(w->BtnAll);
    Form49->ScrollBar1->setValue(2);
    click(Form49->BtnCONTIG);
    click(Form49->BtnJoin);
    // Saving from All contigs opens the save window Form35 with the contig coloured as its run
    // says: black before 2, red from 2.
    click(Form49->ButtonSALVAR);
    TForm35 *save = Form35;
    ASSERT_TRUE(save);
    EXPECT_EQ(save->RichEdit1->toPlainText(), QStringLiteral("ACGTTA"));
    EXPECT_EQ(colourAt(save->RichEdit1, 2), QColor(Qt::red));
    EXPECT_EQ(colourAt(save->RichEdit1, 1), QColor(Qt::black));

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // A folder that does not exist: the write fails, the window stays.
    dialogs.saveAnswers << dir.filePath(QStringLiteral("missing/c.YWK")) << dir.filePath(QStringLiteral("c.YWK"));
    {
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("could not be saved"));
        click(save->ButtonSALVAR);
    }
    EXPECT_TRUE(save->isVisible());
    // The save dialog is offered Name as its file name.
    EXPECT_EQ(dialogs.requests.last().fileName, QStringLiteral("Name"));
    click(save->ButtonSALVAR);
    EXPECT_FALSE(save->isVisible());

    const auto read = seqfile::readSequenceFile(dir.filePath(QStringLiteral("c.YWK")), QDate::currentDate());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.content.sequenceText(), QStringLiteral("ACGTTA"));
    ASSERT_EQ(read.content.runs.size(), 1);
    EXPECT_EQ(read.content.runs[0].text(), QStringLiteral("2-r4"));
    // The saved record carries the origin Source and today's date, and both read back unchanged.
    EXPECT_EQ(read.content.record.origin, QStringLiteral("Source"));
    EXPECT_EQ(read.content.record.date, QDate::currentDate());
}

TEST_F(ContigWindow, LanguageFollowsTheMainWindowAndItsOwnFlags)
{
    ScriptedMessages none;
    // The window's own Spanish flag changes its title, its buttons and its messages; BitEnglish
    // turns them back.
    click(w->BitEspanol);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Concatenación"));
    EXPECT_EQ(w->BtnCONTIG->text(), QStringLiteral("Concatenar"));
    EXPECT_EQ(w->OpenSeqTo2[4]->text(), QStringLiteral("Secuencia 5"));
    {
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Una de las secuencias está vacía"));
        click(w->BtnCONTIG);
    }
    click(w->BitEnglish);
    EXPECT_EQ(w->BtnCONTIG->text(), QStringLiteral("Concatenate"));
}

TEST_F(ContigWindow, MainWindowLauncherOpensANewWindow)
{
    ScriptedMessages none;
    ASSERT_TRUE(Form1->BitOPENContig->isEnabled());
    // The main window's launcher makes a new contig window, so Form31 no longer points at w.
    click(Form1->BitOPENContig);
    EXPECT_NE(Form31.data(), w);
    EXPECT_TRUE(Form31->isVisible());
}

namespace {

// The saved file's records, read back as the main window reads them.
QStringList savedRuns(TForm35 *save, const QString &path)
{
    ScriptedDialogs dialogs;
    dialogs.saveAnswers << path;
    save->ButtonSALVAR->click();
    const auto read = seqfile::readSequenceFile(path, QDate::currentDate());
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(read.ok());
    QStringList runs;
    for (const auto &r : read.content.runs)
        runs << r.text();
    return runs;
}

} // namespace

// Two searches and joins in one window, then Save: the file carries the last
// contig's run only.
TEST_F(ContigWindow, SavedContigCarriesOnlyItsOwnRuns)
{
    QTemporaryDir dir;
    ScriptedMessages none;
    setPair(QStringLiteral("AAAA"), QStringLiteral("AA"));
    click(w->BtnCONTIG);
    click(w->BtnJoin);
    // With AAAA and AA, B is placed at 2 with a run of 2.
    EXPECT_EQ(w->ListBox4, QStringList { QStringLiteral("2-r2") });
    setPair(QStringLiteral("GATTACA"), QStringLiteral("TACAGG"));
    click(w->BtnCONTIG);
    click(w->BtnJoin);
    click(w->ButtonSALVAR);
    ASSERT_TRUE(Form35);
    // The save window takes only the run of the last join, not the 2-r2 of the first.
    EXPECT_EQ(Form35->ListBox4, QStringList { QStringLiteral("3-r6") });
    EXPECT_EQ(savedRuns(Form35, dir.filePath(QStringLiteral("one.YWK"))), QStringList { QStringLiteral("3-r6") });

    // All contigs: a join at one position, then at another, then Save.
    TForm49 *all = allContigsJoinedAt(4);
    ASSERT_TRUE(all);
    // At position 4, All contigs gives the same placement as the search, so the record is again
    // 3-r6.
    EXPECT_EQ(all->ListBox4, QStringList { QStringLiteral("3-r6") });
    all->ScrollBar1->setValue(2);
    click(all->BtnCONTIG);
    // The send panel of the last join goes with its contig.
    EXPECT_FALSE(all->PanelProcesar->isVisible());
    // The join at position 2 records a run of 5 from 6, and 6 + 5 = 11 is the length of
    // GATTAXACAGG. Only this record goes to the save window.
    click(all->BtnJoin);
    EXPECT_EQ(all->JoinedContig, QStringLiteral("GATTAXACAGG"));
    click(all->ButtonSALVAR);
    EXPECT_EQ(Form35->ListBox4, QStringList { QStringLiteral("6-r5") });
    EXPECT_EQ(savedRuns(Form35, dir.filePath(QStringLiteral("two.YWK"))), QStringList { QStringLiteral("6-r5") });
}

// Each side's check starts from its own text: an answer about A never
// decides what B is asked, and a protein is never rewritten.
TEST_F(ContigWindow, EachTypeCheckJudgesItsOwnText)
{
    // Each case gives the A and B texts, the boxes expected in order with their answers, and B's
    // text after the press.
    struct Case {
        const char *a;
        const char *b;
        QList<std::pair<const char *, Answer>> boxes;
        const char *bAfter;
    };
    const Case cases[] = {
        { "ACGU", "GluLys",
            { { "The sequence A contains Ts and Us", Answer::No },
                { "the sequence B may be made up of aminoacids", Answer::Ok } },
            "GluLys" },
        { "ACGU", "MKVLA",
            { { "The sequence A contains Ts and Us", Answer::No },
                { "the sequence B may be made up of aminoacids", Answer::Ok } },
            "MKVLA" },
        { "AC$GT", "GluLys",
            { { "the Sequence A contains characters", Answer::No }, { "Sorry, this text can not be used", Answer::Ok },
                { "the sequence B may be made up of aminoacids", Answer::Ok } },
            "GluLys" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        setPair(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        {
            ScriptedMessages boxes;
            for (const auto &[text, answer] : c.boxes)
                boxes.expect(QString::fromLatin1(text), answer);
            // Every case stops the command, so BtnCONTIG ends released and B's protein text is
            // left as it was.
            click(w->BtnCONTIG);
        }
        EXPECT_EQ(w->RichEdit8->toPlainText(), QString::fromLatin1(c.bAfter));
        EXPECT_FALSE(w->BtnCONTIG->isChecked());
    }
}

// A search that stops (empty side, type check) leaves no Join to press.
TEST_F(ContigWindow, StoppedSearchHidesJoin)
{
    {
        ScriptedMessages none;
        // A full search and join first, so Join is shown and ListBox4 holds a record before the
        // stopped searches.
        joinWorkedPair();
        click(w->BtnCONTIG);
        ASSERT_TRUE(w->BtnJoin->isVisible());
    }
    struct Case {
        const char *a;
        const char *b;
        const char *box;
    };
    const Case cases[] = {
        { "GATTACA", "MKVLA", "the sequence B may be made up of aminoacids" },
        { "", "TACAGG", "At least, one of the sequences is empty" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        {
            ScriptedMessages none;
            // Each case first makes Join visible again with a good search, so its hiding can only
            // come from the stopped search that follows.
            setPair(QStringLiteral("GATTACA"), QStringLiteral("TACAGG"));
            click(w->BtnCONTIG);
            ASSERT_TRUE(w->BtnJoin->isVisible());
        }
        setPair(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        ScriptedMessages boxes;
        boxes.expect(QString::fromLatin1(c.box));
        click(w->BtnCONTIG);
        EXPECT_FALSE(w->BtnJoin->isVisible());
        EXPECT_TRUE(w->ListBox4.isEmpty());
    }
}

namespace {

// Long reads that make every contig command report its progress: B starts
// with A's last 200 letters; lower case, as typed.
std::pair<QString, QString> longReads()
{
    // A fixed seed gives the same reads on every run.
    QRandomGenerator rng(17);
    const auto bases = [&rng](qsizetype n) {
        QString s(n, u'a');
        for (QChar &c : s)
            c = QLatin1Char("acgt"[rng.bounded(4)]);
        return s;
    };
    const QString a = bases(200000);
    // B starts with A's last 200 letters and goes on with 20000 new ones, 20200 letters in all.
    return { a, a.right(200) + bases(20000) };
}

// What a cancelled command must leave exactly as it was.
struct ContigLook {
    QString a, b, pane, joined;
    QStringList records;
    QString rowA, rowB;
    bool joinShown, contigChecked, joinChecked, sendShown;
    // The defaulted == compares every field, so any change a cancelled command makes to the texts,
    // rows, records or buttons fails the comparison.
    bool operator==(const ContigLook &) const = default;
};

ContigLook lookOf(const TForm31 *w)
{
    return { w->RichEdit7->toPlainText(), w->RichEdit8->toPlainText(), w->RichEdit2->toPlainText(), w->JoinedContig,
        w->ListBox4, w->PaddedRows.a, w->PaddedRows.b, w->BtnJoin->isVisible(), w->BtnCONTIG->isChecked(),
        w->BtnJoin->isChecked(), w->PanelProcesar->isVisible() };
}

// All contigs keeps one padded row, plus its match, mismatch and position boxes, and has no B text
// of its own.
struct AllContigsLook {
    QString pane, joined, match, mismatch, position;
    QStringList records;
    QString rowA;
    bool contigChecked, joinChecked, sendShown;
    bool operator==(const AllContigsLook &) const = default;
};

AllContigsLook lookOf(const TForm49 *w)
{
    return { w->RichEdit2->toPlainText(), w->JoinedContig, w->Edit2->text(), w->Edit3->text(), w->Edit4->text(),
        w->ListBox4, w->PaddedRows.a, w->BtnCONTIG->isChecked(), w->BtnJoin->isChecked(),
        w->PanelProcesar->isVisible() };
}

// Presses the button with Cancel at half way: the command must report its
// progress and leave the window's look as it was; then presses it again and
// lets it run to the end.
template <class Window>
void cancelThenRun(test::ScriptedProgress &progress, const Window *w, QPushButton *button, const char *what)
{
    // The responder is told to cancel at half way, and the fractions are cleared so the check
    // below sees only this press's reports.
    progress.cancelAt = 0.5;
    progress.fractions.clear();
    const auto before = lookOf(w);
    button->click();
    EXPECT_FALSE(progress.fractions.isEmpty()) << what << " reported nothing";
    EXPECT_TRUE(lookOf(w) == before) << "a cancelled " << what << " changed the window";
    // A threshold of 2 lets the second press run to the end.
    progress.cancelAt = 2;
    button->click();
}

} // namespace

// Each long command of the contig windows reports its progress; Cancel
// leaves the window as it was, and a run to the end gives the core's result.
TEST_F(ContigWindow, CancelledCommandsLeaveTheWindowsAsTheyWere)
{
    ScriptedMessages none;
    joinWorkedPair();
    // The reads are lower case, as typed, and a cancelled search must leave them that way.
    const auto [a, b] = longReads();
    setPair(a, b);
    test::ScriptedProgress progress;
    // The texts as typed, lower case, are part of what a cancelled search keeps.
    cancelThenRun(progress, w, w->BtnCONTIG, "search");
    const QString upperA = a.toUpper();
    const QString upperB = b.toUpper();
    // The expected rows come from the core: bestPlacement over the upper-cased texts as Latin-1
    // bytes gives the offset d for paddedRows.
    const contig::Rows expected
        = contig::paddedRows(upperA, upperB, contig::bestPlacement(upperA.toLatin1(), upperB.toLatin1()).d);
    EXPECT_EQ(w->PaddedRows.a, expected.a);
    EXPECT_EQ(w->PaddedRows.b, expected.b);
    // The new search drops the record of the earlier join.
    EXPECT_TRUE(w->ListBox4.isEmpty());
    ASSERT_TRUE(w->BtnJoin->isVisible());

    cancelThenRun(progress, w, w->BtnJoin, "join");
    // Joining the same rows in the core gives the contig and run record that the window must show.
    const contig::Joined joined = contig::join(expected);
    EXPECT_EQ(w->JoinedContig, joined.contig);
    EXPECT_EQ(w->ListBox4, QStringList { joined.runRecord() });

    // All contigs over the same pair: a placement and a join.
    TForm49 *all = allContigsJoinedAt(20000);
    ASSERT_TRUE(all);
    all->ScrollBar1->setValue(19990);
    cancelThenRun(progress, all, all->BtnCONTIG, "placement");
    const contig::Rows rows = contig::paddedRows(upperA, upperB, 19990);
    // The expected Edit2 and Edit3 values are the matches and mismatches counted on the match line
    // of the rows at 19990.
    const contig::Counts counts = contig::countColumns(contig::matchLine(rows));
    EXPECT_EQ(all->Edit2->text(), QString::number(counts.matches));
    EXPECT_EQ(all->Edit3->text(), QString::number(counts.mismatches));
    EXPECT_TRUE(all->ListBox4.isEmpty());

    cancelThenRun(progress, all, all->BtnJoin, "join of all contigs");
    EXPECT_EQ(all->JoinedContig, contig::join(rows).contig);
    EXPECT_EQ(all->ListBox4, QStringList { contig::join(rows).runRecord() });
}

// A search of two long reads reports often and evenly from the press to the
// blocks in the pane, so that its box shows early and hears Cancel; Cancel
// at the first, a middle or the last report leaves the window as it was.
TEST_F(ContigWindow, LongSearchReportsOftenAndCancelAtAnyReportKeepsTheWindow)
{
    ScriptedMessages none;
    joinWorkedPair();
    // A 300000-letter read. B is A turned around by 300: its last 300 letters, then its first
    // 299700, so both reads are 300000 long.
    QRandomGenerator rng(23);
    QString a(300000, u'a');
    for (QChar &c : a)
        c = QLatin1Char("acgt"[rng.bounded(4)]);
    setPair(a, a.right(300) + a.left(299700));
    qsizetype reports = 0;
    {
        test::ScriptedProgress counting;
        click(w->BtnCONTIG);
        ASSERT_TRUE(w->BtnJoin->isVisible());
        reports = counting.fractions.size();
        // The search must give at least 100 reports with no gap above 0.05 of the whole. Its last
        // report must be above 0.9, so filling the pane is part of the reporting.
        EXPECT_GE(reports, 100);
        double step = 0;
        for (qsizetype i = 1; i < reports; ++i)
            step = std::max(step, counting.fractions[i] - counting.fractions[i - 1]);
        EXPECT_LE(step, 0.05);
        EXPECT_GT(counting.fractions.last(), 0.9) << "the blocks going into the pane are reported";
    }
    // Searched again over the result of the first search.
    const ContigLook before = lookOf(w);
    // Cancel comes at the first report, at one in the middle and at the last. Each time exactly at
    // + 1 reports arrive, so none follows the Cancel.
    for (const qsizetype at : { qsizetype(0), reports / 2, reports - 1 }) {
        SCOPED_TRACE(at);
        test::ScriptedProgress cancel;
        cancel.cancelAtReport = at;
        click(w->BtnCONTIG);
        EXPECT_EQ(cancel.fractions.size(), at + 1) << "a report after Cancel";
        EXPECT_TRUE(lookOf(w) == before);
    }
}

// The count of removed characters counts a line break as two (CR LF), the
// length the text had in its file.
TEST_F(ContigWindow, RemovedCountCountsALineBreakAsTwo)
{
    // In the first case # counts 1 and the line break 2, giving 3. The second removes $, % and %.
    // The third gives 1 + 2 + 1 + 2 = 6. A single removed # brings no count box.
    const struct {
        const char *b;
        int count; ///< 0: no count message
    } cases[] = {
        { "AC#\nGT", 3 },
        { "AC$GT%%", 3 },
        { "A#\nC#\nGT", 6 },
        { "AC#GT", 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.b);
        setPair(QStringLiteral("TTACGT"), QString::fromLatin1(c.b));
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("the Sequence B contains characters"), Answer::Yes);
        // Only cases with a count expect the count box after the Yes.
        if (c.count > 0)
            boxes.expect(QStringLiteral("The sequence B had %1 characters").arg(c.count));
        click(w->BtnCONTIG);
        EXPECT_EQ(w->RichEdit8->toPlainText(), QStringLiteral("ACGT"));
    }
}

// The scale of All contigs follows the contig window's texts: once they
// shrink, no position past their end builds a contig with blanks inside.
TEST_F(ContigWindow, AllContigsScaleFollowsTheTexts)
{
    ScriptedMessages none;
    setPair(QStringLiteral("GATTACA"), QStringLiteral("TACAGG"));
    click(w->BtnAll);
    TForm49 *all = Form49;
    ASSERT_TRUE(all);
    // GATTACA and TACAGG give 7 + 6 - 1 = 12 positions, and the scroll bar is left at the end.
    ASSERT_EQ(all->ScrollBar1->maximum(), 12);
    all->ScrollBar1->setValue(12);
    setPair(QStringLiteral("ACGT"), QStringLiteral("GTTA"));
    // The press reads the shrunk texts and rescales to 4 + 4 - 1 = 7, bringing the position down
    // from 12 to 7.
    click(all->BtnCONTIG);
    EXPECT_EQ(all->ScrollBar1->maximum(), 7);
    EXPECT_EQ(all->LabelFin->text(), QStringLiteral("7"));
    EXPECT_EQ(all->Edit4->text(), QStringLiteral("7"));
    EXPECT_TRUE(all->Memo2->toPlainText().contains(QStringLiteral("There are 7 possible alignments.")));
    click(all->BtnJoin);
    // The contig at the new end position has no blank inside it.
    EXPECT_EQ(all->JoinedContig, QStringLiteral("GTTACGT"));
    EXPECT_FALSE(all->JoinedContig.trimmed().contains(u' '));
    // Grown again, the scale reaches the new end.
    setPair(QStringLiteral("GATTACA"), QStringLiteral("TACAGG"));
    click(all->BtnCONTIG);
    // Once the texts grow again, the next press rescales back to 12.
    EXPECT_EQ(all->ScrollBar1->maximum(), 12);
}

// The picture under the scale is the window's own: three placements drawn
// in A's black and B's red.
TEST_F(ContigWindow, AllContigsShowsThePlacementsPicture)
{
    ScriptedMessages none;
    setPair(QStringLiteral("ACGT"), QStringLiteral("GTTA"));
    click(w->BtnAll);
    ASSERT_TRUE(Form49);
    // The picture is found among the window's children by its object name.
    auto *image = Form49->findChild<QLabel *>(QStringLiteral("Image2"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->objectName(), QStringLiteral("Image2"));
    EXPECT_TRUE(image->isVisible());
    const QImage picture = image->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    // Exact black and red pixels are counted; over 1000 of each shows that both A and B are drawn.
    int black = 0, red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            black += c == QColor(Qt::black);
            red += c == QColor(Qt::red);
        }
    EXPECT_GT(black, 1000);
    EXPECT_GT(red, 1000);
}

// One opening, one state: every launcher, key and hand-over opens the
// contig, all-contigs and alignment windows maximised.
TEST_F(ContigWindow, EveryWayInOpensMaximised)
{
    ScriptedMessages none;
    SequenceWindow *two = SequenceWindow::window(2);
    // Each way has a label, an action that opens a window, and a getter for the window it should
    // open.
    const struct {
        const char *way;
        std::function<void()> open;
        std::function<QWidget *()> window;
    } ways[] = {
        { "main window Contig", [] { Form1->BitOPENContig->click(); }, [] { return Form31.data(); } },
        { "F5", [] { Form1->FormKeyDown(Qt::Key_F5); }, [] { return Form31.data(); } },
        { "Sequence 2 Contig", [two] { two->BitOPENContig->click(); }, [] { return Form31.data(); } },
        { "two sequences Contig",
            [] {
                TForm43 *pair = TForm43::open();
                pair->RichEdit1->setPlainText(QStringLiteral("ACGT"));
                pair->RichEdit2->setPlainText(QStringLiteral("GTTA"));
                pair->BitOPENContig->click();
            },
            [] { return Form31.data(); } },
        { "Display all contigs",
            [this] {
                // Texts are set on w first, so All contigs has something to place.
                setPair(QStringLiteral("ACGT"), QStringLiteral("GTTA"));
                w->BtnAll->click();
            },
            [] { return Form49.data(); } },
        { "main window Align", [] { Form1->BitOPENALIGNEMENT->click(); }, [] { return Form4.data(); } },
        { "F4", [] { Form1->FormKeyDown(Qt::Key_F4); }, [] { return Form4.data(); } },
        { "Sequence 2 Align", [two] { two->BitOPENALIGNEMENT->click(); }, [] { return Form4.data(); } },
        { "contig Align", [this] { w->BitBtn1->click(); }, [] { return Form4.data(); } },
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        way.open();
        QWidget *opened = way.window();
        ASSERT_TRUE(opened);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_TRUE(opened->isMaximized());
        if (opened != w)
            opened->hide();
    }
}

// Pictures for a person to look at; written only when YARWICK_SCREENSHOT_DIR
// names a folder.
TEST(ContigPictures, WindowsAtTwoScreenSizes)
{
    // Without YARWICK_SCREENSHOT_DIR the test is skipped, so ordinary runs write no files.
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "no picture folder";
    // For each screen size the start-up windows are rebuilt under the override and released
    // afterwards. The English pass runs before the Spanish one, since the flag is not set back.
    for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
        platform::setScreenSizeOverride(screen);
        TForm1::setCommandLine({});
        root::createStartupWindows();
        Form1->FormCreate();
        for (const bool spanish : { false, true }) {
            if (spanish)
                Form1->BitEspanolClick();
            TForm31 *w = platform::createCurrent(Form31);
            w->resize(screen.width(), screen.height() - 30);
            w->show();
            ScriptedMessages none;
            w->BtnSeQExample->click();
            w->BtnCONTIG->click();
            const QString tag
                = QStringLiteral("%1x%2_%3").arg(screen.width()).arg(screen.height()).arg(spanish ? "es" : "en");
            w->grab().save(QStringLiteral("%1/contig_search_%2.png").arg(dir, tag));
            w->BtnJoin->click();
            w->grab().save(QStringLiteral("%1/contig_join_%2.png").arg(dir, tag));
            w->BtnAll->click();
            Form49->resize(screen.width(), screen.height() - 30);
            Form49->ScrollBar1->setValue(89);
            Form49->BtnCONTIG->click();
            Form49->grab().save(QStringLiteral("%1/allcontigs_%2.png").arg(dir, tag));
            Form49->BtnJoin->click();
            Form49->ButtonSALVAR->click();
            Form35->grab().save(QStringLiteral("%1/savecontig_%2.png").arg(dir, tag));
        }
        platform::releaseAllWindows();
    }
    // The override is cleared so later tests use the real screen.
    platform::setScreenSizeOverride({});
}

// The progress box of a long contig search as the user sees it, grabbed
// while the search runs; written only when YARWICK_SCREENSHOT_DIR names a
// folder.
TEST(ContigPictures, ProgressBoxOfALongSearch)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "no picture folder";
    platform::setScreenSizeOverride(QSize(1366, 768));
    TForm1::setCommandLine({});
    root::createStartupWindows();
    Form1->FormCreate();
    TForm31 *w = platform::createCurrent(Form31);
    w->resize(1366, 738);
    w->show();
    QRandomGenerator rng(3);
    // 1500000 letters, with B made of A's last 200 and first 1000000, so the search is still
    // running when the timer fires at 1500 ms.
    QString a(1500000, u'A');
    for (QChar &c : a)
        c = QLatin1Char("ACGT"[rng.bounded(4)]);
    // takePair sets both texts together with their names, up and down.
    w->takePair(a, QStringLiteral("up"), a.right(200) + a.left(1000000), QStringLiteral("down"));
    bool grabbed = false;
    // The box shows after a second; its repaints let this timer run.
    QTimer::singleShot(1500, [&] {
        // activeModalWidget is the progress box when it is showing; the contig window is grabbed
        // either way.
        if (QWidget *box = QApplication::activeModalWidget())
            box->grab().save(dir + QStringLiteral("/contig_progress_box.png"));
        w->grab().save(dir + QStringLiteral("/contig_progress_window.png"));
        grabbed = true;
    });
    ScriptedMessages none;
    w->BtnCONTIG->click();
    // The timer can only fire inside the click, so grabbed stays false if the search ended before
    // 1500 ms.
    EXPECT_TRUE(grabbed);
    platform::releaseAllWindows();
    platform::setScreenSizeOverride({});
}
