// Pictures on paper: what is drawn fills the page's width with its aspect
// kept, and a picture wider than tall turns the page. The PDF is rasterised
// with pdftoppm and the printed marks measured.
#include "gui/platform/printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace yarwick;

namespace {

// The first page of a PDF at the given resolution; null without pdftoppm.
QImage firstPage(const QString &pdf, int dpi)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    const QString stem = pdf + QStringLiteral("-page");
    QProcess p;
    p.start(tool,
        { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, stem });
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

// The box round every pixel that is not white.
QRect marks(const QImage &page)
{
    QRect box;
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(rgb.pixel(x, y)) < 200)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(PicturePages, WhatIsDrawnFillsThePageWidthOnAPageTurnedToThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *name;
        QSize canvas;
        QSize drawn; ///< the part drawn in, from the top-left corner; the rest is white
        QPageLayout::Orientation page;
        bool fillsWidth; ///< else the page's height is filled
    };
    const Case cases[] = {
        // The drawing window's canvas, drawn all over: once a thin strip at
        // the top of a portrait page.
        { "drawing canvas", { 2000, 500 }, { 2000, 500 }, QPageLayout::Landscape, true },
        // The RFLP graph drawn 700 pixels wide on a picture as wide as its
        // window: the drawn part fills the page.
        { "graph on a wide window", { 1300, 420 }, { 700, 420 }, QPageLayout::Landscape, true },
        { "pair map", { 660, 260 }, { 660, 260 }, QPageLayout::Landscape, true },
        // Drawn taller than wide once the blank is gone: upright, and as
        // high as the page.
        { "tall graph", { 1300, 1400 }, { 700, 1400 }, QPageLayout::Portrait, false },
        { "upright picture", { 400, 500 }, { 400, 500 }, QPageLayout::Portrait, true },
    };
    const int dpi = 30;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(c.canvas, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(QRect(QPoint(0, 0), c.drawn), Qt::darkBlue);
        EXPECT_EQ(platform::withoutBlankRight(picture).size(), c.drawn);
        const QString pdf = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(platform::printImageToPdf(picture, pdf, QPageLayout::Portrait, 4));
        const QImage page = firstPage(pdf, dpi);
        if (page.isNull())
            GTEST_SKIP() << "pdftoppm is not installed";
        EXPECT_EQ(page.width() > page.height(), c.page == QPageLayout::Landscape);
        // A4 less 10 mm margins on each side, in the picture's dots.
        const QRectF printable = platform::reportPage(c.page).paintRect(QPageLayout::Inch);
        const QRect box = marks(page);
        const QSizeF area = printable.size() * dpi;
        if (c.fillsWidth) {
            EXPECT_NEAR(box.width(), area.width(), 3);
        } else {
            EXPECT_NEAR(box.height(), area.height(), 3);
        }
        // The aspect kept, to a raster dot of the printed height.
        EXPECT_NEAR(double(box.width()) / box.height() / (double(c.drawn.width()) / c.drawn.height()), 1.0, 0.03);
        EXPECT_NEAR(box.left(), printable.left() * dpi, 2);
        EXPECT_NEAR(box.top(), printable.top() * dpi, 2);
    }
}

// A picture whose right edge is drawn, or that is drawn all over, keeps
// every column; a blank picture keeps one.
TEST(PicturePages, OnlyBlankColumnsAtTheRightAreLeftOff)
{
    QImage framed(300, 100, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).fillRect(0, 50, 300, 1, Qt::black);
    EXPECT_EQ(platform::withoutBlankRight(framed).size(), QSize(300, 100));
    QImage blank(300, 100, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(platform::withoutBlankRight(blank).size(), QSize(1, 100));
    QImage filled(300, 100, QImage::Format_RGB32);
    filled.fill(Qt::darkBlue);
    EXPECT_EQ(platform::withoutBlankRight(filled).size(), QSize(300, 100));
    QImage gap(300, 100, QImage::Format_RGB32);
    gap.fill(Qt::white);
    QPainter(&gap).fillRect(10, 90, 5, 10, Qt::red);
    EXPECT_EQ(platform::withoutBlankRight(gap).size(), QSize(15, 100));
}
