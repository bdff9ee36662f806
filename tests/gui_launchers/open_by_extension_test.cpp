// A file named at start goes to the window its last extension names,
// whatever its letter case: sequence files to the main window, enzyme lists
// to a new laboratory list, kinds whose windows are not there yet and
// unknown kinds to a message.
#include "core/app/sequencefile.h"
#include "core/common/textfile.h"
#include "core/primers/primerdatabase.h"
#include "core/restriction/catalogue.h"
#include "core/restriction/enzymelist.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Inicio_form1.h"
#include "gui/grid/gridpart.h"
#include "gui/platform/windows.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace yarwick;
using test::ScriptedMessages;

namespace {

// The command line is set per test by startWith, so the start-up windows are built inside each
// test instead of in SetUp.
class OpenByExtension : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::releaseAllWindows();
        // Cleared after the windows are released, so a later start-up in another fixture opens no
        // file.
        TForm1::setCommandLine({});
    }

    // Passes the path as the only argument after the program name, then builds the start-up
    // windows, which act on it, and shows the main window.
    static void startWith(const QString &path)
    {
        TForm1::setCommandLine({ QStringLiteral("yarwick"), path });
        root::createStartupWindows();
        Form1->show();
    }

    // Builds a sequence file from the default template with a fixed date and one-letter header
    // fields, and creates any missing folders first, so names such as "mis secuencias/…" work;
    // returns the full path.
    QString writeSequence(const QString &name, const QString &sequence)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QStringList image = seqfile::buildImage(
            seqfile::SequenceFileTemplate(), { QDate(2023, 6, 30), "c", "n", "m", "v", "s", "o" }, sequence, {});
        EXPECT_TRUE(text::writeLines(path, image));
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(OpenByExtension, SequenceFileInAFolderWithBlanksAndAccentsOpensInEitherCase)
{
    // One lower-case and one upper-case extension, both in a folder with a blank and non-ASCII
    // letters; each must load the sequence and keep its path.
    for (const char *name : { "mis secuencias/ñandú año.ywk", "mis secuencias/ÁRBOL Ñ.YWK" }) {
        const QString path = writeSequence(QString::fromUtf8(name), "GATTACA");
        ScriptedMessages none;
        startWith(path);
        EXPECT_EQ(Form1->RichEdit1->toPlainText(), "GATTACA") << name;
        EXPECT_EQ(Form1->Edit6->text(), path) << "a sequence file keeps its path";
        // Released between names so the second start-up builds fresh windows instead of reusing
        // the first ones.
        platform::releaseAllWindows();
    }
}

TEST_F(OpenByExtension, AFolderNamedLikeASequenceFileIsNoFile)
{
    // A folder named with a sequence extension must be reported and load nothing.
    const QString folder = dir.filePath("old.YWK");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        ScriptedMessages boxes;
        boxes.expect("Not a regular file");
        startWith(folder);
        EXPECT_TRUE(Form1->RichEdit1->toPlainText().isEmpty());
    }
    platform::releaseAllWindows();
    // A file inside it is judged by its own name.
    const QString inside = writeSequence("old.YWK/a.ywk", "CCGG");
    {
        ScriptedMessages none;
        startWith(inside);
        EXPECT_EQ(Form1->RichEdit1->toPlainText(), "CCGG");
    }
    platform::releaseAllWindows();
    // Inside the same folder, "notes.txt" is refused, so only the file's own last extension counts
    // and not the folder's.
    const QString notes = dir.filePath("old.YWK/notes.txt");
    ASSERT_TRUE(text::writeLines(notes, { "ACGT" }));
    ScriptedMessages boxes;
    boxes.expect("is not a file Yarwick opens");
    startWith(notes);
    EXPECT_TRUE(Form1->RichEdit1->toPlainText().isEmpty());
}

TEST_F(OpenByExtension, EnzymeListOpensInANewLaboratoryListWithItsEntriesSelected)
{
    // The check loop below expects catalogue list items 3 and 10 to be marked, so CheckListBox1
    // must list the catalogue in this order.
    const QStringList texts = restriction::catalogueEntryTexts();
    for (const char *name : { "lab list.YWE", "lab list ñ.ywe" }) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        // One entry as written, one in lower case, one that is no entry.
        ASSERT_TRUE(restriction::writeEnzymeListFile(path, { texts[3], texts[10].toLower(), "NotAnEnzyme" }));
        // The line that is no entry is said once the list is shown.
        ScriptedMessages boxes;
        boxes.expect("1 line of the list matches no enzyme of the catalogue");
        startWith(path);
        ASSERT_TRUE(Form16) << name;
        EXPECT_TRUE(Form16->isVisible());
        // All three lines are kept, the unmatched one too, and item 1 keeps the lower-case text as
        // written.
        ASSERT_EQ(Form16->CheckListBox2->count(), 3);
        EXPECT_EQ(Form16->CheckListBox2->item(1)->text(), texts[10].toLower());
        EXPECT_EQ(Form16->Edit6->text(), path) << "the list shows the path it came from";
        EXPECT_TRUE(Form1->Edit6->text().isEmpty()) << "then the main window's path is emptied";
        EXPECT_TRUE(Form1->RichEdit1->toPlainText().isEmpty());
        // Entry 10 is marked although its line was lower case, so matching against the catalogue
        // ignores case; marked entries show PartiallyChecked, and every other entry stays
        // unchecked.
        for (int i = 0; i < Form16->CheckListBox1->count(); ++i)
            EXPECT_EQ(Form16->CheckListBox1->item(i)->checkState(),
                (i == 3 || i == 10) ? Qt::PartiallyChecked : Qt::Unchecked)
                << i;
        platform::releaseAllWindows();
    }
}

TEST_F(OpenByExtension, UnreadableEnzymeListOpensNoWindow)
{
    ScriptedMessages boxes;
    // The message only needs to mention the missing file's name.
    boxes.expect("missing.YWE");
    startWith(dir.filePath("missing.YWE"));
    // Only the restriction window's own hidden companion exists (it comes
    // with the start-up restriction window's first use).
    ASSERT_TRUE(Form2);
    // The companion exists but stays hidden and empty: the failed read adds no lines to it.
    ASSERT_TRUE(Form16);
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_TRUE(Form16->CheckListBox2->count() == 0);
}

TEST_F(OpenByExtension, ADatabaseFileInEitherCaseOpensInANewDatabaseWindow)
{
    for (const char *name : { "table.YWD", "table.ywd" }) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // A small database file; only which window opens it and that the main window's path is
        // emptied are checked here.
        ASSERT_TRUE(text::writeLines(path, { "2", "#", "Name", "1", "pUC19" }));
        startWith(path);
        ASSERT_TRUE(Form15) << name;
        EXPECT_TRUE(Form15->isVisible()) << name;
        EXPECT_TRUE(Form1->Edit6->text().isEmpty()) << name;
        platform::releaseAllWindows();
    }
}

// An alignment list opens in a new list window, lower-case extension too.
TEST_F(OpenByExtension, AlignmentListOpensInANewListWindow)
{
    const QString path = dir.filePath(QStringLiteral("pairs.ywa"));
    ASSERT_TRUE(text::writeLines(path, { "ACGT", "||||" }));
    // Cleared so that a list window from an earlier step cannot satisfy the ASSERT below.
    Form46 = nullptr;
    startWith(path);
    ASSERT_TRUE(Form46);
    EXPECT_EQ(Form46->RichEdit9->toPlainText(),
        QStringLiteral("ACGT\n||||\n")); // the final line break, as an editor shows it
    EXPECT_EQ(Form46->Edit1->text(), path);
    EXPECT_TRUE(Form1->RichEdit1->toPlainText().isEmpty());
}

TEST_F(OpenByExtension, PrimerDatabaseOpensInANewPrimerDatabaseWindow)
{
    // The mixed-case "YwP" shows that the extension is matched in any mix of cases.
    const QString path = dir.filePath("primers.YwP");
    ASSERT_TRUE(
        text::writeLines(path, { "3", "No", "Name", "Primer", "7", "Sense", "ACGT", "8", "AntiSense", "TTGG" }));
    startWith(path);
    ASSERT_TRUE(Form25);
    EXPECT_TRUE(Form25->isVisible());
    const grid::GridTable &t = Form25->Grid->table();
    ASSERT_EQ(t.rowCount(), 3);
    // The file stores 7 and 8 as numbers, but the first column shows the row index instead: the
    // second primer row, grid row 2, reads "2".
    EXPECT_EQ(t.row(2), (QStringList { "2", "AntiSense", "TTGG" }));
    // Edit24 shows the path as primerdb::shownPath gives it, not the raw path.
    EXPECT_EQ(Form25->Edit24->text(), primerdb::shownPath(path));
    EXPECT_TRUE(Form1->Edit6->text().isEmpty());
}
