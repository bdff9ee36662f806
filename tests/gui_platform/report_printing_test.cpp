// A printed report is laid out for the page in its own fonts: readable text,
// long lines broken anywhere and nothing cut off, as many pages as needed.
// The PDF is read back with pdftotext where it is installed.
#include "core/app/editing.h"
#include "core/app/examplesequence.h"
#include "gui/platform/printing.h"
#include "pdf_pages.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <array>

using namespace yarwick;

namespace {

using test::PdfPage;
using test::PdfWord;
using test::readPdf;

QStringList reportLines(const QString &sequenceText)
{
    return { "Yarwick", " ", "Name:clone 7", "Vector: pUC", "Species: H.sapiens", "Origin: Genomic", "Date:30/06/2023",
        "Memo: ", "/data/clone7.YWK", " ", sequenceText };
}

} // namespace

TEST(ReportPrinting, LaidOutAtPageWidthInTenPointCourierOnAsManyPagesAsNeeded)
{
    const QString longSequence = exampleSequence().repeated(8); // 23,680 letters on one line
    struct {
        const char *name;
        QString sequence;
    } cases[] = {
        { "continuous", longSequence },
        { "ruler", editing::lengthDisplay(exampleSequence()) },
    };
    for (const auto &c : cases) {
        QTextDocument doc;
        platform::fillReport(doc, reportLines(c.sequence));
        const QPageLayout page = platform::reportPage(QPageLayout::Portrait);
        const auto laidOut = platform::reportLayout(doc, page);
        EXPECT_EQ(laidOut->defaultFont().pointSize(), 10) << c.name;
        EXPECT_DOUBLE_EQ(laidOut->pageSize().width(), page.paintRect(QPageLayout::Point).width()) << c.name;
        // 6 pt a letter in 10 pt Courier: over 80 letters a line on A4.
        const int perLine = int(page.paintRect(QPageLayout::Point).width() / 6.0);
        EXPECT_GE(perLine, 80);

        // YARWICK_REPORT_DIR keeps the PDFs for a look at the pages.
        QTemporaryDir temp;
        const QString keep = qEnvironmentVariable("YARWICK_REPORT_DIR");
        const QString pdf = QDir(keep.isEmpty() ? temp.path() : keep)
                                .filePath(QStringLiteral("report_%1.pdf").arg(QString::fromLatin1(c.name)));
        ASSERT_TRUE(platform::printDocumentToPdf(doc, pdf, QPageLayout::Portrait));
        const auto pages = readPdf(pdf);
        if (!pages) {
            GTEST_SKIP() << "pdftotext is not installed: the PDF itself is not read back";
        }
        EXPECT_EQ(pages->size(), laidOut->pageCount()) << c.name;
        QString letters;
        static const QRegularExpression sequenceWord(QStringLiteral("^[ACGT]+$"));
        // Text past the printable area is clipped away on paper (a line that
        // moved to the next page): only what is inside counts.
        const QRectF printable = page.paintRect(QPageLayout::Point);
        for (const PdfPage &pg : *pages) {
            for (const PdfWord &w : pg.words) {
                if (w.yMax > printable.bottom() + 1 || w.yMin < printable.top() - 1)
                    continue;
                const double height = w.yMax - w.yMin;
                EXPECT_GT(height, 8.0) << c.name << " " << w.text.toStdString();
                EXPECT_LT(height, 14.0) << c.name << " " << w.text.toStdString();
                EXPECT_LE(w.xMax, pg.width) << c.name << ": cut off at the right edge";
                if (sequenceWord.match(w.text).hasMatch())
                    letters += w.text;
            }
        }
        // Every letter of the sequence is on paper, in order.
        QString expected = c.sequence;
        expected.remove(QRegularExpression(QStringLiteral("[^ACGT]")));
        EXPECT_TRUE(letters == expected) << c.name << ": " << letters.size() << " letters printed of "
                                         << expected.size();
        if (c.sequence == longSequence) {
            EXPECT_GE(pages->size(), 3) << "a long sequence runs over several pages";
        }
        ASSERT_GE(pages->first().words.size(), 3);
        bool dated = false;
        for (const PdfWord &w : pages->first().words)
            dated = dated || w.text == QStringLiteral("Date:30/06/2023");
        EXPECT_TRUE(dated) << c.name;
    }
}

TEST(ReportPrinting, AFontSizedInScreenPixelsPrintsAtItsScreenSize)
{
    struct {
        int pixels;
        double points;
    } cases[] = { { 13, 9.75 }, { 15, 11.25 }, { 16, 12.0 } };
    for (const auto &c : cases) {
        QFont font(QStringLiteral("Courier New"));
        font.setPixelSize(c.pixels);
        QTextDocument doc;
        platform::fillReport(doc, { QStringLiteral("ACGT") }, platform::ReportStyle { font, 0 });
        EXPECT_DOUBLE_EQ(doc.defaultFont().pointSizeF(), c.points) << c.pixels;
        EXPECT_EQ(doc.defaultFont().pixelSize(), -1) << c.pixels;
    }
    // A font in points is printed as it is.
    QTextDocument doc;
    platform::fillReport(doc, { QStringLiteral("ACGT") }, 10);
    EXPECT_EQ(doc.defaultFont().pointSize(), 10);
}

// A print of several documents is one job: printed to a PDF file, the file
// holds the pages of every document, the first one's as well.
TEST(ReportPrinting, SeveralDocumentsAndAPictureArriveInOneFile)
{
    QTemporaryDir temp;
    const QString keep = qEnvironmentVariable("YARWICK_REPORT_DIR");
    const QDir out(keep.isEmpty() ? temp.path() : keep);
    QTextDocument first;
    platform::fillReport(first, { QStringLiteral("FIRSTDOCUMENT"), exampleSequence().repeated(8) });
    QTextDocument second;
    platform::fillReport(second, { QStringLiteral("SECONDDOCUMENT") });
    const auto firstPages = platform::reportLayout(first, platform::reportPage(QPageLayout::Portrait))->pageCount();
    ASSERT_GE(firstPages, 2);

    auto wordsOf = [](const PdfPage &page) {
        QStringList words;
        for (const PdfWord &w : page.words)
            words << w.text;
        return words;
    };

    const QString documents = out.filePath(QStringLiteral("two_documents.pdf"));
    {
        test::PrintToPdfFile dialogs(documents);
        const std::array<const QTextDocument *, 2> both { &first, &second };
        ASSERT_TRUE(platform::printDocuments(nullptr, both, QStringLiteral("Two"), QPageLayout::Portrait));
    }
    const auto pages = readPdf(documents);
    if (!pages)
        GTEST_SKIP() << "pdftotext is not installed: the PDF itself is not read back";
    ASSERT_EQ(pages->size(), firstPages + 1);
    EXPECT_TRUE(wordsOf(pages->first()).contains(QStringLiteral("FIRSTDOCUMENT")));
    EXPECT_TRUE(wordsOf(pages->last()).contains(QStringLiteral("SECONDDOCUMENT")));

    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString mixed = out.filePath(QStringLiteral("picture_and_report.pdf"));
    {
        test::PrintToPdfFile dialogs(mixed);
        ASSERT_TRUE(platform::printPictureAndReport(
            nullptr, picture, 1.5, second, QStringLiteral("Both"), QPageLayout::Landscape));
    }
    const auto mixedPages = readPdf(mixed);
    ASSERT_TRUE(mixedPages);
    ASSERT_EQ(mixedPages->size(), 2);
    // The picture on a portrait page, the report on a landscape one.
    EXPECT_LT(mixedPages->at(0).width, mixedPages->at(0).height);
    EXPECT_TRUE(mixedPages->at(0).words.isEmpty());
    EXPECT_GT(mixedPages->at(1).width, mixedPages->at(1).height);
    EXPECT_TRUE(wordsOf(mixedPages->at(1)).contains(QStringLiteral("SECONDDOCUMENT")));
}

// A report set out in columns (the composition report: ten blanks and 80
// bases a line in 15-pixel Courier) shrinks until no line wraps; one that
// fits, or a sequence that wraps at any size, keeps its font.
TEST(ReportPrinting, ColumnsShrinkToTheLargestSizeAtWhichNoLineWraps)
{
    const QString bases = exampleSequence().left(80);
    const QString column = QString(10, u' ') + bases;
    QFont courier15(QStringLiteral("Courier New"));
    courier15.setPixelSize(15);
    courier15.setStyleHint(QFont::Monospace);
    struct {
        const char *name;
        QStringList lines;
        QFont font;
        qreal indent;
        QPageLayout::Orientation orientation;
        double largest; ///< the size the report may keep at most
        double smallest;
    } cases[] = {
        { "composition", { "Yarwick", column, column, column }, courier15, 0, QPageLayout::Portrait, 9.0, 9.0 },
        { "indented ruler", { column, column }, QFont(QStringLiteral("Courier New"), 10), 50, QPageLayout::Portrait,
            9.0, 9.0 },
        { "fits already", { bases.left(70) }, courier15, 0, QPageLayout::Portrait, 11.25, 11.25 },
        { "landscape", { column }, courier15, 0, QPageLayout::Landscape, 11.25, 11.25 },
        { "one long sequence", { exampleSequence() }, courier15, 0, QPageLayout::Portrait, 11.25, 11.25 },
        // A heading that wraps at any size leaves the columns under it whole.
        { "columns under a wide heading", { QString(150, u'h'), column, column }, courier15, 0, QPageLayout::Portrait,
            9.0, 9.0 },
    };
    for (const auto &c : cases) {
        QFont font = c.font;
        font.setStyleHint(QFont::Monospace);
        QTextDocument doc;
        platform::fillReport(doc, c.lines, platform::ReportStyle { font, c.indent });
        const auto laidOut = platform::reportLayout(doc, platform::reportPage(c.orientation));
        const double size = laidOut->defaultFont().pointSizeF();
        EXPECT_LE(size, c.largest) << c.name;
        EXPECT_GE(size, c.smallest) << c.name;
        if (c.lines.first().size() > 1000)
            continue;
        EXPECT_GE(laidOut->pageCount(), 1); // lays the pages out
        for (QTextBlock b = laidOut->begin(); b.isValid(); b = b.next()) {
            if (b.text().size() >= 150)
                continue;
            EXPECT_EQ(b.layout()->lineCount(), 1) << c.name << ": " << b.text().toStdString() << " at " << size;
        }
    }
}

// A picture prints across the page's width (its aspect kept, at most the
// enlargement given, counted in the picture's own pixels as a 96-dpi screen
// shows them), whatever the printer's resolution.
TEST(PicturePrinting, APictureFillsThePageWidthAtAnyPrinterResolution)
{
    struct {
        QSize picture;
        int dpi;
        double maxFactor;
        bool fillsWidth;
    } cases[] = {
        { { 850, 600 }, 1200, 4, true }, { { 850, 600 }, 300, 4, true }, { { 600, 400 }, 1200, 2, true },
        { { 100, 50 }, 1200, 4, false }, // four times 100 pixels is 106 mm
        { { 300, 3000 }, 1200, 4, false }, // a tall picture fills the height
    };
    for (const auto &c : cases) {
        const QPageLayout page = platform::reportPage(QPageLayout::Portrait);
        const QRect dots = page.paintRectPixels(c.dpi);
        const QRect fitted = platform::fittedPicture(c.picture, dots, c.maxFactor, c.dpi / 96.0);
        EXPECT_TRUE(dots.contains(fitted)) << c.picture.width();
        EXPECT_EQ(fitted.width() >= dots.width() - 1, c.fillsWidth) << c.picture.width() << " at " << c.dpi;
        EXPECT_LE(fitted.width(), c.picture.width() * c.maxFactor * c.dpi / 96.0 + 1);
        EXPECT_NEAR(double(fitted.width()) / fitted.height(), double(c.picture.width()) / c.picture.height(), 0.02);
        if (!c.fillsWidth && c.picture.height() < c.picture.width()) {
            EXPECT_EQ(fitted.width(), qRound(c.picture.width() * c.maxFactor * c.dpi / 96.0));
        }
    }
}
