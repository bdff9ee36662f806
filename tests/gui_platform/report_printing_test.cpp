// A printed report is laid out for the page in its own fonts: readable text,
// long lines broken anywhere and nothing cut off, as many pages as needed.
// The PDF is read back with pdftotext where it is installed.
#include "core/app/editing.h"
#include "core/app/examplesequence.h"
#include "gui/platform/printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace yarwick;

namespace {

struct PdfWord {
    double xMin, yMin, xMax, yMax;
    QString text;
};

struct PdfPage {
    double width = 0, height = 0;
    QList<PdfWord> words;
};

/// The words of a PDF with their boxes, through pdftotext -bbox.
std::optional<QList<PdfPage>> readPdf(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(tool, { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return std::nullopt;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfPage> pages;
    static const QRegularExpression page(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QString &chunk : html.split(QStringLiteral("</page>"))) {
        const auto pm = page.match(chunk);
        if (!pm.hasMatch())
            continue;
        PdfPage pg { pm.captured(1).toDouble(), pm.captured(2).toDouble(), {} };
        auto it = word.globalMatch(chunk);
        while (it.hasNext()) {
            const auto m = it.next();
            pg.words.append({ m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                m.captured(4).toDouble(), m.captured(5) });
        }
        pages.append(pg);
    }
    return pages;
}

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
