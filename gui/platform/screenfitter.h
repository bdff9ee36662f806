#pragma once
// Applies a screen fit to a window, once: the designed size, every font a
// widget carries and every fixed or minimum size scaled by the percentage,
// button fonts forced on small screens, no font below a readable size, and
// the window kept inside the screen.

#include "core/windowrules/screenfit.h"

#include <QSize>

class QWidget;

namespace yarwick::platform {

/// No text of a fitted window is smaller than this many pixels.
inline constexpr int kSmallestFontPixels = 9;

/// Scales the window's designed size and fonts, raising any font below
/// kSmallestFontPixels to it, and keeps the window inside the screen's
/// available area each time it is shown. A second call on the same window
/// does nothing. Returns the size given to the window.
QSize applyScreenFit(QWidget *window, const QSize &designedSize, const screenfit::Fit &fit);

/// Moves (and if need be shrinks) a window so that its frame lies inside
/// the screen's available area, grown to what its content needs where the
/// area allows, now and once more when the events of its showing are done.
void keepInsideAvailableArea(QWidget *window);

/// The same for a window the program is showing (called from its show
/// event, before it reaches the screen): a maximised window gets its normal
/// place inside the area too; centred puts it in the middle of the area.
void placeShownWindow(QWidget *window, bool centred = false);

/// A scroll area round a window's content, to be its central widget: the
/// content shows at its full size where there is room and scrolls where
/// there is not; the area asks for the content's own size, so that a window
/// sized by its content opens as large as without it.
QWidget *contentScrollArea(QWidget *content);

} // namespace yarwick::platform
