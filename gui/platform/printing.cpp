#include "gui/platform/printing.h"

#include "gui/platform/dialogs.h"

#include <QPainter>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace yarwick::platform {

namespace {
    PrintSink *g_sink = nullptr;

    void paintImage(QPrinter &printer, const QImage &image, double maxFactor)
    {
        QPainter painter(&printer);
        const QRect page = painter.viewport();
        QSize size = image.size() * maxFactor;
        size = size.scaled(page.size().boundedTo(size), Qt::KeepAspectRatio);
        painter.drawImage(QRect(page.topLeft(), size), image);
    }
} // namespace

PrintSink *setPrintSink(PrintSink *sink)
{
    std::swap(g_sink, sink);
    return sink;
}

bool printDocument(
    QWidget *parent, const QTextDocument &document, const QString &title, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    printer.setDocName(title);
    if (!execPrintDialog(parent, printer))
        return false;
    if (g_sink) {
        g_sink->print({ title, orientation, document.toPlainText(), document.toHtml(), {} });
        return true;
    }
    document.print(&printer);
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
        g_sink->print({ title, orientation, {}, {}, image });
        return true;
    }
    paintImage(printer, image, maxFactor);
    return true;
}

bool printDocumentToPdf(const QTextDocument &document, const QString &path, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(orientation);
    document.print(&printer);
    return true;
}

void fillReport(QTextDocument &document, const QStringList &lines, const ReportStyle &style)
{
    document.clear();
    document.setDefaultFont(style.font);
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
