#include "gui/platform/printing.h"

#include "gui/platform/dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace yarwick::platform {

namespace {
    PrintSink *g_sink = nullptr;

    // A paragraph marked so starts a new page rather than be split by one.
    constexpr int kKeepOnOnePage = QTextFormat::UserProperty + 1;

    // Beyond this many paragraphs a report runs to hundreds of pages and is
    // paginated line by line: every kept paragraph lays the rest of the
    // document out again, which grows with the square of its length.
    constexpr int kKeepWholeParagraphLimit = 3000;

    // Paragraphs to be kept on one page that a page break would split begin
    // a new page instead, unless they are taller than a page.
    void keepMarkedParagraphsWhole(QTextDocument &document)
    {
        const qreal pageHeight = document.pageSize().height();
        if (pageHeight <= 0 || document.blockCount() > kKeepWholeParagraphLimit)
            return;
        QAbstractTextDocumentLayout *layout = document.documentLayout();
        // The layout is made lazily: it is finished before every look at a
        // paragraph's place, or paragraphs further on have none yet.
        layout->documentSize();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (!block.blockFormat().boolProperty(kKeepOnOnePage))
                continue;
            const QRectF r = layout->blockBoundingRect(block);
            if (r.height() >= pageHeight)
                continue;
            const auto firstPage = static_cast<qint64>(r.top() / pageHeight);
            const auto lastPage = static_cast<qint64>((r.bottom() - 0.01) / pageHeight);
            if (firstPage == lastPage)
                continue;
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            layout->documentSize();
        }
    }

    // The one way a picture reaches paper: on the page the printer is at,
    // across its printable area with the aspect kept.
    void paintImage(QPainter &painter, QPrinter &printer, const QImage &image, double maxFactor)
    {
        // The largest enlargement counts the picture's own pixels at 96 dpi:
        // in a printer's pixels a picture would otherwise come out a few
        // centimetres wide.
        const double dotsPerPixel = printer.logicalDpiX() / 96.0;
        // The printer's own size, not the painter's viewport: that stays as
        // the job began when a later page is turned.
        const QRect page(0, 0, printer.width(), printer.height());
        const QImage drawn = withoutBlankRight(image);
        painter.drawImage(fittedPicture(drawn.size(), page, maxFactor, dotsPerPixel), drawn);
    }

    // The picture less the white rows at its bottom: a canvas kept taller
    // than its drawing would print blank pages.
    int drawnHeight(const QImage &picture)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        const QRgb blank = qRgb(255, 255, 255);
        int height = rgb.height();
        const auto rowIsBlank = [&](int y) {
            const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            return std::all_of(row, row + rgb.width(), [blank](QRgb p) { return p == blank; });
        };
        while (height > 1 && rowIsBlank(height - 1))
            --height;
        return height;
    }

    // A picture at the page's width, page after page, each ending at a row
    // edge where one fits.
    void paintImagePages(
        QPainter &painter, QPrinter &printer, const QImage &image, const std::vector<int> &edges, double maxFactor)
    {
        const double dotsPerPixel = printer.logicalDpiX() / 96.0;
        const QRect page(0, 0, printer.width(), printer.height());
        const QImage drawn = withoutBlankRight(image);
        const int height = drawnHeight(drawn);
        const double scale = std::min(double(page.width()) / drawn.width(), maxFactor * dotsPerPixel);
        const int rowsPerPage = std::max(1, static_cast<int>(page.height() / scale));
        for (int top = 0; top < height;) {
            int bottom = std::min(height, top + rowsPerPage);
            if (bottom < height) {
                const auto past = std::upper_bound(edges.begin(), edges.end(), bottom);
                if (past != edges.begin() && *(past - 1) > top)
                    bottom = *(past - 1);
            }
            if (top > 0)
                printer.newPage();
            const QRectF target(0, 0, drawn.width() * scale, (bottom - top) * scale);
            painter.drawImage(target, drawn, QRectF(0, top, drawn.width(), bottom - top));
            top = bottom;
        }
    }

    // A picture wider than tall fills the longer side of the paper.
    QPageLayout picturePage(const QImage &image, QPageLayout::Orientation asked)
    {
        const QSize drawn = withoutBlankRight(image).size();
        return reportPage(pictureOrientation(drawn) == QPageLayout::Landscape ? QPageLayout::Landscape : asked);
    }

    // A job made of one picture, on the page the printer was given.
    void printPicture(QPrinter &printer, const QImage &image, double maxFactor)
    {
        QPainter painter;
        if (painter.begin(&printer))
            paintImage(painter, printer, image, maxFactor);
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

    // A line as it would be laid out without wrapping: its indent, which
    // stays, and its text, which narrows with the font.
    struct LineWidth {
        qreal indent = 0;
        qreal text = 0;
    };

    QFont fragmentFont(const QTextDocument &document, const QTextCharFormat &format)
    {
        QFont font = document.defaultFont();
        if (format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize)
            || format.hasProperty(QTextFormat::FontFamilies))
            font = format.font().resolve(font);
        return font;
    }

    QList<LineWidth> lineWidths(const QTextDocument &document)
    {
        QList<LineWidth> lines;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const qreal indent = block.blockFormat().leftMargin();
            lines.append({ indent + block.blockFormat().textIndent(), 0 });
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Measured twenty times larger, so that the advances the
                // metrics round to whole dots stand for the unrounded ones
                // the layout uses.
                constexpr qreal kLarger = 20;
                QFont font = fragmentFont(document, fragment.charFormat());
                if (font.pointSizeF() > 0)
                    font.setPointSizeF(font.pointSizeF() * kLarger);
                else
                    font.setPixelSize(font.pixelSize() * int(kLarger));
                const QFontMetricsF metrics(font, pointDevice());
                // A block may hold line breaks of its own.
                const QStringList pieces = fragment.text().split(QChar::LineSeparator);
                for (qsizetype k = 0; k < pieces.size(); ++k) {
                    if (k > 0)
                        lines.append({ indent, 0 });
                    lines.last().text += metrics.horizontalAdvance(pieces[k]) / kLarger;
                }
            }
        }
        return lines;
    }

    qreal widest(const QList<LineWidth> &lines, qreal factor)
    {
        qreal w = 0;
        for (const LineWidth &l : lines)
            w = std::max(w, l.indent + l.text * factor);
        return w;
    }

    void scaleFonts(QTextDocument &document, qreal factor)
    {
        QFont base = document.defaultFont();
        base.setPointSizeF(base.pointSizeF() * factor);
        document.setDefaultFont(base);
        // Collected first: a format change may merge or split fragments.
        struct Sized {
            int position, length;
            qreal size;
        };
        QList<Sized> sized;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (const qreal own = fragment.charFormat().fontPointSize(); own > 0)
                    sized.append({ fragment.position(), fragment.length(), own });
            }
        }
        QTextCursor c(&document);
        for (const Sized &f : sized) {
            c.setPosition(f.position);
            c.setPosition(f.position + f.length, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontPointSize(f.size * factor);
            c.mergeCharFormat(format);
        }
    }

    // Reports set out in columns (a ruler over blocks of bases, tables of
    // figures) are useless once a line wraps: such a report shrinks, a
    // point at a time down to 7 pt, until its widest line fits the page. Text
    // too wide even then (a whole sequence on one line) keeps its size and
    // wraps, as it would anyway.
    void fitLinesToWidth(QTextDocument &document, qreal width)
    {
        constexpr qreal kSmallest = 7;
        // The largest font in the report is the one whose size is chosen;
        // the others keep their proportion to it.
        qreal size = document.defaultFont().pointSizeF();
        bool ownSizes = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const qreal own = it.fragment().charFormat().fontPointSize();
                if (own > 0)
                    size = ownSizes ? std::max(size, own) : own;
                ownSizes = ownSizes || own > 0;
            }
        }
        if (size <= 0)
            return;
        // A hair of room for rounding in the layout.
        const qreal room = width - 0.5;
        // A line too wide even at the smallest size wraps whatever the size:
        // the size is chosen by the lines that can be kept whole.
        QList<LineWidth> lines = lineWidths(document);
        lines.removeIf([&](const LineWidth &l) { return l.indent + l.text * (kSmallest / size) > room; });
        if (widest(lines, 1) <= room)
            return;
        // Whole points: laid out at 72 dots an inch, a font takes a whole
        // number of dots, so a half point would print as the next point.
        for (qreal candidate = std::ceil(size) - 1; candidate >= kSmallest; candidate -= 1) {
            if (widest(lines, candidate / size) <= room) {
                scaleFonts(document, candidate / size);
                return;
            }
        }
    }

    // Paints a report's pages with a painter already open on the printer.
    // A print of several documents is one job with one painter: a second
    // painter on a PDF printer would start the file again and lose every
    // page before it. pageStarted: a page was painted before this report.
    void paintReport(QPainter &painter, QPrinter &printer, const QTextDocument &document, bool pageStarted)
    {
        const auto paged = reportLayout(document, printer.pageLayout());
        const QSizeF page = paged->pageSize();
        const int pages = paged->pageCount();
        for (int i = 0; i < pages; ++i) {
            if (i > 0 || pageStarted)
                printer.newPage();
            painter.save();
            // Points to the printer's pixels, the page's printable area filled.
            painter.scale(printer.width() / page.width(), printer.height() / page.height());
            const QRectF shown(0, i * page.height(), page.width(), page.height());
            painter.translate(0, -shown.top());
            painter.setClipRect(shown);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = shown;
            context.palette.setColor(QPalette::Text, Qt::black);
            paged->documentLayout()->draw(&painter, context);
            painter.restore();
        }
    }

    void printReports(std::span<const QTextDocument *const> documents, QPrinter &printer)
    {
        QPainter painter;
        if (!painter.begin(&printer))
            return;
        bool pageStarted = false;
        for (const QTextDocument *document : documents) {
            paintReport(painter, printer, *document, pageStarted);
            pageStarted = true;
        }
    }

    void printReport(const QTextDocument &document, QPrinter &printer)
    {
        const QTextDocument *one[] = { &document };
        printReports(one, printer);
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
    // Before anything is laid out: a layout made keeps its fonts.
    fitLinesToWidth(*doc, page.paintRect(QPageLayout::Point).width());
    doc->setUseDesignMetrics(true);
    doc->documentLayout()->setPaintDevice(pointDevice());
    // A sequence is one long word: it is broken anywhere, never cut off.
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    doc->setDefaultTextOption(option);
    doc->setDocumentMargin(0);
    doc->setPageSize(page.paintRect(QPageLayout::Point).size());
    keepMarkedParagraphsWhole(*doc);
    return doc;
}

QPageLayout::Orientation pictureOrientation(const QSize &picture)
{
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QImage withoutBlankRight(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // White paper: a picture drawn to its right edge, or on another ground,
    // keeps every column.
    const QRgb blank = qRgb(255, 255, 255);
    int width = rgb.width();
    const auto columnIsBlank = [&](int x) {
        for (int y = 0; y < rgb.height(); ++y)
            if (rgb.pixel(x, y) != blank)
                return false;
        return true;
    };
    while (width > 1 && columnIsBlank(width - 1))
        --width;
    return width == picture.width() ? picture : picture.copy(0, 0, width, picture.height());
}

QRect fittedPicture(const QSize &image, const QRect &page, double maxFactor, double dotsPerPixel)
{
    const QSize most = image * (maxFactor * dotsPerPixel);
    return QRect(page.topLeft(), most.scaled(page.size().boundedTo(most), Qt::KeepAspectRatio));
}

PrintSink *setPrintSink(PrintSink *sink)
{
    std::swap(g_sink, sink);
    return sink;
}

namespace {
    // The one way every print command begins: a high-resolution printer
    // on the command's page, named after the job, and the print dialog.
    // False when the user cancels it.
    bool choosePrinter(QWidget *parent, QPrinter &printer, const QPageLayout &page, const QString &title)
    {
        printer.setPageLayout(page);
        printer.setDocName(title);
        return execPrintDialog(parent, printer);
    }
}

bool printDocument(
    QWidget *parent, const QTextDocument &document, const QString &title, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(parent, printer, reportPage(orientation), title))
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
    if (!choosePrinter(parent, printer, reportPage(orientation), title))
        return false;
    if (g_sink) {
        for (const QTextDocument *document : documents)
            g_sink->print({ title, orientation, document->toPlainText(), document->toHtml(), {} });
        return true;
    }
    printReports(documents, printer);
    return true;
}

bool printImage(
    QWidget *parent, const QImage &image, const QString &title, QPageLayout::Orientation orientation, double maxFactor)
{
    // The dialog offers the turned page; the user may still choose another.
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(parent, printer, picturePage(image, orientation), title))
        return false;
    if (g_sink) {
        g_sink->print({ title, orientation, {}, {}, image, maxFactor });
        return true;
    }
    printPicture(printer, image, maxFactor);
    return true;
}

bool printImagePages(
    QWidget *parent, const QImage &image, const QString &title, const std::vector<int> &rowEdges, double maxFactor)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(parent, printer, picturePage(image, QPageLayout::Portrait), title))
        return false;
    if (g_sink) {
        g_sink->print({ title, QPageLayout::Portrait, {}, {}, image, maxFactor });
        return true;
    }
    QPainter painter;
    if (painter.begin(&printer))
        paintImagePages(painter, printer, image, rowEdges, maxFactor);
    return true;
}

bool printPictureAndReport(QWidget *parent, const QImage &image, double maxFactor, const QTextDocument &report,
    const QString &title, QPageLayout::Orientation reportOrientation)
{
    QPrinter printer(QPrinter::HighResolution);
    // The picture's page is the printer's own, upright; the report's pages
    // take their layout once the picture is printed.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(title);
    if (!execPrintDialog(parent, printer))
        return false;
    if (g_sink) {
        g_sink->print({ title, QPageLayout::Portrait, {}, {}, image });
        g_sink->print({ title, reportOrientation, report.toPlainText(), report.toHtml(), {} });
        return true;
    }
    // The same printer, chosen once, takes the report after the picture, in
    // the same job, on pages of its own orientation.
    QPainter painter;
    if (!painter.begin(&printer))
        return true;
    paintImage(painter, printer, image, maxFactor);
    printer.setPageLayout(reportPage(reportOrientation));
    paintReport(painter, printer, report, true);
    return true;
}

bool printPicturePagesAndReport(QWidget *parent, const QImage &image, const std::vector<int> &rowEdges,
    double maxFactor, const QTextDocument &report, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(parent, printer, reportPage(QPageLayout::Portrait), title))
        return false;
    if (g_sink) {
        g_sink->print({ title, QPageLayout::Portrait, {}, {}, image, maxFactor });
        g_sink->print({ title, QPageLayout::Portrait, report.toPlainText(), report.toHtml(), {} });
        return true;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return true;
    // Shrunk to one page, a deep picture's texts would come out too small
    // to read: below its own size it goes on over further pages instead.
    const double dotsPerPixel = printer.logicalDpiX() / 96.0;
    const QImage drawn = withoutBlankRight(image);
    const QRect page(0, 0, printer.width(), printer.height());
    if (fittedPicture(drawn.size(), page, maxFactor, dotsPerPixel).width() + 1 >= drawn.width() * dotsPerPixel)
        paintImage(painter, printer, image, maxFactor);
    else
        paintImagePages(painter, printer, image, rowEdges, maxFactor);
    paintReport(painter, printer, report, true);
    return true;
}

bool printReportAndPicture(QWidget *parent, const QTextDocument &report, const QImage &image, double maxFactor,
    const QString &title, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(parent, printer, reportPage(orientation), title))
        return false;
    if (g_sink) {
        g_sink->print({ title, orientation, report.toPlainText(), report.toHtml(), {} });
        g_sink->print({ title, orientation, {}, {}, image, maxFactor });
        return true;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return true;
    paintReport(painter, printer, report, false);
    // The picture's page turns to it; the layout holds from the next page.
    printer.setPageLayout(picturePage(image, orientation));
    printer.newPage();
    paintImage(painter, printer, image, maxFactor);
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

bool printImageToPdf(const QImage &image, const QString &path, QPageLayout::Orientation orientation, double maxFactor)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(picturePage(image, orientation));
    printPicture(printer, image, maxFactor);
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

void keepParagraphsOnOnePage(QTextDocument &document)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        format.setProperty(kKeepOnOnePage, true);
        cursor.setBlockFormat(format);
    }
}

void fillReport(QTextDocument &document, const QStringList &lines, int pointSize)
{
    QFont f(QStringLiteral("Courier New"), pointSize);
    f.setStyleHint(QFont::Monospace);
    fillReport(document, lines, ReportStyle { f, 0 });
}

} // namespace yarwick::platform
