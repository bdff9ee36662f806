#include "gui/platform/printing.h"

#include "gui/platform/dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace yarwick::platform {

namespace {
    PrintSink *g_sink = nullptr;

    void paintImage(QPrinter &printer, const QImage &image, double maxFactor)
    {
        QPainter painter(&printer);
        // The enlargement limit counts the picture's pixels at 96 dpi, not
        // the printer's dots.
        const double dotsPerPixel = printer.resolution() / 96.0;
        painter.drawImage(fittedPicture(image.size(), painter.viewport(), maxFactor * dotsPerPixel), image);
    }
    // Reports are laid out on a device of 72 dots per inch, so that every
    // length and font size in them is in points whatever the printer's
    // resolution; printing scales the pages to the printer.
    QPaintDevice *pointDevice()
    {
        static QImage device = [] {
            QImage image(1, 1, QImage::Format_ARGB32);
            const int dotsPerMetre = qRound(72 / 0.0254);
            image.setDotsPerMeterX(dotsPerMetre);
            image.setDotsPerMeterY(dotsPerMetre);
            return image;
        }();
        return &device;
    }

    void printReport(const QTextDocument &document, QPrinter &printer)
    {
        const auto paged = reportLayout(document, printer.pageLayout());
        paged->print(&printer);
    }
} // namespace

QPageLayout reportPage(QPageLayout::Orientation orientation)
{
    // 10 mm margins leave room for an 80-column ruler in 10-point Courier
    // behind a 50-point indent on A4 portrait.
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

std::unique_ptr<QTextDocument> reportLayout(const QTextDocument &document, const QPageLayout &page)
{
    std::unique_ptr<QTextDocument> doc(document.clone());
    doc->setUseDesignMetrics(true);
    doc->documentLayout()->setPaintDevice(pointDevice());
    // A sequence is one long word: it is broken anywhere, never cut off.
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    doc->setDefaultTextOption(option);
    doc->setDocumentMargin(0);
    doc->setPageSize(page.paintRect(QPageLayout::Point).size());
    return doc;
}

QRect fittedPicture(const QSize &image, const QRect &page, double maxFactor)
{
    const QSize most = image * maxFactor;
    return QRect(page.topLeft(), most.scaled(page.size().boundedTo(most), Qt::KeepAspectRatio));
}

PrintSink *setPrintSink(PrintSink *sink)
{
    std::swap(g_sink, sink);
    return sink;
}

bool printDocument(
    QWidget *parent, const QTextDocument &document, const QString &title, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPage(orientation));
    printer.setDocName(title);
    if (!execPrintDialog(parent, printer))
        return false;
    if (g_sink) {
        g_sink->print({ title, orientation, document.toPlainText(), document.toHtml(), {} });
        return true;
    }
    printReport(document, printer);
    return true;
}

bool printDocuments(QWidget *parent, std::span<const QTextDocument *const> documents, const QString &title,
    QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPage(orientation));
    printer.setDocName(title);
    if (!execPrintDialog(parent, printer))
        return false;
    for (const QTextDocument *document : documents) {
        if (g_sink)
            g_sink->print({ title, orientation, document->toPlainText(), document->toHtml(), {} });
        else
            printReport(*document, printer);
    }
    return true;
}

bool printImage(
    QWidget *parent, const QImage &image, const QString &title, QPageLayout::Orientation orientation, double maxFactor)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    printer.setDocName(title);
    if (!execPrintDialog(parent, printer))
        return false;
    if (g_sink) {
        g_sink->print({ title, orientation, {}, {}, image, maxFactor });
        return true;
    }
    paintImage(printer, image, maxFactor);
    return true;
}

bool printPictureAndReport(QWidget *parent, const QImage &image, double maxFactor, const QTextDocument &report,
    const QString &title, QPageLayout::Orientation reportOrientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(title);
    if (!execPrintDialog(parent, printer))
        return false;
    if (g_sink) {
        g_sink->print({ title, QPageLayout::Portrait, {}, {}, image });
        g_sink->print({ title, reportOrientation, report.toPlainText(), report.toHtml(), {} });
        return true;
    }
    paintImage(printer, image, maxFactor);
    // The same printer, chosen once, takes the report as a second document.
    QPageLayout layout = reportPage(reportOrientation);
    printer.setPageLayout(layout);
    printReport(report, printer);
    return true;
}

bool printDocumentToPdf(const QTextDocument &document, const QString &path, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(reportPage(orientation));
    printReport(document, printer);
    return true;
}

void fillReport(QTextDocument &document, const QStringList &lines, const ReportStyle &style)
{
    document.clear();
    // A report is laid out in points. A font given in screen pixels (the
    // windows' own print buffers are) keeps the size it has on a 96-dpi
    // screen instead of growing by a third.
    QFont font = style.font;
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    document.setDefaultFont(font);
    QTextCursor c(&document);
    QTextBlockFormat indent;
    indent.setLeftMargin(style.leftMargin);
    c.setBlockFormat(indent);
    QTextCharFormat black;
    black.setForeground(Qt::black);
    c.insertText(lines.join(u'\n'), black);
}

void fillReport(QTextDocument &document, const QStringList &lines, int pointSize)
{
    QFont f(QStringLiteral("Courier New"), pointSize);
    f.setStyleHint(QFont::Monospace);
    fillReport(document, lines, ReportStyle { f, 0 });
}

} // namespace yarwick::platform
