// The main window's sequence file, font records, find and replace, printing.
#include "core/app/sequencefile.h"
#include "core/common/dates.h"
#include "core/common/textfile.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace yarwick;
using platform::Answer;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// Fixture for the main window. Each test builds the startup windows afresh with an empty command
// line and shows the main window, and TearDown releases every window, so no text, records or
// dialogs carry over between tests.
class MainFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A US English locale makes the saved date read month/day/year, which is why the
        // round-trip test expects "6/30/2023".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // An empty command line means createStartupWindows opens no file, so each test starts from
        // a blank window.
        TForm1::setCommandLine({});
        root::createStartupWindows();
        // w only borrows the window held by Form1 and stays valid until
        // platform::releaseAllWindows runs in TearDown.
        w = Form1.data();
        w->show();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    QString text() const { return w->RichEdit1->toPlainText(); }
    // Puts the anchor at start and the caret at start + length. A length of 0 only places the
    // caret, which the replace tests use to choose where a search begins.
    void select(int start, int length)
    {
        QTextCursor c(w->RichEdit1->document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        w->RichEdit1->setTextCursor(c);
    }
    // QTextCursor::charFormat gives the format of the character before the cursor, so placing the
    // cursor at pos + 1 reads the character at pos. For example, formatAt(3) reads index 3.
    QTextCharFormat formatAt(int pos) const
    {
        QTextCursor c(w->RichEdit1->document());
        c.setPosition(pos + 1);
        return c.charFormat();
    }
    // Queues exactly one font answer for the next font dialog, then runs the font command on
    // whatever is selected at that moment. Call select first.
    void chooseFont(ScriptedDialogs &dialogs, const QColor &colour, bool bold)
    {
        platform::FontChoice c;
        c.font = QFont(QStringLiteral("Courier New"), 10);
        c.font.setBold(bold);
        c.color = colour;
        dialogs.fontAnswers.enqueue(c);
        w->BotonFontClick();
    }

    // Each test gets a fresh temporary folder, and it is removed together with its files when the
    // fixture is destroyed.
    QTemporaryDir dir;
    TForm1 *w = nullptr;
};

} // namespace

TEST_F(MainFiles, SaveThenOpenRoundTrip)
{
    w->RichEdit1->setPlainText("ACGTACGTAC");
    w->Edit1->setText("clone 7");
    w->Edit2->setText("from the cold room");
    w->Edit17->setText("colony 3");
    w->ComboBox1->setCurrentText("pUC");
    w->AdvSmoothDatePicker1->setDate(QDate(2023, 6, 30));
    const QString path = dir.filePath("clone.YWK");
    {
        ScriptedDialogs dialogs;
        // Selects indices 2 to 4, so the font records should read start 2 and length 3.
        select(2, 3);
        chooseFont(dialogs, Qt::red, true);
        dialogs.saveAnswers.enqueue(path);
        ScriptedMessages none;
        w->ButtonSALVARClick();
        EXPECT_EQ(dialogs.requests.last().fileName, "clone 7"); // the name is offered as the file name
    }
    EXPECT_EQ(w->Edit6->text(), path);
    EXPECT_FALSE(w->RichEdit1->document()->isModified());
    // Red and bold over the same run give two records, one for the colour and one for the weight,
    // both written as start-code-length.
    EXPECT_EQ(w->ListBox4, QStringList({ "2-r3", "2-B3" }));

    // Twenty lines in total: the header, the sequence at index 16, the "Font" mark at 17 and then
    // the two font records.
    const auto lines = text::readLines(path).lines;
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[8], "6/30/2023");
    EXPECT_EQ(lines[9], "colony 3");
    EXPECT_EQ(lines[10], "clone 7");
    EXPECT_EQ(lines[16], "ACGTACGTAC");
    EXPECT_EQ(lines[17], "Font");

    // Open it into a fresh window state: the question guards the old text.
    w->RichEdit1->setPlainText("TTTT");
    w->Edit1->setText("other");
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    ScriptedMessages boxes;
    // Answering Yes to the clearing question is what lets the open replace the unsaved "TTTT".
    boxes.expect("The sequence will be cleared", Answer::Yes);
    w->ButtonABRIRClick();
    EXPECT_EQ(text(), "ACGTACGTAC");
    EXPECT_EQ(w->Edit1->text(), "clone 7");
    EXPECT_EQ(w->Edit17->text(), "colony 3");
    EXPECT_EQ(w->ComboBox1->currentText(), "pUC");
    EXPECT_EQ(w->Edit6->text(), path);
    EXPECT_EQ(w->ListBox4, QStringList({ "2-r3", "2-B3" }));
    // Index 3 lies inside the saved run 2 to 4 and index 5 lies just past it, so the records were
    // reapplied exactly and not extended.
    EXPECT_EQ(formatAt(3).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(formatAt(3).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(5).fontWeight(), QFont::Bold);
    EXPECT_FALSE(w->RichEdit1->document()->isModified());
}

TEST_F(MainFiles, OpenAnsweredNoChangesNothing)
{
    const QString path = dir.filePath("a.YWK");
    // A file built from the default template with empty fields, the sequence "GGGG" and no font
    // records.
    ASSERT_TRUE(seqfile::writeSequenceFile(path, seqfile::buildImage(seqfile::SequenceFileTemplate(), {}, "GGGG", {})));
    w->RichEdit1->setPlainText("ACGT");
    w->Edit1->setText("mine");
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    ScriptedMessages boxes;
    // Answering No cancels the whole open: the text, the name and the file path in Edit6 all stay
    // as they were.
    boxes.expect("The sequence will be cleared", Answer::No);
    w->ButtonABRIRClick();
    EXPECT_EQ(text(), "ACGT");
    EXPECT_EQ(w->Edit1->text(), "mine");
    EXPECT_EQ(w->Edit6->text(), "");
}

TEST_F(MainFiles, OpenRefusesOtherFilesAndBrokenFilesWithoutTouchingTheWindow)
{
    w->RichEdit1->setPlainText("ACGT");
    {
        ScriptedDialogs dialogs;
        // notes.txt is never created, so this refusal rests on the file name alone.
        dialogs.openAnswers.enqueue(dir.filePath("notes.txt"));
        ScriptedMessages boxes;
        boxes.expect("This is not one YWK file; try to ckick the IMPORT buton");
        w->ButtonABRIRClick();
    }
    const QString shortFile = dir.filePath("short.YWK");
    // Three lines are far fewer than the header needs, so the .YWK name passes but the content is
    // refused.
    ASSERT_TRUE(text::writeLines(shortFile, { "", "", "x" }));
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(shortFile);
    ScriptedMessages boxes;
    boxes.expect("is not a complete YWK file");
    w->ButtonABRIRClick();
    EXPECT_EQ(text(), "ACGT");
    // The open button is a toggle, and a refused open must still release it.
    EXPECT_FALSE(w->ButtonABRIR->isChecked());
}

TEST_F(MainFiles, CloseYesOnUnwritablePathKeepsEverything)
{
    w->RichEdit1->setPlainText("ACGT");
    // Marking the document modified is what makes Close ask whether to save.
    w->RichEdit1->document()->setModified(true);
    ScriptedDialogs dialogs;
    // The folders do not exist, so writing fails and Close must not discard anything.
    dialogs.saveAnswers.enqueue(dir.filePath("no/such/folder/x.YWK"));
    ScriptedMessages boxes;
    // The message names the file it could not write.
    boxes.expect("Do you Want To Save", Answer::Yes)
        .expect("The file " + dir.filePath("no/such/folder/x.YWK") + " could not be saved: ");
    w->ButtonCERRARClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text(), "ACGT");
    EXPECT_TRUE(w->RichEdit1->document()->isModified()); // the next Close asks again

    // Yes with a good path saves, the window stays, the next Close closes.
    const QString good = dir.filePath("x.YWK");
    dialogs.saveAnswers.enqueue(good);
    boxes.expect("Do you Want To Save", Answer::Yes);
    w->ButtonCERRARClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(QFile::exists(good));
    EXPECT_EQ(w->Edit6->text(), ""); // the close question does not change the path
    // After the good save the document is no longer modified, so this Close asks nothing and hides
    // the window.
    w->ButtonCERRARClick();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainFiles, SaveOverAWriteProtectedFileIsRefusedWithTheSystemsReason)
{
    const QString path = dir.filePath("kept.YWK");
    const QByteArray old = text::encodeLines(seqfile::buildImage(seqfile::SequenceFileTemplate(), {}, "GGGG", {}));
    ASSERT_TRUE(text::writeBytes(path, old));
    // 0444 makes the existing file read-only, so the save is expected to fail with EACCES.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    w->RichEdit1->setPlainText("ACGTACGT");
    w->RichEdit1->document()->setModified(true);
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(path);
        ScriptedMessages boxes;
        // The message ends with the system's text for EACCES, decoded from the local encoding just
        // as strerror returns it.
        boxes.expect("The file " + path + " could not be saved: " + QString::fromLocal8Bit(std::strerror(EACCES)));
        w->ButtonSALVAR->click();
        // Only the failure message appears; no second box follows it.
        EXPECT_EQ(boxes.shown.size(), 1);
    }
    QByteArray now;
    ASSERT_TRUE(text::readBytes(path, now));
    // The old bytes are still there, so a refused save neither truncates nor replaces the file.
    EXPECT_EQ(now, old);
    EXPECT_EQ(text(), "ACGTACGT");
    EXPECT_TRUE(w->RichEdit1->document()->isModified());
    EXPECT_EQ(w->Edit6->text(), "");
    EXPECT_FALSE(w->ButtonSALVAR->isChecked());

    // Once the user may write it, the same save goes through.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ScriptedDialogs dialogs;
    dialogs.saveAnswers.enqueue(path);
    ScriptedMessages none;
    w->ButtonSALVAR->click();
    // sequenceLinesOf pulls the sequence lines out of the full file image, so only the saved
    // letters are compared.
    EXPECT_EQ(seqfile::sequenceLinesOf(text::readLines(path).lines), QStringList { "ACGTACGT" });
    EXPECT_EQ(w->Edit6->text(), path);
}

TEST_F(MainFiles, OpenByExtensionReadsDateAndResetRecords)
{
    QStringList image = seqfile::buildImage(
        seqfile::SequenceFileTemplate(), { QDate(2021, 2, 3), "c", "n", "m", "v", "s", "o" }, "acgtacgt", {});
    ASSERT_EQ(image.last(), "Font"); // the mark closes the sequence; the records follow it
    // Records are appended after the "Font" mark and are applied in order once the text is loaded,
    // so a later record can change an earlier one.
    image << "0-r4"
          << "2-X1"
          << "4-b2";
    const QString path = dir.filePath("start.YWK");
    ASSERT_TRUE(text::writeLines(path, image));
    w->Edit6->setText(path);
    ScriptedMessages none;
    // BtnTipoFileClick opens the path already in Edit6 and picks the reader by its extension,
    // without an open dialog.
    w->BtnTipoFileClick();
    EXPECT_EQ(text(), "acgtacgt");
    EXPECT_EQ(w->AdvSmoothDatePicker1->date(), QDate(2021, 2, 3));
    EXPECT_EQ(formatAt(1).foreground().color(), QColor(Qt::black)); // "X" reset the red
    EXPECT_EQ(formatAt(4).foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(w->Edit6->text(), path);
}

TEST_F(MainFiles, FontCommandRecords)
{
    w->RichEdit1->setPlainText("ACGTACGTACGTACGTACGTACGTA");
    ScriptedDialogs dialogs;
    select(5, 3);
    chooseFont(dialogs, Qt::red, true);
    // Red and bold over indices 5 to 7 give one colour record and one weight record.
    EXPECT_EQ(w->ListBox4, QStringList({ "5-r3", "5-B3" }));
    select(5, 3);
    chooseFont(dialogs, Qt::blue, false);
    // Choosing again over the same run replaces the bold record with "5-b3", while the earlier
    // "5-r3" stays in the list.
    EXPECT_EQ(w->ListBox4, QStringList({ "5-r3", "5-b3" }));
    select(5, 3);
    chooseFont(dialogs, QColor(192, 192, 192), false);
    // Silver grey (192, 192, 192) is recorded with the code "s".
    EXPECT_EQ(w->ListBox4.last(), "5-s3");
    // Setting ListBox4 directly builds a known record list to test removal against.
    w->ListBox4 = { "1-r2", "12-b20", "5-r3" };
    select(1, 2);
    chooseFont(dialogs, Qt::black, false);
    EXPECT_EQ(w->ListBox4, QStringList({ "12-b20", "5-r3" })); // only the run itself loses its colour
    select(0, 25);
    chooseFont(dialogs, QColor(0, 128, 0), false);
    // Colouring the whole 25-letter text leaves a single record covering all of it.
    EXPECT_EQ(w->ListBox4, QStringList({ "0-g25" }));
    // std::nullopt plays the part of Cancel in the font dialog, and the record list stays as it
    // was.
    dialogs.fontAnswers.enqueue(std::nullopt); // Cancel
    w->BotonFontClick();
    EXPECT_EQ(w->ListBox4, QStringList({ "0-g25" }));
}

TEST_F(MainFiles, FindNextWalksAndWraps)
{
    w->RichEdit1->setPlainText("ACGTACGT");
    ScriptedMessages boxes;
    // This button creates FindDialog1, and the next line checks that it exists.
    w->AdvSmoothButton8Click();
    ASSERT_TRUE(w->FindDialog1);
    w->FindDialog1->setFindText("GT");
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 2);
    EXPECT_EQ(w->RichEdit1->textCursor().selectedText(), "GT");
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 6);
    // "GT" occurs at 2 and 6 in "ACGTACGT". The third search passes the last match, so the end
    // message appears and the caret goes back to 0.
    boxes.expect("End of Document Reached!             ");
    w->FindDialog1Find();
    EXPECT_EQ(boxes.shown.last().caption, "Find in Sequence");
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
    // After the wrap the search starts again from 0 and finds index 2.
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 2);

    w->FindDialog1->setFindText("gt");
    // With match case on, lowercase "gt" finds nothing in the uppercase text, so only the end
    // message appears.
    w->FindDialog1->setMatchCase(true);
    boxes.expect("End of Document Reached!");
    w->FindDialog1Find();
}

// The dialog never hides the match it selects: wherever it stands, Find
// Next moves it off the selection.
TEST_F(MainFiles, FindDialogStandsClearOfTheMatch)
{
    // A fixed size and position give the dialog a predictable place over the text.
    w->resize(1000, 700);
    w->move(0, 0);
    w->RichEdit1->setPlainText(QStringLiteral("ACGTACGTAC\nACGTACGTAC\nACGTTTTTAC\nACGTACGTAC"));
    ScriptedMessages boxes;
    w->AdvSmoothButton8Click();
    ASSERT_TRUE(w->FindDialog1);
    // Events are processed so the dialog is actually shown and placed before the test moves it.
    QCoreApplication::processEvents();
    // The same check runs for the find dialog and then for the replace dialog.
    for (const bool replace : { false, true }) {
        if (replace)
            w->AdvSmoothButton9Click();
        platform::FindReplaceDialog *dialog = replace ? w->ReplaceDialog1 : w->FindDialog1;
        ASSERT_TRUE(dialog);
        dialog->setFindText(QStringLiteral("TTTTT"));
        // Put the dialog right over the line that holds the match.
        QTextCursor line(w->RichEdit1->document()->findBlockByNumber(2));
        const QPoint over = w->RichEdit1->viewport()->mapToGlobal(w->RichEdit1->cursorRect(line).topLeft());
        // The dialog starts 10 pixels above that line's top-left corner, so it covers the match
        // before the search runs.
        dialog->move(over - QPoint(0, 10));
        QCoreApplication::processEvents();
        replace ? w->ReplaceDialog1Find() : w->FindDialog1Find();
        ASSERT_EQ(w->RichEdit1->textCursor().selectedText(), QStringLiteral("TTTTT"));
        QTextCursor start(w->RichEdit1->document());
        start.setPosition(w->RichEdit1->textCursor().selectionStart());
        const QRect match(w->RichEdit1->viewport()->mapToGlobal(w->RichEdit1->cursorRect(start).topLeft()),
            w->RichEdit1->cursorRect(start).size());
        // frameGeometry includes the window frame, so even the title bar must stay clear of the
        // match's caret rectangle.
        EXPECT_FALSE(dialog->frameGeometry().intersects(match)) << (replace ? "replace" : "find");
        // Returning the caret to the start lets the replace pass find the same match.
        w->RichEdit1->moveCursor(QTextCursor::Start);
    }
}

TEST_F(MainFiles, ReplaceDialog)
{
    w->RichEdit1->setPlainText("AACA");
    ScriptedMessages boxes;
    w->AdvSmoothButton9Click();
    ASSERT_TRUE(w->ReplaceDialog1);
    w->ReplaceDialog1->setFindText("A");
    w->ReplaceDialog1->setReplaceText("T");
    // With the caret at 2 and nothing selected, Replace All works only from the caret forward. In
    // "AACA" only the A at index 3 changes, giving "AACT", and one replacement is counted.
    select(2, 0);
    boxes.expect("Finished searching text.\r\n1 replacements made.");
    w->ReplaceDialog1Replace(true);
    EXPECT_EQ(text(), "AACT");
    EXPECT_EQ(boxes.shown.last().caption, "Replace Text");

    w->ReplaceDialog1->setFindText("G");
    select(1, 0);
    boxes.expect("0 replacements made.");
    w->ReplaceDialog1Replace(true);
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 1); // nothing replaced: the caret stays

    // Find Next from the end wraps to position 1, past a match at 0.
    w->RichEdit1->setPlainText("ACCA");
    w->ReplaceDialog1->setFindText("A");
    // From a caret at 0 the first match is the A at index 0 itself.
    select(0, 0);
    w->ReplaceDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 0);
    w->ReplaceDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 3);
    boxes.expect("End of Document Reached!");
    w->ReplaceDialog1Find();
    // The replace dialog's end message uses the caption "Find", not the find dialog's "Find in
    // Sequence".
    EXPECT_EQ(boxes.shown.last().caption, "Find");
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 1);
    w->ReplaceDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 3);

    // Replace (single) replaces the selection only.
    select(3, 1);
    w->ReplaceDialog1->setReplaceText("G");
    w->ReplaceDialog1Replace(false);
    EXPECT_EQ(text(), "ACCG");
}

TEST_F(MainFiles, PrintComposesHeaderAndSequence)
{
    w->RichEdit1->setPlainText("ACGT");
    w->Edit1->setText("");
    w->Edit2->setText("");
    w->ComboBox1->setCurrentText("");
    w->ComboBox2->setCurrentText("");
    w->ComboBox3->setCurrentText("");
    // Clearing Edit4 empties the memo, so the "Memo: " line prints with nothing after it.
    w->Edit4.clear();
    ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    // false stands for Cancel in the print dialog, so no job is captured.
    dialogs.printAnswers.enqueue(false);
    w->BtnPRINT->setChecked(true);
    w->BtnPRINTClick();
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_TRUE(w->BtnPRINT->isChecked()); // a cancelled dialog leaves the toggle down
    dialogs.printAnswers.enqueue(true);
    w->BtnPRINTClick();
    ASSERT_EQ(prints.jobs.size(), 1);
    // One line per field, with the date taken from the date picker as a short date, followed by a
    // blank spacer and then the sequence.
    EXPECT_EQ(prints.jobs[0].plainText.split(u'\n'),
        QStringList({ "Yarwick", " ", "Name:", "Vector: ", "Species: ", "Origin: ",
            "Date:" + dates::shortDateText(w->AdvSmoothDatePicker1->date()), "Memo: ", "", " ", "ACGT" }));
    EXPECT_EQ(prints.jobs[0].orientation, QPageLayout::Portrait);
    EXPECT_FALSE(w->BtnPRINT->isChecked());
}

TEST_F(MainFiles, CharacterPanelCommands)
{
    ScriptedMessages boxes;
    w->RichEdit1->setPlainText("ACXGTY");
    // In "ACXGTY" the letters X and Y are counted. The command selects the first one, at index 2,
    // and the Y at index 5 is coloured red.
    boxes.expect("The sequence has 2 characters that are not nucleotides");
    w->LabelOthersClick();
    EXPECT_EQ(w->RichEdit1->textCursor().selectedText(), "X");
    EXPECT_EQ(formatAt(5).foreground().color(), QColor(Qt::red));

    w->RichEdit1->setPlainText("ACGT ACGT");
    // The space is counted as a character without a nucleotide code and is removed.
    boxes.expect("The sequence had 1 characters without nucleotide code in it and were removed");
    w->BtnRemoveNClick();
    EXPECT_EQ(text(), "ACGTACGT");

    // Lowercase acgt count as nucleotides, so nothing is removed.
    w->RichEdit1->setPlainText("acgt");
    boxes.expect("All characters in the sequence are nucleotides");
    w->BtnRemoveNClick();
    EXPECT_EQ(text(), "acgt");

    // The run of five A at indices 0 to 4 is marked in red and underlined, while the run of four G
    // at 6 to 9 is not.
    w->RichEdit1->setPlainText("AAAAACGGGG");
    w->BotonEncontrarRepeticionesClick();
    EXPECT_EQ(formatAt(4).foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(formatAt(4).fontUnderline());
    EXPECT_NE(formatAt(8).foreground().color(), QColor(Qt::red));

    w->RichEdit1->setPlainText("AGAG");
    // Only the G letters, at indices 1 and 3, turn red, and the A letters stay black.
    w->highlightLetter(u'G');
    EXPECT_EQ(formatAt(1).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(Qt::black));
}

TEST_F(MainFiles, PasteCleansAndSetsCourier)
{
    // The clipboard text holds position numbers, spaces and a line break, all of which the paste
    // must remove.
    QApplication::clipboard()->setText("1 acgt acgt\n11 acgt");
    QApplication::setActiveWindow(w);
    w->RichEdit1->setFocus();
    ScriptedMessages none;
    // Ctrl+V is sent straight to the editor, so the paste goes through its key handling rather
    // than through a menu command.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(w->RichEdit1, &press);
    // Without input focus the key event may not reach the paste handler, so the test is skipped
    // rather than failed.
    if (!w->RichEdit1->hasFocus())
        GTEST_SKIP() << "no input focus on this platform";
    // "1 acgt acgt\n11 acgt" loses its digits, spaces and break, leaving "acgtacgtacgt".
    EXPECT_EQ(text(), "acgtacgtacgt");
    EXPECT_EQ(formatAt(3).fontFamilies().toStringList().value(0), "Courier New");
    // After the paste the caret sits at 0 and the document counts as modified.
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
    EXPECT_TRUE(w->RichEdit1->document()->isModified());
    EXPECT_EQ(w->statusPanel(0), "DNA");
}

TEST_F(MainFiles, StatusBarFollowsTheCaret)
{
    w->RichEdit1->setPlainText("ACGTACGT");
    // A bare caret at index 5 is reported as nucleotide position 5.
    select(5, 0);
    w->RichEdit1MouseDown();
    EXPECT_EQ(w->statusPanel(1), "Nucleotide position=5");
    // A three-letter selection is reported as "Selected=3".
    select(2, 3);
    w->RichEdit1MouseUp();
    EXPECT_EQ(w->statusPanel(2), "Selected=3");
    w->RichEdit1->setPlainText(QStringLiteral("ACGTACGTAC\u00B7GT"));
    select(1, 0);
    w->RichEdit1MouseDown();
    EXPECT_EQ(w->statusPanel(1), "Nucleotide position=5");
}

TEST_F(MainFiles, EmptySequenceFileMessages)
{
    const QString path = dir.filePath("empty.YWK");
    // The template alone has a header but no sequence lines.
    ASSERT_TRUE(text::writeLines(path, seqfile::SequenceFileTemplate()));
    {
        // By extension: the continuous-text command and the type check both say so.
        w->Edit6->setText(path);
        ScriptedMessages boxes;
        boxes.expect("The sequence is empty").expect("The sequence is empty");
        w->BtnTipoFileClick();
    }
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path);
    ScriptedMessages boxes;
    boxes.expect("The sequence is empty");
    w->ButtonABRIRClick();
}

TEST_F(MainFiles, RichPasteArrivesAsText)
{
    // setMimeData gives the clipboard ownership of mime, so the test does not delete it.
    auto *mime = new QMimeData;
    mime->setHtml("<span style='color:#ff0000;font-size:30px'>ACGT</span>");
    mime->setText("ACGT");
    QApplication::clipboard()->setMimeData(mime);
    QApplication::setActiveWindow(w);
    w->RichEdit1->setFocus();
    if (!w->RichEdit1->hasFocus())
        GTEST_SKIP() << "no input focus on this platform";
    ScriptedMessages none;
    w->Paste3Click();
    EXPECT_EQ(text(), "ACGT");
    // The HTML red and size are dropped, and only the plain letters arrive.
    EXPECT_NE(formatAt(1).foreground().color(), QColor(Qt::red));
}
