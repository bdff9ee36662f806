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

QSize roundRectCorner(QPoint from, QPoint to)
{
    // C++ integer division truncates toward zero, as the corner rule wants.
    return QSize((from.x() - to.x()) / 2, (from.y() - to.y()) / 2);
}

QRect eraserSquare(QPoint at)
{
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
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(\\s.*)?$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^\\s*(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{2}|\\d{4})(\\s.*)?$"));
    if (const auto m = iso.match(text); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year += year < 50 ? 2000 : 1900;
        const int a = m.captured(1).toInt(), b = m.captured(2).toInt();
        // Day first as the record files write it; a month-first date shows
        // itself by a first number that cannot be a month.
        QDate d(year, b, a);
        if (!d.isValid())
            d = QDate(year, a, b);
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace yarwick::draw
