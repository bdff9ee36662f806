// The text import window driven as the user would: opening through the main
// window, files in and out, the question chain of every send target and of
// the protein button, the Close question, Spanish and printing.
#include "gui/app/Import_form44.h"
#include "gui/app/Inicio_form1.h"
#include "gui/editor/richtextdocument.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "test_responders.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>
#include <tuple>
#include <vector>

using namespace yarwick;
using platform::Answer;

namespace {

// Pieces of the message that names the kind of text detected; the tests expect one of them before
// the questions that follow, and the third keeps its trailing space as written.
const char *const kDetectedNucleotides = "is a sequence of nucleotides.";
const char *const kDetectedProtein = "looks a sequence of aminoacids.";
const char *const kDetectedNeither = "neither nucleotides nor aminoacids. ";

// Each test gets freshly built startup windows, a shown main window and its own temporary folder;
// tear-down puts the language back and releases the windows, so neither carries into the next
// test.
class ImportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The startup windows are built from an empty command line, so no argument shapes them.
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        Form1->show();
        // writeFile puts its files in this folder, so a folder that could not be made stops the
        // test before its body.
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // Several tests switch to Spanish; without this, later tests would get their questions and
        // titles in Spanish.
        platform::setLanguage(platform::Language::English);
        platform::releaseAllWindows();
    }

    // Opens one more import window and fills its editor with plain text; the default gives an
    // empty editor. The window is released with the others in tear-down.
    TForm44 *open(const QString &text = QString())
    {
        TForm44 *w = TForm44::open();
        w->RichEdit6->setPlainText(text);
        return w;
    }

    // Writes the bytes as they are, with no text-mode translation, so carriage returns reach the
    // file. The same name overwrites the earlier file. A file that cannot be opened is reported,
    // but its path is still returned.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Reads the whole file back as raw bytes.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // Maps a send button's number to its target, in the order of SEQ1 to SEQ5: 1 is the main
    // window, 2 to 5 are Form10 to Form13. n must be 1 to 5.
    static SequenceEditorForm *target(int n)
    {
        // The array is built from the current windows on each call, so a window made again later
        // is still found.
        SequenceEditorForm *targets[] = { Form1.data(), Form10.data(), Form11.data(), Form12.data(), Form13.data() };
        return targets[n - 1];
    }

    // Removed, with all it holds, when the fixture is destroyed at the end of each test.
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImportWindow, ImportToggleOpensNewWindowsAndCloseReleasesIt)
{
    Form1->BtnOPENtxt->click();
    ASSERT_TRUE(Form44);
    TForm44 *first = Form44;
    EXPECT_TRUE(Form1->BtnOPENtxt->isChecked());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "TEXT");
    // The window must hold each of these widgets by object name.
    for (const char *name : { "RichEdit6", "Edit1", "SEQ1", "SEQ5", "PROT", "BitOpenTXT", "BitTXT", "ButtonCERRAR",
             "BtnPRINT", "Cabecera", "Panel3", "AdvSmoothPanel2" })
        EXPECT_NE(first->findChild<QWidget *>(name), nullptr) << name;

    // F10 opens one more without touching the toggle.
    Form1->BtnOPENtxt->setChecked(true);
    // The F10 shortcut is found by its key among the main window's shortcuts.
    const auto shortcuts = Form1->findChildren<QShortcut *>();
    const auto f10 = std::find_if(
        shortcuts.begin(), shortcuts.end(), [](QShortcut *s) { return s->key() == QKeySequence(Qt::Key_F10); });
    ASSERT_NE(f10, shortcuts.end());
    // The signal is emitted directly, so nothing depends on which widget has the keyboard focus.
    emit(*f10)->activated();
    ASSERT_TRUE(Form44);
    EXPECT_NE(Form44.data(), first);
    EXPECT_TRUE(first->isVisible()) << "earlier import windows stay open";

    // Close on an empty editor: no question, the toggle released, the window released.
    test::ScriptedMessages none;
    // A QPointer turns null once the window is deleted, which is how the release is seen.
    QPointer<TForm44> second = Form44.data();
    second->ButtonCERRAR->click();
    // A window closed with a deferred delete is only destroyed when those events are processed;
    // this processes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second);
    EXPECT_FALSE(Form1->BtnOPENtxt->isChecked());
}

TEST_F(ImportWindow, OpensTextUnchangedAndClassifiesIt)
{
    // A header line, Windows line breaks, an empty line, a small-letter line and digits: all must
    // come through.
    const QByteArray fasta = ">seq1 sample\r\nACGTACGTAC\r\n\r\nggtt 12\r\n";
    const QString path = writeFile("reads.fa", fasta);
    TForm44 *w = open();
    test::ScriptedDialogs dialogs;
    // The open dialog returns this path without being shown.
    dialogs.openAnswers.enqueue(path);
    test::ScriptedMessages boxes;
    // The header line names the sequence: what follows it is nucleotides.
    boxes.expect(kDetectedNucleotides);
    w->BitOpenTXTClick();
    EXPECT_EQ(w->Edit1->text(), path);
    EXPECT_EQ(w->Label2, "Nucleotide");
    // Only the line breaks change, from CR LF to LF; header, empty line and digits stay.
    EXPECT_EQ(w->RichEdit6->toPlainText(), ">seq1 sample\nACGTACGTAC\n\nggtt 12\n") << "opened unchanged";
    // The dialog is asked with FASTA files offered first.
    EXPECT_EQ(dialogs.requests.at(0).filter.left(5), "FASTA");

    // A second way in, through BitBtn1, for a sequencer file with small and capital letters.
    const QString seq = writeFile("read.SEQ", "acgt\r\nACGT\r\n");
    dialogs.openAnswers.enqueue(seq);
    boxes.expect(kDetectedNucleotides);
    w->BitBtn1Click();
    EXPECT_EQ(w->RichEdit6->toPlainText(), "acgt\nACGT\n") << "lines, blanks and case unchanged";
    EXPECT_EQ(w->Label2, "Nucleotide");

    // An unreadable file leaves the window as it was.
    dialogs.openAnswers.enqueue(dir.filePath("missing.txt"));
    // The path given does not exist, so the open fails with this message.
    boxes.expect("Cannot open");
    w->BitOpenTXTClick();
    EXPECT_EQ(w->RichEdit6->toPlainText(), "acgt\nACGT\n");
    // The path field keeps the file opened before.
    EXPECT_EQ(w->Edit1->text(), seq);
}

// Every paragraph's formats and its fragments' texts and formats.
std::vector<std::tuple<QTextBlockFormat, QTextCharFormat, QList<std::pair<QString, QTextCharFormat>>>> layoutOf(
    const QTextDocument &document)
{
    // One entry per paragraph: its block format, its char format and its fragments; two documents
    // compare equal only when all three match paragraph by paragraph.
    std::vector<std::tuple<QTextBlockFormat, QTextCharFormat, QList<std::pair<QString, QTextCharFormat>>>> out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        QList<std::pair<QString, QTextCharFormat>> fragments;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            fragments.append({ it.fragment().text(), it.fragment().charFormat() });
        out.emplace_back(b.blockFormat(), b.charFormat(), fragments);
    }
    return out;
}

// A plain file goes in as the rich-text load of it does: the same
// paragraphs, texts and formats, over an empty window or one holding
// formatted text, whatever its line breaks.
TEST_F(ImportWindow, PlainFileLoadsAsItsRichTextReading)
{
    // A fixed seed gives the same random file on every run.
    QRandomGenerator rng(11);
    QByteArray random;
    const char *const breaks[] = { "\r\n", "\n", "\r" };
    // 3000 lines of 0 to 89 bases each, so empty lines occur; each ends with one of the three
    // breaks, so a CR line followed by an empty LF line also forms a CR LF pair.
    for (int line = 0; line < 3000; ++line) {
        for (int i = int(rng.bounded(90)); i > 0; --i)
            random += "ACGT"[rng.bounded(4)];
        random += breaks[rng.bounded(3)];
    }
    // Windows breaks, breaks mixed in one file including LF then CR, a run of empty lines, a file
    // with leading marker bytes, and the random file.
    const QByteArray files[] = { "ACGT\r\nACGT\r\n", "AC\rGT\nTT\n\rAA", "ACGT\n\n\nAC",
        "\xEF\xBB\xBF"
        "acgt\r\n",
        random };
    // The file goes over an empty editor and over one holding a centred bold paragraph and a red
    // one, so formats left from earlier content must match too.
    const QString before[]
        = { QString(), QStringLiteral("<p align=center><b>old</b></p><p style='color:red'>two</p>") };
    for (const QString &html : before) {
        for (const QByteArray &bytes : files) {
            const QString path = writeFile("plain.txt", bytes);
            TForm44 *w = open();
            w->RichEdit6->setHtml(html);
            // The expected document starts as a copy of the window's own document, HTML included,
            // and then gets the rich-text reading of the same bytes, so both start from the same
            // state.
            const std::unique_ptr<QTextDocument> reading(w->RichEdit6->document()->clone());
            QTextDocument &expected = *reading;
            editor::setRichText(expected, rtf::read(bytes));
            test::ScriptedMessages boxes;
            boxes.expect(kDetectedNucleotides);
            // Opening reports success and still shows the detection message.
            ASSERT_TRUE(w->openFile(path));
            // Plain text is compared first, so a mismatch prints readable text before the format
            // comparison.
            EXPECT_EQ(w->RichEdit6->toPlainText(), expected.toPlainText()) << bytes.left(20).toStdString();
            EXPECT_TRUE(layoutOf(*w->RichEdit6->document()) == layoutOf(expected))
                << bytes.left(20).toStdString() << " over " << html.toStdString();
        }
    }
}

TEST_F(ImportWindow, RichTextFileKeepsFormatsThroughSaveAndOpen)
{
    // A rich-text file from the test data folder, read once as the reference.
    QFile fixture(QStringLiteral(YARWICK_TEST_DATA "/rtf/libreoffice.rtf"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const rtf::Document expected = rtf::read(fixture.readAll());
    TForm44 *w = open();
    test::ScriptedDialogs dialogs;
    editor::setRichText(*w->RichEdit6->document(), expected);
    // The editor's contents read back as a rich-text document.
    const rtf::Document shown = editor::richTextOf(*w->RichEdit6->document());
    EXPECT_EQ(shown.plainText(), expected.plainText());
    // At least one bold run shows formats came through, not only the text.
    bool anyBold = false;
    for (const auto &p : shown.paragraphs)
        for (const auto &r : p.runs)
            anyBold = anyBold || r.format.bold;
    EXPECT_TRUE(anyBold);

    // "Save Txt" writes rich text under a .txt name; opening it restores it.
    const QString saved = dir.filePath("saved.txt");
    // The save dialog returns this path without being shown.
    dialogs.saveAnswers.enqueue(saved);
    w->BitTXTClick();
    const QByteArray bytes = readFile(saved);
    EXPECT_TRUE(rtf::isRtf(bytes));
    // Both sides are parsed, so two byte layouts that read the same do not fail.
    EXPECT_EQ(rtf::read(bytes), rtf::read(rtf::write(shown)));
    EXPECT_EQ(w->RichEdit6->toPlainText(), expected.plainText()) << "the editor stays as it is";

    // Opened again, it is text of neither kind; handing it to Protein 1
    // leaves the editor as the file filled it.
    TForm44 *again = open();
    // The file opened again shows this question chain; Yes hands the text to Protein window 1,
    // which asks its own three.
    test::ScriptedMessages boxes;
    boxes.expect(kDetectedNeither).expect("one sequence of aminoacids?", Answer::Yes);
    // Protein window 1 checks what it took.
    boxes.expect("Do you want to label other characters than aminoacids?")
        .expect("Are aminoacids written in the 1 letter code?", Answer::No)
        .expect("At least one character breaks the 3 letters coding sequence");
    again->openFile(saved);
    EXPECT_EQ(editor::richTextOf(*again->RichEdit6->document()).plainText(), expected.plainText());
    // Writing both documents and comparing the bytes shows the formats were restored, not only the
    // text.
    EXPECT_EQ(rtf::write(editor::richTextOf(*again->RichEdit6->document())), rtf::write(shown));
}

// With an empty editor, each of the five send buttons shows only the prompt for text.
TEST_F(ImportWindow, SendOnEmptyEditorOnlyAsksForText)
{
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        TForm44 *w = open();
        test::ScriptedMessages boxes;
        boxes.expect("Write, paste or load one sequence in the text window");
        const QList<QPushButton *> buttons { w->SEQ1, w->SEQ2, w->SEQ3, w->SEQ4, w->SEQ5 };
        buttons[n - 1]->click();
        // Nothing reaches the target.
        EXPECT_TRUE(target(n)->editorText().isEmpty());
    }
}

// A target with no text takes the import text with only the detection message, as it is, and the
// path field's value.
TEST_F(ImportWindow, SendToEmptyTargetAsksNothingAndKeepsLineBreaks)
{
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Spaces, digits, small letters and a U must all reach the target.
        TForm44 *w = open("ACGT 10\nacgu\n");
        w->Edit1->setText(QStringLiteral("/data/read%1.seq").arg(n));
        test::ScriptedMessages boxes;
        boxes.expect(kDetectedNucleotides);
        const QList<QPushButton *> buttons { w->SEQ1, w->SEQ2, w->SEQ3, w->SEQ4, w->SEQ5 };
        buttons[n - 1]->click();
        SequenceEditorForm *t = target(n);
        EXPECT_EQ(t->editorText(), "ACGT 10\nacgu\n") << "not cleaned, not upper-cased, RNA kept";
        EXPECT_EQ(t->Edit6->text(), QStringLiteral("/data/read%1.seq").arg(n));
        EXPECT_TRUE(t->isVisible());
        // The target's document counts as changed after the send.
        EXPECT_TRUE(t->RichEdit1->document()->isModified());
        // After the send the import window is minimised only for Sequence 1 and hidden only for
        // Sequence 5; for 2 to 4 it stays as it was.
        EXPECT_EQ(w->isMinimized(), n == 1);
        EXPECT_EQ(w->isHidden(), n == 5);
        EXPECT_EQ(w->RichEdit6->toPlainText(), "ACGT 10\nacgu\n");
    }
}

TEST_F(ImportWindow, SendToTargetWithTextAsksAndJoinsLines)
{
    // Follow No ends the send; with Yes the target asks whether to clear, and that answer decides
    // whether its record stays.
    struct Case {
        int target;
        Answer follow;
        Answer clearAll; ///< the target's own question, when follow is Yes
    };
    const Case cases[] = {
        { 1, Answer::No, Answer::No },
        { 1, Answer::Yes, Answer::Yes },
        { 2, Answer::Yes, Answer::No },
        { 3, Answer::No, Answer::No },
        { 4, Answer::Yes, Answer::Yes },
        { 5, Answer::Yes, Answer::No },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        SequenceEditorForm *t = target(c.target);
        // The target gets text, a record name and a path, so the follow question is asked.
        t->setEditorText(QStringLiteral("TTTT"));
        t->Edit1->setText(QStringLiteral("kept name"));
        t->Edit6->setText(QStringLiteral("old path"));
        TForm44 *w = open("AC GT\nTTAA\n");
        w->Edit1->setText(QStringLiteral("new path"));
        test::ScriptedMessages boxes;
        boxes.expect(kDetectedNucleotides);
        // Sequence 1 asks about nucleotides, the other windows about text.
        boxes.expect(c.target == 1
                ? QStringLiteral("The Sequence 1 contains nucleotides in it. Do you want to follow?")
                : QStringLiteral("The Sequence %1 contains text in it. Do you want to follow?").arg(c.target),
            c.follow);
        if (c.follow == Answer::Yes)
            boxes.expect("The sequence and data will be cleared", c.clearAll);
        const QList<QPushButton *> buttons { w->SEQ1, w->SEQ2, w->SEQ3, w->SEQ4, w->SEQ5 };
        buttons[c.target - 1]->click();
        if (c.follow == Answer::No) {
            EXPECT_EQ(t->editorText(), "TTTT");
            EXPECT_EQ(t->Edit6->text(), "old path");
            EXPECT_EQ(w->RichEdit6->toPlainText(), "AC GT\nTTAA\n");
        } else {
            // The lines are joined with no separator: "AC GT" and "TTAA" give "AC GTTTAA", the
            // space kept.
            EXPECT_EQ(t->editorText(), "AC GTTTAA");
            EXPECT_EQ(w->RichEdit6->toPlainText(), "AC GTTTAA") << "the import editor shows the joined line";
            EXPECT_EQ(t->Edit6->text(), "new path");
            // The record stays when the target's own question was answered No.
            EXPECT_EQ(t->Edit1->text() == "kept name", c.clearAll == Answer::No);
        }
        // The second box shown is the follow question: Yes and No only, under the program's
        // caption.
        ASSERT_GE(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[1].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(boxes.shown[1].caption, "Yarwick");
        // The target windows live through the whole test, so each case empties its target for the
        // next one.
        t->setEditorText(QString());
    }
}

TEST_F(ImportWindow, ProteinTextGoesToProteinOneAndNowhereElse)
{
    ASSERT_TRUE(Form29);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Small letters, a space, a line break and digits.
        TForm44 *w = open("mkv law\n12");
        test::ScriptedMessages boxes;
        boxes.expect(kDetectedProtein).expect("Is this text one sequence of aminoacids?", Answer::Yes);
        // Protein window 1 checks what it took: small letters are labelled
        // there, read as three-letter code so that the text stays as it is.
        boxes.expect("Do you want to label other characters than aminoacids?")
            .expect("Are aminoacids written in the 1 letter code?", Answer::No)
            .expect("At least one character breaks the 3 letters coding sequence");
        const QList<QPushButton *> buttons { w->SEQ1, w->SEQ2, w->SEQ3, w->SEQ4, w->SEQ5 };
        buttons[n - 1]->click();
        // The space, line break and digits are gone; the small letters stay.
        EXPECT_EQ(Form29->editor().text(), "mkvlaw") << "cleaned, in the user's case";
        EXPECT_TRUE(Form29->isVisible());
        // Whichever button is pressed, protein text reaches no sequence window.
        EXPECT_TRUE(target(n)->editorText().isEmpty());
        EXPECT_TRUE(w->RichEdit1.isEmpty()) << "the work copy is handed over";
        // The import editor keeps the text as typed.
        EXPECT_EQ(w->RichEdit6->toPlainText(), "mkv law\n12");
        EXPECT_EQ(w->Label2, "ProteinOneCode");
        EXPECT_TRUE(w->isMinimized());
        Form29->editor().setText(QString());
    }
}

TEST_F(ImportWindow, ProteinButtonRunsTheDialogue)
{
    {
        // With an empty editor the protein button asks nothing.
        TForm44 *w = open();
        test::ScriptedMessages none;
        w->PROT->click();
    }
    // Three-letter code with a space.
    TForm44 *w = open("MetAla Leu");
    test::ScriptedMessages boxes;
    boxes.expect(kDetectedProtein).expect("one sequence of aminoacids?", Answer::Yes);
    w->PROT->click();
    // Three-letter text is recorded as such, and Protein window 1 gets it with the space removed.
    EXPECT_EQ(w->Label2, "ProteinTresCode");
    EXPECT_EQ(Form29->editor().text(), "MetAlaLeu");

    // Nucleotide text on the protein button shows only the detection message and goes nowhere.
    TForm44 *dna = open("ACGT");
    boxes.expect(kDetectedNucleotides);
    dna->PROT->click();
    EXPECT_EQ(dna->Label2, "Nucleotide");
}

TEST_F(ImportWindow, FastaHeaderNamesTheSequenceAndIsNeverSent)
{
    // A FASTA file imported and sent as it is: only the lines after the
    // header reach the sequence window.
    const QString path = writeFile("seqA.fa", ">seqA test sequence\r\nATTGCAACGT\r\nacgu\r\n");
    // The window is kept for the second half, where new text replaces the imported file.
    TForm44 *w = open();
    {
        test::ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(path);
        test::ScriptedMessages boxes;
        boxes.expect(kDetectedNucleotides);
        w->BitOpenTXTClick();
        // The send detects again, so the message comes a second time.
        boxes.expect(kDetectedNucleotides);
        w->SEQ1->click();
    }
    // The header is gone, the CR LF breaks are LF and the lines stay apart.
    EXPECT_EQ(Form1->editorText(), "ATTGCAACGT\nacgu\n");

    // Other characters among the bases: the clean-up keeps the bases of the
    // sequence lines and nothing of the header.
    w = open(">dna 1 clone\nACGTNN\nacgt\n");
    test::ScriptedMessages boxes;
    boxes.expect(kDetectedProtein).expect("one sequence of aminoacids?", Answer::No);
    boxes.expect("a sequence of nucleotides?", Answer::Yes);
    boxes.expect("Do you want to delete other characters than A,G,C,T to remove them?", Answer::Yes);
    // The count is 2, the two N's: the header's characters are not counted, as it is dropped
    // whole.
    boxes.expect("The sequence had 2 characters without nucleotide code in it and were removed");
    w->SEQ2->click();
    // Label2 keeps the protein reading, and the clean-up ends the click without sending.
    EXPECT_EQ(w->Label2, "ProteinOneCode") << "the clean-up stops the send";
    // "ACGTNN" and "acgt" lose the N's and are joined, the header dropped: "ACGTacgt".
    EXPECT_EQ(w->RichEdit6->toPlainText(), "ACGTacgt") << "the bases of the sequence lines, and nothing else";
    EXPECT_FALSE(w->RichEdit6->textCursor().hasSelection());
    EXPECT_TRUE(Form10->editorText().isEmpty());

    // A second click finds clean nucleotides and sends.
    boxes.expect(kDetectedNucleotides);
    w->SEQ2->click();
    EXPECT_EQ(Form10->editorText(), "ACGTacgt");
}

TEST_F(ImportWindow, RefusalsCleanAndMarkForeignCharacters)
{
    // Each text ends in the refusal message, whatever the answers given on the way.
    struct Case {
        const char *name;
        QString text;
        QList<Answer> answers; ///< the dialogue's answers
        QString shown; ///< the editor afterwards
    };
    // Refused text loses its spaces and breaks, except in the third case, where the one-letter
    // text stays as typed.
    const Case cases[] = {
        { "neither, not nucleotides", "ACGT XZ\nAC", { Answer::No, Answer::No }, "ACGTXZAC" },
        { "neither, nucleotides kept", "ACGT XZ\nAC", { Answer::No, Answer::Yes, Answer::No }, "ACGTXZAC" },
        { "one-letter text stays as typed", "ACN T\nG", { Answer::No, Answer::Yes, Answer::No }, "ACN T\nG" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm44 *w = open(c.text);
        test::ScriptedMessages boxes;
        // Matches whichever kind was detected.
        boxes.expect("Yarwick detected");
        for (Answer a : c.answers)
            boxes.expect("?", a);
        boxes.expect("Sorry, this text can not be used in Yarwick");
        w->PROT->click();
        EXPECT_EQ(w->RichEdit6->toPlainText(), c.shown);
        // Every character outside A C G T is red, the others are not.
        const QString text = w->RichEdit6->toPlainText();
        QTextCursor cur(w->RichEdit6->document());
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == u'\n')
                continue; // a paragraph break has no colour of its own
            // A cursor's char format is that of the character before it, so position i+1 reads
            // character i.
            cur.setPosition(i + 1);
            const bool red = cur.charFormat().foreground().color() == QColor(Qt::red);
            // In "ACN T\nG" the N and the space are red; the line break is skipped.
            EXPECT_EQ(red, !QStringLiteral("ACGTacgt").contains(text[i])) << i;
        }
        // One character is left selected: the last one marked.
        EXPECT_EQ(w->RichEdit6->textCursor().selectedText().size(), 1) << "the last mark stays selected";
    }
}

TEST_F(ImportWindow, CloseQuestion)
{
    // Opened through the main window's toggle, so the toggle's state can be checked on close.
    Form1->BtnOPENtxt->click();
    QPointer<TForm44> w = Form44.data();
    w->RichEdit6->setPlainText("ACGT");
    test::ScriptedMessages boxes;
    test::ScriptedDialogs dialogs;

    // Cancel keeps the window, and the question offers Yes, No and Cancel.
    boxes.expect("Do you want to save this text?", Answer::Cancel);
    w->ButtonCERRARClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(boxes.shown.last().buttons, platform::Buttons::YesNoCancel);

    // Yes and a cancelled dialog change nothing.
    boxes.expect("Do you want to save this text?", Answer::Yes);
    // An empty answer stands for a save dialog closed without a file.
    dialogs.saveAnswers.enqueue(std::nullopt);
    w->ButtonCERRARClick();
    EXPECT_EQ(w->RichEdit6->toPlainText(), "ACGT");

    // Yes and a file: saved, the editor emptied, the window and the toggle stay.
    const QString path = dir.filePath("close.txt");
    boxes.expect("Do you want to save this text?", Answer::Yes);
    dialogs.saveAnswers.enqueue(path);
    w->ButtonCERRARClick();
    // The file is read through the rich-text reader, so a save on close writes rich text.
    EXPECT_EQ(rtf::read(readFile(path)).plainText(), "ACGT");
    EXPECT_TRUE(w->RichEdit6->toPlainText().isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Form1->BtnOPENtxt->isChecked());

    // A save that fails keeps the text.
    w->RichEdit6->setPlainText("GGCC");
    boxes.expect("Do you want to save this text?", Answer::Yes).expect("Cannot write");
    // The folder does not exist, so the write fails and the message is shown.
    dialogs.saveAnswers.enqueue(dir.filePath("no/such/folder/x.txt"));
    w->ButtonCERRARClick();
    EXPECT_EQ(w->RichEdit6->toPlainText(), "GGCC");

    // The question follows the program's language when it is asked.
    platform::setLanguage(platform::Language::Spanish);
    // No closes without saving: the window is deleted and the toggle released.
    boxes.expect(QString::fromUtf8("¿Quiere salvar este texto?"), Answer::No);
    w->ButtonCERRARClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_FALSE(Form1->BtnOPENtxt->isChecked());
}

TEST_F(ImportWindow, SpanishTextsWhenShownAndStaySpanish)
{
    // Spanish is set before the window is made, so it is built with Spanish texts.
    platform::setLanguage(platform::Language::Spanish);
    TForm44 *w = open();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Texto y Secuenciación"));
    EXPECT_EQ(w->SEQ3->text(), "Secuencia 3");
    EXPECT_EQ(w->PROT->text(), QString::fromUtf8("Proteína"));
    EXPECT_EQ(w->BitOpenTXT->text(), "Abrir *txt");
    EXPECT_EQ(w->Cabecera->text(), QString::fromUtf8("Abrir archivos *.txt ó *.Seq (secuenciadores)"));
    // The Spanish menu bar is the one in use.
    EXPECT_EQ(w->menu(), w->MainMenuEs);
    EXPECT_EQ(w->BitOpenTXT->toolTip(), "Opent *.txt and  *.Seq files") << "hints stay English";
    platform::setLanguage(platform::Language::English);
    // Going back to English and pressing the language button leave the window's texts Spanish.
    w->ButtonIDIOMAClick();
    EXPECT_EQ(w->SEQ3->text(), "Secuencia 3") << "an open window does not return to English";

    // The clean-up report follows the language; the other messages are English.
    w->RichEdit6->setPlainText("ACGTX");
    // Spanish is set only now, once the text is in, so the report below is given in Spanish while
    // the questions are matched by their English parts.
    platform::setLanguage(platform::Language::Spanish);
    test::ScriptedMessages boxes;
    boxes.expect(kDetectedNeither).expect("aminoacids?", Answer::No).expect("nucleotides?", Answer::Yes);
    boxes.expect("A,G,C,T", Answer::Yes);
    // The one removed character is the X.
    boxes.expect(QString::fromUtf8("La secuencia tenía 1 caractere sin código de nuleótidos y ha sido eliminado"));
    w->PROTClick();
    EXPECT_EQ(w->RichEdit6->toPlainText(), "ACGT");
}

TEST_F(ImportWindow, PrintComposesTheReportAndReleasesItsToggle)
{
    TForm44 *w = open("ACGT\nTTGG");
    w->Edit1->setText("/data/x.fa");
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    w->BtnPRINT->setChecked(true);
    // False stands for a print dialog that was cancelled.
    dialogs.printAnswers.enqueue(false);
    w->BtnPRINTClick();
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_TRUE(w->BtnPRINT->isChecked()) << "a cancelled dialog leaves the toggle alone";

    dialogs.printAnswers.enqueue(true);
    w->BtnPRINTClick();
    ASSERT_EQ(prints.jobs.size(), 1);
    // A job that printed releases the toggle.
    EXPECT_FALSE(w->BtnPRINT->isChecked());
    EXPECT_EQ(prints.jobs[0].title, "Sequence 1");
    EXPECT_EQ(prints.jobs[0].orientation, QPageLayout::Landscape);
    const QStringList first = prints.jobs[0].plainText.split(u'\n');
    // A blank line, the program's name, a spacer, the path, a spacer, then each sequence line
    // indented by eight spaces.
    EXPECT_EQ(first.mid(0, 7),
        QStringList({ "", "          Yarwick", " ", "          /data/x.fa", " ", "        ACGT", "        TTGG" }));

    dialogs.printAnswers.enqueue(true);
    w->BtnPRINTClick();
    ASSERT_EQ(prints.jobs.size(), 2);
    // The leading blank line appears only in the first report; later ones start with the name.
    EXPECT_EQ(prints.jobs[1].plainText.split(u'\n').first(), "          Yarwick") << "only the first report";
}

TEST_F(ImportWindow, StyleTogglesAndClearFormatting)
{
    TForm44 *w = open("ACGT GGCC");
    QTextCursor c(w->RichEdit6->document());
    // Selects the first four characters, "ACGT".
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);
    w->RichEdit6->setTextCursor(c);
    // Both toggles are set first; the one bold click then applies bold and underline together,
    // italic untouched.
    w->SpeedBoldRE6->setChecked(true);
    w->SpeedRE6Under->setChecked(true);
    w->SpeedBoldRE6Click();
    const rtf::Document d = editor::richTextOf(*w->RichEdit6->document());
    ASSERT_EQ(d.paragraphs.size(), 1);
    // The formatted "ACGT" and the rest make at least two runs.
    ASSERT_GE(d.paragraphs[0].runs.size(), 2);
    EXPECT_EQ(d.paragraphs[0].runs[0].text, "ACGT");
    EXPECT_TRUE(d.paragraphs[0].runs[0].format.bold);
    EXPECT_TRUE(d.paragraphs[0].runs[0].format.underline);
    EXPECT_FALSE(d.paragraphs[0].runs[0].format.italic);

    // Position 6 is in the unformatted part, position 2 inside "ACGT": the toggles show the format
    // at the cursor.
    c.setPosition(6);
    w->RichEdit6->setTextCursor(c);
    EXPECT_FALSE(w->SpeedBoldRE6->isChecked()) << "toggles follow the selection";
    c.setPosition(2);
    w->RichEdit6->setTextCursor(c);
    EXPECT_TRUE(w->SpeedBoldRE6->isChecked());

    // Clearing releases the toggles, moves the cursor to 0 and leaves one plain run.
    w->SpeedRE6ClearAttClick();
    EXPECT_FALSE(w->SpeedBoldRE6->isChecked());
    EXPECT_FALSE(w->SpeedRE6Under->isChecked());
    EXPECT_EQ(w->RichEdit6->textCursor().position(), 0);
    const rtf::Document plain = editor::richTextOf(*w->RichEdit6->document());
    ASSERT_EQ(plain.paragraphs[0].runs.size(), 1);
    EXPECT_EQ(plain.paragraphs[0].runs[0].format.family, "Courier New");
    // 20 half-points is 10 points.
    EXPECT_EQ(plain.paragraphs[0].runs[0].format.halfPoints, 20);
    EXPECT_FALSE(plain.paragraphs[0].runs[0].format.bold);
}

// The path field names the file the editor's text came from, and nothing
// else: after an import it shows the imported file; a sequence from
// anywhere else (the example, a protein window's hand-over) clears it, and
// every report reading Sequence 1 then names no file.
TEST_F(ImportWindow, SequenceFromElsewhereClearsThePathOfTheImportedFile)
{
    // Imported and sent to Sequence 1, both detections answered in turn.
    const QString path = writeFile("read.seq", "ACGTACGT\r\n");
    TForm44 *w = open();
    {
        test::ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(path);
        test::ScriptedMessages boxes;
        boxes.expect(kDetectedNucleotides).expect(kDetectedNucleotides);
        w->BitOpenTXTClick();
        w->SEQ1->click();
    }
    // The main window shows the imported file's path, and the hand-over record holds it too.
    EXPECT_EQ(Form1->Edit6->text(), path);
    EXPECT_TRUE(Form1->Edit6->isVisible()) << "the path is shown, not kept hidden";
    EXPECT_EQ(handover::sequence(1).path, path);

    // The example sequence replaces the text: the path is cleared and hidden, while the record
    // keeps the new text.
    Form1->BtnSeQExample->click();
    EXPECT_TRUE(Form1->Edit6->text().isEmpty());
    EXPECT_FALSE(Form1->Edit6->isVisible());
    EXPECT_TRUE(handover::sequence(1).path.isEmpty());
    EXPECT_FALSE(handover::sequence(1).text.isEmpty());

    // Nucleotides typed into a protein window and taken to Sequence 1.
    Form1->setSourcePath(path);
    Form1->setEditorText(QString());
    ASSERT_TRUE(Form51);
    Form51->show();
    Form51->editor().setText(QStringLiteral("ACGTACGTACGT"));
    {
        test::ScriptedMessages boxes;
        // The protein window's question is answered Yes.
        boxes.expect(QString(), Answer::Yes);
        Form51->TipoSecuenciaClick();
    }
    EXPECT_EQ(Form1->editorText(), "ACGTACGTACGT");
    // The text arrives and the path put back just before is cleared.
    EXPECT_TRUE(handover::sequence(1).path.isEmpty());
}

// A long sequence sent to a sequence window showed no progress and could not
// be stopped; Cancel now leaves the target as it was, its record too.
TEST_F(ImportWindow, LongSendShowsProgressAndCancelLeavesTheTargetAsItWas)
{
    // 600,000 bases, so the send is long enough to show progress. Each comes from (i*7 + i/3) % 4:
    // i=0 gives A, i=1 gives 7, T, i=3 gives 22, G.
    QString bases(600'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < bases.size(); ++i)
        bases[i] = QChar("ACGT"[(i * 7 + i / 3) % 4]);
    // 0.5 cancels halfway; 2.0 lies past the 1.0 of a finished send, so that run completes.
    for (const double cancelAt : { 0.5, 2.0 }) {
        SCOPED_TRACE(cancelAt);
        SequenceEditorForm *t = target(2);
        t->setEditorText(QStringLiteral("TTTT"));
        t->Edit1->setText(QStringLiteral("kept name"));
        // The old path is set here, so a cancelled send must leave it.
        t->setSourcePath(QStringLiteral("old path"));
        TForm44 *w = open(bases);
        w->Edit1->setText(QStringLiteral("new path"));
        test::ScriptedMessages boxes;
        boxes.expect(kDetectedNucleotides);
        boxes.expect(QStringLiteral("The Sequence 2 contains text in it. Do you want to follow?"), Answer::Yes);
        // Both questions answered Yes, so the send starts and runs until cancelled.
        boxes.expect("The sequence and data will be cleared", Answer::Yes);
        test::ScriptedProgress progress;
        progress.cancelAt = cancelAt;
        w->SEQ2->click();
        EXPECT_FALSE(progress.fractions.isEmpty());
        if (cancelAt < 1) {
            EXPECT_EQ(t->editorText(), "TTTT");
            EXPECT_EQ(t->Edit1->text(), "kept name");
            EXPECT_EQ(t->sourcePath(), "old path");
            // The window goes on as before: its last step is still the one undone.
            t->editor().undo();
            // The step left on top is the setting of "TTTT" over an empty editor, so undoing it
            // empties the editor.
            EXPECT_TRUE(t->editor().isEmpty());
        } else {
            EXPECT_EQ(t->editorText(), bases);
            // A finished send clears the record the test set.
            EXPECT_NE(t->Edit1->text(), "kept name");
            EXPECT_EQ(t->sourcePath(), "new path");
        }
        t->setEditorText(QString());
        // Each round releases its own import window, so the next round opens a new one.
        platform::releaseWindow(w);
    }
}

// Cancel of a long send leaves the import window as it was too: its text not
// joined into one line, and the window neither minimised nor hidden.
TEST_F(ImportWindow, CancelledSendLeavesTheImportWindowAsItWas)
{
    QString lines;
    // 10,000 lines of 60 bases, each of one base in turn, so the text is long and its lines would
    // be joined on sending.
    for (int i = 0; i < 10'000; ++i)
        lines += QString(60, QChar("ACGT"[i % 4])) + u'\n';
    // Sequence 1, 2 and 5: on a finished send the window is minimised, left alone and hidden, in
    // that order.
    for (const int n : { 1, 2, 5 }) {
        SCOPED_TRACE(n);
        SequenceEditorForm *t = target(n);
        t->setEditorText(QStringLiteral("TTTT"));
        TForm44 *w = open(lines);
        test::ScriptedMessages boxes;
        boxes.expect(kDetectedNucleotides);
        // Matched by its start, so the different wording for Sequence 1 fits too.
        boxes.expect(QStringLiteral("The Sequence %1 contains").arg(n), Answer::Yes);
        boxes.expect("will be cleared", Answer::Yes);
        test::ScriptedProgress progress;
        progress.cancelAt = 0.5;
        const QList<QPushButton *> buttons { w->SEQ1, w->SEQ2, w->SEQ3, w->SEQ4, w->SEQ5 };
        buttons[n - 1]->click();
        EXPECT_FALSE(progress.fractions.isEmpty());
        EXPECT_EQ(t->editorText(), "TTTT");
        // Compared with EXPECT_TRUE, so a failure prints the message instead of the 610,000
        // characters.
        EXPECT_TRUE(w->RichEdit6->toPlainText() == lines) << "the text stays as it was, not joined";
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isMinimized());
        t->setEditorText(QString());
        platform::releaseWindow(w);
    }
}
