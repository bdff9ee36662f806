// The restriction window's commands after a cut, driven as a user drives
// them: find, print, the graph and gel openers, the enzyme report and the
// restriction-sites window (each acting on the restriction window that
// opened it, also with two of them open), the frames under the map and the
// Spanish texts.
#include "core/app/examplesequence.h"
#include "core/restriction/catalogue.h"
#include "core/restriction/cutting.h"
#include "core/restriction/enzymereport.h"
#include "core/restriction/mapframes.h"
#include "core/restriction/sitesreport.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/windows.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/Restrictiongel_form20.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "gui/restriction/mapview.h"
#include "pdf_pages.h"
#include "restriction_setting.h"
#include "test_responders.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTextCursor>

#include <memory>

using namespace yarwick;
using platform::Answer;

namespace {

constexpr int kEcoRI = 114;
constexpr int kPstI = 188;

// The rows a list shows, read through the model the user's view reads.
QStringList items(const QAbstractItemView *list)
{
    QStringList out;
    const QAbstractItemModel *rows = list->model();
    for (int i = 0; i < rows->rowCount(); ++i)
        out.append(rows->index(i, 0).data().toString());
    return out;
}

// Counts how often a list asks a row for its size.
class CountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++asked;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int asked = 0;
};

class RestrictionViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::openRestrictionSetting();
        w = TForm2::open(false);
        unexpected = std::make_unique<test::ScriptedMessages>();
    }
    void TearDown() override
    {
        unexpected.reset();
        platform::releaseAllWindows();
        platform::setLanguage(platform::Language::English);
    }

    /// A linear cut of the sequence in window t with the catalogue entries.
    static void cut(TForm2 *t, const QString &bases, std::initializer_list<int> entries, const QString &source)
    {
        t->RichEdit1->setPlainText(bases);
        t->Edit6->setText(source);
        for (int i : entries)
            t->CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
        t->BtnCutLineal->click();
    }

    QPointer<TForm2> w;
    std::unique_ptr<test::ScriptedMessages> unexpected;
};

} // namespace

TEST_F(RestrictionViews, CommandButtonsAreEnabled)
{
    for (QPushButton *b : { w->ButtonPRINT, w->AdvSmoothButton8, w->BtnRestrictionSites, w->BtnReportEnzymes,
             w->BitGraphic, w->BitGel, w->BtnShowProtein, w->ButtonFrame1, w->ButtonClearFrame })
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(RestrictionViews, FindNextWalksTheHitsThenRestarts)
{
    w->RichEdit1->setPlainText(QStringLiteral("GAATTCAAgaattcTT"));
    w->AdvSmoothButton8->click();
    EXPECT_TRUE(w->FindDialog1->isVisible());
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
    w->FindDialog1->setFindText(QStringLiteral("gaattc"));
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 0);
    EXPECT_EQ(w->RichEdit1->textCursor().selectedText(), u"GAATTC");
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 8);
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("End of Document Reached!"));
        w->FindDialog1Find();
        EXPECT_EQ(boxes.shown.at(0).caption, u"Yarwick");
    }
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 1);
    EXPECT_FALSE(w->RichEdit1->textCursor().hasSelection());
    w->FindDialog1->setMatchCase(true);
    w->FindDialog1Find();
    EXPECT_EQ(w->RichEdit1->textCursor().selectionStart(), 8) << "match case skips the upper-case hit";
    w->FindDialog1->hide();
}

TEST_F(RestrictionViews, PrintGoesThroughTheDialogAndNamesTheSource)
{
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    cut(w, exampleSequence(), { kEcoRI }, QStringLiteral("/data/one.ywk"));

    dialogs.printAnswers.enqueue(false);
    w->ButtonPRINT->click();
    EXPECT_TRUE(prints.jobs.isEmpty());
    EXPECT_TRUE(w->ButtonPRINT->isChecked()) << "a cancelled dialog leaves Print down";

    w->ButtonPRINT->setChecked(false);
    dialogs.printAnswers.enqueue(true);
    w->ButtonPRINT->click();
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].title, u"Restriction");
    EXPECT_EQ(prints.jobs[0].orientation, QPageLayout::Portrait);
    const QStringList lines = prints.jobs[0].plainText.split(u'\n');
    EXPECT_EQ(lines.at(0), u"        Yarwick-Restriction");
    EXPECT_EQ(lines.at(2), u"        /data/one.ywk");
    EXPECT_FALSE(w->ButtonPRINT->isChecked());

    // An empty editor offers the dialog and prints nothing.
    w->RichEdit1->clear();
    w->ButtonPRINT->setChecked(false);
    dialogs.printAnswers.enqueue(true);
    w->ButtonPRINT->click();
    EXPECT_EQ(prints.jobs.size(), 1);
}

TEST_F(RestrictionViews, GraphAndGelNeedACut)
{
    w->RichEdit1->setPlainText(QStringLiteral("ACGT|"));
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Please, cut the sequence first with the enzymes"));
        w->BitGraphic->click();
    }
    EXPECT_TRUE(Form18.isNull());
    w->RichEdit1->setPlainText(QStringLiteral("ACGT"));
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Please, first CUT  the sequence "));
        w->BitGel->click();
        EXPECT_EQ(boxes.shown.at(0).caption, u"Yarwick RESTRICTION");
    }
    EXPECT_TRUE(Form20.isNull());

    cut(w, exampleSequence(), { kEcoRI, kPstI }, QStringLiteral("Sequence 1"));
    w->BitGraphic->click();
    ASSERT_FALSE(Form18.isNull());
    EXPECT_TRUE(Form18->isVisible());
    w->BitGel->click();
    ASSERT_FALSE(Form20.isNull());
    EXPECT_TRUE(Form20->isVisible());
    EXPECT_EQ(w->snapshot().resultLines, w->ListBox1);
    EXPECT_EQ(w->snapshot().stateText, u"LINEAL");
}

TEST_F(RestrictionViews, ReportRefusals)
{
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Sequence is empty"));
        boxes.expect(QStringLiteral("Sequence is empty"));
        w->BtnReportEnzymes->click();
        w->BtnRestrictionSites->click();
    }
    w->RichEdit1->setPlainText(QStringLiteral("ACGT"));
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Select the enzymes and then press either cut lineal or circular"));
        w->BtnReportEnzymes->click();
    }
    const QPointer<TForm37> before = Form37;
    EXPECT_FALSE(before->isVisible()) << "the hidden report made with the window opens nowhere";
}

TEST_F(RestrictionViews, TwoRestrictionWindowsEachReportActsOnItsOwn)
{
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    cut(w, exampleSequence(), { kEcoRI, kPstI }, QStringLiteral("first.ywk"));
    const QPointer<TForm40> firstSites = Form40;
    ASSERT_FALSE(firstSites.isNull());
    EXPECT_EQ(firstSites->Opener, w) << "the map writer opens the sites window";
    EXPECT_TRUE(firstSites->isVisible());

    TForm2 *other = TForm2::open(false);
    cut(other, exampleSequence(), { kPstI }, QStringLiteral("second.ywk"));
    const QPointer<TForm40> secondSites = Form40;
    ASSERT_NE(firstSites, secondSites);

    w->BtnReportEnzymes->click();
    const QPointer<TForm37> firstReport = Form37;
    other->BtnReportEnzymes->click();
    const QPointer<TForm37> secondReport = Form37;
    ASSERT_NE(firstReport, secondReport);
    EXPECT_EQ(firstReport->Opener, w);
    EXPECT_EQ(firstReport->Edit5->text(), u"2");
    EXPECT_EQ(firstReport->Edit6->text(), u"2");
    EXPECT_EQ(firstReport->Edit7->text(), u"0");
    EXPECT_EQ(secondReport->Edit5->text(), u"1");
    const auto expected = restriction::enzymeReport(w->selectionStates(), w->ListBox1, u"LINEAL");
    EXPECT_EQ(items(firstReport->ListBox3), expected.cutList);
    EXPECT_TRUE(items(firstReport->ListBox1).isEmpty());

    // Each report prints the source of its own restriction window.
    dialogs.printAnswers.enqueue(true);
    firstReport->ButtonPRINT->click();
    dialogs.printAnswers.enqueue(true);
    secondReport->ButtonPRINT->click();
    ASSERT_EQ(prints.jobs.size(), 2);
    EXPECT_EQ(prints.jobs[0].title, u"Sequence 1");
    EXPECT_EQ(prints.jobs[0].plainText.split(u'\n').at(2), u"         first.ywk");
    EXPECT_EQ(prints.jobs[1].plainText.split(u'\n').at(2), u"         second.ywk");
    EXPECT_TRUE(prints.jobs[0].plainText.contains(u"Number of selected enczyems:  2"));

    // Each sites window: one dialog, two documents, its own source and lists.
    prints.jobs.clear();
    EXPECT_EQ(items(firstSites->ListBox1), w->ListBox1);
    EXPECT_EQ(items(firstSites->ListBox2), w->ListBox32);
    EXPECT_EQ(firstSites->Label7->text(), u"LINEAL");
    dialogs.printAnswers.enqueue(true);
    firstSites->ButtonPRINT2->click();
    ASSERT_EQ(prints.jobs.size(), 2);
    EXPECT_EQ(prints.jobs[0].plainText.split(u'\n'),
        restriction::sitesPositionsDocument(u"first.ywk", u"LINEAL", w->ListBox32));
    EXPECT_EQ(prints.jobs[1].plainText.split(u'\n'),
        restriction::sitesFragmentsDocument(u"first.ywk", u"LINEAL", w->ListBox1));
    EXPECT_FALSE(firstSites->ButtonPRINT2->isChecked());
    dialogs.printAnswers.enqueue(false);
    secondSites->ButtonPRINT2->click();
    EXPECT_EQ(prints.jobs.size(), 2) << "a cancelled dialog prints neither document";

    // The sites window's Close releases it; the report's Close only hides it.
    secondSites->ButtonCLOSE->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(secondSites.isNull());
    firstReport->ButtonCLOSE->click();
    EXPECT_FALSE(firstReport.isNull());
    EXPECT_FALSE(firstReport->isVisible());
    EXPECT_TRUE(firstReport->Edit5->text().isEmpty());
}

TEST_F(RestrictionViews, CircularCutOpensTheCircularFragments)
{
    w->RichEdit1->setPlainText(exampleSequence());
    w->Edit6->setText(QStringLiteral("c.ywk"));
    for (int i : { kEcoRI, kPstI })
        w->CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
    w->BtnCutCircular->click();
    // The map writer opened a sites window while the state still read LINEAL.
    EXPECT_EQ(items(Form40->ListBox1), w->ListBox1);
    ASSERT_FALSE(w->ListBox2.isEmpty());
    w->BtnRestrictionSites->click();
    EXPECT_EQ(Form40->Label7->text(), u"CIRCULAR");
    EXPECT_EQ(items(Form40->ListBox1), w->ListBox2);
}

TEST_F(RestrictionViews, FramesUnderTheMapAndClear)
{
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Please, make the restriction first"));
        w->RichEdit1->setPlainText(QStringLiteral("ACGT"));
        w->ButtonFrame1->click();
        EXPECT_EQ(w->RichEdit1->toPlainText(), u"ACGT");
    }
    cut(w, exampleSequence(), { kEcoRI, kPstI }, QStringLiteral("f.ywk"));
    const QString map = w->editorText();
    w->BtnShowProtein->click();
    EXPECT_TRUE(w->Panel22->isVisible());
    w->ButtonFrame1->click();
    EXPECT_FALSE(w->Panel22->isVisible());
    const QString framed = w->editorText();
    EXPECT_EQ(framed, restriction::framesUnderMap(w->RichEdit9, restriction::mapFrameText(exampleSequence(), 1)));
    EXPECT_TRUE(framed.contains(u"\nS..G..R.."));
    EXPECT_EQ(w->RichEdit1->document()->blockCount(), (2960 + 59) / 60) << "one paragraph per block";
    w->ButtonFrame2->click();
    EXPECT_EQ(
        w->editorText(), restriction::framesUnderMap(w->RichEdit9, restriction::mapFrameText(exampleSequence(), 2)));
    EXPECT_FALSE(w->BtnShowProtein->isChecked());
    w->ButtonClearFrame->click();
    EXPECT_EQ(w->editorText(), map);
}

TEST_F(RestrictionViews, SpanishReportAndSitesWindows)
{
    platform::setLanguage(platform::Language::Spanish);
    TForm2 *es = TForm2::open(true);
    cut(es, exampleSequence(), { kEcoRI }, QStringLiteral("es.ywk"));
    ASSERT_FALSE(Form40.isNull());
    EXPECT_EQ(Form40->windowTitle(), u"Sitios de restricción");
    EXPECT_EQ(Form40->AdvSmoothLabel2->text(), u"Tamaño de los fragmentos de restricción");
    EXPECT_EQ(Form40->ButtonPRINT2->text(), u"Imprimir");
    EXPECT_EQ(Form40->Label7->text(), u"LINEAL");
    es->BtnReportEnzymes->click();
    EXPECT_EQ(Form37->windowTitle(), u"Informe de restricción");
    EXPECT_EQ(Form37->AdvSmoothLabel3->text(), u"Número total de enzimas seleccionadas");
    EXPECT_EQ(Form37->ButtonCLOSE->text(), u"Cerrar");
    EXPECT_EQ(items(Form37->ListBox3).first(), u"ENZYMES that cut in 1 site") << "headings stay English";
}

TEST_F(RestrictionViews, ReportWindowFitsSmallScreens)
{
    platform::setScreenSizeOverride({ 800, 600 });
    cut(w, exampleSequence(), { kEcoRI }, QStringLiteral("s.ywk"));
    w->BtnReportEnzymes->click();
    platform::setScreenSizeOverride({});
    // 62 % for the screen, then a further 70 %, but no text below 9 pixels
    // (13 and 16 pixels at 43 % would be 5 and 6); the toggles keep their
    // font size.
    EXPECT_EQ(Form37->ListBox3->font().pixelSize(), 9);
    EXPECT_EQ(Form40->ListBox1->font().pixelSize(), 9);
    EXPECT_EQ(Form37->width(), 649 * 43 / 100);
}

// Printed to a PDF file, the sites report holds both its documents: the cut
// positions and then the fragment sizes. The printed map keeps every block
// whole on one page, so an enzyme's name never parts from its cut line.
TEST_F(RestrictionViews, PrintedToAFileEveryPageIsThere)
{
    QTemporaryDir temp;
    const QDir out = test::reportFolder(temp.path());
    cut(w, exampleSequence().repeated(3), { kEcoRI, kPstI }, QStringLiteral("/data/three.ywk"));
    ASSERT_TRUE(Form40);

    const QString sites = out.filePath(QStringLiteral("restriction_sites.pdf"));
    {
        test::PrintToPdfFile dialogs(sites);
        Form40->ButtonPRINT2->click();
        EXPECT_EQ(dialogs.printed, 1);
    }
    const auto pages = test::readPdf(sites);
    if (!pages)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList positions = restriction::sitesPositionsDocument(u"/data/three.ywk", u"LINEAL", w->ListBox32);
    const QStringList fragments = restriction::sitesFragmentsDocument(u"/data/three.ywk", u"LINEAL", w->ListBox1);
    QString printed;
    for (const test::PdfPage &p : *pages)
        printed += p.text() + u' ';
    const auto words = [](const QStringList &lines) { return lines.join(u' ').simplified(); };
    EXPECT_TRUE(printed.simplified().startsWith(words(positions))) << printed.left(300).toStdString();
    EXPECT_TRUE(printed.simplified().endsWith(words(fragments))) << printed.right(300).toStdString();

    // The map: every page starts with a block's first line, never inside a
    // block, and every enzyme name of the map is printed.
    const QString map = out.filePath(QStringLiteral("restriction_map.pdf"));
    {
        test::PrintToPdfFile dialogs(map);
        w->ButtonPRINT->click();
        EXPECT_EQ(dialogs.printed, 1);
    }
    const auto mapPages = test::readPdf(map);
    ASSERT_TRUE(mapPages);
    ASSERT_GE(mapPages->size(), 2) << "the map of 8,880 bases runs over pages";
    const QRectF printable = platform::reportPage(QPageLayout::Portrait).paintRect(QPageLayout::Point);
    int names = 0;
    for (const test::PdfPage &p : *mapPages) {
        QString lastWord;
        for (const test::PdfWord &word : p.words) {
            // Text past the printable area is clipped away on paper.
            if (word.yMax > printable.bottom() + 1 || word.yMin < printable.top() - 1)
                continue;
            lastWord = word.text;
            names += word.text.endsWith(QStringLiteral("EcoRI")) || word.text.endsWith(QStringLiteral("PstI"));
        }
        // A page ends with a block's number line, the last line of a block.
        bool number = false;
        lastWord.toInt(&number);
        EXPECT_TRUE(number) << "page ends with " << lastWord.toStdString();
    }
    const QString shown = w->editorText();
    EXPECT_EQ(names, shown.count(QStringLiteral("EcoRI")) + shown.count(QStringLiteral("PstI")));
}

// A cut of a long sequence with every entry gives a row per site; the sites
// window shows them without measuring each row, whenever it lays them out.
TEST_F(RestrictionViews, SitesListsOfManyRowsMeasureNoRowOneByOne)
{
    w->RichEdit1->setPlainText(exampleSequence().repeated(8));
    w->ButSELECTALLEnzymes->click();
    w->BtnCutLineal->click();
    const QPointer<TForm40> sites = Form40;
    ASSERT_TRUE(sites);
    ASSERT_TRUE(sites->isVisible());
    EXPECT_EQ(items(sites->ListBox1), w->ListBox1);
    EXPECT_EQ(items(sites->ListBox2), w->ListBox32);
    ASSERT_GT(sites->ListBox1->count(), 5000);
    ASSERT_GT(sites->ListBox2->count(), 5000);

    // A new delegate makes each list lay its rows out again.
    auto *positions = new CountingDelegate(sites->ListBox2);
    auto *fragments = new CountingDelegate(sites->ListBox1);
    sites->ListBox2->setItemDelegate(positions);
    sites->ListBox1->setItemDelegate(fragments);
    sites->resize(sites->size() + QSize(0, 40));
    QCoreApplication::processEvents();
    EXPECT_LT(fragments->asked, 100);
    EXPECT_LT(positions->asked, 100);
}

// Six cuts in a row leave what one cut leaves: one sites window per
// restriction window, refilled, and no old map kept for an undo.
TEST_F(RestrictionViews, CutsInARowKeepOneSitesWindowAndNoOldMaps)
{
    cut(w, exampleSequence(), { kEcoRI, kPstI }, QStringLiteral("again.ywk"));
    const QPointer<TForm40> first = Form40;
    const QStringList rows = items(first->ListBox1);
    const int undoSteps = w->RichEdit1->document()->availableUndoSteps();
    for (int i = 0; i < 5; ++i)
        cut(w, exampleSequence(), { kEcoRI, kPstI }, QStringLiteral("again.ywk"));
    EXPECT_EQ(Form40, first);
    EXPECT_EQ(items(first->ListBox1), rows);
    int sitesWindows = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        sitesWindows += qobject_cast<TForm40 *>(top) && top->isVisible();
    EXPECT_EQ(sitesWindows, 1);
    EXPECT_EQ(w->RichEdit1->document()->availableUndoSteps(), undoSteps);

    // Another restriction window's cut opens a sites window of its own and
    // leaves the first one as it was.
    TForm2 *other = TForm2::open(false);
    cut(other, exampleSequence(), { kPstI }, QStringLiteral("other.ywk"));
    EXPECT_NE(Form40, first);
    EXPECT_EQ(Form40->Opener, other);
    EXPECT_EQ(items(first->ListBox1), rows);
}

// A map too long for the editor is shown by the map view, which makes its
// rows as they show; every command that reads the shown text reads the same
// map, the frames go under it, and Reset gives the editor back.
TEST_F(RestrictionViews, LongMapShowsInTheMapViewAsTheSameText)
{
    const QString bases = exampleSequence().repeated(40);
    w->RichEdit1->setPlainText(bases);
    w->ButSELECTALLEnzymes->click();
    const auto expected = restriction::cutLinear(bases, w->selectionStates());
    ASSERT_TRUE(expected.textMap);
    ASSERT_GT(expected.textMap->size(), TForm2::kEditorMapLimit);
    w->BtnCutLineal->click();

    restriction::MapView *view = w->mapView();
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(w->RichEdit1->isVisible());
    EXPECT_TRUE(w->RichEdit1->toPlainText().isEmpty()) << "the editor holds no second copy";
    EXPECT_EQ(w->editorText(), expected.textMap->text());
    EXPECT_EQ(w->RichEdit9, expected.textMap->text());
    EXPECT_EQ(items(view), expected.textMap->text().split(u'\n'));
    EXPECT_EQ(Form40->ListBox1->count(), w->ListBox1.size()) << "the sites window of the cut";

    // Find walks the hits line by line; Copy gives the lines selected.
    w->AdvSmoothButton8->click();
    w->FindDialog1->setFindText(QStringLiteral("EcoRI"));
    const QStringList lines = expected.textMap->text().split(u'\n');
    QStringList hits;
    for (const QString &line : lines) {
        if (line.contains(u"EcoRI"))
            hits << line;
    }
    ASSERT_GE(hits.size(), 2);
    for (int i = 0; i < 2; ++i) {
        w->FindDialog1Find();
        w->Copy2Click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), hits[i]);
    }
    w->FindDialog1->hide();
    w->Paste2Click();
    EXPECT_EQ(w->editorText(), expected.textMap->text()) << "the map in the view is read-only";

    // A map on show is not cut again; the frames go under it in the view.
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Please reload the sequence"));
        w->BtnCutLineal->click();
    }
    w->ButtonFrame1->click();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(
        w->editorText(), restriction::framesUnderMap(expected.textMap->text(), restriction::mapFrameText(bases, 1)));
    w->ButtonClearFrame->click();
    EXPECT_EQ(w->editorText(), expected.textMap->text());

    w->BtnReload->click();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(w->RichEdit1->isVisible());
    EXPECT_EQ(w->editorText(), bases);
    EXPECT_EQ(view->model()->rowCount(), 0) << "the map's rows go with it";
}
