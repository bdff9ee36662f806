// The sequence database window: openers, record panels and Add, the table
// commands, New table, open and save, the report and the Spanish texts.
#include "core/common/dates.h"
#include "core/common/gridfile.h"
#include "core/common/textfile.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Inicio_form1.h"
#include "gui/grid/gridpart.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace yarwick;
using platform::Answer;
using test::CapturedPrints;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

class DatabaseWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed English locale makes the short date text that today() and the expected rows use
        // the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // An empty command line keeps the startup windows from opening a file;
        // OpenByExtensionFromTheMainWindow sets one on purpose and rebuilds the windows itself.
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        platform::setLanguage(platform::Language::English);
    }
    // Every window made by a test is released here, so the global form pointers do not carry over
    // into the next test.
    void TearDown() override { platform::releaseAllWindows(); }

    // The main window's record and its "Sequences database" button.
    TForm15 *openFromMain()
    {
        Form1->Edit1->setText("pUC19.seq");
        Form1->Edit17->setText("colony 4");
        Form1->Edit2->setText("cold room");
        Form1->ComboBox1->setCurrentText("pUC");
        Form1->ComboBox2->setCurrentText("H.sapiens");
        Form1->ComboBox3->setCurrentText("cDNA");
        // The pointer is cleared first, so after the click a non-null Form15 can only be the
        // window that this click opened.
        Form15 = nullptr;
        Form1->BitOPENDATABASE->click();
        return Form15.data();
    }

    // Row r of the table model, where row 0 is the heading row; the grid widget shows the headings
    // in its header, so table row r is grid row r - 1.
    static QStringList row(const TForm15 *w, int r) { return w->table().row(r); }
    static QString today() { return dates::shortDateText(QDate::currentDate()); }

    // Builds a table with a heading row h0..h7 and `rows` record rows whose cells read
    // r{row}c{column`}; column 0 is left empty so renumber() can fill it with 1, 2, 3 and so on.
    static grid::GridTable tableOf(int rows)
    {
        grid::GridTable t(rows + 1, 8);
        for (int c = 0; c < 8; ++c)
            t.setCell(0, c, QStringLiteral("h%1").arg(c));
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c < 8; ++c)
                t.setCell(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        }
        grid::renumber(t);
        return t;
    }

    // Holds the saved and refused files, and is removed when the fixture ends.
    QTemporaryDir dir;
};

} // namespace

TEST_F(DatabaseWindow, MainWindowLauncherHandsOverTheRecord)
{
    TForm15 *w = openFromMain();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Database");
    EXPECT_FALSE(w->AdvSmoothPanel1->isHidden());
    EXPECT_TRUE(w->AdvSmoothPanel3->isHidden());
    EXPECT_EQ(w->Edit1->text(), "pUC19.seq");
    EXPECT_EQ(w->Edit17, "colony 4");
    EXPECT_EQ(w->Edit2->text(), "cold room");
    EXPECT_EQ(w->ComboBox1->currentText(), "pUC");
    EXPECT_EQ(w->ComboBox2->currentText(), "H.sapiens");
    EXPECT_EQ(w->ComboBox3->currentText(), "cDNA");
    // Edit6 holds the record's date text, which starts at today; Edit8 holds the table's file
    // path, which is "-" while no file has been opened.
    EXPECT_EQ(w->Edit6, today());
    EXPECT_EQ(w->Edit8, "-");
    // The heading row and one empty record row.
    EXPECT_EQ(w->table().rowCount(), 2);
    EXPECT_EQ(w->Grid->StringGrid1->rowCount(), 1);
    EXPECT_EQ(w->Grid->StringGrid1->horizontalHeaderItem(1)->text(), "Name");
    EXPECT_EQ(w->Grid->StringGrid1->horizontalHeaderItem(7)->text(), "Memo");
}

TEST_F(DatabaseWindow, AddRecordFillsRowOneThenAddsRows)
{
    TForm15 *w = openFromMain();
    w->BtnADD->click();
    // The fields go in this order: number, name, date, vector (ComboBox1), species (ComboBox2),
    // source (ComboBox3), the unnamed column 6 left empty, and memo (Edit2).
    EXPECT_EQ(row(w, 1), QStringList({ "1", "pUC19.seq", today(), "pUC", "H.sapiens", "cDNA", "", "cold room" }));
    EXPECT_TRUE(w->numberColumnFixed());
    w->Edit1->setText("second");
    w->DateTimePicker1->setDate(QDate(2023, 6, 30));
    // The handler is called directly here, while the button was clicked above, so both ways of
    // adding a record are exercised.
    w->BtnADDClick();
    ASSERT_EQ(w->table().rowCount(), 3);
    EXPECT_EQ(row(w, 2).mid(0, 3), QStringList({ "2", "second", dates::shortDateText(QDate(2023, 6, 30)) }));
    EXPECT_EQ(w->Grid->StringGrid1->item(1, 1)->text(), "second");
    // The colony is never stored.
    EXPECT_FALSE(w->table().row(1).contains("colony 4"));
    // Widths follow the longest text: 15 pixels a character.
    EXPECT_EQ(w->Grid->StringGrid1->columnWidth(7), 15 * 9);
}

TEST_F(DatabaseWindow, AddRecordFromAProteinWindow)
{
    ASSERT_TRUE(Form29);
    Form29->Edit1->setText("lysozyme");
    Form29->Edit2->setText("egg white");
    Form29->ComboBox2->setCurrentText("X.laevis");
    Form29->AdvSmoothDatePicker1->setDate(QDate(2022, 1, 15));
    // Opening from the protein window shows the protein panel (AdvSmoothPanel3), and Add then
    // takes its fields from that panel instead of the sequence panel.
    Form15 = nullptr;
    Form29->BitOPENDATABASE->click();
    TForm15 *w = Form15.data();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->AdvSmoothPanel1->isHidden());
    EXPECT_FALSE(w->AdvSmoothPanel3->isHidden());
    w->BtnADDClick();
    // A protein record has no vector or source, so columns 3 and 5 stay empty; the date comes from
    // the protein window's picker, and the memo comes from its Edit2.
    EXPECT_EQ(row(w, 1),
        QStringList(
            { "1", "lysozyme", dates::shortDateText(QDate(2022, 1, 15)), "", "X.laevis", "", "", "egg white" }));
}

TEST_F(DatabaseWindow, RecordGoesIntoTheLastEmptyRowAndShorterTables)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    // Each click of AdvSmoothButton1 adds one empty record row, so the two clicks take the table
    // from 2 rows to 4.
    w->AdvSmoothButton1Click();
    w->AdvSmoothButton1Click();
    ASSERT_EQ(w->table().rowCount(), 4);
    // Because the last row is empty, Add fills row 3 instead of appending a row. Row 1 stays empty
    // even though it comes first.
    w->BtnADDClick();
    EXPECT_EQ(w->table().rowCount(), 4);
    EXPECT_EQ(w->table().cell(3, 1), "Name");
    EXPECT_TRUE(w->table().cell(1, 1).isEmpty());

    // Three columns removed: a record shows name, date, vector and species.
    ScriptedMessages boxes;
    // The OK answer is queued once for each of the three deletions, since every deletion asks
    // again.
    for (int i = 0; i < 3; ++i)
        boxes.expect("You are about to delete the last column; are you sure?", Answer::Ok);
    for (int i = 0; i < 3; ++i)
        w->AdvSmoothButton6Click();
    ASSERT_EQ(w->table().columnCount(), 5);
    // With only columns 0 to 4 left, the appended record is cut to number, name, date, vector and
    // species. It lands in row 4 because row 3 is now full.
    w->BtnADDClick();
    EXPECT_EQ(row(w, 4), QStringList({ "4", "Name", today(), "Vector", "Species" }));
}

TEST_F(DatabaseWindow, DeleteColumnCancelledKeepsIt)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    ScriptedMessages boxes;
    // The expected text is a fragment of the question, and Cancel leaves all 8 columns in place.
    boxes.expect("delete the last column", Answer::Cancel);
    w->Grid->AdvSmoothButton6->click();
    EXPECT_EQ(w->table().columnCount(), 8);
    EXPECT_EQ(boxes.shown[0].buttons, platform::Buttons::OkCancel);
}

TEST_F(DatabaseWindow, BarAndMenuRowCommands)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    w->table();
    w->setTable(tableOf(1));
    // With one record row the bar's delete does nothing, the menu's empties it.
    w->AdvSmoothButton3Click();
    EXPECT_EQ(row(w, 1)[1], "r1c1");
    // Unlike the bar's delete, the menu's delete does not refuse when only one record row is left:
    // the row is kept but emptied, and its number is kept too.
    w->DeleteRow1Click();
    EXPECT_EQ(w->table().rowCount(), 2);
    EXPECT_EQ(row(w, 1), QStringList({ "1", "", "", "", "", "", "", "" }));

    w->setTable(tableOf(3));
    // Grid row 1 is table row 2, because the heading row is not a grid row.
    w->Grid->StringGrid1->setCurrentCell(1, 2); // record row 2
    EXPECT_EQ(w->currentTableRow(), 2);
    w->CopyRow1Click();
    EXPECT_EQ(w->Grid->RowClipboard.size(), 11);
    w->Grid->StringGrid1->setCurrentCell(0, 2);
    // Grid row 0 is table row 1. Pasting inserts the copy of r2 above it, so the old row 1 moves
    // down to row 2 and the old row 2 moves down to row 3; renumbering then gives row 2 the number
    // "2".
    w->PasteRow1Click();
    ASSERT_EQ(w->table().rowCount(), 5);
    EXPECT_EQ(row(w, 1).mid(1), row(w, 3).mid(1)) << "the copy is inserted above the current row";
    EXPECT_EQ(row(w, 2)[0], "2");
    w->Grid->StringGrid1->setCurrentCell(0, 1);
    // The bar's delete removes the pasted row 1, so the original r1c1 row comes back up to row 1.
    w->AdvSmoothButton3Click();
    EXPECT_EQ(row(w, 1)[1], "r1c1");
    // AdvSmoothButton4 adds an empty row at the current row 1, which brings the row count back to
    // 5.
    w->AdvSmoothButton4Click();
    EXPECT_EQ(row(w, 1), QStringList({ "1", "", "", "", "", "", "", "" }));
    EXPECT_EQ(w->table().rowCount(), 5);
    // AdvSmoothButton2 drops one row, leaving 4 table rows and 3 grid rows.
    w->AdvSmoothButton2Click();
    EXPECT_EQ(w->table().rowCount(), 4);
    EXPECT_EQ(w->Grid->StringGrid1->rowCount(), 3);
}

TEST_F(DatabaseWindow, CellCommandsUseTheClipboardAsOneLine)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    w->setTable(tableOf(2));
    w->Grid->StringGrid1->setCurrentCell(1, 3);
    w->CopyCell1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "r2c3");
    // The CR LF line break in the pasted text becomes a single space, so the cell always holds one
    // line.
    QApplication::clipboard()->setText("two\r\nlines");
    w->Grid->StringGrid1->setCurrentCell(0, 1);
    w->PasteCell1Click();
    EXPECT_EQ(w->table().cell(1, 1), "two lines");
    w->DeleteCell1Click();
    EXPECT_EQ(w->table().cell(1, 1), "");
    // Typing into a cell edits the table.
    w->Grid->StringGrid1->item(1, 2)->setText("typed");
    EXPECT_EQ(w->table().cell(2, 2), "typed");
}

TEST_F(DatabaseWindow, AddColumnAndHeadings)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    // Adding a column also shows the heading panel, so the new column can be named at once.
    w->Grid->AdvSmoothButton5->click();
    EXPECT_EQ(w->table().columnCount(), 9);
    EXPECT_FALSE(w->Grid->headingPanel->isHidden());
    w->Grid->headingBox->setText("Length");
    w->ButtonCHANGEHEADINGClick();
    EXPECT_EQ(w->table().cell(0, 6), "Length") << "the unnamed column 6 takes the first heading";
    EXPECT_TRUE(w->Grid->headingPanel->isHidden());
    EXPECT_TRUE(w->Grid->headingBox->text().isEmpty());
    // A second added column makes 10 columns. Column 6 is already named, so the next heading goes
    // to column 8, the first column with no heading.
    w->AdvSmoothButton5Click();
    w->Grid->headingBox->setText("GC");
    w->ButtonCHANGEHEADINGClick();
    EXPECT_EQ(w->table().cell(0, 8), "GC");
    EXPECT_EQ(w->Grid->StringGrid1->horizontalHeaderItem(8)->text(), "GC");

    // Column 9 is still unnamed; once it is named, the message names the
    // column button.
    w->Grid->headingBox->setText("AT");
    w->ButtonCHANGEHEADINGClick();
    EXPECT_EQ(w->table().cell(0, 9), "AT");
    w->Grid->headingBox->setText("more");
    ScriptedMessages boxes;
    // Once every heading is filled, a further heading is refused and the message points the user
    // to the add-column button.
    boxes.expect("First add one new column to the table pressing the button with blue vertical lines");
    w->ButtonCHANGEHEADINGClick();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, "Yarwick-Data Base");
}

TEST_F(DatabaseWindow, NewTableAsksOnlyWhenThereIsText)
{
    TForm15 *w = openFromMain();
    {
        // No record has been added yet, but the heading cells count as text, so the question still
        // appears; answering No keeps the record fields as they were.
        ScriptedMessages boxes; // headings are text: the question comes
        boxes.expect("Do you want to clear the present table?", Answer::No);
        w->BtnNewClick();
    }
    EXPECT_EQ(w->Edit1->text(), "pUC19.seq");
    {
        ScriptedMessages boxes;
        boxes.expect("Do you want to clear the present table?", Answer::Yes);
        w->Grid->BtnNew->click();
    }
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_TRUE(w->Edit6.isEmpty());
    EXPECT_TRUE(w->Edit17.isEmpty());
    EXPECT_EQ(w->DateTimePicker1->date(), QDate::currentDate());
    // A record added before the picker is used has no date.
    w->Edit1->setText("n");
    // New table cleared the date text in Edit6, and Add reads that text rather than the picker, so
    // the date cell stays empty.
    w->BtnADDClick();
    EXPECT_EQ(row(w, 1).mid(0, 3), QStringList({ "1", "n", "" }));
}

// New table and Save write the seventeen lines of an empty table.
TEST_F(DatabaseWindow, NewTableSavedWritesSeventeenLines)
{
    TForm15 *w = openFromMain();
    {
        ScriptedMessages boxes;
        boxes.expect("clear the present table", Answer::Yes);
        w->BtnNewClick();
    }
    w->Edit1->setText("pUC19.seq");
    // The save dialog's first queued answer supplies this path.
    const QString path = dir.filePath("new.YWD");
    ScriptedDialogs dialogs;
    dialogs.saveAnswers.enqueue(path);
    w->ButtonSALVAR->click();
    ASSERT_EQ(dialogs.requests.size(), 1);
    // The suggested name is the Edit1 text "pUC19.seq" with its suffix dropped.
    EXPECT_EQ(dialogs.requests[0].fileName, "pUC19");
    EXPECT_EQ(dialogs.requests[0].defaultSuffix, "YWD");
    EXPECT_EQ(dialogs.requests[0].filter, "YarwickDATA (*.YWD *.ywd);;All Files (*)");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the column count 8, then the eight headings (including the empty heading of
    // column 6), then the single record row, "1" followed by seven empty cells. That makes 1 + 8 +
    // 8 = 17 lines, each ending in CR LF.
    EXPECT_EQ(f.readAll(),
        QByteArray(
            "8\r\n#\r\nName\r\nDate\r\nVector\r\nSpecies\r\nSource\r\n\r\nMemo\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(DatabaseWindow, AFailedSaveNamesTheFile)
{
    TForm15 *w = openFromMain();
    // The folders do not exist, so writing fails. The expected message names the path followed by
    // a reason, and only the start of that message is matched.
    const QString path = dir.filePath("no/such/folder/t.YWD");
    ScriptedDialogs dialogs;
    dialogs.saveAnswers.enqueue(path);
    ScriptedMessages boxes;
    boxes.expect("The file " + path + " could not be saved: ");
    w->ButtonSALVAR->click();
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(DatabaseWindow, TableSavedClosedAndOpenedAgain)
{
    TForm15 *w = openFromMain();
    w->BtnADDClick();
    w->Edit1->setText("second clone");
    w->BtnADDClick();
    w->AdvSmoothButton5Click();
    w->Grid->headingBox->setText("Length");
    w->ButtonCHANGEHEADINGClick();
    // A copy of the table is taken before saving; after the reopen it is compared cell by cell,
    // including the added Length column.
    const grid::GridTable saved = w->table();
    const QString path = dir.filePath("clones.YWD");
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(path);
        w->ButtonSALVARClick();
    }
    w->ButtonCERRAR->click();
    EXPECT_FALSE(w->isVisible());

    // A fresh window is opened, so the table it shows can only come from the file.
    TForm15 *again = TForm15::openWithSequencePanel();
    ASSERT_NE(again, w);
    {
        ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(path);
        again->ButtonABRIR->click();
    }
    EXPECT_EQ(again->table(), saved);
    // After opening, the path appears both in Edit8 and in the Edit24 box, which is now shown. The
    // open button is no longer checked.
    EXPECT_EQ(again->Edit8, path);
    EXPECT_FALSE(again->Edit24->isHidden());
    EXPECT_EQ(again->Edit24->text(), path);
    EXPECT_FALSE(again->ButtonABRIR->isChecked());
    // The file's 3 table rows show as 2 grid rows, and "second clone" sits in grid row 1, which is
    // table row 2.
    EXPECT_EQ(again->Grid->StringGrid1->rowCount(), 2);
    EXPECT_EQ(again->Grid->StringGrid1->columnCount(), 9);
    EXPECT_EQ(again->Grid->StringGrid1->item(1, 1)->text(), "second clone");
}

// A refused file gives its message and leaves the table and its path as they were.
TEST_F(DatabaseWindow, RefusedFilesLeaveTheTable)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    w->setTable(tableOf(2));
    const grid::GridTable before = w->table();
    const struct {
        const char *name;
        QByteArray bytes;
        const char *message;
    } cases[] = {
        { "words.YWD", "eight\r\n#\r\nName\r\n", "first line must be the number of columns" },
        { "short.YWD", "8\r\n#\r\nName\r\n", "fewer cells than one row" },
        { "empty.YWD", "", "holds no table" },
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(text::writeBytes(path, c.bytes));
        ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(path);
        ScriptedMessages boxes;
        boxes.expect(QString::fromLatin1(c.message));
        // Each refusal has to leave the table unchanged, keep the path at "-" and keep Edit24
        // hidden. The loop checks this for every case.
        w->ButtonABRIRClick();
        EXPECT_EQ(w->table(), before) << c.name;
        EXPECT_EQ(w->Edit8, "-") << c.name;
        EXPECT_TRUE(w->Edit24->isHidden()) << c.name;
    }
    ScriptedDialogs dialogs;
    // A file that does not exist gets the read-failure message instead, and the table is still
    // left unchanged.
    dialogs.openAnswers.enqueue(dir.filePath("missing.YWD"));
    ScriptedMessages boxes;
    boxes.expect("could not be read");
    w->ButtonABRIRClick();
    EXPECT_EQ(w->table(), before);
}

TEST_F(DatabaseWindow, OpenByExtensionFromTheMainWindow)
{
    grid::GridTable t = tableOf(3);
    const QString path = dir.filePath("lab.YWD");
    ASSERT_TRUE(grid::writeGridFile(path, t));
    // The command line names a .YWD file, so the startup windows are rebuilt and FormCreate runs
    // again to pick that file up.
    TForm1::setCommandLine({ "yarwick", path });
    platform::releaseAllWindows();
    root::createStartupWindows();
    Form1->FormCreate();
    Form15 = nullptr;
    // The file-type button opens the database window on the named file instead of on an empty
    // table.
    Form1->BtnTipoFileClick();
    ASSERT_TRUE(Form15);
    EXPECT_EQ(Form15->table(), t);
    EXPECT_EQ(Form15->Edit8, path);
    EXPECT_TRUE(Form1->Edit6->text().isEmpty());
    // The panel Add takes its fields from is the one shown.
    EXPECT_FALSE(Form15->AdvSmoothPanel1->isHidden());
    EXPECT_TRUE(Form15->AdvSmoothPanel3->isHidden());
    Form15->BtnADDClick();
    // All three record rows of the file are full, so Add appends row 4, and the sequence panel's
    // name field supplies "Name".
    EXPECT_EQ(Form15->table().cell(4, 1), "Name");
}

TEST_F(DatabaseWindow, ReportIsPrintedLandscapeWithPaddedColumns)
{
    TForm15 *w = openFromMain();
    w->BtnADDClick();
    CapturedPrints prints;
    {
        ScriptedDialogs dialogs;
        // Cancelling the print dialog must produce no print job and must leave the button
        // unchecked.
        dialogs.printAnswers.enqueue(false);
        w->BtnPRINT->click();
    }
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_FALSE(w->BtnPRINT->isChecked());
    {
        ScriptedDialogs dialogs;
        dialogs.printAnswers.enqueue(true);
        w->BtnPRINT->click();
    }
    ASSERT_EQ(prints.jobs.size(), 1);
    const platform::PrintJob &job = prints.jobs[0];
    EXPECT_EQ(job.title, "Database");
    EXPECT_EQ(job.orientation, QPageLayout::Landscape);
    const QStringList lines = job.plainText.split(u'\n');
    // The report has four lines: the file path "-", a blank line, the heading row and the single
    // record.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "-");
    EXPECT_EQ(lines[1], " ");
    // Each column is padded to its longest text plus two spaces. The name column's longest text is
    // "pUC19.seq" (9 characters), so "Name" is followed by 7 spaces to reach 11, and every line
    // ends up the same length.
    EXPECT_TRUE(lines[2].startsWith("#  Name       Date")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("1  pUC19.seq  ")) << lines[3].toStdString();
    EXPECT_EQ(lines[2].size(), lines[3].size());
}

TEST_F(DatabaseWindow, SpanishTextsKeepTheHandedRecord)
{
    platform::setLanguage(platform::Language::Spanish);
    TForm15 *w = openFromMain();
    EXPECT_EQ(w->windowTitle(), "Base de datos");
    // In Spanish the window uses the Spanish menu bar, and its fixed texts are translated. The
    // protein panel's title stays in English, as the next checks show.
    EXPECT_EQ(w->LabelIdioma, "Es");
    EXPECT_EQ(w->menu(), w->MainMenuEs);
    EXPECT_EQ(w->Cabecera->text(), "Base de datos de Yarwick");
    EXPECT_EQ(w->AdvSmoothPanel1->title(), "Información de secuencia");
    EXPECT_EQ(w->AdvSmoothPanel3->title(), "Protein data");
    EXPECT_EQ(w->BtnADD->text(), "Añadir datos a la tabla");
    EXPECT_EQ(w->ButtonSALVAR->text(), "Salvar");
    // The headings are translated, but the record handed over from the main window keeps its own
    // text.
    EXPECT_EQ(w->table().row(0), QStringList({ "#", "Nombre", "Fecha", "Vector", "Especie", "Origen", "", "Memo" }));
    EXPECT_EQ(w->Edit1->text(), "pUC19.seq");

    // A window opened with the sequence panel fills its fields with the translated heading names
    // as default text.
    TForm15 *f6 = TForm15::openWithSequencePanel();
    EXPECT_EQ(f6->Edit1->text(), "Nombre");
    EXPECT_EQ(f6->ComboBox3->currentText(), "Origen");
    ScriptedMessages boxes;
    boxes.expect("Do you want to clear the present table?", Answer::Yes);
    f6->BtnNewClick();
    // After New table in Spanish, the number column's heading is empty instead of "#".
    EXPECT_EQ(f6->table().row(0), QStringList({ "", "Nombre", "Fecha", "Vector", "Especie", "Origen", "", "Memo" }));
}

TEST_F(DatabaseWindow, TwoWindowsKeepTheirOwnTables)
{
    TForm15 *a = TForm15::openWithSequencePanel();
    TForm15 *b = TForm15::openWithSequencePanel();
    // Form15 follows the most recently opened window, but a's edits must still reach only a's own
    // table.
    EXPECT_EQ(Form15, b);
    a->AdvSmoothButton5Click();
    a->Grid->headingBox->setText("A only");
    a->ButtonCHANGEHEADINGClick();
    EXPECT_EQ(a->table().cell(0, 6), "A only");
    EXPECT_EQ(b->table().cell(0, 6), "");
    EXPECT_EQ(b->table().columnCount(), 8);
}

TEST_F(DatabaseWindow, ContextMenuAndRowSelectionFollowThePress)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    // No context menu is attached until the grid is first pressed.
    EXPECT_EQ(w->Grid->StringGrid1->contextMenuPolicy(), Qt::NoContextMenu);
    const QStringList names { "CopyCell1", "PasteCell1", "DeleteCell1", "N1", "CopyRow1", "PasteRow1", "InsertRow1",
        "DeleteRow1", "N2" };
    QStringList shown;
    // N1 and N2 are the separator actions, and they are listed in menu order among the named
    // commands.
    for (const QAction *a : w->Grid->PopupMenu1->actions())
        shown << a->objectName();
    EXPECT_EQ(shown, names);
    EXPECT_EQ(w->Grid->CopyCell1->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
}

// Both database windows share the grid part but keep their own press rules:
// the sequence database attaches its menu on the first left press, the
// primer database on a right press; a left press near the edge selects rows.
TEST_F(DatabaseWindow, EachDatabaseWindowKeepsItsPressRules)
{
    // The press lands at y = 5 in the viewport, and x chooses between a press near the left edge
    // (10) and one further in (50).
    const auto press = [](QTableWidget *grid, Qt::MouseButton button, int x) {
        const QPointF at(x, 5);
        QMouseEvent e(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    const struct {
        gridview::GridPart *grid;
        Qt::MouseButton button;
        int x;
        Qt::ContextMenuPolicy policy;
        QAbstractItemView::SelectionBehavior selection;
    } cases[] = {
        { TForm15::openWithSequencePanel()->Grid, Qt::RightButton, 50, Qt::NoContextMenu,
            QAbstractItemView::SelectItems },
        { TForm15::openWithSequencePanel()->Grid, Qt::LeftButton, 10, Qt::CustomContextMenu,
            QAbstractItemView::SelectRows },
        { TForm25::open()->Grid, Qt::LeftButton, 50, Qt::NoContextMenu, QAbstractItemView::SelectItems },
        { TForm25::open()->Grid, Qt::RightButton, 10, Qt::CustomContextMenu, QAbstractItemView::SelectItems },
    };
    for (const auto &c : cases) {
        press(c.grid->StringGrid1, c.button, c.x);
        EXPECT_EQ(c.grid->StringGrid1->contextMenuPolicy(), c.policy) << c.grid->parent()->objectName().toStdString();
        EXPECT_EQ(c.grid->StringGrid1->selectionBehavior(), c.selection);
    }
}

// The sequence database's number column takes typing until a bar command,
// a record or New table changes the rows; the menu's row commands leave it.
TEST_F(DatabaseWindow, NumberColumnFixedOnceTheBarChangesRows)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    QTableWidget *grid = w->Grid->StringGrid1;
    EXPECT_FALSE(w->numberColumnFixed());
    // Inserting a row from the menu does not fix the number column, so cell (0, 0) can still be
    // edited.
    w->InsertRow1Click();
    EXPECT_FALSE(w->numberColumnFixed());
    EXPECT_TRUE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    // A row command from the bar fixes the number column, and from then on its cells can no longer
    // be edited.
    w->Grid->AdvSmoothButton1->click();
    EXPECT_TRUE(w->numberColumnFixed());
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    // The primer database fixes it whenever the table has several columns.
    TForm25 *p = TForm25::open();
    // The primer window is checked just after it opens, with no row command run.
    EXPECT_TRUE(p->Grid->numberColumnFixed());
    EXPECT_FALSE(p->Grid->StringGrid1->item(0, 0)->flags() & Qt::ItemIsEditable);
}

// The grid part's controls carry each window's own names.
TEST_F(DatabaseWindow, GridControlsCarryTheWindowsNames)
{
    const struct {
        QWidget *window;
        QStringList names;
    } cases[] = {
        { TForm15::openWithSequencePanel(),
            { "AdvSmoothPanel2", "AdvSmoothButton1", "AdvSmoothButton6", "BtnNew", "Panel8", "AdvSmoothLabel2",
                "Edit23", "ButtonCHANGEHEADING", "SpeedButton1", "StringGrid1" } },
        { TForm25::open(), { "AdvSmoothPanel2", "Panel7", "Edit1", "Button1", "SpeedButton4", "StringGrid1" } },
    };
    for (const auto &c : cases) {
        for (const QString &name : c.names)
            EXPECT_EQ(c.window->findChildren<QWidget *>(name).size(), 1) << name.toStdString();
    }
}
