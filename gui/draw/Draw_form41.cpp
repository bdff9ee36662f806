#include "gui/draw/Draw_form41.h"

#include "core/common/displaylist.h"
#include "gui/platform/picturerenderer.h"
#include "gui/platform/pictureview.h"
#include "gui/platform/windows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm41> Form41;

namespace {

// The canvas as designed.
constexpr QSize kCanvasSize(2000, 500);
// Rows of white kept under a handed-over picture.
constexpr int kCanvasMargin = 10;

QFrame *polylinkerPanel(const QString &name, const QString &text)
{
    auto *panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(text));
    return panel;
}

} // namespace

TForm41::TForm41(QWidget *parent)
    : ToolWindow(QStringLiteral("Draw"), parent, yarwick::platform::ToolWindow::Menus::Language)
{
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setMaximumHeight(120); // the canvas is the window's work area
    body()->addWidget(RichEdit1);

    auto *sizes = new QHBoxLayout;
    Edit2 = new QLineEdit(QString::number(kCanvasSize.width()));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit4 = new QLineEdit(QString::number(kCanvasSize.height()));
    Edit4->setObjectName(QStringLiteral("Edit4"));
    sizes->addWidget(Edit2);
    sizes->addWidget(Edit4);
    sizes->addStretch(1);
    body()->addLayout(sizes);

    auto *panels = new QHBoxLayout;
    Panel17 = polylinkerPanel(QStringLiteral("Panel17"), QStringLiteral("Enzymes in the left polylinker"));
    Panel18 = polylinkerPanel(QStringLiteral("Panel18"), QStringLiteral("Enzymes in the right polylinker"));
    panels->addWidget(Panel17);
    panels->addWidget(Panel18);
    body()->addLayout(panels);

    QImage blank(kCanvasSize, QImage::Format_RGB32);
    blank.fill(Qt::white);
    Image1 = new yarwick::platform::PictureView;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setImage(blank);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(Image1);
    body()->addWidget(ScrollBox1, 1);

    yarwick::platform::whenShown(this, [this] { ButtonIDIOMAClick(); });
}

QImage TForm41::canvas() const
{
    return Image1->image();
}

void TForm41::takeGraphPicture(const QImage &picture, QPoint at, const QString &origin, const QString &lengthLine)
{
    Label11 = origin;
    Panel17->hide();
    Panel18->hide();
    Edit2->setText(QString::number(picture.width()));
    Edit4->setText(QString::number(picture.height()));
    // The canvas grows to hold the whole picture where it is put, so that no
    // row or column of it is lost.
    const QSize size(std::max(kCanvasSize.width(), at.x() + picture.width()),
        std::max(kCanvasSize.height(), at.y() + picture.height() + kCanvasMargin));
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(at, picture);
    yarwick::picture::DisplayList line;
    line.add(yarwick::picture::Text { 300, 35, lengthLine, yarwick::picture::kBlack, yarwick::picture::kWhite });
    yarwick::platform::paintDisplayList(painter, line);
    painter.end();
    Image1->setImage(canvas);
}

void TForm41::ButtonIDIOMAClick()
{
    takeSpanishFromMain(QStringLiteral("Dibujar"));
}
