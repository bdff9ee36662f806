// The RFLP window's site search and result text on prepared rows, and the
// RFLP graph window: drawing compared with a committed picture, the length
// limit, print, the hand-over to the drawing window and the language.
#include "core/rflp/rflpgraph.h"
#include "core/rflp/rflpsearch.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/rflp/RflpGraph_form47.h"
#include "gui/rflp/Rflp_form39.h"
#include "pdf_pages.h"
#include "reference_pictures.h"
#include "test_responders.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

using namespace yarwick;

namespace {

// Row indexes into CheckListBox1 that the tests tick by hand; the result lines they check are
// named EcoRI and HindIII.
constexpr int kEcoRI = 114;
constexpr int kHindIII = 131;

// Row A holds EcoRI at 11 and HindIII at 41, row B EcoRI at 71 only.
struct Rows {
    QString a, b;
};
Rows exampleRows()
{
    // Each site is written as an exact site in one row and a one-base change of it in the other,
    // so both rows stay 100 long with no gap and every site differs between A and B. Zero-based
    // starts 10, 40 and 70 show up later as 10, 40 and 70 asterisks in the result lines.
    QString a(100, u'T'), b(100, u'T');
    a.replace(10, 6, "GAATTC");
    b.replace(10, 6, "GAATTG");
    a.replace(40, 6, "AAGCTT");
    b.replace(40, 6, "AAGCTA");
    b.replace(70, 6, "GAATTC");
    return { a, b };
}

// Fills the aligned rows directly and calls Button3Click, so only the site search and result text
// are tested and no alignment runs.
class RflpRun : public ::testing::Test {
protected:
    void run(const Rows &rows)
    {
        w.RichEdit6 = rows.a;
        w.RichEdit7 = rows.b;
        // RichEdit8 must hold the match line of the two rows, as the window's own run would leave
        // it, before the search starts.
        w.RichEdit8 = rflp::matchLine(rows.a, rows.b);
        w.Button3Click();
    }
    QStringList lines() const { return w.RichEdit3->toPlainText().split(u'\n'); }
    TForm39 w;
};

TEST_F(RflpRun, ResultTextWithRedBLinesAndCleanUp)
{
    w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    // Handed over grayed by another window: takes part like a checked one.
    w.CheckListBox1->item(kHindIII)->setCheckState(Qt::PartiallyChecked);
    run(exampleRows());
    const QStringList text = lines();
    // Two A-site lines come first (EcoRI at 10, HindIII at 40), then the same five lines that
    // NoDifferencesIsTold gets on their own, then the single B-site line at index 7.
    ASSERT_EQ(text.size(), 2 + 5 + 1);
    EXPECT_EQ(text[0], QString(10, u'*') + "EcoRI");
    EXPECT_EQ(text[1], QString(40, u'*') + "HindIII");
    EXPECT_EQ(text[7], QString(70, u'*') + "EcoRI");
    const QTextBlock last = w.RichEdit3->document()->lastBlock();
    // The last block is B's EcoRI line, drawn red; the first is A's EcoRI line, drawn black.
    EXPECT_EQ(last.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(
        w.RichEdit3->document()->firstBlock().begin().fragment().charFormat().foreground().color(), QColor(Qt::black));
    // Ready for the next run: lists, match line and selection empty, rows kept.
    EXPECT_TRUE(w.RichEdit14.empty());
    EXPECT_TRUE(w.ListBox2.isEmpty());
    EXPECT_TRUE(w.RichEdit8.isEmpty());
    EXPECT_EQ(w.RichEdit6.size(), 100);
    // Both the checked and the partially checked row must go back to Unchecked, not only the one
    // ticked plainly.
    for (int i = 0; i < w.CheckListBox1->count(); ++i)
        ASSERT_EQ(w.CheckListBox1->item(i)->checkState(), Qt::Unchecked) << i;
}

TEST_F(RflpRun, NoDifferencesIsTold)
{
    w.ButSELECTALLEnzymes->click();
    EXPECT_EQ(w.CheckListBox1->item(0)->checkState(), Qt::Checked);
    test::ScriptedMessages boxes;
    boxes.expect("NO RESTRICTION DIFFERENCES WHERE FOUND");
    const QString same = exampleRows().a;
    // With identical rows nothing differs, so even with every enzyme selected the run writes no
    // site line and the scripted box must show the message.
    run({ same, same });
    EXPECT_EQ(lines().size(), 5);
}

// SetUp saves the hand-over entries because a test replaces drawingPicture; TearDown puts them
// back and returns to English after the Spanish check.
class GraphWindow : public ::testing::Test {
protected:
    void SetUp() override { saved = handover::entries(); }
    void TearDown() override
    {
        handover::entries() = saved;
        platform::setLanguage(platform::Language::English);
    }

    // Runs a real RFLP window on the example rows with both enzymes checked and hands its result
    // lines to the graph, as the RFLP window would.
    rflp::GraphSource exampleSource()
    {
        TForm39 rflpWindow;
        const Rows rows = exampleRows();
        rflpWindow.RichEdit6 = rows.a;
        rflpWindow.RichEdit7 = rows.b;
        rflpWindow.RichEdit8 = rflp::matchLine(rows.a, rows.b);
        rflpWindow.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
        rflpWindow.CheckListBox1->item(kHindIII)->setCheckState(Qt::Checked);
        rflpWindow.Button3Click();
        return { rows.a, rows.b, "Allele 1", "Allele 2", rows.a, rows.b,
            rflpWindow.RichEdit3->toPlainText().split(u'\n') };
    }
    handover::Entries saved;
};

TEST_F(GraphWindow, DrawsTheExampleAsItsReferencePicture)
{
    TForm47 g;
    g.source = exampleSource();
    g.resize(900, 600);
    g.show();
    g.BitVIEWGRAPHClick();
    EXPECT_EQ(g.Label2, "Done");
    // Label1 must read the sum 280.
    EXPECT_EQ(g.Label1, QString::number(85 + 30 + 50 + 15 + 100));
    yarwick::testing::compareWithReference(g.picture(), QStringLiteral("rflp_graph"));

    QImage handed;
    QString origin;
    // Stands in for the drawing window: records the picture and origin handed over, so BitOPENDRAW
    // can be checked without opening one.
    handover::entries().drawingPicture = [&](const QImage &picture, QPoint, const QString &o, const QString &) {
        handed = picture;
        origin = o;
    };
    g.BitOPENDRAW->click();
    EXPECT_EQ(handed, g.picture());
    EXPECT_EQ(origin, "Align-Restrict");

    // The print dialog is answered yes and the job is captured, not printed; a single job must
    // carry the graph's picture with a largest scale of 4.
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    dialogs.printAnswers << true;
    g.ButtonPRINT->click();
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_EQ(prints.jobs[0].image, g.picture());
    EXPECT_EQ(prints.jobs[0].maxFactor, 4.0);
}

TEST_F(GraphWindow, EachGraphIsANewCurrentWindow)
{
    // Each open makes its own window; the global Form47 follows the newest while the first stays
    // shown.
    TForm47 *first = TForm47::open(exampleSource());
    TForm47 *second = TForm47::open(exampleSource());
    EXPECT_NE(first, second);
    EXPECT_EQ(Form47.data(), second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(second->Label2, "Done");
    // A screenshot is saved only when YARWICK_SCREENSHOT_DIR is set; otherwise the test checks
    // nothing more here.
    const QString folder = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        second->showNormal();
        second->resize(1366, 768);
        second->grab().save(folder + QStringLiteral("/form47_1366.png"));
    }
    first->ButtonCERRAR->click();
    platform::releaseAllWindows();
}

// The images of a printed PDF, page by page, as pdfimages lists them;
// nothing where pdfimages is missing.
struct PdfImage {
    int page, width, height, xPpi;
};
// Runs pdfimages -list with a 30-second wait and gives nullopt on a missing tool, a timeout or a
// non-zero exit. Two header lines are skipped and each row is split on single spaces after
// simplified(); only rows of type "image" with at least 13 columns count, taking columns 0, 3, 4
// and 12 as page, width, height and x-ppi.
std::optional<QList<PdfImage>> pdfImages(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(tool, { QStringLiteral("-list"), pdf });
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return std::nullopt;
    QList<PdfImage> images;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList f = line.simplified().split(u' ');
        if (f.size() >= 13 && f[2] == u"image")
            images.append({ f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toInt() });
    }
    return images;
}

// A graph of every enzyme is much taller than a page: it prints at the
// page's width over several pages, each cut between two label lines, with
// nothing lost or printed twice.
TEST_F(GraphWindow, TallGraphPrintsReadableOverPagesCutBetweenRows)
{
    // A fixed seed keeps the sequences the same on every run. B takes a fresh random base at about
    // one place in ten, which may still equal A's base; 3000 stays under the 3070 limit.
    std::mt19937 random(47);
    QString a(3000, u'A'), b(3000, u'A');
    for (qsizetype i = 0; i < a.size(); ++i) {
        a[i] = QLatin1Char("ACGT"[random() % 4]);
        b[i] = random() % 10 == 0 ? QLatin1Char("ACGT"[random() % 4]) : a[i];
    }
    TForm39 rflpWindow;
    rflpWindow.RichEdit6 = a;
    rflpWindow.RichEdit7 = b;
    rflpWindow.RichEdit8 = rflp::matchLine(a, b);
    rflpWindow.ButSELECTALLEnzymes->click();
    rflpWindow.Button3Click();
    const QStringList result = rflpWindow.RichEdit3->toPlainText().split(u'\n');
    TForm47 *g = TForm47::open({ a, b, "Allele 1", "Allele 2", a, b, result });
    ASSERT_EQ(g->Label2, "Done");
    const rflp::GraphSites sites = rflp::graphSites(result);
    ASSERT_GT(sites.a.size() + sites.b.size(), 150) << "a graph of many sites";
    // binary_search below needs these edges ascending, and edges.back() is taken as the bottom of
    // the last label line.
    const std::vector<int> edges = rflp::graphRowEdges({ "Allele 1", "Allele 2", int(a.size()), int(b.size()), sites });

    QTemporaryDir temp;
    const QString pdf = test::reportFolder(temp.path()).filePath(QStringLiteral("rflp_graph_pages.pdf"));
    test::PrintToPdfFile printer(pdf);
    g->ButtonPRINT->click();
    ASSERT_EQ(printer.printed, 1);
    const auto images = pdfImages(pdf);
    if (!images)
        GTEST_SKIP() << "pdfimages is not installed: the PDF is not read back";
    // top adds up the heights of the printed parts, so after part k it is the picture row where
    // that page ends; every page but the last must end exactly on a label-line edge.
    ASSERT_GE(images->size(), 3);
    int top = 0;
    for (qsizetype k = 0; k < images->size(); ++k) {
        const PdfImage &image = images->at(k);
        SCOPED_TRACE(k);
        EXPECT_EQ(image.page, k + 1) << "one part a page";
        EXPECT_EQ(image.width, images->at(0).width);
        // Readable: the picture as wide as the page, near its size on a
        // 96-dpi screen (shrunk to one page it would take over 500 ppi).
        EXPECT_LE(image.xPpi, 120);
        // At natural size the picture is at 96 ppi; four times larger gives 96 / 4 = 24 ppi, the
        // lowest allowed.
        EXPECT_GE(image.xPpi, 24) << "at most four times its size";
        top += image.height;
        if (k + 1 < images->size()) {
            EXPECT_TRUE(std::binary_search(edges.begin(), edges.end(), top)) << "a page ends at " << top;
        }
    }
    EXPECT_GE(top, edges.back()) << "every label line printed";
    // The parts together must reach the last label line yet never run past the picture's height,
    // so nothing is printed twice.
    EXPECT_LE(top, g->picture().height());
    platform::releaseAllWindows();
}

TEST_F(GraphWindow, LengthLimitAndLanguage)
{
    TForm47 g;
    g.source = exampleSource();
    // 3070 is the longest length accepted; one more base on either sequence is refused.
    g.source.sequenceA = QString(3070, u'A');
    g.BitVIEWGRAPHClick();
    EXPECT_EQ(g.Label2, "Done");

    TForm47 refused;
    refused.source = exampleSource();
    refused.source.sequenceB = QString(3071, u'A');
    test::ScriptedMessages boxes;
    boxes.expect("smaller than 3070 nt");
    refused.BitVIEWGRAPHClick();
    // A refused draw leaves Label2 empty and no picture, so the print button has nothing to send.
    EXPECT_TRUE(refused.Label2.isEmpty());
    refused.ButtonPRINT->click(); // prints nothing, asks nothing

    platform::setLanguage(platform::Language::Spanish);
    // The window is made after the language change, and its title and button text must come out in
    // Spanish.
    TForm47 spanish;
    spanish.show();
    EXPECT_EQ(spanish.windowTitle(), "Gráfica de RFLP");
    EXPECT_EQ(spanish.BitOPENDRAW->text(), "Dibujar");
}

} // namespace
