#pragma once
// Paints a display list computed in the core. Every graph, gel, map and
// chart picture of the program goes through here, so they share one notion
// of a canvas rectangle, one default font and one way of drawing text on an
// opaque background.

#include "core/common/displaylist.h"

#include <QImage>

class QPainter;

namespace yarwick::platform {

/// The pictures' default font: 8 points at the screen's 96 dots an inch,
/// as a fixed pixel size so a picture looks the same on every screen.
QFont pictureFont();

/// Paints the items over whatever \a painter's device holds.
void paintDisplayList(QPainter &painter, const picture::DisplayList &list);

/// A new image of the list's size, filled with its background, with the
/// items painted on it.
QImage renderDisplayList(const picture::DisplayList &list);

} // namespace yarwick::platform
