// The multi-sequence restriction window driven as a user drives it: input
// from files, the clipboard and the examples, the compare checks and the
// comparison, list editing, the hand-overs, save, export and print.
#include "core/restriction/catalogue.h"
#include "gui/enzymes/enzymechecklist.h"
#include "gui/handover/sources.h"
#include "gui/platform/spreadsheet.h"
#include "gui/platform/windows.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "restriction_setting.h"
#include "test_responders.h"
#include "window_shots.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace yarwick;
using platform::Answer;
using restriction::SelectionState;

namespace {

// Row indexes in CheckListBox1 that the tests use to select, or to inspect, those two enzymes.
constexpr int kEcoRI = 114;
constexpr int kHindIII = 131;

// Stands in for the spreadsheet sink while it lives and puts the previous sink back when
// destroyed. It keeps the cells of the last export and returns answer, which a test sets to false
// to act as a failed open.
class CapturedSheets : public platform::SpreadsheetSink {
public:
    CapturedSheets() { m_previous = platform::setSpreadsheetSink(this); }
    ~CapturedSheets() override { platform::setSpreadsheetSink(m_previous); }
    // Each call overwrites cells, so only the latest export can be inspected.
    bool open(const std::vector<platform::SpreadsheetCell> &c) override
    {
        cells = c;
        return answer;
    }
    std::vector<platform::SpreadsheetCell> cells;
    bool answer = true;

private:
    platform::SpreadsheetSink *m_previous = nullptr;
};

class MultiWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Form58 is pointed at the fixture's window, so code that finds the window through that
        // global reaches this one.
        w = std::make_unique<TForm58>();
        Form58 = w.get();
        w->resize(1366, 768);
        w->show();
        // The hand-over entries are global, so they are copied here and restored in TearDown after
        // tests replace callbacks.
        saved = handover::entries();
    }
    void TearDown() override
    {
        // The entries are restored before the window is destroyed.
        handover::entries() = saved;
        w.reset();
    }

    static void click(QAbstractButton *button) { button->click(); }

    QStringList items(const QListWidget *list) const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    QList<Qt::CheckState> checks(const QListWidget *list) const
    {
        QList<Qt::CheckState> out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->checkState();
        return out;
    }
    // PartiallyChecked is the state that select-all gives, so it marks an entry as selected for a
    // comparison.
    void grayed(std::initializer_list<int> entries)
    {
        for (int e : entries)
            w->CheckListBox1->item(e)->setCheckState(Qt::PartiallyChecked);
    }
    // Writes the lines, joined by CR LF, as Latin-1 into the temporary folder and returns the
    // path. No CR LF follows the last line. A failed open is reported, and the path is still
    // returned.
    QString file(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    }
    // Paste3Click shows the target panel; RadioButton1 then sends the clipboard to list A and
    // RadioButton2 to list B.
    void paste(const QString &text, QRadioButton *target)
    {
        QApplication::clipboard()->setText(text);
        w->Paste3Click();
        click(target);
    }

    std::unique_ptr<TForm58> w;
    handover::Entries saved;
    // Each test gets its own folder, which QTemporaryDir removes on destruction.
    QTemporaryDir dir;
};

TEST_F(MultiWindow, AllelesShowTheirSiteDifference)
{
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("CLRP1 is a sequence of 1054 nucleotides"));
    // Button2 loads the allele example: one record in each list, with A named CLRP1 and without
    // the "Open" label.
    click(w->Button2);
    EXPECT_EQ(w->REsecuence1->count(), 1);
    EXPECT_EQ(w->REsecuence2->count(), 1);
    EXPECT_EQ(items(w->ListFiles1), QStringList { "CLRP1" });
    EXPECT_TRUE(w->LabelOpen->isHidden());

    // Select-all grays every entry, row 0 among them.
    click(w->ButSELECTALLEnzymes);
    EXPECT_EQ(w->CheckListBox1->item(0)->checkState(), Qt::PartiallyChecked);
    click(w->BtnCOMPARE);
    EXPECT_EQ(w->ListBox2.size(), 404);
    EXPECT_FALSE(w->Panel1->isHidden());
    EXPECT_FALSE(w->ASLDifferential->isHidden());
    EXPECT_TRUE(items(w->LBDif).contains("CLRP1> EcoRI -No Restriction *vs* CLRP2> EcoRI-175/"));
    // After the comparison, EcoRI, whose site differs between the alleles, is Checked, while
    // HindIII is left Unchecked.
    EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::Checked);
    EXPECT_EQ(w->CheckListBox1->item(kHindIII)->checkState(), Qt::Unchecked);

    // Mended: the entries left checked by the comparison are a selection for
    // the next one (they used to build empty tables).
    const QStringList before = items(w->LBDif);
    // This second run has only the Checked entries left by the first run as its selection.
    click(w->BtnCOMPARE);
    EXPECT_FALSE(w->ListBox2.isEmpty());
    EXPECT_TRUE(items(w->LBDif).contains("CLRP1> EcoRI -No Restriction *vs* CLRP2> EcoRI-175/"));
}

TEST_F(MultiWindow, OrthologuesTellIdenticalPairsOnce)
{
    // Button1 loads three records into each list, named Rat_CLRP, CHO_CLRP and Human_CLRP in list
    // B.
    click(w->Button1);
    EXPECT_EQ(w->REsecuence1->count(), 3);
    EXPECT_EQ(items(w->ListFiles2), (QStringList { "Rat_CLRP", "CHO_CLRP", "Human_CLRP" }));
    // Three entries are grayed: EcoRI, HindIII and row 14.
    grayed({ kEcoRI, kHindIII, 14 });
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("There are identical sequences in the input boxes"));
    click(w->BtnCOMPARE);
    EXPECT_EQ(w->LabelContadorDeSecuencias, "1");
    EXPECT_EQ(w->LBXA.size(), 6 * 3 * 2);
}

TEST_F(MultiWindow, CompareChecks)
{
    test::ScriptedMessages boxes;
    boxes.expect("The sequence is empty. Load one sequence");
    // With both lists empty, the comparison is refused and the button does not stay down.
    click(w->BtnCOMPARE);
    EXPECT_FALSE(w->BtnCOMPARE->isChecked());

    paste("ACGTACGTGAATTC", w->RadioButton1);
    paste("ACGTACGTGAATTG", w->RadioButton2);
    // Both lists now hold a record, but no enzyme is selected yet.
    boxes.expect("Select the enzymes and finally click");
    click(w->BtnCOMPARE);

    grayed({ kEcoRI });
    // With B's only record unchecked, B has no checked sequence, so the run is refused and no
    // results panel shows.
    w->REsecuence2->item(0)->setCheckState(Qt::Unchecked);
    boxes.expect("Please check at least one sequence per list of sequences");
    click(w->BtnCOMPARE);
    EXPECT_TRUE(w->Panel1->isHidden());

    w->REsecuence2->item(0)->setCheckState(Qt::Checked);
    click(w->BtnCOMPARE);
    // A's GAATTC starts at base 9, while B ends in GAATTG and has no EcoRI site. Both records are
    // Seq1 because each list numbers its own records.
    EXPECT_EQ(items(w->LBDif), QStringList { "Seq1> EcoRI-9/ *vs* Seq1> EcoRI -No Restriction" });

    // Removing B's entry from ListFiles2 alone is enough for the compare to report the boxes as
    // empty.
    delete w->ListFiles2->takeItem(0);
    boxes.expect("The sequence boxes are empty. Please load one sequence per box");
    click(w->BtnCOMPARE);
}

TEST_F(MultiWindow, OpenFiles)
{
    test::ScriptedDialogs dialogs;
    test::ScriptedMessages boxes;
    QStringList ywk(16, QString());
    ywk << "ACGT"
        << "GAATTC"
        << "Font"
        << "0-B3";
    // Mended: a ".TXT" file is text, whatever the case of its extension.
    dialogs.openAnswers << file("rat.seq.YWK", ywk) << file("notes.TXT", { "ttgg", "ccaa" });
    // Each click takes the next queued dialog answer: ButtonABRIR loads into A and ButtonABRIR2
    // into B.
    click(w->ButtonABRIR);
    click(w->ButtonABRIR2);
    EXPECT_EQ(items(w->REsecuence1), QStringList { "rat>ACGTGAATTC<" });
    // The text file is upper-cased, its CR LF stays as a line break inside one item, and the name
    // stops at the first dot, so "rat.seq.YWK" gives "rat".
    EXPECT_EQ(items(w->REsecuence2), QStringList { "notes>TTGG\nCCAA<" });
    EXPECT_EQ(items(w->ListFiles1), QStringList { "rat" });
    EXPECT_TRUE(w->ButtonABRIR2->isChecked());

    // Mended: a cancelled open leaves the user's unchecks alone.
    w->REsecuence1->item(0)->setCheckState(Qt::Unchecked);
    // A null answer is a cancelled open dialog.
    dialogs.openAnswers << std::nullopt;
    click(w->ButtonABRIR);
    EXPECT_EQ(checks(w->REsecuence1), QList<Qt::CheckState> { Qt::Unchecked });

    // Mended: a refused text loads nothing and clears nothing.
    grayed({ kEcoRI });
    dialogs.openAnswers << file("words.txt", { "hello world" });
    // Saying No to the cleaning question refuses the file.
    boxes.expect("not nucleotides", Answer::No).expect("Sorry, this text can not be used");
    click(w->ButtonABRIR);
    EXPECT_EQ(w->REsecuence1->count(), 1);
    EXPECT_EQ(w->REsecuence2->count(), 1);
    // The grayed EcoRI entry survives the refused load, so the enzyme selection is kept too.
    EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::PartiallyChecked);

    // Other characters removed on request; a long record stays one item.
    dialogs.openAnswers << file("long.txt", { QString(5000, u'A') + "NN" });
    // Saying Yes twice removes the two N characters, and the report counts them.
    boxes.expect("not nucleotides", Answer::Yes)
        .expect("delete other characters", Answer::Yes)
        .expect("had 2 characters");
    click(w->ButtonABRIR);
    ASSERT_EQ(w->REsecuence1->count(), 2);
    // The 5000 bases stay in one item; the 4500-base limit that paste keeps does not cut a loaded
    // file.
    EXPECT_EQ(w->REsecuence1->item(1)->text(), "long>" + QString(5000, u'A') + "<");
}

TEST_F(MultiWindow, PasteAsksForItsTargetAndKeepsTheLimit)
{
    test::ScriptedMessages boxes;
    // Lower-case RNA is accepted and shows upper-cased, as "Seq1>ACGU<".
    QApplication::clipboard()->setText("acgu");
    w->Paste3Click();
    EXPECT_FALSE(w->Panel2->isHidden());
    click(w->RadioButton2);
    EXPECT_TRUE(w->Panel2->isHidden());
    EXPECT_EQ(items(w->REsecuence2), QStringList { "Seq1>ACGU<" });
    EXPECT_TRUE(w->RadioButton3->isChecked());

    boxes.expect("Only the first 4500 bases are loaded");
    // Only 4500 of the 4600 bases are kept, and the record is numbered Seq2 after Seq1.
    paste(QString(4600, u'C'), w->RadioButton2);
    EXPECT_EQ(w->REsecuence2->item(1)->text(), "Seq2>" + QString(4500, u'C') + "<");
}

TEST_F(MultiWindow, ListEditing)
{
    paste("ACGT", w->RadioButton1);
    paste("GGCC", w->RadioButton1);
    // Mended: Copy and Rename with nothing selected do nothing.
    QApplication::clipboard()->setText("kept");
    // The focused list is the one that Copy, Rename and Delete act on.
    w->setFocusedList(w->REsecuence1);
    w->REsecuence1->setCurrentRow(-1);
    w->Copy3Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    w->Rename1Click();
    w->Edit1->setText("rat");
    click(w->BtnRenombrar);
    EXPECT_EQ(items(w->REsecuence1), (QStringList { "Seq1>ACGT<", "Seq2>GGCC<" }));

    w->REsecuence1->setCurrentRow(1);
    w->Copy3Click();
    // The copy takes the item's text after the name and its ">", so "Seq2>GGCC<" gives "GGCC<".
    EXPECT_EQ(QApplication::clipboard()->text(), "GGCC<");
    w->REsecuence1->item(1)->setCheckState(Qt::Unchecked);
    w->Rename1Click();
    w->Edit1->setText("rat");
    click(w->BtnRenombrar);
    EXPECT_EQ(w->REsecuence1->item(1)->text(), "rat>GGCC<");
    // The rename keeps the record's check state, and ListFiles1 shows the new name with its ">".
    EXPECT_EQ(w->REsecuence1->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w->ListFiles1->item(1)->text(), "rat>");

    w->REsecuence1->setCurrentRow(0);
    // Deleting row 0 removes the record from both REsecuence1 and ListFiles1.
    w->DeleteClick();
    EXPECT_EQ(items(w->REsecuence1), QStringList { "rat>GGCC<" });
    EXPECT_EQ(items(w->ListFiles1), QStringList { "rat>" });

    // Reset empties the lists, puts "0" in Edit1 and shows the "Open" label again.
    click(w->BtnReset);
    EXPECT_EQ(w->REsecuence1->count(), 0);
    EXPECT_EQ(w->Edit1->text(), "0");
    EXPECT_FALSE(w->LabelOpen->isHidden());
}

TEST_F(MultiWindow, HandOvers)
{
    std::optional<QString> toRestriction;
    QString language;
    int restrictionCalls = 0;
    // Records each call; the last argument is ignored.
    handover::entries().restrictionSequence = [&](const std::optional<QString> &t, platform::Language l, bool) {
        toRestriction = t;
        language = platform::languageFlag(l);
        ++restrictionCalls;
    };
    std::optional<handover::RflpPair> toRflp;
    handover::entries().rflpPair = [&](const handover::RflpPair &p) { toRflp = p; };

    paste("ACGTGAATTC", w->RadioButton1);
    paste("ACGTGAATTG", w->RadioButton2);
    test::ScriptedMessages boxes;
    boxes.expect("Check only one sequence in any of the input sequence boxes");
    // With a record checked in each list, the hand-over is refused, yet the callback still runs
    // with no text, which is why the count later reaches 2.
    click(w->BitOPENRESTRICTION);
    EXPECT_FALSE(toRestriction);
    w->REsecuence2->item(0)->setCheckState(Qt::Unchecked);
    click(w->BitOPENRESTRICTION);
    EXPECT_EQ(toRestriction, QString("ACGTGAATTC"));
    EXPECT_EQ(language, "En");
    EXPECT_EQ(restrictionCalls, 2);

    boxes.expect("Check one sequence at each input sequence box.");
    // B is unchecked, so the warning shows; the pair still goes over, but with run false.
    click(w->BitBtn6);
    ASSERT_TRUE(toRflp);
    EXPECT_FALSE(toRflp->run);

    // Mended: entries marked as differing (checked) go over with the grayed ones.
    w->REsecuence2->item(0)->setCheckState(Qt::Checked);
    grayed({ 20, 40 });
    w->CheckListBox1->item(60)->setCheckState(Qt::Checked);
    // The enzymes go over in row order: the grayed rows 20 and 40 and the checked row 60.
    click(w->BitBtn6);
    EXPECT_TRUE(toRflp->run);
    EXPECT_EQ(toRflp->sequenceA, "ACGTGAATTC");
    // B's name keeps its ">" marker.
    EXPECT_EQ(toRflp->nameB, "Seq1>");
    EXPECT_EQ(toRflp->enzymes, (QList<int> { 20, 40, 60 }));
}

// The pair goes to the RFLP window and the window that sent it closes,
// not whichever multi-sequence window is the newest.
TEST_F(MultiWindow, AlignRflpClosesItsOwnWindow)
{
    // A no-op callback, so the only effect of the button is closing the window.
    handover::entries().rflpPair = [](const handover::RflpPair &) {};
    paste("ACGTGAATTC", w->RadioButton1);
    paste("ACGTGAATTG", w->RadioButton2);
    // A newer window takes the Form58 global, to show that the sender closes itself rather than
    // whichever window the global names.
    TForm58 newer;
    Form58 = &newer;
    newer.show();
    click(w->BitBtn6);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(newer.isVisible());
    // The global is pointed back at the fixture's window before newer goes out of scope.
    Form58 = w.get();
}

TEST_F(MultiWindow, SaveExportPrint)
{
    test::ScriptedMessages boxes;
    test::ScriptedDialogs dialogs;
    boxes.expect("There is no nucleotide sequence to save");
    // With no records there is nothing to save.
    click(w->BtnSave);
    paste("ACGTGAATTC", w->RadioButton1);
    paste("ACGTGAATTG", w->RadioButton2);
    // Two checked records are refused, because a save takes exactly one.
    boxes.expect("Please, among the sequences check just one to save");
    click(w->BtnSave);
    w->REsecuence2->item(0)->setCheckState(Qt::Unchecked);
    const QString path = dir.filePath("one.YWK");
    dialogs.saveAnswers << path;
    click(w->BtnSave);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Splitting on '\n' leaves each line's CR, and gives an empty last piece after the final CR
    // LF.
    const QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_EQ(lines.size(), 18); // 17 lines, each ended by CR LF
    // The eleventh line is "Name" and the seventeenth is the sequence.
    EXPECT_EQ(lines[10], "Name\r");
    EXPECT_EQ(lines[16], "ACGTGAATTC\r");

    // Print before any comparison prints nothing and asks nothing.
    test::CapturedPrints prints;
    click(w->BtnPRINT);
    EXPECT_TRUE(prints.jobs.isEmpty());

    w->REsecuence2->item(0)->setCheckState(Qt::Checked);
    grayed({ kEcoRI });
    click(w->BtnCOMPARE);
    // true accepts the print dialog, so one job is captured.
    dialogs.printAnswers << true;
    click(w->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, "Restriction");
    EXPECT_TRUE(prints.jobs[0].plainText.contains("DIFFERENT RESTRICTION SITES AND POSITIONS"));
    // Here A is ACGTGAATTC, so its GAATTC starts at base 5.
    EXPECT_TRUE(prints.jobs[0].plainText.contains("Seq1> EcoRI-5/ *vs* Seq1> EcoRI -No Restriction"));

    CapturedSheets sheets;
    // After switching to Spanish, the export captions come out in Spanish.
    click(w->BitEspanol);
    click(w->Excel1);
    // Four cells; the fourth is placed at row 2, column 5.
    ASSERT_EQ(sheets.cells.size(), 4u);
    EXPECT_EQ(sheets.cells[1].text, "Sitios y posicion de sitios de restricción diferentes");
    EXPECT_EQ(sheets.cells[3].row, 2);
    EXPECT_EQ(sheets.cells[3].column, 5);
    // A sink that returns false makes the window show the Spanish not-installed message.
    sheets.answer = false;
    boxes.expect("Probablemente Excel de Microsoft no está instalado");
    click(w->Excel1);
}

// A result line with many positions is printed in pieces that fit the
// page, each number whole.
TEST_F(MultiWindow, PrintKeepsEveryPositionWhole)
{
    test::ScriptedMessages boxes;
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    // Sixty and fifty-nine repeats give 119 EcoRI positions in one result line, which is more than
    // the 100 checked at the end.
    paste(QStringLiteral("GAATTCA").repeated(60), w->RadioButton1);
    paste(QStringLiteral("GAATTCG").repeated(59), w->RadioButton2);
    grayed({ kEcoRI });
    click(w->BtnCOMPARE);
    ASSERT_EQ(w->LBDif->count(), 1);
    const QString line = w->LBDif->item(0)->text();
    dialogs.printAnswers << true;
    click(w->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    const QStringList printed = prints.jobs[0].plainText.split(u'\n');
    // Every printed line must fit within 80 characters.
    for (const QString &l : printed)
        EXPECT_LE(l.size(), 80) << l.toStdString();
    // Positions appear as "-N/", so matching them in the line and in the print compares whole
    // numbers.
    const QRegularExpression position(QStringLiteral("-(\\d+)/"));
    QStringList expected, found;
    for (const auto &m : position.globalMatch(line))
        expected << m.captured(1);
    for (const QString &l : printed)
        for (const auto &m : position.globalMatch(l))
            found << m.captured(1);
    // The same numbers in the same order show that no position was split across two printed lines.
    EXPECT_EQ(found, expected);
    EXPECT_GT(expected.size(), 100);
}

// The example column's captions show whole in both languages; a width fixed
// in pixels shrank with the screen fit and cut them.
TEST_F(MultiWindow, ExampleColumnShowsWholeCaptions)
{
    // Both languages are checked, because the captions differ in length.
    for (QAbstractButton *language : std::initializer_list<QAbstractButton *> { w->BitEnglish, w->BitEspanol }) {
        click(language);
        test::showAtSize(w.get(), QSize(1366, 738));
        // Each caption's advance in the button's own font must fit inside its content width.
        for (QPushButton *b : { w->Button2, w->Button1, w->BitOPENRESTRICTION, w->BitBtn6, w->Excel1 })
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->contentsRect().width())
                << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
        EXPECT_LE(w->AdvSmoothLabel2->fontMetrics().horizontalAdvance(w->AdvSmoothLabel2->text()),
            w->AdvSmoothLabel2->contentsRect().width())
            << w->AdvSmoothLabel2->text().toStdString();
    }
}

TEST_F(MultiWindow, LanguageAndLooks)
{
    click(w->BitEspanol);
    EXPECT_EQ(w->windowTitle(), "Restricción. Multi-secuencia");
    EXPECT_EQ(w->BtnReset->text(), "Borra todo");
    test::ScriptedMessages boxes;
    boxes.expect("La secuencia esta vacía");
    // An empty comparison in Spanish shows the Spanish message.
    click(w->BtnCOMPARE);
    click(w->BitEnglish);
    EXPECT_EQ(w->BtnReset->text(), "Clear all");

    // Everything after this point only takes pictures, and runs only when a folder is given.
    const QString folder = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    boxes.expect("CLRP1");
    click(w->Button2);
    click(w->ButSELECTALLEnzymes);
    click(w->BtnCOMPARE);
    for (QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        test::showAtSize(w.get(), size);
        // This writes form58_en_1366.png and form58_en_800.png; the result of the save is not
        // checked.
        w->grab().save(QStringLiteral("%1/form58_en_%2.png").arg(folder).arg(size.width()));
    }
    click(w->BitEspanol);
    test::showAtSize(w.get(), QSize(1366, 768));
    w->grab().save(folder + QStringLiteral("/form58_es_1366.png"));
}

} // namespace

namespace {

TEST(RflpWindowHandOver, MultiSequenceButtonOpensANewWindow)
{
    TForm39 rflp;
    // A guarded pointer to the current window, compared after the click.
    QPointer<TForm58> before = Form58;
    rflp.BitBtn1->click();
    ASSERT_TRUE(Form58);
    // The button made a new window and did not reuse the previous one.
    EXPECT_NE(Form58.data(), before.data());
    EXPECT_TRUE(Form58->isVisible());
    // Deleting it clears the global, so later tests do not find it.
    delete Form58.data();
}

} // namespace

namespace {

// The restriction window as start-up registers it takes the one checked
// record: its text cleaned, the multi-sequence window's language flag.
TEST(MultiToRestriction, CheckedRecordReachesTheRestrictionWindow)
{
    test::openRestrictionSetting();
    TForm2 *r = TForm2::open(false);
    const handover::Entries saved = handover::entries();
    // Installs the real hand-overs; the copy taken just before is put back at the end.
    root::registerSourcesAndEntries();
    {
        // The window is destroyed before the checks, so what they see comes from the hand-over
        // alone.
        TForm58 w;
        // Spaces, the line break and the digits are removed and the rest upper-cased, which gives
        // ACGTGAATTC.
        QApplication::clipboard()->setText("acgt gaattc\n12");
        w.Paste3Click();
        w.RadioButton1->click();
        // Spanish in this window reaches the restriction window as the flag "Es".
        w.BitEspanol->click();
        w.BitOPENRESTRICTION->click();
    }
    EXPECT_EQ(r->editorText(), "ACGTGAATTC");
    EXPECT_EQ(r->LabelIdioma, "Es");
    EXPECT_TRUE(r->isVisible());
    handover::entries() = saved;
    platform::releaseAllWindows();
    // The setting is global, so English is restored for later tests.
    platform::setLanguage(platform::Language::English);
}

} // namespace

// Results belong to the sequences that made them: any change of either list
// (a record in or out, a new name, a check box) takes the last comparison
// off the screen, and the entries it found to differ stay selected for the
// next run without its mark.
TEST_F(MultiWindow, ChangedListsTakeTheLastResultsAway)
{
    test::ScriptedDialogs dialogs;
    QStringList ywk(16, QString());
    // As in OpenFiles, the sequence sits on the seventeenth line.
    ywk << "GAATTCAAGCTT";
    const QString more = file("more.YWK", ywk);
    // Each change is applied right after a fresh comparison.
    const std::pair<const char *, std::function<void()>> changes[] = {
        { "paste into A", [&] { paste("ACGTACGT", w->RadioButton1); } },
        { "open into B",
            [&] {
                dialogs.openAnswers << more;
                click(w->ButtonABRIR2);
            } },
        { "delete",
            [&] {
                w->setFocusedList(w->REsecuence2);
                w->REsecuence2->setCurrentRow(0);
                w->DeleteClick();
            } },
        { "rename",
            [&] {
                w->setFocusedList(w->REsecuence1);
                w->REsecuence1->setCurrentRow(0);
                w->Rename1Click();
                w->Edit1->setText("rat");
                click(w->BtnRenombrar);
            } },
        { "a box unchecked", [&] { w->REsecuence1->item(0)->setCheckState(Qt::Unchecked); } },
        { "uncheck all", [&] { click(w->BtnUncheck); } },
    };
    // The trace names the change in any failure inside this pass.
    for (const auto &[change, apply] : changes) {
        SCOPED_TRACE(change);
        {
            // The scoped responder is destroyed before the change, so this pass's load message is
            // checked on its own.
            test::ScriptedMessages boxes;
            boxes.expect(QStringLiteral("CLRP1 is a sequence of 1054 nucleotides"));
            click(w->Button2);
        }
        click(w->ButSELECTALLEnzymes);
        click(w->BtnCOMPARE);
        ASSERT_GT(w->LBDif->count(), 0);
        ASSERT_FALSE(w->Panel1->isHidden());
        ASSERT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::Checked);
        // A responder with no expectations is in place while the change runs.
        test::ScriptedMessages boxes;
        apply();
        EXPECT_EQ(w->LBSame->count() + w->LBDif->count() + w->LBNocut->count(), 0);
        EXPECT_TRUE(w->LBXA.isEmpty());
        EXPECT_TRUE(w->Panel1->isHidden());
        EXPECT_TRUE(w->ASLDifferential->isHidden());
        // EcoRI goes from Checked back to PartiallyChecked: it stays selected, but its differing
        // mark is gone, and HindIII stays unchecked.
        EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(w->CheckListBox1->item(kHindIII)->checkState(), Qt::Unchecked);
    }

    // Selecting the row to act on changes no input.
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("CLRP1 is a sequence of 1054 nucleotides"));
        click(w->Button2);
    }
    click(w->ButSELECTALLEnzymes);
    click(w->BtnCOMPARE);
    // Choosing a row and focusing a list change no input, so the results panel stays.
    w->REsecuence1->setCurrentRow(0);
    w->setFocusedList(w->REsecuence1);
    EXPECT_FALSE(w->Panel1->isHidden());
}
