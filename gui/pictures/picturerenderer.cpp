/*
 * Turns the core's display-list items into QPainter calls. paintDisplayList switches antialiasing
 * off, sets the picture font, then visits the items in list order with Painter, so later items
 * paint over earlier ones. save and restore leave the caller's painter as it was.
 * renderDisplayList makes an RGB32 image of at least 1x1, fills it with the list's background, and
 * paints the items on it.
 */
#include "gui/pictures/picturerenderer.h"

#include <QFontMetrics>
#include <QPainter>

#include <variant>

namespace yarwick::platform {

namespace {

    QColor qcolor(picture::Color c)
    {
        return QColor(c.r, c.g, c.b);
    }

    QPen qpen(const picture::Pen &pen)
    {
        QPen p(qcolor(pen.color));
        p.setWidth(pen.width);
        p.setStyle(pen.style == picture::PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
        // Flat caps and miter joins make lines and corners end at their given coordinates rather
        // than half a pen width beyond them.
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        return p;
    }

    // A canvas rectangle covers x1..x2-1 and y1..y2-1; its outline lies inside.
    QRect area(int x1, int y1, int x2, int y2)
    {
        // Corners may come in either order: (10,5) and (4,20) give x 4..9 and y 5..19, a 6 by 15
        // rectangle; equal x or equal y gives an empty one.
        return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    }

    struct Painter {
        QPainter &p;

        void operator()(const picture::Rect &r) const
        {
            const QRect a = area(r.x1, r.y1, r.x2, r.y2);
            // A rectangle that covers no pixels draws nothing, not even its outline.
            if (a.isEmpty())
                return;
            if (r.fill)
                p.fillRect(a, qcolor(*r.fill));
            p.setPen(qpen(r.pen));
            p.setBrush(Qt::NoBrush);
            // An aliased outline one pixel wide on a w x h area is drawn by
            // drawRect with (w - 1) x (h - 1).
            p.drawRect(a.adjusted(0, 0, -1, -1));
        }
        void operator()(const picture::Line &l) const
        {
            p.setPen(qpen(l.pen));
            p.drawLine(l.x1, l.y1, l.x2, l.y2);
        }
        void operator()(const picture::Ellipse &e) const
        {
            // A wide pen is centred on the ellipse's path.
            p.setPen(qpen(e.pen));
            p.setBrush(e.fill ? QBrush(qcolor(*e.fill)) : QBrush(Qt::NoBrush));
            p.drawEllipse(area(e.x1, e.y1, e.x2, e.y2));
        }
        void operator()(const picture::Text &t) const
        {
            const QFontMetrics metrics(p.font());
            // The background box starts at (t.x, t.y) and is as wide as the text's advance and as
            // tall as the font, so t.y is the top of the text.
            const QRect box(t.x, t.y, metrics.horizontalAdvance(t.text), metrics.height());
            if (t.background)
                p.fillRect(box, qcolor(*t.background));
            p.setPen(qcolor(t.color));
            // drawText takes a baseline, so the ascent is added to put the glyphs inside the box
            // that starts at t.y.
            p.drawText(t.x, t.y + metrics.ascent(), t.text);
        }
    };

} // namespace

QFont pictureFont()
{
    // 8 points at 96 dots an inch is 8 * 96 / 72 = 10.67, rounded to 11 pixels. NoAntialias
    // matches the aliased drawing in paintDisplayList.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void paintDisplayList(QPainter &painter, const picture::DisplayList &list)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(pictureFont());
    const Painter visit { painter };
    for (const picture::Item &item : list.items)
        std::visit(visit, item);
    painter.restore();
}

QImage renderDisplayList(const picture::DisplayList &list)
{
    // A zero or negative size still gives a 1x1 image, which a painter can open.
    QImage image(std::max(list.width, 1), std::max(list.height, 1), QImage::Format_RGB32);
    image.fill(qcolor(list.background));
    QPainter painter(&image);
    paintDisplayList(painter, list);
    return image;
}

} // namespace yarwick::platform
