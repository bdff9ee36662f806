// Windows hand their results on as values through the entry points; each
// test puts its own entry in and sees exactly what arrives, never touching
// the receiving window.
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/root/startup.h"
#include "gui/seqwin/SequenceWindow.h"
#include "gui/translation/Translation_form3.h"
#include "test_responders.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

using namespace yarwick;

namespace {

// Each test gets fresh start-up windows and a temporary folder for the files it writes, and the
// windows are released when the test ends.
class HandOverEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    // Joins the lines with CRLF, with none after the last line, and writes them as Latin-1 into
    // the temporary folder. It returns the full path even when the open fails; the failure is only
    // recorded as a test failure.
    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    }

    // QTemporaryDir removes its folder, and the files in it, when the fixture is destroyed.
    QTemporaryDir dir;
};

// A box a hand-over case expects: a text it contains, its answer and
// whether the receiving window is on screen as it comes up.
struct Box {
    QString contains;
    platform::Answer answer;
    // Defaults to true, so a case states visibility only for a box that must come up while the
    // window is still hidden.
    bool windowVisible = true;
};

// Answers the boxes a receiving window shows from a case's list, and checks
// that the window was on screen, or not, as each came up.
class WatchedMessages : public test::ScriptedMessages {
public:
    // Queues each box's text and answer in list order through the base class. The boxes are kept
    // so that visibility can be checked against them later.
    WatchedMessages(const QWidget *window, const std::vector<Box> &boxes)
        : m_window(window)
        , m_boxes(boxes)
    {
        for (const Box &b : boxes)
            expect(b.contains, b.answer);
    }
    // Compares the number of boxes seen with the number expected, then checks visibility only up
    // to the shorter list. A missing or extra box is therefore reported without reading past
    // either vector.
    ~WatchedMessages() override
    {
        EXPECT_EQ(m_visibleAtBox.size(), m_boxes.size());
        for (size_t i = 0; i < std::min(m_visibleAtBox.size(), m_boxes.size()); ++i)
            EXPECT_EQ(m_visibleAtBox[i], m_boxes[i].windowVisible) << "box " << i;
    }
    platform::Answer answer(const platform::MessageBox &box) override
    {
        // Visibility is recorded before the scripted answer is given, so it reflects the window's
        // state at the moment the box comes up.
        m_visibleAtBox.push_back(m_window->isVisible());
        return ScriptedMessages::answer(box);
    }

private:
    const QWidget *m_window;
    std::vector<Box> m_boxes;
    std::vector<bool> m_visibleAtBox;
};

// Builds 17 lines: 16 empty ones with "PROTEIN" at index 7, then "MKVLA" as the last line. The
// hand-over cases expect "MKVLA" to be read from this layout.
QStringList proteinFileLines()
{
    QStringList lines(16, QString());
    lines[7] = QStringLiteral("PROTEIN");
    lines << QStringLiteral("MKVLA");
    return lines;
}

} // namespace

TEST_F(HandOverEntries, RestrictionHandsAProteinFileToProteinOneAsItsLines)
{
    QString gotPath;
    QStringList gotLines;
    int calls = 0;
    // The entry is replaced by a recorder. An absent path or absent lines become empty values, and
    // calls counts how often the entry runs.
    handover::entries().proteinHandOver = [&](const handover::ProteinHandOver &p) {
        ++calls;
        gotPath = p.path.value_or(QString());
        gotLines = p.fileLines.value_or(QStringList());
    };
    // Same layout as proteinFileLines, written to disk so that the restriction window reads it
    // through its open dialog.
    QStringList lines(16, QString());
    lines[7] = QStringLiteral("PROTEIN");
    lines << QStringLiteral("MKVLA");
    const QString path = writeFile(QStringLiteral("p.YWK"), lines);

    TForm2 *w = TForm2::open(false);
    test::ScriptedDialogs dialogs;
    test::ScriptedMessages boxes;
    // The box containing "the sequence is a protein" is answered Yes, and the queued open answer
    // supplies the written file's path.
    boxes.expect(QStringLiteral("the sequence is a protein"), platform::Answer::Yes);
    dialogs.openAnswers.enqueue(path);
    // Exactly one hand-over must follow, carrying the path and the file's lines unchanged, while
    // Edit6 stays empty.
    w->BtnOpenTo1Click();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gotPath, path);
    EXPECT_EQ(gotLines, lines);
    EXPECT_TRUE(w->Edit6->text().isEmpty()) << "the protein file's path leaves the restriction window";
}

TEST_F(HandOverEntries, ProteinWindowOpensTheDatabaseWithItsRecord)
{
    std::optional<seqfile::SequenceRecord> got;
    // The record is copied into the optional, so the checks below see what the button sent and not
    // Protein 1's fields.
    handover::entries().proteinDatabase = [&](const seqfile::SequenceRecord &r) { got = r; };
    TForm29 *p = Form29;
    p->Edit1->setText(QStringLiteral("kinase"));
    p->Edit2->setText(QStringLiteral("from the lab book"));
    p->ComboBox2->setEditText(QStringLiteral("Homo sapiens"));
    p->AdvSmoothDatePicker1->setDate(QDate(2024, 5, 17));
    p->BitOPENDATABASE->click();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, u"kinase");
    EXPECT_EQ(got->memo, u"from the lab book");
    EXPECT_EQ(got->species, u"Homo sapiens");
    EXPECT_EQ(got->date, QDate(2024, 5, 17));
}

// Button1Click strips the spaces from the frame ("M K V L A" becomes "MKVLA"), asks for a new
// window with the type check on, and passes Edit6's path.
TEST_F(HandOverEntries, TranslationHandsAFrameToANewProteinOne)
{
    std::vector<handover::ProteinHandOver> got;
    handover::entries().proteinHandOver = [&](const handover::ProteinHandOver &p) { got.push_back(p); };
    TForm3 *w = createTranslationWindow();
    w->Edit6->setText(QStringLiteral("/data/gene.YWK"));
    w->RichEdit2 = QStringLiteral("M K V L A");
    w->Button1Click();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].window, handover::ProteinHandOver::Window::New);
    EXPECT_EQ(got[0].text, QStringLiteral("MKVLA"));
    EXPECT_TRUE(got[0].typeCheck);
    EXPECT_EQ(got[0].path, QStringLiteral("/data/gene.YWK"));

    // "Protein" only shows Protein 1, made when there is none.
    w->Button6Click();
    // The second hand-over asks for the current window or a new one, with no text and no path.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].window, handover::ProteinHandOver::Window::CurrentOrNew);
    EXPECT_FALSE(got[1].text);
    EXPECT_FALSE(got[1].path);
}

TEST_F(HandOverEntries, ProteinOneTakesAHandOverInItsOrder)
{
    // The path is set to an empty QString and not left unset, and Edit3 ends up empty.
    handover::ProteinHandOver p;
    p.window = handover::ProteinHandOver::Window::New;
    seqfile::SequenceRecord r;
    r.name = QStringLiteral("ORF 2");
    r.species = QStringLiteral("E. coli");
    p.record = r;
    p.text = QStringLiteral("MKV");
    p.courier13 = true;
    p.path = QString();
    // A QPointer to the old Protein 1 is kept because a New hand-over makes a different window
    // Form29; the two pointers then differ.
    QPointer<TForm29> before = Form29;
    TForm29 *w = TForm29::takeHandOver(p);
    EXPECT_EQ(w, Form29.data()) << "a new window becomes Protein 1";
    EXPECT_NE(w, before.data());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Edit1->text(), u"ORF 2");
    EXPECT_EQ(w->ComboBox2->currentText(), u"E. coli");
    EXPECT_EQ(w->editor().text(), u"MKV");
    // After the text is loaded the cursor is at position 0, and Edit3 holds the empty path given.
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
    EXPECT_TRUE(w->Edit3.text().isEmpty());

    // The current window takes the next one.
    handover::ProteinHandOver next;
    // This hand-over sets only the text, and it lands in the window made above, which replaces
    // "MKV" with "GGA".
    next.text = QStringLiteral("GGA");
    EXPECT_EQ(TForm29::takeHandOver(next), w);
    EXPECT_EQ(w->editor().text(), u"GGA");
}

// Every way a window hands a protein over, through the real Protein 1, which
// held "OLD" from "/before.YWK" and was hidden.
TEST_F(HandOverEntries, ProteinOneTakesEachKindOfHandOver)
{
    using handover::ProteinHandOver;
    using Window = ProteinHandOver::Window;
    using platform::Answer;
    seqfile::SequenceRecord orf;
    orf.name = QStringLiteral("ORF 1");
    const QString nucleotides = QStringLiteral("ACGTACGTACGTACGT");
    // Each case gives the hand-over, the boxes in the order they must come up, whether a new
    // window results, and the text, path and maximised state expected afterwards.
    struct Case {
        const char *what;
        ProteinHandOver protein;
        std::vector<Box> boxes;
        bool newWindow;
        QString text, path;
        bool maximised = false;
    };
    // In the first case the type check's "looks like nucleotides" is answered No and the "A=Ala"
    // box Ok, so the nucleotides stay as text and the old path stays. In the failing case the
    // single line "x" is reported with its path, the editor is emptied and "/short.YWK" is kept.
    const Case cases[] = {
        { "text, then its type check (import, two sequences)",
            { .window = Window::Current, .text = nucleotides, .emptiedFirst = false, .typeCheck = true },
            { { QStringLiteral("looks like nucleotides"), Answer::No }, { QStringLiteral("A=Ala"), Answer::Ok } },
            false, nucleotides, QStringLiteral("/before.YWK") },
        { "text as it is (a sequence window's protein)",
            { .window = Window::Current, .text = nucleotides, .emptiedFirst = false }, {}, false, nucleotides,
            QStringLiteral("/before.YWK") },
        { "a file read and checked elsewhere (a sequence window's open)",
            { .window = Window::Current,
                .file = seqfile::parseSequenceFile(proteinFileLines(), QDate(2024, 5, 17)).content,
                .path = QStringLiteral("/p.YWK") },
            {}, false, QStringLiteral("MKVLA"), QStringLiteral("/p.YWK") },
        { "a file's lines, read there (restriction)",
            { .window = Window::Current, .fileLines = proteinFileLines(), .path = QStringLiteral("/q.YWK") }, {}, false,
            QStringLiteral("MKVLA"), QStringLiteral("/q.YWK") },
        { "lines that do not read: reported, the editor emptied, the path kept",
            { .window = Window::Current,
                .fileLines = QStringList { QStringLiteral("x") },
                .path = QStringLiteral("/short.YWK") },
            { { QStringLiteral("/short.YWK is not a complete YWK file"), Answer::Ok } }, false, QString(),
            QStringLiteral("/short.YWK") },
        { "a frame into a new, maximised window (translation, reading frames)",
            { .window = Window::New,
                .maximised = true,
                .record = orf,
                .text = QStringLiteral("MKVLA"),
                .courier13 = true,
                .typeCheck = true,
                .path = QString() },
            {}, true, QStringLiteral("MKVLA"), QString(), true },
    };
    // Every case starts with Protein 1 hidden, holding "OLD" and "/before.YWK", so the checks show
    // exactly what the hand-over changed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TForm29 *before = Form29;
        before->hide();
        before->editor().setText(QStringLiteral("OLD"));
        before->Edit3 = QStringLiteral("/before.YWK");
        {
            // The inner scope ends before the checks, so the box counts and visibility are
            // verified by WatchedMessages' destructor first.
            WatchedMessages boxes(before, c.boxes);
            handover::entries().proteinHandOver(c.protein);
        }
        TForm29 *w = Form29;
        // Only the New hand-over must replace Form29. Every case must leave the resulting window
        // visible.
        EXPECT_EQ(w != before, c.newWindow);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->isMaximized(), c.maximised);
        EXPECT_EQ(w->editor().text(), c.text);
        EXPECT_EQ(w->Edit3.text(), c.path);
    }
}

TEST_F(HandOverEntries, ProteinOneTakesAMatchingTextWithItsFormatsOnlyWhenAsked)
{
    TForm29 *w = Form29;
    // Reads the foreground colour from the format the cursor takes at the given position, which
    // comes from the character before it. Position 2 therefore gives the colour of 'K' in "MKV".
    const auto colourAt = [w](int position) {
        QTextCursor c(w->RichEdit1->document());
        c.setPosition(position);
        return c.charFormat().foreground().color();
    };
    // The same text "MKV" is painted red each time. Only with emptiedFirst does the red go away,
    // leaving black.
    for (const bool emptiedFirst : { false, true }) {
        SCOPED_TRACE(emptiedFirst ? "emptied first" : "as it is");
        w->editor().setText(QStringLiteral("MKV"));
        QTextCursor all(w->RichEdit1->document());
        all.select(QTextCursor::Document);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        all.mergeCharFormat(red);
        handover::entries().proteinHandOver({ .window = handover::ProteinHandOver::Window::Current,
            .text = QStringLiteral("MKV"),
            .emptiedFirst = emptiedFirst });
        EXPECT_EQ(w->editor().text(), u"MKV");
        EXPECT_EQ(colourAt(2), emptiedFirst ? QColor(Qt::black) : QColor(Qt::red));
    }
}

TEST_F(HandOverEntries, OnlyTheCurrentProteinOneTakesWhatIsForItAlone)
{
    // Deleting the window makes the QPointer Form29 null, so no Protein 1 exists.
    delete Form29.data();
    ASSERT_FALSE(Form29);
    using Window = handover::ProteinHandOver::Window;
    // A Current hand-over with no window is dropped. CurrentOrNew makes a window and loads "MKV"
    // into it.
    handover::entries().proteinHandOver({ .window = Window::Current, .text = QStringLiteral("MKV") });
    EXPECT_FALSE(Form29) << "no window is made for it";
    handover::entries().proteinHandOver({ .window = Window::CurrentOrNew, .text = QStringLiteral("MKV") });
    ASSERT_TRUE(Form29);
    EXPECT_EQ(Form29->editor().text(), u"MKV");
}

// Every way a window hands text to "Sequence n", through the real main
// window (1) and sequence windows (2 to 5), each holding "ACGT" from
// "/held.YWK", hidden.
TEST_F(HandOverEntries, SequenceWindowsTakeEachKindOfHandOver)
{
    using Hand = handover::SequenceHandOver;
    using Q = Hand::Question;
    using S = Hand::Showing;
    using platform::Answer;
    // Each case gives the hand-over, the boxes in order, the return value expected, and the
    // window's text, path and visibility afterwards.
    struct Case {
        const char *what;
        Hand sequence;
        std::vector<Box> boxes;
        bool taken;
        QString text, path;
        bool visible;
    };
    const QString held = QStringLiteral("/held.YWK");
    const QString willClear = QStringLiteral("The sequence will be cleared");
    const QString willClearAll = QStringLiteral("The sequence and data will be cleared");
    // When text is taken with an empty path or after a delete question, the held path is cleared.
    // Composition keeps "/held.YWK" and leaves the window hidden. The Uracil conversion turns
    // "ACGUACGT" into "ACGTACGT". In the last case the clear-all box comes up while the main
    // window is still hidden, and the window is shown after it is filled.
    const Case cases[] = {
        { "as if typed into the main window (a protein window's nucleotides)",
            { .number = 1, .text = QStringLiteral("GGCC"), .path = QString() }, {}, true, QStringLiteral("GGCC"),
            QString(), true },
        { "the main window's question answered No (amino-acid classes)",
            { .number = 1,
                .text = QStringLiteral("GGCC"),
                .question = Q::DeleteSequence,
                .typeCheck = true,
                .showing = S::Raised },
            { { willClear, Answer::No, true } }, false, QStringLiteral("ACGT"), held, true },
        { "the main window's question answered Yes, then its type check",
            { .number = 1,
                .text = QStringLiteral("ACGUACGT"),
                .question = Q::DeleteSequence,
                .typeCheck = true,
                .showing = S::Raised },
            { { willClear, Answer::Yes, true }, { QStringLiteral("Convert Uracil"), Answer::Yes, true } }, true,
            QStringLiteral("ACGTACGT"), QString(), true },
        { "a sequence window's question answered No (contigs)",
            { .number = 3, .text = QStringLiteral("GGCC"), .question = Q::DeleteSequence },
            { { willClear, Answer::No, true } }, false, QStringLiteral("ACGT"), held, true },
        { "a sequence window's question answered Yes (contigs)",
            { .number = 3, .text = QStringLiteral("GGCC"), .question = Q::DeleteSequence },
            { { willClear, Answer::Yes, true } }, true, QStringLiteral("GGCC"), QString(), true },
        { "in place, no question, not shown (composition)",
            { .number = 4, .text = QStringLiteral("GGCC"), .showing = S::NotShown }, {}, true, QStringLiteral("GGCC"),
            held, false },
        { "an import into a sequence window: its clear-all No does not stop it",
            { .number = 2,
                .text = QStringLiteral("GGCC"),
                .path = QStringLiteral("/imported.YWK"),
                .question = Q::ClearAll },
            { { willClearAll, Answer::No, true } }, true, QStringLiteral("GGCC"), QStringLiteral("/imported.YWK"),
            true },
        { "an import into the main window, shown once it holds the text",
            { .number = 1,
                .text = QStringLiteral("GGCC"),
                .path = QStringLiteral("/imported.YWK"),
                .question = Q::ClearAll,
                .showing = S::ShownOnceFilled },
            { { willClearAll, Answer::Yes, false } }, true, QStringLiteral("GGCC"), QStringLiteral("/imported.YWK"),
            true },
    };
    // Past the main window's first showing, which opens a path it holds.
    Form1->show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Number 1 is the main window, reached through its SequenceEditorForm base; numbers 2 to 5
        // are the sequence windows.
        SequenceEditorForm *w = c.sequence.number == 1 ? static_cast<SequenceEditorForm *>(Form1)
                                                       : SequenceWindow::window(c.sequence.number);
        ASSERT_TRUE(w);
        // Each case resets the window to hidden, holding "ACGT" from "/held.YWK".
        w->hide();
        w->setEditorText(QStringLiteral("ACGT"));
        w->setSourcePath(held);
        {
            WatchedMessages boxes(w, c.boxes);
            // The return value reports whether the text was taken. A No to the delete question
            // gives false and leaves the held text.
            EXPECT_EQ(handover::entries().sequenceHandOver(c.sequence), c.taken);
        }
        EXPECT_EQ(w->editorText(), c.text);
        EXPECT_EQ(w->sourcePath(), c.path);
        EXPECT_EQ(w->isVisible(), c.visible);
    }
    // No sequence window has number 6, so a hand-over to it is not taken.
    EXPECT_FALSE(handover::entries().sequenceHandOver({ .number = 6, .text = QStringLiteral("GGCC") }));
}
