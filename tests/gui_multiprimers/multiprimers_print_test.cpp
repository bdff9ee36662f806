// The multi-sequence and SNP windows' reports and exports through their
// buttons: the length-polymorphism report, the print-selection panel and its
// four list reports, the SNP report with the newest multi-sequence window's
// head, and each window's spreadsheet layout.
#include "core/primers/reports.h"
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/spreadsheet.h"
#include "gui/platform/windows.h"
#include "gui/primers/MultiPrimers_form33.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/root/startup.h"
#include "pdf_pages.h"
#include "pictures.h"
#include "test_responders.h"

#include "../gui_primers/mouse.h"
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTemporaryDir>

using namespace yarwick;
using platform::Answer;
using test::CapturedPrints;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// A document's lines as printed, trailing blanks aside.
QStringList trimmed(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << QString(l).remove(QRegularExpression(QStringLiteral("\\s+$")));
    return out;
}
QStringList trimmed(const QString &text)
{
    return trimmed(text.split(u'\n'));
}

// Where YARWICK_REPORT_DIR asks, the PDFs stay there to be looked at.
QString pdfPath(const QTemporaryDir &temp, const QString &name)
{
    const QString keep = qEnvironmentVariable("YARWICK_REPORT_DIR");
    return QDir(keep.isEmpty() ? temp.path() : keep).filePath(name);
}

// Every word of every page inside the page.
void expectInsidePages(const QList<test::PdfPage> &pages)
{
    for (const test::PdfPage &p : pages)
        for (const test::PdfWord &word : p.words)
            EXPECT_TRUE(word.xMin >= 0 && word.yMin >= 0 && word.xMax <= p.width && word.yMax <= p.height)
                << word.text.toStdString();
}

class MultiPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1::setCommandLine({});
        root::createStartupWindows();
        platform::setLanguage(platform::Language::English);
        ASSERT_TRUE(handover::entries().multiSequencePrimers);
        handover::entries().multiSequencePrimers(platform::Language::English);
        ASSERT_TRUE(Form33);
        w = Form33.data();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    void lengthPairs()
    {
        {
            ScriptedMessages m;
            m.expect(QStringLiteral("Seq1 is a sequence of 1054 nucleotides"));
            test::leftClick(w->Button3);
        }
        test::leftClick(w->BtnFindLP);
        ASSERT_FALSE(w->linesOf(w->LBSEQ).isEmpty());
    }
    // The SNP example's unique and shared primers, the SNP window filled.
    void snpSearch()
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("CLRPB has 2 SNPs"));
        test::leftClick(w->Button2);
        m.expect(QStringLiteral("distinctive nucleotide at the 3' end"), Answer::Yes);
        test::leftClick(w->BtnPRIMERS);
    }
    void threeRecordSearch()
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Find unique/identical primers"));
        test::leftClick(w->Button6);
        m.expect(QString(), Answer::No);
        test::leftClick(w->BtnPRIMERS);
        ASSERT_FALSE(w->LBSameAllS->isHidden());
    }
    QList<QRadioButton *> visibleChoices() const
    {
        QList<QRadioButton *> out;
        for (QRadioButton *r : { w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton5 })
            if (!r->isHidden())
                out << r;
        return out;
    }

    TForm33 *w = nullptr;
};

} // namespace

TEST_F(MultiPrint, LengthPolymorphismReportAndExport)
{
    lengthPairs();
    CapturedPrints prints;
    ScriptedDialogs d;
    d.printAnswers << false << true;
    // Cancelled: nothing printed, the button up again.
    test::leftClick(w->BtnPRINT);
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_FALSE(w->BtnPRINT->isChecked());
    test::leftClick(w->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    const QStringList expected
        = primers::lengthPolymorphismReportLines(w->reportSource(), w->lengthPolymorphismLists());
    EXPECT_EQ(trimmed(prints.jobs[0].plainText), trimmed(expected));
    EXPECT_EQ(prints.jobs[0].title, "Primer");
    EXPECT_TRUE(w->Panel2->isHidden());
    EXPECT_FALSE(w->BtnPRINT->isChecked());
    // The repeat limit printed plus one.
    EXPECT_TRUE(
        expected.contains("     No Nucleotide Repeats >=" + QString::number(w->EditRepeat->text().toInt() + 1)));

    test::CapturedSheets sheets;
    test::leftClick(w->Excel1);
    ASSERT_EQ(sheets.workbooks.size(), 1u);
    EXPECT_EQ(sheets.workbooks[0], primers::lengthPolymorphismCells(w->lengthPolymorphismLists()));
    std::map<int, int> perColumn;
    for (const auto &cell : sheets.workbooks[0])
        ++perColumn[cell.column];
    const int rows = static_cast<int>(w->linesOf(w->LBSEQ).size()) + 1;
    EXPECT_EQ(perColumn, (std::map<int, int> { { 1, rows }, { 5, rows }, { 10, rows } }));
}

// The report prints the files and conditions the lists were found with,
// not what the fields were changed to after the search.
TEST_F(MultiPrint, ReportsPrintTheSearchTheListsShow)
{
    lengthPairs();
    const QString length = w->EditLengthS->text();
    const QString repeat = w->EditRepeat->text();
    const QStringList files = w->reportSource().files;
    ASSERT_FALSE(files.isEmpty());
    w->EditLengthS->setText(QString::number(length.toInt() + 7));
    w->EditRepeat->setText(QStringLiteral("many"));
    w->ListFiles->addItem(QStringLiteral("opened-later.txt"));
    ASSERT_FALSE(w->linesOf(w->LBSEQ).isEmpty());

    CapturedPrints prints;
    ScriptedDialogs d;
    d.printAnswers << true;
    test::leftClick(w->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    const QStringList printed = trimmed(prints.jobs[0].plainText);
    EXPECT_TRUE(printed.contains("     Sense Primer Lenght= " + length)) << prints.jobs[0].plainText.toStdString();
    EXPECT_TRUE(printed.contains("     No Nucleotide Repeats >=" + QString::number(repeat.toInt() + 1)));
    EXPECT_FALSE(prints.jobs[0].plainText.contains("opened-later.txt"));
    EXPECT_EQ(w->reportSource().files, files);
}

TEST_F(MultiPrint, PrintSelectionPanelAndItsListReports)
{
    snpSearch();
    CapturedPrints prints;
    ScriptedDialogs d;

    // Print opens the panel: no choice selected, the all-records choice
    // hidden for two records, nothing printed, the button down.
    test::leftClick(w->BtnPRINT);
    EXPECT_FALSE(w->Panel2->isHidden());
    EXPECT_EQ(visibleChoices(), (QList<QRadioButton *> { w->RadioButton1, w->RadioButton2, w->RadioButton3 }));
    for (QRadioButton *r : visibleChoices())
        EXPECT_FALSE(r->isChecked());
    EXPECT_TRUE(w->BtnPRINT->isChecked());
    EXPECT_TRUE(prints.jobs.isEmpty());

    // Cancel on the panel: hidden, nothing printed, the button still down.
    test::leftClick(w->Image2);
    EXPECT_TRUE(w->Panel2->isHidden());
    EXPECT_TRUE(w->BtnPRINT->isChecked());
    EXPECT_TRUE(prints.jobs.isEmpty());

    const struct {
        QRadioButton *choice;
        primers::ListReport report;
        QString lastLine;
    } cases[] = {
        { w->RadioButton3, primers::ListReport::All, " " },
        { w->RadioButton1, primers::ListReport::IdenticalInPairs, w->linesOf(w->LBSameAS).last() },
        // The example ran "Clear all": no heading of the never-filled list.
        { w->RadioButton2, primers::ListReport::Unique, w->linesOf(w->LBDifferentAS).last() },
    };
    for (const auto &c : cases) {
        prints.jobs.clear();
        test::leftClick(w->BtnPRINT);
        d.printAnswers.enqueue(true);
        test::leftClick(c.choice);
        EXPECT_TRUE(w->Panel2->isHidden());
        EXPECT_FALSE(w->BtnPRINT->isChecked());
        ASSERT_EQ(prints.jobs.size(), 1);
        const QStringList expected = primers::listReportLines(c.report, w->reportSource(), w->sharedPrimerLists());
        EXPECT_EQ(trimmed(prints.jobs[0].plainText), trimmed(expected));
        EXPECT_EQ(expected.last(), c.lastLine);
    }
    // The report of all lists ends after the identical antisense pairs.
    const QStringList all
        = primers::listReportLines(primers::ListReport::All, w->reportSource(), w->sharedPrimerLists());
    EXPECT_EQ(all.at(all.size() - 2), w->linesOf(w->LBSameAS).last());

    test::CapturedSheets sheets;
    test::leftClick(w->Excel1);
    ASSERT_EQ(sheets.workbooks.size(), 1u);
    EXPECT_EQ(sheets.workbooks[0], primers::sharedPrimerCells(w->sharedPrimerLists()));
    std::set<int> columns;
    for (const auto &cell : sheets.workbooks[0])
        columns.insert(cell.column);
    EXPECT_EQ(columns, (std::set<int> { 1, 3, 5, 7 }));
}

// The list that nothing fills prints its heading until the first "Clear all".
TEST_F(MultiPrint, NeverFilledListHeadingUntilClearAll)
{
    CapturedPrints prints;
    ScriptedDialogs d;
    for (const bool cleared : { false, true }) {
        if (cleared)
            test::leftClick(w->BtnReset);
        test::leftClick(w->BtnPRINT);
        d.printAnswers.enqueue(true);
        prints.jobs.clear();
        test::leftClick(w->RadioButton2);
        ASSERT_EQ(prints.jobs.size(), 1);
        EXPECT_EQ(
            prints.jobs[0].plainText.endsWith("Primers that are unique in the comparison of all sequences "), !cleared);
    }
}

// The list behind that heading is a real list on the hidden panel: never on
// screen, its own visibility on until "Clear all", and the report prints
// the lines it holds.
TEST_F(MultiPrint, UniqueInAllListIsARealListOnTheHiddenPanel)
{
    auto *panel = w->findChild<QFrame *>(QStringLiteral("Panel4"));
    ASSERT_TRUE(panel);
    auto *list = panel->findChild<QListView *>(QStringLiteral("ListBoxUnique"));
    auto *label = panel->findChild<QLabel *>(QStringLiteral("LabelUniqueAll"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(label);
    w->show();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(list->isHidden());
    EXPECT_FALSE(label->isHidden());
    auto *model = qobject_cast<QStringListModel *>(list->model());
    ASSERT_TRUE(model);
    model->setStringList({ QStringLiteral("7-ACGTACGTACGT") });

    CapturedPrints prints;
    ScriptedDialogs d;
    auto printUnique = [&] {
        test::leftClick(w->BtnPRINT);
        d.printAnswers.enqueue(true);
        prints.jobs.clear();
        test::leftClick(w->RadioButton2);
        EXPECT_EQ(prints.jobs.size(), 1);
        return prints.jobs.isEmpty() ? QStringList() : trimmed(prints.jobs[0].plainText);
    };
    QStringList lines = printUnique();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[lines.size() - 2], "Primers that are unique in the comparison of all sequences");
    EXPECT_EQ(lines.last(), "7-ACGTACGTACGT");

    // "Clear all" empties the list and turns its own visibility off.
    model->setStringList({ QStringLiteral("7-ACGTACGTACGT") });
    test::leftClick(w->BtnReset);
    EXPECT_TRUE(list->isHidden());
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(model->rowCount(), 0);
    lines = printUnique();
    EXPECT_FALSE(lines.contains("Primers that are unique in the comparison of all sequences"));
}

TEST_F(MultiPrint, ThreeRecordsAddTheAllRecordsChoiceAndColumns)
{
    threeRecordSearch();
    CapturedPrints prints;
    ScriptedDialogs d;
    test::leftClick(w->BtnPRINT);
    EXPECT_EQ(visibleChoices().size(), 4);
    d.printAnswers.enqueue(true);
    test::leftClick(w->RadioButton5);
    ASSERT_EQ(prints.jobs.size(), 1);
    const QStringList expected
        = primers::listReportLines(primers::ListReport::IdenticalInAll, w->reportSource(), w->sharedPrimerLists());
    EXPECT_EQ(trimmed(prints.jobs[0].plainText), trimmed(expected));
    EXPECT_TRUE(expected.contains("Identical antisense primers in all sequences "));

    test::CapturedSheets sheets;
    test::leftClick(w->Excel1);
    ASSERT_EQ(sheets.workbooks.size(), 1u);
    EXPECT_EQ(sheets.workbooks[0], primers::sharedPrimerCells(w->sharedPrimerLists()));
    EXPECT_NE(std::find(sheets.workbooks[0].begin(), sheets.workbooks[0].end(),
                  SheetCell { 1, 11, "Unique Antisense Primers in All Sequences" }),
        sheets.workbooks[0].end());
}

TEST_F(MultiPrint, SnpReportFollowsTheNewestMultiSequenceWindow)
{
    snpSearch();
    ASSERT_TRUE(Form28);
    TForm28 *snp = Form28.data();
    CapturedPrints prints;
    ScriptedDialogs d;
    d.printAnswers << false << true << true << true;
    test::leftClick(snp->BtnPRINT);
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_TRUE(snp->BtnPRINT->isChecked()); // stays down after a cancel
    test::leftClick(snp->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_FALSE(snp->BtnPRINT->isChecked());
    EXPECT_EQ(trimmed(prints.jobs[0].plainText),
        trimmed(primers::snpReportLines(w->reportSource(), snp->senseLines(), snp->antisenseLines())));
    EXPECT_TRUE(prints.jobs[0].plainText.startsWith("Application: Find similar/different primers. BEST PRIMERS"));

    test::leftClick(w->BitEspanol);
    test::leftClick(snp->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 2);
    EXPECT_TRUE(prints.jobs[1].plainText.contains("     No repeticiones de nucleotidos >=" + w->EditRepeat->text()));

    test::CapturedSheets sheets;
    sheets.answer = false;
    {
        ScriptedMessages m;
        m.expect("Probablemente Excel de Microsoft no está instalado");
        test::leftClick(snp->Excel1);
    }
    ASSERT_EQ(sheets.workbooks.size(), 1u);
    EXPECT_EQ(sheets.workbooks[0], primers::snpCells(snp->senseLines(), snp->antisenseLines()));

    // The multi-sequence window closed: the lists print alone.
    test::leftClick(w->ButtonCERRAR);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(Form33);
    test::leftClick(snp->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 3);
    EXPECT_EQ(trimmed(prints.jobs[2].plainText),
        trimmed(primers::snpReportLines(std::nullopt, snp->senseLines(), snp->antisenseLines())));
}

// On paper, Reports B to D as the windows print them: every word inside its
// page, and each row of the length-polymorphism report on one line.
TEST_F(MultiPrint, ReportsOnPaper)
{
    QTemporaryDir temp;
    lengthPairs();
    const QString b = pdfPath(temp, "primer_report_b.pdf");
    {
        test::PrintToPdfFile d(b);
        test::leftClick(w->BtnPRINT);
    }
    const auto pages = test::readPdf(b);
    if (!pages)
        GTEST_SKIP() << "pdftotext is not installed: the PDF itself is not read back";
    expectInsidePages(*pages);
    // Each row's lengths stand on the line of a sense primer: no row wraps.
    const QStringList sense = w->linesOf(w->ListBoxSense), lengths = w->linesOf(w->LBSEQ);
    int rows = 0;
    for (const test::PdfPage &page : *pages) {
        for (const test::PdfWord &word : page.words) {
            // The PDF's words come back as HTML text.
            if (!lengths.contains(QString(word.text).replace("&gt;", ">")))
                continue;
            ++rows;
            const bool besideSense = std::any_of(page.words.begin(), page.words.end(),
                [&](const test::PdfWord &other) { return other.yMin == word.yMin && sense.contains(other.text); });
            EXPECT_TRUE(besideSense) << word.text.toStdString();
        }
    }
    // A line at a page's foot is also drawn, clipped away, on the next page.
    EXPECT_GE(rows, lengths.size());

    snpSearch();
    for (const auto &[choice, name] : { std::pair { w->RadioButton3, "primer_report_c_all.pdf" },
             std::pair { w->RadioButton2, "primer_report_c_unique.pdf" } }) {
        const QString c = pdfPath(temp, QString::fromLatin1(name));
        test::PrintToPdfFile d(c);
        test::leftClick(w->BtnPRINT);
        test::leftClick(choice);
        expectInsidePages(*test::readPdf(c));
    }
    const QString dPdf = pdfPath(temp, "primer_report_d.pdf");
    {
        test::PrintToPdfFile d(dPdf);
        test::leftClick(Form28->BtnPRINT);
    }
    const auto snpPages = test::readPdf(dPdf);
    ASSERT_TRUE(snpPages);
    expectInsidePages(*snpPages);
    EXPECT_TRUE(snpPages->first().text().contains("PRIMERS SENSE"));
}

// The print-selection panel for a person to look at, in both languages at
// two screen sizes; written only when YARWICK_SCREENSHOT_DIR names a folder.
TEST(MultiPrintPictures, PrintSelectionPanel)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "YARWICK_SCREENSHOT_DIR not set";
    forEachPictureWindow([&dir](TForm33 *w, const QString &tag) {
        {
            ScriptedMessages m;
            m.expect(QString());
            m.expect(QString(), Answer::No);
            test::leftClick(w->Button6);
            test::leftClick(w->BtnPRIMERS);
        }
        test::leftClick(w->BtnPRINT);
        QApplication::processEvents();
        w->grab().save(QDir(dir).filePath(QStringLiteral("multiprimers_print_%1.png").arg(tag)));
    });
}
