// The single-template window's report and export, through its buttons: the
// report of the lists on screen, the map after it when a pair is selected,
// the cells of the pair lists, and the messages when there is nothing to
// print or no workbook could be opened.
#include "core/primers/reports.h"
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/spreadsheet.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/root/startup.h"
#include "pdf_pages.h"
#include "test_responders.h"

#include "mouse.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace yarwick;

namespace {

class PrimerPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        platform::setLanguage(platform::Language::English);
        Form1->BitOPENPRIMERS->click();
        ASSERT_TRUE(Form23);
        w = Form23.data();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    // The example's pairs on screen.
    void examplePairs()
    {
        {
            test::ScriptedMessages m;
            m.expect("This is a sequence of 1054 nucleotides");
            test::leftClick(w->BtnSeQExample);
        }
        test::leftClick(w->BtnPRIMERS);
        ASSERT_GE(w->senseCount(), 2);
    }
    void selectSecondPair()
    {
        const QRect r = w->ListBoxSense->visualRect(w->ListBoxSense->model()->index(1, 0));
        test::leftClick(w->ListBoxSense->viewport(), r.center());
        ASSERT_FALSE(w->Edit20.isEmpty());
    }
    primers::SingleTemplateReport expectedReport() const
    {
        return { w->EditFile->text(), 1054, w->conditionTexts(), w->senseLines(), w->antisenseLines() };
    }
    // The report as the document holds it: its lines, trailing blanks aside
    // (a plain-text export of a document keeps them, but not every blank
    // line's single blank).
    static QStringList trimmedLines(const QString &text)
    {
        QStringList out;
        for (const QString &l : text.split(u'\n'))
            out << QString(l).remove(QRegularExpression(QStringLiteral("\\s+$")));
        return out;
    }

    TForm23 *w = nullptr;
};

} // namespace

TEST_F(PrimerPrint, NothingToPrintBeforeASearch)
{
    test::ScriptedMessages m;
    test::ScriptedDialogs d; // a print dialog would fail the test
    test::CapturedPrints prints;
    m.expect("There are  no data to print; please run the application");
    test::leftClick(w->ButtonPRINT);
    EXPECT_EQ(m.shown.at(0).caption, "YWKPrimer");
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_TRUE(w->ButtonPRINT->isChecked()); // left down, as the window always did
}

TEST_F(PrimerPrint, ReportPrintsTheConditionsOfTheSearchNotOfTheFieldsSince)
{
    examplePairs();
    const primers::SingleTemplateReport searched = expectedReport();
    // Fields changed after the search do not describe the lists on show.
    w->EditLengthMin->setText(QStringLiteral("300"));
    w->EditLengthMax->setText(QStringLiteral("350"));
    w->EditRepeat->setText(QStringLiteral("5"));
    ASSERT_NE(w->conditionTexts().lengthMin, searched.conditions.lengthMin);
    test::CapturedPrints prints;
    test::ScriptedDialogs d;
    d.printAnswers.enqueue(true);
    test::leftClick(w->ButtonPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(
        trimmedLines(prints.jobs[0].plainText), trimmedLines(primers::singleTemplateReportLines(searched).join(u'\n')));
}

TEST_F(PrimerPrint, ReportOfTheListsThenTheMapOfTheSelectedPair)
{
    examplePairs();
    test::CapturedPrints prints;
    test::ScriptedDialogs d;

    // Cancelled: nothing printed, the button stays down.
    d.printAnswers.enqueue(false);
    test::leftClick(w->ButtonPRINT);
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_TRUE(w->ButtonPRINT->isChecked());

    // No pair selected: the report alone.
    d.printAnswers.enqueue(true);
    test::leftClick(w->ButtonPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    const QStringList expected = primers::singleTemplateReportLines(expectedReport());
    EXPECT_EQ(trimmedLines(prints.jobs[0].plainText), trimmedLines(expected.join(u'\n')));
    EXPECT_EQ(prints.jobs[0].title, "Primer");
    EXPECT_EQ(prints.jobs[0].orientation, QPageLayout::Portrait);
    EXPECT_TRUE(prints.jobs[0].html.contains("Courier New"));
    EXPECT_FALSE(w->ButtonPRINT->isChecked());

    // A pair selected: the report, then its map.
    selectSecondPair();
    prints.jobs.clear();
    d.printAnswers.enqueue(true);
    test::leftClick(w->ButtonPRINT);
    ASSERT_EQ(prints.jobs.size(), 2);
    EXPECT_EQ(trimmedLines(prints.jobs[0].plainText), trimmedLines(expected.join(u'\n')));
    EXPECT_EQ(prints.jobs[1].image.size(), w->Image4->pixmap().size());
    EXPECT_EQ(prints.jobs[1].image, w->Image4->pixmap().toImage());
}

// On paper: the report's pages, then the map on a page of its own across the
// page's width and inside it. YARWICK_REPORT_DIR keeps the PDF.
TEST_F(PrimerPrint, MapPrintsInsideThePageAfterTheReport)
{
    examplePairs();
    selectSecondPair();
    QTemporaryDir temp;
    const QString keep = qEnvironmentVariable("YARWICK_REPORT_DIR");
    const QString pdf = QDir(keep.isEmpty() ? temp.path() : keep).filePath(QStringLiteral("primer_report_a.pdf"));
    {
        test::PrintToPdfFile d(pdf);
        test::leftClick(w->ButtonPRINT);
        EXPECT_EQ(d.printed, 1);
    }
    const auto pages = test::readPdf(pdf);
    if (!pages)
        GTEST_SKIP() << "pdftotext is not installed: the PDF itself is not read back";
    ASSERT_GE(pages->size(), 2);
    EXPECT_TRUE(pages->first().text().contains("YWKPrimer-PRIMER DESIGN"));
    EXPECT_TRUE(pages->first().text().contains("Sequence lenght= 1054"));
    // The map is a picture: its page holds no words of the report.
    EXPECT_FALSE(pages->last().text().contains("PRIMERS"));
    for (const test::PdfPage &p : *pages)
        for (const test::PdfWord &word : p.words)
            EXPECT_TRUE(word.xMax <= p.width && word.yMax <= p.height) << word.text.toStdString();
}

TEST_F(PrimerPrint, ExportWritesThePairListsOrSaysWhyNot)
{
    test::CapturedSheets sheets;
    test::ScriptedMessages m;
    // Before a search: the headings alone.
    test::leftClick(w->Excel1);
    ASSERT_EQ(sheets.workbooks.size(), 1u);
    EXPECT_EQ(sheets.workbooks[0], primers::singleTemplateCells({}, {}));

    examplePairs();
    test::leftClick(w->Excel1);
    ASSERT_EQ(sheets.workbooks.size(), 2u);
    EXPECT_EQ(sheets.workbooks[1], primers::singleTemplateCells(w->senseLines(), w->antisenseLines()));
    EXPECT_EQ(sheets.workbooks[1].size(), 2 + 2 * static_cast<size_t>(w->senseCount()));

    // No workbook: the message in the window's language.
    sheets.answer = false;
    m.expect("Probably Microsoft Excel is not installed, the application can not find it");
    test::leftClick(w->Excel1);
    test::leftClick(w->BitEspanol);
    m.expect("Probablemente Excel de Microsoft no está instalado, el programa no puede encontrarlo ");
    test::leftClick(w->Excel1);
    ASSERT_EQ(m.shown.size(), 2);
    EXPECT_EQ(m.shown[1].caption, "YWKPrimer");
}
