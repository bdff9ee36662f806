/*
 * Holds the picture, fixes the widget's size to it, and repaints only the exposed rectangle from
 * it. Each mouse press position is emitted before the base class handles the press.
 */
#include "gui/pictures/pictureview.h"

#include <QMouseEvent>
#include <QPainter>

namespace yarwick::platform {

PictureView::PictureView(QWidget *parent)
    : QWidget(parent)
{
}

void PictureView::setImage(const QImage &image)
{
    m_image = image;
    setFixedSize(m_image.size());
    update();
}

void PictureView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

} // namespace yarwick::platform
