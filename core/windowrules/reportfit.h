#pragma once
// The screen fit of the restriction window's report and sites windows.

#include "core/windowrules/screenfit.h"

namespace yarwick::restriction {

/// The report and sites windows' fit: 112 % at 1152x864, 80 % at 1024x768,
/// else the ratio percent below the design size; then 70 % on a screen 600
/// high, 55 % on one at most 480 high. Nothing is moved.
screenfit::StagedFit reportWindowFit(int width, int height);

} // namespace yarwick::restriction
