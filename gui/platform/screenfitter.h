#pragma once
// Applies a screen fit to a window, once: the designed size, every font a
// widget carries and every fixed or minimum size scaled by the percentage,
// button fonts forced on small screens.

#include "core/common/screenfit.h"

#include <QSize>

class QWidget;

namespace yarwick::platform {

/// Scales the window's designed size and fonts. A second call on the same
/// window does nothing. Returns the size given to the window.
QSize applyScreenFit(QWidget *window, const QSize &designedSize, const screenfit::Fit &fit);

} // namespace yarwick::platform
