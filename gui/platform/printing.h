#pragma once
// Printing of reports (a composed text document) and pictures. The print
// dialog comes first; nothing is printed when it is cancelled.

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QString>

#include <memory>
#include <span>
#include <vector>

class QTextDocument;
class QWidget;
class QPrinter;

namespace yarwick::platform {

struct PrintJob {
    QString title;
    /// As the window asks; a picture wider than tall is printed on a turned
    /// page whatever is asked (pictureOrientation).
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString plainText; ///< the report's text (empty for a picture)
    QString html; ///< the report as HTML, formats included
    QImage image; ///< the picture (null for a report)
    double maxFactor = 0; ///< a picture's largest enlargement on the page
};

/// Where a picture goes on a page: at the page's top-left corner, as wide as
/// the page where its height allows, with its aspect kept, at most maxFactor
/// times its own size. The page is in device dots, dotsPerPixel of them to a
/// picture pixel as a 96-dpi screen shows it (a 1200-dpi printer: 12.5).
QRect fittedPicture(const QSize &image, const QRect &page, double maxFactor, double dotsPerPixel = 1);

/// The page a picture prints on: turned (landscape) when the picture is
/// wider than tall, so that it fills the longer side of the paper.
QPageLayout::Orientation pictureOrientation(const QSize &picture);

/// The picture less the white columns at its right. A picture prints this
/// part: one drawn on a canvas as wide as its window, or a drawing on a
/// large canvas, fills the page's width with what is drawn, not with the
/// empty rest.
QImage withoutBlankRight(const QImage &picture);

/// Receives print jobs in place of the printer (tests install one).
class PrintSink {
public:
    virtual ~PrintSink() = default;
    virtual void print(const PrintJob &job) = 0;
};

PrintSink *setPrintSink(PrintSink *sink);

/// Shows the print dialog, then prints the document under the job title,
/// laid out by reportLayout for the chosen page. Returns false when the
/// dialog was cancelled.
bool printDocument(
    QWidget *parent, const QTextDocument &document, const QString &title, QPageLayout::Orientation orientation);

/// One print dialog, then each document as a print job of its own under
/// the same title on the printer chosen. Returns false, printing nothing,
/// when the dialog was cancelled.
bool printDocuments(QWidget *parent, std::span<const QTextDocument *const> documents, const QString &title,
    QPageLayout::Orientation orientation);

/// Shows the print dialog, then prints the picture scaled to the printable
/// area with its aspect kept, at most maxFactor times its own size, on a
/// page turned as pictureOrientation says.
bool printImage(
    QWidget *parent, const QImage &image, const QString &title, QPageLayout::Orientation orientation, double maxFactor);

/// As printImage, except that a picture taller than the page at that scale
/// is not shrunk to one page: it prints at the page's width (at most
/// maxFactor times its size) over as many pages as it needs, each page
/// ending at the lowest of the picture's row edges (its y's, ascending)
/// that fits, so no row is cut. A row taller than a page is cut where the
/// page ends.
bool printImagePages(
    QWidget *parent, const QImage &image, const QString &title, const std::vector<int> &rowEdges, double maxFactor);

/// One print dialog, then in one job: the picture, on one upright page when
/// it fits there at least at its own size (96 dpi), else at the page's
/// width over as many pages as it needs, ending pages at row edges as
/// printImagePages does; then the report from a new page. Returns false,
/// printing nothing, when the dialog was cancelled.
bool printPicturePagesAndReport(QWidget *parent, const QImage &image, const std::vector<int> &rowEdges,
    double maxFactor, const QTextDocument &report, const QString &title);

/// One print dialog, then two documents on the printer chosen: the picture
/// (portrait, fitted as printImage does) and the report in its orientation.
/// Returns false, printing nothing, when the dialog was cancelled.
bool printPictureAndReport(QWidget *parent, const QImage &image, double maxFactor, const QTextDocument &report,
    const QString &title, QPageLayout::Orientation reportOrientation);
/// One print dialog, then, in one job: the report in its orientation and the
/// picture on a page of its own after it, fitted and turned as printImage
/// does.
/// Returns false, printing nothing, when the dialog was cancelled.
bool printReportAndPicture(QWidget *parent, const QTextDocument &report, const QImage &image, double maxFactor,
    const QString &title, QPageLayout::Orientation orientation);

/// A report as it goes to paper: a copy of the document laid out at the
/// page's printable width in its own fonts (lengths and font sizes in
/// points), lines broken anywhere, on as many pages as it needs. When its
/// widest line is wider than the page, the fonts shrink a point at a time to
/// the largest size, down to 7 pt, at which it fits; a line too wide even
/// at 7 pt wraps and has no say in the size.
std::unique_ptr<QTextDocument> reportLayout(const QTextDocument &document, const QPageLayout &page);

/// The page a report starts from: A4 in the given orientation, 10 mm margins.
QPageLayout reportPage(QPageLayout::Orientation orientation);

/// Prints a document into a PDF file, with no dialog, laid out as printDocument does.
bool printDocumentToPdf(const QTextDocument &document, const QString &path, QPageLayout::Orientation orientation);

/// Prints a picture into a PDF file, with no dialog, fitted and turned as
/// printImage does.
bool printImageToPdf(const QImage &image, const QString &path, QPageLayout::Orientation orientation, double maxFactor);

/// How a report document looks: its font, black text, a left indent.
struct ReportStyle {
    QFont font;
    qreal leftMargin = 0;
};

/// A report document built from lines (a line may hold line breaks). A
/// font sized in pixels is printed at its size on a 96-dpi screen.
void fillReport(QTextDocument &document, const QStringList &lines, const ReportStyle &style);
/// Every paragraph of the document is kept on one page where it fits: a
/// page break falls between paragraphs, never inside one.
void keepParagraphsOnOnePage(QTextDocument &document);

/// The same in "Courier New" at a point size, no indent.
void fillReport(QTextDocument &document, const QStringList &lines, int pointSize = 10);

} // namespace yarwick::platform
