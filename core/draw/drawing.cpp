/*
 * Stateless helpers for the drawing window: the geometry of dragged shapes and the eraser, status
 * and header texts at fixed canvas points, lenient date parsing, the canvas icon as a display
 * list, and the picture-size check with its refusal messages. Each result depends only on the
 * arguments and constants; only the two date patterns are built once and kept.
 */
#include "core/draw/drawing.h"

#include <QRegularExpression>

#include <algorithm>

namespace yarwick::draw {

QRect shapeBox(QPoint from, QPoint to)
{
    // Built from its corners, not normalized(), which moves them by a pixel
    // when the drag went up or left.
    return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
        QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
}

// For example, from (10, 10) to (15, 20) gives (-5/2, -10/2) = (-2, -5), since truncation makes
// -5/2 equal -2 rather than -3.
QSize roundRectCorner(QPoint from, QPoint to)
{
    // C++ integer division truncates toward zero, as the corner rule wants.
    return QSize((from.x() - to.x()) / 2, (from.y() - to.y()) / 2);
}

QRect eraserSquare(QPoint at)
{
    // The square is centred on the point by integer halving: with size 13, x 100 gives columns 94
    // through 106.
    return QRect(at.x() - kEraserSize / 2, at.y() - kEraserSize / 2, kEraserSize, kEraserSize);
}

QString originText(QPoint at)
{
    return QStringLiteral("Origin: (%1, %2)").arg(at.x()).arg(at.y());
}

QString positionText(QPoint at)
{
    return QStringLiteral("Current mouse position: (%1, %2)").arg(at.x()).arg(at.y());
}

QList<HeaderText> recordHeader(const Record &r)
{
    // The left column of texts sits at x 50 and the right at x 650, in rows 15 pixels apart from y
    // 5. Only the date carries no label.
    return {
        { { 50, 5 }, QStringLiteral(" NAME of the INSERT= ") + r.name },
        { { 50, 20 }, QStringLiteral("Source= ") + r.source },
        { { 50, 35 }, QStringLiteral("species= ") + r.species },
        { { 50, 50 }, QStringLiteral("Memo= ") + r.memo },
        { { 650, 5 }, r.date },
        { { 650, 20 }, QStringLiteral("Vector= ") + r.vector },
        { { 650, 35 }, QStringLiteral("Colony= ") + r.colony },
    };
}

QString lengthLine(qsizetype length)
{
    return QStringLiteral("<------------Sequence Length= ") + QString::number(length)
        + QStringLiteral(" bp ----------->");
}

std::optional<QDate> readRecordDate(const QString &text)
{
    // The year-first pattern is tried before the day-first one. Either accepts any mix of "-", "/"
    // and "." as separators, and any text after whitespace.
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(\\s.*)?$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^\\s*(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{2}|\\d{4})(\\s.*)?$"));
    if (const auto m = iso.match(text); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // Numbers that match but form no real day, such as 2023-02-30, yield nothing rather than a
        // corrected date.
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        int year = m.captured(3).toInt();
        // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950.
        if (m.captured(3).size() == 2)
            year += year < 50 ? 2000 : 1900;
        const int a = m.captured(1).toInt(), b = m.captured(2).toInt();
        // Day first as the record files write it; a month-first date shows
        // itself by a first number that cannot be a month.
        QDate d(year, b, a);
        // For 03/04/2021, day first gives 3 April. For 04/25/2021, month 25 is invalid, so the
        // swap gives 25 April.
        if (!d.isValid())
            d = QDate(year, a, b);
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace yarwick::draw

namespace yarwick::draw {

picture::DisplayList canvasIcon()
{
    using namespace picture;
    constexpr Color grey { 128, 128, 128 };
    constexpr Color blue { 0, 0, 255 };
    constexpr Color wood { 230, 170, 40 };
    DisplayList icon;
    icon.width = 28;
    icon.height = 28;
    icon.background = Color { 192, 192, 192 };
    // The sheet, its map bar with a tag over part of it, the tag's label.
    icon.add(Rect { 1, 3, 24, 27, Pen { grey }, kWhite });
    icon.add(Rect { 3, 17, 22, 21, Pen { blue }, kWhite });
    icon.add(Rect { 8, 17, 13, 21, Pen { kRed }, kRed });
    icon.add(Line { 8, 13, 16, 13, Pen { kBlack } });
    // The pencil, lying across the sheet's top right corner.
    icon.add(Line { 15, 12, 24, 3, Pen { wood, 4 } });
    icon.add(Line { 24, 3, 26, 1, Pen { kRed, 3 } });
    icon.add(Line { 13, 14, 15, 12, Pen { kBlack, 2 } });
    return icon;
}

QPoint canvasIconPosition(const QString &origin)
{
    // Only the exact text "Align-Restrict" moves the icon to x 745; any other origin, including an
    // empty one, keeps x 1.
    return { origin == QLatin1String("Align-Restrict") ? 745 : 1, 1 };
}

bool pictureSizeAccepted(QSize size)
{
    // Zero or negative sides are refused. The area is multiplied in 64 bits, because 16384 x 16384
    // overflows int. For example, 8192 x 4096 passes both side checks but is refused for exceeding
    // 4096 x 4096 pixels.
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide
        && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

QString pictureTooLargeText(const QString &path, QSize size, bool spanish)
{
    const QString text = spanish
        ? QStringLiteral("%1 es una imagen de %2 x %3 píxeles; el lienzo de dibujo admite imágenes de como máximo %4 "
                         "píxeles por lado y %5 píxeles en total.")
        : QStringLiteral("%1 is a picture of %2 x %3 pixels; the drawing canvas takes pictures of at most %4 pixels a "
                         "side and %5 pixels in all.");
    // The chained arg calls fill %1 to %5 in order: path, width, height, side limit, then pixel
    // limit.
    return text.arg(path).arg(size.width()).arg(size.height()).arg(kMaxPictureSide).arg(kMaxPicturePixels);
}

QString notEnoughMemoryText(const QString &path, bool spanish)
{
    const QString text = spanish
        ? QStringLiteral("No hay memoria suficiente para abrir %1; el lienzo conserva su imagen.")
        : QStringLiteral("There is not enough memory to open %1; the canvas keeps its picture.");
    return text.arg(path);
}

} // namespace yarwick::draw
