#pragma once
// The drawing window's computations: the box and corner of a dragged shape,
// the eraser's square, the pointer texts, the record header and length line
// written at the top of the canvas, and the lenient reading of a record date.

#include "core/common/displaylist.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace yarwick::draw {

/// The tools a drag draws with, numbered as the window keeps them.
enum class Shape { Line = 0, Rectangle = 1, Ellipse = 2, RoundRect = 3 };

/// The box with corners from and to, whichever way the drag went; both
/// corners lie inside it.
QRect shapeBox(QPoint from, QPoint to);

/// The rounded rectangle's corner ellipse: half the signed differences
/// from - to, each divided toward zero (a drag up and left gives positive
/// sizes, down and right negative ones; the painter uses their size).
QSize roundRectCorner(QPoint from, QPoint to);

/// The white square the eraser paints around a point.
inline constexpr int kEraserSize = 13;
QRect eraserSquare(QPoint at);

/// Status-bar texts for a press and for the pointer.
QString originText(QPoint at);
QString positionText(QPoint at);

/// One text of the record header and the point it is written at.
struct HeaderText {
    QPoint at;
    QString text;
};

struct Record {
    QString name, source, species, memo, date, vector, colony;
};

/// The seven header texts in writing order: name, source, species, memo,
/// date, vector, colony.
QList<HeaderText> recordHeader(const Record &record);

/// "<------------Sequence Length= N bp ----------->" at (300, 35).
inline constexpr QPoint kLengthLineAt { 300, 35 };
QString lengthLine(qsizetype length);

/// A record date as written by any usual locale: day first with "/", "."
/// or "-" separators, ISO year first, two- or four-digit years, an optional
/// time after a blank. Nothing when the text holds no date.
std::optional<QDate> readRecordDate(const QString &text);

/// The small canvas icon (Image2): a sheet with a pencil drawing a map bar
/// and a tag on it, 28 x 28 pixels.
picture::DisplayList canvasIcon();
/// Where the icon stands on the canvas: at x 745 on a picture from the RFLP
/// graph (origin "Align-Restrict"), which covers the top left corner, at
/// x 1 otherwise; always at y 1.
QPoint canvasIconPosition(const QString &origin);

/// The largest picture the canvas opens: a side of at most kMaxPictureSide
/// pixels and at most kMaxPicturePixels pixels in all (a 4096 x 4096 bitmap
/// takes 64 MiB). A picture file states its size before it is decoded, so a
/// few bytes that claim a huge picture are refused without decoding them.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr qint64 kMaxPicturePixels = qint64(4096) * 4096;
bool pictureSizeAccepted(QSize size);

/// The refusal of a picture larger than the canvas takes, naming its size
/// and the limits.
QString pictureTooLargeText(const QString &path, QSize size, bool spanish);
/// The message when a picture could not be held in memory.
QString notEnoughMemoryText(const QString &path, bool spanish);

} // namespace yarwick::draw
