// The alignment window: loaders, the Align chain and its messages, the
// result window, the alignment list and its files.
#include "core/alignment/example.h"
#include "core/alignment/globalalignment.h"
#include "core/alignment/windowrules.h"
#include "core/common/rtf.h"
#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "pdf_pages.h"
#include "test_responders.h"

#include <map>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;
using test::CapturedPrints;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

class AlignmentWindow : public ::testing::Test {
protected:
    // Each test starts from the startup windows with an empty command line and English texts,
    // because the expected messages and labels below are the English ones; the startup must have
    // made an alignment window for w to point at.
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        platform::setLanguage(platform::Language::English);
        ASSERT_TRUE(Form4);
        w = Form4.data();
    }
    void TearDown() override
    {
        // Slots 1 to 5 lose their sequence and protein sources and the hand-over entries are
        // reset, so a source one test provided never answers a later test's loader.
        for (int n = 1; n <= 5; ++n) {
            handover::provideSequence(n, {});
            handover::provideProtein(n, {});
        }
        handover::entries() = {};
        platform::releaseAllWindows();
    }

    static void click(QPushButton *b) { b->click(); }

    // A fresh window per test, as F4 makes one.
    TForm4 *fresh()
    {
        // Form4 is handed to createCurrent, and w follows the new window so the helpers below act
        // on it; a test that needs an older window keeps its pointer itself.
        w = platform::createCurrent(Form4);
        w->show();
        return w;
    }

    // Fills both editors and presses Align. The return is the result window that this click
    // opened, or null when the chain stopped at a message or a limit.
    TForm55 *alignTexts(const QString &a, const QString &b)
    {
        w->RichEdit1->setPlainText(a);
        w->RichEdit2->setPlainText(b);
        // Without clearing it first, a result window left by an earlier Align would be returned,
        // and a refused pair would look aligned.
        Form55 = nullptr;
        click(w->BtnALIGN);
        return Form55.data();
    }

    // This is the window the helpers click. A test may point it back at an older window, as
    // ResultNamesComeFromTheComputingWindow does.
    TForm4 *w = nullptr;
};

TEST_F(AlignmentWindow, WindowLoadersNameAndNormaliseTheSlot)
{
    fresh();
    // Slot 3 holds "acg tt\n12 gg". The blanks, the line break and the digits go and the letters
    // are upper-cased, giving ACGTTGG; the value has no name, so the name box reads "Sequence 3".
    handover::provideSequence(3, [] {
        handover::SequenceValue v;
        v.available = true;
        v.text = QStringLiteral("acg tt\n12 gg");
        return v;
    });
    // A protein value brings its own name, which goes to Edit2 in place of a slot name.
    handover::provideProtein(2, [] {
        handover::ProteinValue v;
        v.available = true;
        v.text = QStringLiteral("MKV");
        v.name = QStringLiteral("kinase");
        return v;
    });
    // ButtonABRIR shows the loading panel, and the panel stays up while only one slot is filled.
    click(w->ButtonABRIR);
    EXPECT_TRUE(w->Panel11->isVisible());
    click(w->findChild<QPushButton *>(QStringLiteral("BitOPENSEQ3")));
    EXPECT_EQ(w->RichEdit1->toPlainText(), QStringLiteral("ACGTTGG"));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("Sequence 3"));
    EXPECT_TRUE(w->Panel11->isVisible());
    click(w->findChild<QPushButton *>(QStringLiteral("OpenProt2")));
    EXPECT_EQ(w->RichEdit2->toPlainText(), QStringLiteral("MKV"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("kinase"));
    // Both slots filled: the loading panel goes.
    EXPECT_FALSE(w->Panel11->isVisible());
    EXPECT_FALSE(w->ButtonABRIR->isChecked());

    // An empty source: its message, and the slot keeps what it held.
    ScriptedMessages messages;
    // Nothing was provided for slot 5, so its loader only warns, with Yarwick as the message
    // caption.
    messages.expect(QStringLiteral("Sequence 5 is empty"));
    click(w->findChild<QPushButton *>(QStringLiteral("BitBtnOpenSeq5To2")));
    EXPECT_EQ(w->RichEdit2->toPlainText(), QStringLiteral("MKV"));
    EXPECT_EQ(messages.shown.at(0).caption, QStringLiteral("Yarwick"));
}

TEST_F(AlignmentWindow, FileLoaderTakesTheSequenceLinesUpToFont)
{
    fresh();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pair.YWK"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes;
    // Sixteen CRLF lines make the header, which is skipped whatever it holds; the "Font" on its
    // fourth line would end the sequence if it were read.
    for (int k = 0; k < 16; ++k)
        bytes += k == 3 ? "Font\r\n" : "header\r\n"; // "Font" in the header does not count
    // After the header, lines count as sequence up to the "Font" line: acgt and TTGG join and
    // upper-case to ACGTTTGG, and what follows Font is left out.
    bytes += "acgt\r\nTTGG\r\nFont\r\n0-r2\r\n";
    f.write(bytes);
    f.close();
    ScriptedDialogs dialogs;
    // The queued path is the open dialog's answer; the queued nullopt below stands for Cancel.
    dialogs.openAnswers.enqueue(path);
    click(w->BitOPENFILE);
    EXPECT_EQ(w->RichEdit1->toPlainText(), QStringLiteral("ACGTTTGG"));
    EXPECT_EQ(w->Edit1->text(), path);
    // ListBox1 keeps every line of the file, 16 header lines plus 4, not only the sequence lines.
    EXPECT_EQ(w->ListBox1.size(), 20);
    // Cancelled: nothing changes.
    dialogs.openAnswers.enqueue(std::nullopt);
    click(w->BtnOpenTo2);
    EXPECT_TRUE(w->RichEdit2->toPlainText().isEmpty());
}

// The chain's stops and messages, by pair.
TEST_F(AlignmentWindow, AlignChainMessages)
{
    // messages lists the texts expected, in order, for the pair; aligned says whether the click
    // must produce a result window.
    struct Case {
        const char *a;
        const char *b;
        QStringList messages;
        bool aligned;
    };
    // The identical pair warns and still aligns. A pair where one text is the reverse, complement
    // or reverse complement of the other stops after its message: ACGGT reversed is TGGCA,
    // complemented is TGCCA, and CGTAA reverse-complemented is TTACG. ACGUU is converted to ACGTT
    // first, so it then also reports identical.
    const Case cases[] = {
        { "", "ACGT", { "To align, first load two sequences" }, false },
        { "ACGT", "MKVL", { "Revise, the sequences look of a different kind" }, false },
        { "ACGT", "acgt", { "Yarwick detected that the sequences are identical " }, true },
        { "ACGGT", "TGGCA", { "sequence A is the reverse of  B; they are identical " }, false },
        { "ACGGT", "TGCCA", { "sequence A is the complementary of B; they are identical " }, false },
        { "CGTAA", "TTACG", { "sequence A is the reverse and complementary of B; they are identical " }, false },
        // Only whole texts count: these pairs are aligned.
        { "ACG", "GCATTT", {}, true },
        { "ACG", "TGCAAA", {}, true },
        { "CGTAAA", "TTACG", {}, true },
        { "ACGUU", "ACGTT", { "Sequence A: The application will convert U to T", "identical" }, true },
        { "ACGTT", "ACGUA", { "Sequence B: The application will convert Uracil to Timine (DNA)" }, true },
        { "AC1G", "MK!", { "SeQuence B", "Revise" }, false },
    };
    // Each case gets a fresh window and its own message script, so one case's editors and result
    // window do not reach the next.
    for (const Case &c : cases) {
        fresh();
        ScriptedMessages messages;
        for (const QString &m : c.messages)
            messages.expect(m);
        TForm55 *result = alignTexts(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        // The pair is streamed into the failure text, because every case shares one test name.
        EXPECT_EQ(result != nullptr, c.aligned) << c.a << " / " << c.b;
    }
}

TEST_F(AlignmentWindow, NonSequenceCharactersAreMarkedRed)
{
    fresh();
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Sequence A: the text contains characters"))
        .expect(QStringLiteral("SeQuence B: the text contains characters"))
        .expect(QStringLiteral("Revise, the sequences look of a different kind"));
    // Each text holds a character outside any sequence alphabet, so each draws its own warning
    // before the kind message.
    alignTexts(QStringLiteral("AC!G"), QStringLiteral("a?c"));
    // No result for two texts of kind "X".
    const QTextBlock block = w->RichEdit1->document()->firstBlock();
    QList<QColor> colours;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        for (int k = 0; k < it.fragment().length(); ++k)
            colours << it.fragment().charFormat().foreground().color();
    ASSERT_EQ(colours.size(), 4);
    EXPECT_NE(colours.at(1), QColor(Qt::red));
    EXPECT_EQ(colours.at(2), QColor(Qt::red));
}

TEST_F(AlignmentWindow, ExampleFillsTheResultWindow)
{
    fresh();
    Form55 = nullptr;
    // The example loads a 2598-letter and a 2766-letter text and aligns them at once. All 2598
    // letters of A match, and the extra letters of B are gaps: 2766 - 2598 = 168. Like the 3,300
    // columns that make 33 blocks in the printing test, the 2766 columns make 28 five-line blocks.
    click(w->BtnSeQExample);
    ASSERT_TRUE(Form55);
    TForm55 *r = Form55.data();
    EXPECT_EQ(w->RichEdit1->toPlainText().size(), 2598);
    EXPECT_EQ(w->RichEdit2->toPlainText().size(), 2766);
    EXPECT_EQ(r->Edit1->text(), QStringLiteral("T001"));
    EXPECT_EQ(r->Edit2->text(), QStringLiteral("T005"));
    EXPECT_EQ(r->Label1->text(), QStringLiteral("Number of total matchs: 2598 nt"));
    EXPECT_EQ(r->Label11->text(), QStringLiteral("Number of mismatchs: 0 nt"));
    EXPECT_EQ(r->LabelGap->text(), QStringLiteral("Number of gaps: 168 nt"));
    EXPECT_EQ(r->RichEdit3->toPlainText().split(u'\n').size(), 28 * 5);
    EXPECT_EQ(w->ProgressBar1->value(), 40);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
}

// The names are those of the window that computed the result, even when a
// newer alignment window is current by then.
TEST_F(AlignmentWindow, ResultNamesComeFromTheComputingWindow)
{
    TForm4 *older = fresh();
    older->Edit1->setText(QStringLiteral("first A"));
    older->Edit2->setText(QStringLiteral("first B"));
    TForm4 *newer = fresh();
    newer->Edit1->setText(QStringLiteral("second A"));
    // w goes back to the older window, which stopped being current when the newer one was made;
    // its Align must still take the result's names from its own boxes.
    w = older;
    TForm55 *r1 = alignTexts(QStringLiteral("CAAAT"), QStringLiteral("CAAT"));
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->Edit1->text(), QStringLiteral("first A"));
    // The result text has five lines: a position line, a tick, row A, the match line and row B.
    // CAAAT against CAAT leaves one gap, marked - in both the match line and row B.
    EXPECT_EQ(r1->RichEdit3->toPlainText(), QStringLiteral("1\n|\nCAAAT\n|||-|\nCAA-T"));
    TForm55 *r2 = alignTexts(QStringLiteral("GATTACA"), QStringLiteral("GCATGCT"));
    ASSERT_TRUE(r2);
    // Each Align opens its own result window. The first keeps its count of 0 mismatches after the
    // second shows 4.
    EXPECT_NE(r1, r2);
    EXPECT_EQ(r1->Label11->text(), QStringLiteral("Number of mismatchs: 0 nt"));
    EXPECT_EQ(r2->Label11->text(), QStringLiteral("Number of mismatchs: 4 nt"));
}

TEST_F(AlignmentWindow, RefusesBeyondTheCellLimit)
{
    fresh();
    // 8 x 7 = 56 cells is more than the limit of 50, so Align refuses, gives both sizes in the
    // message and opens nothing.
    w->cellLimit = 50;
    ScriptedMessages messages;
    messages.expect(QStringLiteral("The sequences are too long to align: 8 x 7 positions"));
    EXPECT_EQ(alignTexts(QStringLiteral("ACGTACGA"), QStringLiteral("ACGTACG")), nullptr);
}

// A letter whose upper case is two letters is a foreign character: the
// pair is not aligned and the text keeps its letters.
TEST_F(AlignmentWindow, LettersWithLongerUpperCaseAreForeign)
{
    // ß upper-cases to SS and the ﬁ ligature to FI, two letters each, so A is reported as foreign.
    // The other letters are still upper-cased, giving MAß and ﬁSH, and B, with the letters spelled
    // out, draws no warning.
    const struct {
        QString a;
        QString b;
        QString aAfter;
    } cases[] = {
        { QStringLiteral("ma\u00DF"), QStringLiteral("mass"), QStringLiteral("MA\u00DF") },
        { QStringLiteral("\uFB01sh"), QStringLiteral("fish"), QStringLiteral("\uFB01SH") },
        { QStringLiteral("acg\u00DFt"), QStringLiteral("acgsst"), QStringLiteral("ACG\u00DFT") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a.toStdString());
        fresh();
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Sequence A: the text contains characters"))
            .expect(QStringLiteral("Revise, the sequences look of a different kind"));
        EXPECT_EQ(alignTexts(c.a, c.b), nullptr);
        EXPECT_EQ(w->RichEdit1->toPlainText(), c.aAfter);
    }
}

// The size is judged before the editors are touched: a pair beyond the
// limit is refused as it stands, and the limit counts only what would be
// aligned (numbers and blanks are cleaned away first).
TEST_F(AlignmentWindow, SizeIsJudgedBeforeTheEditorsChange)
{
    fresh();
    // With a limit of 50, "acgu acg" counts as 7 letters once the blank goes, and 8 x 7 = 56 is
    // over the limit. The editors keep the lower case, the u and the blank, and the bar is never
    // shown.
    w->cellLimit = 50;
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("The sequences are too long to align: 8 x 7 positions"));
        EXPECT_EQ(alignTexts(QStringLiteral("acgtacga"), QStringLiteral("acgu acg")), nullptr);
        EXPECT_EQ(w->RichEdit1->toPlainText(), QStringLiteral("acgtacga"));
        EXPECT_EQ(w->RichEdit2->toPlainText(), QStringLiteral("acgu acg"));
        EXPECT_FALSE(w->ProgressBar1->isVisible());
    }
    ScriptedMessages none;
    // "ACGTA 1234567" has 13 characters but only 5 letters after cleaning, so 5 x 5 = 25 cells fit
    // a limit that 13 x 5 = 65 would break.
    EXPECT_NE(alignTexts(QStringLiteral("ACGTA 1234567"), QStringLiteral("ACGTT")), nullptr);
}

// The alignment window's example pair is the two-sequence window's.
TEST_F(AlignmentWindow, ExampleIsTheTwoSequenceWindowsPair)
{
    fresh();
    {
        ScriptedMessages none;
        click(w->BtnSeQExample);
    }
    // The two-sequence window's example button is pressed, and both windows must then hold the
    // same pair; the openings of the texts are checked so that an empty pair cannot pass.
    TForm43 *pair = TForm43::open();
    click(pair->BtnSeQExample);
    EXPECT_EQ(w->RichEdit1->toPlainText(), pair->RichEdit1->toPlainText());
    EXPECT_EQ(w->RichEdit2->toPlainText(), pair->RichEdit2->toPlainText());
    EXPECT_TRUE(w->RichEdit1->toPlainText().startsWith(QStringLiteral("GCGCCTGCGCCTTTCTCTTCTCCTTCTCCT")));
    EXPECT_TRUE(w->RichEdit2->toPlainText().startsWith(QStringLiteral("CACTCTCTTTCTCTCTCTGCGCCTGCGCCT")));
}

// The printed result keeps each block of five lines on one page.
TEST_F(AlignmentWindow, PrintedResultKeepsEachBlockOnOnePage)
{
    fresh();
    // 3,300 columns: 33 blocks, several landscape pages.
    QString a;
    for (int k = 0; k < 3300; ++k)
        a += QChar(u"ACGT"[(k * 7 + k / 3) % 4]);
    QString b = a;
    // Every 97th letter from the sixth is swapped between A and C, so B keeps A's length and has
    // scattered mismatches.
    for (int k = 5; k < b.size(); k += 97)
        b[k] = b[k] == u'A' ? u'C' : u'A';
    w->Edit1->setText(QStringLiteral("left"));
    w->Edit2->setText(QStringLiteral("right"));
    TForm55 *r = nullptr;
    {
        ScriptedMessages none;
        r = alignTexts(a, b);
    }
    ASSERT_TRUE(r);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("result.pdf"));
    {
        test::PrintToPdfFile printer(pdf);
        click(r->ButtonPRINT);
        ASSERT_EQ(printer.printed, 1);
    }
    const auto pages = test::readPdf(pdf);
    // Without the pdftotext tool the pages cannot be read, so the check is skipped rather than
    // failed.
    if (!pages)
        GTEST_SKIP() << "no pdftotext";
    ASSERT_GT(pages->size(), 1);
    int blockLines = 0;
    for (qsizetype p = 0; p < pages->size(); ++p) {
        // The lines of a page: its words gathered by their height.
        // Words in the bottom margin are clipped away on paper, though the
        // file still holds them.
        const double bottom = pages->at(p).height - 10 / 25.4 * 72;
        // Words share a line when their tops, truncated to whole points, are equal, so the size of
        // the map is the page's line count.
        std::map<int, int> lines;
        for (const test::PdfWord &word : pages->at(p).words)
            if (word.yMin < bottom)
                ++lines[int(word.yMin)];
        // Six header lines with words stand on the first page.
        const int count = int(lines.size()) - (p == 0 ? 6 : 0);
        // A count that is not a multiple of 5 means a block was split across two pages.
        EXPECT_EQ(count % 5, 0) << "page " << p + 1 << " holds " << count << " lines of blocks";
        blockLines += count;
    }
    // Together the pages must hold all 33 blocks, 165 lines, so no block is lost to the margin
    // either.
    EXPECT_EQ(blockLines, 33 * 5);
}

TEST_F(AlignmentWindow, TransformsRecordTheLastOneInTheCaption)
{
    fresh();
    w->RichEdit1->setPlainText(QStringLiteral("AACG"));
    // AACG reversed is GCAA, and the caption names the last transform. A second reverse restores
    // AACG, and the caption returns to the sequence caption.
    click(w->BtnReversa);
    EXPECT_EQ(w->RichEdit1->toPlainText(), QStringLiteral("GCAA"));
    EXPECT_EQ(w->AdvSmoothLabel3->text(), QStringLiteral("Reverse"));
    click(w->BtnReversa);
    EXPECT_EQ(w->RichEdit1->toPlainText(), QStringLiteral("AACG"));
    EXPECT_EQ(w->AdvSmoothLabel3->text(), QStringLiteral("Secuence A"));
    // The complement works on the restored text: AACG becomes TTGC.
    click(w->BtnComplementaria);
    EXPECT_EQ(w->RichEdit1->toPlainText(), QStringLiteral("TTGC"));

    ScriptedMessages messages;
    messages.expect(QStringLiteral("This fuction is for nucleotides"));
    w->RichEdit2->setPlainText(QStringLiteral("MKVL"));
    // On a protein text the nucleotide transform warns and leaves the text unchanged; on an empty
    // text the other button reports the empty sequence.
    click(w->AdvSmoothButton2);
    EXPECT_EQ(w->RichEdit2->toPlainText(), QStringLiteral("MKVL"));
    messages.expect(QStringLiteral("The sequence is empty"));
    w->RichEdit2->clear();
    click(w->AdvSmoothButton1);
}

TEST_F(AlignmentWindow, HandOffsGoThroughTheEntryPoints)
{
    fresh();
    QStringList seen;
    // Each hand-off is recorded as who:textA/textB/nameA/nameB, so the order, texts and names of
    // every call are compared at once.
    const auto note
        = [&seen](const char *who, const QString &a, const QString &b, const QString &na, const QString &nb) {
              seen << QStringLiteral("%1:%2/%3/%4/%5").arg(QString::fromLatin1(who), a, b, na, nb);
          };
    const auto recorder = [&note](const char *who) {
        return [&note, who](const handover::SequencePair &p) { note(who, p.textA, p.textB, p.nameA, p.nameB); };
    };
    // The window's entry points are the program's; the test puts its own in
    // and the real ones back when it ends.
    const handover::Entries saved = handover::entries();
    struct Restore {
        const handover::Entries &saved;
        // The destructor puts the saved entries back when the test leaves, including the early
        // return of a failed assertion.
        ~Restore() { handover::entries() = saved; }
    } restore { saved };
    handover::entries().comparison = recorder("compare");
    handover::entries().twoSequences = recorder("two");
    handover::entries().rflpPair = [&note](const handover::RflpPair &p) {
        EXPECT_FALSE(p.run);
        note("rflp", p.sequenceA, p.sequenceB, p.nameA, p.nameB);
    };
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Sequences A and B are empty, load at least one sequence"));
        // With both editors empty, Compare warns and hands nothing on.
        click(w->BitCompare);
    }
    // The RFLP entry is called even when both texts are empty, and it fills in the names "Sequence
    // A " and "Sequence B ".
    click(w->BitBtn6); // an empty RFLP window, no message
    w->RichEdit1->setPlainText(QStringLiteral("ACGT"));
    w->Edit1->setText(QStringLiteral("a1"));
    click(w->BitCompare);
    click(w->BitBtn1);
    click(w->BitBtn6);
    // With only A set, Compare and the two-sequence entry pass B's empty name on as it is, while
    // RFLP puts its default name in. Every RFLP pair arrives with run unset.
    EXPECT_EQ(seen,
        QStringList(
            { "rflp://Sequence A /Sequence B ", "compare:ACGT//a1/", "two:ACGT//a1/", "rflp:ACGT//a1/Sequence B " }));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("The comparisson application is for nucleotide sequences"));
    w->RichEdit2->setPlainText(QStringLiteral("MKV"));
    // A protein in B stops Compare with its message, so the record stays at four calls.
    click(w->BitCompare);
    EXPECT_EQ(seen.size(), 4);
}

TEST_F(AlignmentWindow, SpanishTextsAndMessages)
{
    // The language is set before fresh, so the new window is built with the Spanish texts. The
    // protein loader keeps its English label, and the result counts stay English under a Spanish
    // title.
    platform::setLanguage(platform::Language::Spanish);
    Form1->setLanguage(platform::Language::Spanish);
    fresh();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Alineamiento"));
    EXPECT_EQ(w->BtnALIGN->text(), QStringLiteral("Alinear"));
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("ButtonOpenSeq2To2"))->text(), QStringLiteral("Secuencia 2"));
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("OpenProt2"))->text(), QStringLiteral("Protein 2"));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Yarwick detecta que la secuencias son idénticas "));
    TForm55 *r = alignTexts(QStringLiteral("ACGT"), QStringLiteral("ACGT"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Alineamiento 1"));
    EXPECT_EQ(r->Label1->text(), QStringLiteral("Number of total matchs: 4 nt"));
}

TEST_F(AlignmentWindow, ResultPrintsItsHeaderAndAddsToANewList)
{
    fresh();
    w->Edit1->setText(QStringLiteral("left"));
    w->Edit2->setText(QStringLiteral("right"));
    TForm55 *r = alignTexts(QStringLiteral("CAAAT"), QStringLiteral("CAAT"));
    ASSERT_TRUE(r);
    CapturedPrints prints;
    ScriptedDialogs dialogs;
    // The queued true answers the print dialog, which lets the job through to the capture.
    dialogs.printAnswers.enqueue(true);
    click(r->ButtonPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    const QStringList lines = prints.jobs.at(0).plainText.split(u'\n');
    // The header is eight lines, each indented by seven blanks: the method title, "left  vs  ",
    // the right name, a blank line, the three counts and another blank line. The block starts on
    // the ninth line.
    EXPECT_EQ(lines.mid(0, 8),
        QStringList({ "       Yarwick. Align. Method 1", "       left  vs  ", "       right", "       ",
            "       Number of total matchs: 4 nt", "       Number of mismatchs: 0 nt", "       Number of gaps: 1 nt",
            "       " }));
    EXPECT_EQ(lines.mid(8, 5), QStringList({ "1", "|", "CAAAT", "|||-|", "CAA-T" }));
    EXPECT_EQ(prints.jobs.at(0).orientation, QPageLayout::Landscape);

    // Clearing the list pointer first means that any list window seen next was created by this
    // click.
    Form46 = nullptr;
    click(r->BitADDToLIST);
    ASSERT_TRUE(Form46);
    TForm46 *first = Form46.data();
    EXPECT_EQ(first->RichEdit9->toPlainText(), QStringLiteral("1\n|\nCAAAT\n|||-|\nCAA-T"));
    click(r->BitADDToLIST);
    // The second add opens another list window instead of reusing the first.
    EXPECT_NE(Form46.data(), first);
}

TEST_F(AlignmentWindow, ListSavesRichTextAndReadsItBack)
{
    QTemporaryDir dir;
    TForm46 *list = platform::createCurrent(Form46);
    list->show();
    list->appendLines({ QStringLiteral("ACGT"), QStringLiteral("|X||"), QStringLiteral("AGGT") });
    const QString path = dir.filePath(QStringLiteral("run1.YWA"));
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(path);
        // The save writes RTF and puts the path into Edit1.
        click(list->ButtonSALVAR);
    }
    EXPECT_EQ(list->Edit1->text(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("{\\rtf"));
    EXPECT_EQ(rtf::read(bytes).plainText(), QStringLiteral("ACGT\n|X||\nAGGT"));

    // The save dialog proposes the path without its extension.
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(std::nullopt);
        click(list->ButtonSALVAR);
        ASSERT_EQ(dialogs.requests.size(), 1);
        // After the save to run1.YWA, the next save dialog is offered dir/run1, with the extension
        // dropped.
        EXPECT_EQ(dialogs.requests.at(0).fileName, dir.filePath(QStringLiteral("run1")));
    }

    // New, answered No, keeps both; Yes empties both.
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("The present list will be cleared"), Answer::No)
            .expect(QStringLiteral("The present list will be cleared"), Answer::Yes);
        // The first New is answered No and keeps the text; the second is answered Yes and clears
        // both the text and the path.
        click(list->BtnNew);
        EXPECT_FALSE(list->RichEdit9->toPlainText().isEmpty());
        click(list->BtnNew);
        EXPECT_TRUE(list->RichEdit9->toPlainText().isEmpty());
        EXPECT_TRUE(list->Edit1->text().isEmpty());
    }

    // Opened by the main window's extension branch.
    Form46 = nullptr;
    TForm46 *opened = TForm46::openFile(path);
    ASSERT_TRUE(opened);
    // The text that went out as RTF comes back the same, line breaks included.
    EXPECT_EQ(opened->RichEdit9->toPlainText(), QStringLiteral("ACGT\n|X||\nAGGT"));
    EXPECT_EQ(opened->Edit1->text(), path);
}

// An object replacement character in a list's text is text like any
// other: opened, it is there, and a save writes it back.
TEST_F(AlignmentWindow, ListKeepsObjectReplacementCharacters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marks.YWA"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\uc1 ACGT\\u-4?ACGT\\par |||| X\\par \\u-4?\\u-4?TT}");
    }
    const QString expected = QStringLiteral("ACGT\uFFFCACGT\n|||| X\n\uFFFC\uFFFCTT");
    TForm46 *opened = TForm46::openFile(path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->RichEdit9->toPlainText(), expected);
    const QString copy = dir.filePath(QStringLiteral("copy.YWA"));
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(copy);
        click(opened->ButtonSALVAR);
    }
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The copy must read back to the same text, so all three U+FFFC characters survive a save.
    EXPECT_EQ(rtf::read(f.readAll()).plainText(), expected);
}

TEST_F(AlignmentWindow, ListPrintsInBlocksOfTheLongestLine)
{
    TForm46 *list = platform::createCurrent(Form46);
    // The longest line has 150 letters and is printed in blocks of 110 columns. After the header
    // and two spacer lines come "title" and the first 110 A's. Two spacer lines later come the
    // rest of each line: nothing for the title and 40 A's, since 150 - 110 = 40.
    list->appendLines({ QStringLiteral("title"), QString(150, u'A') });
    CapturedPrints prints;
    ScriptedDialogs dialogs;
    dialogs.printAnswers.enqueue(true);
    click(list->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs.at(0).title, QStringLiteral("Sequence 1"));
    const QStringList lines = prints.jobs.at(0).plainText.split(u'\n');
    EXPECT_EQ(lines,
        QStringList({ "          Yarwick-ALIGNMENT LIST", "          ", " ", "title", QString(110, u'A'), "          ",
            " ", "", QString(40, u'A') }));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("The alignment list is Empty"));
    // An emptied list is refused with a message instead of a print job.
    list->RichEdit9->clear();
    click(list->BtnPRINT);
}

} // namespace

namespace {

// A protein window's hand-in: the first empty slot of the current window.
TEST_F(AlignmentWindow, ProteinsGoToTheFirstEmptySlot)
{
    // This test makes no window of its own. The entry fills the current startup window: "mk v" is
    // cleaned to MKV in slot A, and the second protein goes to B, the first empty slot by then.
    ASSERT_TRUE(handover::entries().alignmentProtein);
    handover::entries().alignmentProtein(QStringLiteral("mk v"), QStringLiteral("Protein 2"));
    handover::entries().alignmentProtein(QStringLiteral("MKL"), QStringLiteral("kinase"));
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(Form4->RichEdit1->toPlainText(), QStringLiteral("MKV"));
    EXPECT_EQ(Form4->Edit1->text(), QStringLiteral("Protein 2"));
    EXPECT_EQ(Form4->RichEdit2->toPlainText(), QStringLiteral("MKL"));
    EXPECT_EQ(Form4->Edit2->text(), QStringLiteral("kinase"));
}

} // namespace

// Align on a long pair reports its progress. Cancel leaves the window as it
// was: the texts as typed (not upper-cased or cleaned), the holders, the
// progress bar, and no result window; a run to the end gives the engine's rows.
TEST_F(AlignmentWindow, CancelledAlignLeavesTheWindowAsItWas)
{
    fresh();
    QString a(3000, u'a');
    QString b(3000, u'a');
    // A fixed seed gives the same 3000 bases on every run; bits 24 and 25 of the state pick the
    // letter.
    std::uint32_t x = 9;
    for (QString *s : { &a, &b })
        for (QChar &c : *s) {
            x = x * 1664525u + 1013904223u;
            c = QLatin1Char("acgt"[(x >> 24) & 3]);
        }
    // The line break in A must be dropped for aligning, yet still be in the editor after a cancel.
    a.insert(1500, u'\n');
    w->RichEdit1->setPlainText(a);
    w->RichEdit2->setPlainText(b);
    // The holders get marker values, so any overwrite by the cancelled run shows.
    w->alignedRowA = QStringLiteral("old row");
    w->RichEdit9 = QStringLiteral("old text");
    const bool barShown = w->ProgressBar1->isVisible();
    Form55 = nullptr;
    ScriptedMessages none;
    test::ScriptedProgress progress;
    progress.cancelAt = 0.5;
    click(w->BtnALIGN);
    EXPECT_FALSE(progress.fractions.isEmpty());
    EXPECT_EQ(w->RichEdit1->toPlainText(), a);
    EXPECT_EQ(w->RichEdit2->toPlainText(), b);
    EXPECT_EQ(w->alignedRowA, QStringLiteral("old row"));
    EXPECT_EQ(w->RichEdit9, QStringLiteral("old text"));
    // The bar returns to the visibility it had before, and the Align button is released.
    EXPECT_EQ(w->ProgressBar1->isVisible(), barShown);
    EXPECT_FALSE(w->BtnALIGN->isChecked());
    EXPECT_FALSE(Form55);

    // With a threshold of 2 the second click is not cancelled and must run to its end.
    progress.cancelAt = 2;
    click(w->BtnALIGN);
    ASSERT_TRUE(Form55);
    alignment::Options options;
    options.scoring = { w->Tmatch, w->Tmmatch, w->Tmmatch, w->Tgap };
    // The engine is run directly, with the window's own score fields, on A upper-cased without its
    // line break and on B upper-cased; its rows and match line must then equal the window's.
    const alignment::Result r = alignment::align(a.toUpper().remove(u'\n'), b.toUpper(), options).result;
    EXPECT_EQ(w->alignedRowA, r.rowA);
    EXPECT_EQ(w->alignedRowB, r.rowB);
    EXPECT_EQ(Form55->Label1->text(), alignment::matchesLine(r.matches));
}

// Lines added to the alignment list stay the lines given: one that looks
// like markup is not read as markup, and each added line keeps its place.
TEST_F(AlignmentWindow, ListLinesAreAddedAsPlainText)
{
    TForm46 *list = TForm46::open();
    ASSERT_TRUE(list);
    list->appendLines({ QStringLiteral("<b>ACGT</b>"), QStringLiteral("|||| & X") });
    // A second appendLines goes after the first, and the <b>, <i> and & stay as typed.
    list->appendLines({ QStringLiteral("<i>GG</i>") });
    EXPECT_EQ(list->RichEdit9->toPlainText(), QStringLiteral("<b>ACGT</b>\n|||| & X\n<i>GG</i>"));
}
