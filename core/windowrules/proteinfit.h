#pragma once
// A protein window's screen fit, as a plain computation of the screen size.

#include "core/windowrules/screenfit.h"

namespace yarwick::protein {

/// The two scalings of a protein window's screen fit: first the screen rule
/// (112 % at 1152 x 864, the window's own percentage at 1024 x 768, else the
/// ratio percent below the design size), then 70 % with 6-point buttons on
/// a screen exactly 600 high or 55 % with 5- and 4-point buttons at most 480
/// high. further is 100 when there is no second scaling.
struct ProteinFit {
    screenfit::Fit fit;
    int further = 100;
};

ProteinFit proteinWindowFit(int width, int height, int percentAt1024x768);

} // namespace yarwick::protein
