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
