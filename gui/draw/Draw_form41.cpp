#include "gui/draw/Draw_form41.h"

#include "gui/platform/picturerenderer.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm41> Form41;

namespace {
// The canvas as designed.
constexpr QSize kCanvasSize(2000, 500);
constexpr QPoint kPictureAt(10, 75);
constexpr QPoint kHeadlineAt(300, 35);
} // namespace

TForm41::TForm41(QWidget *parent)
    : ToolWindow(QStringLiteral("Draw"), parent, yarwick::platform::ToolWindow::Menus::Language)
{
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    body()->addWidget(RichEdit1, 1);
    m_canvas = QImage(kCanvasSize, QImage::Format_RGB32);
    m_canvas.fill(Qt::white);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(m_canvas));
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(Image1);
    body()->addWidget(ScrollBox1, 3);
}

void TForm41::ButtonIDIOMAClick()
{
    takeSpanishFromMain(QStringLiteral("Dibujar"));
}

void TForm41::takePicture(const QImage &picture, const QString &headline)
{
    // Room for the whole picture below its offset: nothing is cut off.
    const QSize size(std::max(kCanvasSize.width(), kPictureAt.x() + picture.width()),
        std::max(kCanvasSize.height(), kPictureAt.y() + picture.height()));
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        p.drawImage(kPictureAt, picture);
        if (!headline.isEmpty()) {
            p.setFont(yarwick::platform::pictureFont());
            p.setPen(Qt::black);
            const QFontMetrics fm(p.font());
            p.drawText(QPoint(kHeadlineAt.x(), kHeadlineAt.y() + fm.ascent()), headline);
        }
    }
    m_canvas = canvas;
    Image1->setPixmap(QPixmap::fromImage(m_canvas));
    Image1->resize(m_canvas.size());
}
