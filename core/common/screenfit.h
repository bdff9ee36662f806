#pragma once
// How much a window scales itself for the screen it starts on. Pure functions
// of the screen size so that every window's rule is tested without a screen.

namespace yarwick::screenfit {

struct Fit {
    int percent = 100; ///< scale of sizes and fonts; 100 = unchanged
    int plainButtonFont = 0; ///< font size forced on push buttons; 0 = keep
    int bitmapButtonFont = 0; ///< font size forced on picture buttons; 0 = keep
};

/// The width and height ratios against the 1280 x 810 design, each held in
/// single precision as the percentage rule needs.
float widthRatio(int width);
float heightRatio(int height);

/// Integer part of 100 x the smaller ratio (single-precision ratio, the
/// product in double precision).
int ratioPercent(int width, int height);

/// The main window's rule: 112 % at 1152x864, 80 % at 1024x768, else the
/// ratio percent when a ratio is below 1, else no scaling; button fonts 6 at
/// heights up to 600, 5 and 4 up to 480.
Fit mainWindowFit(int width, int height);

/// A fit in two scalings: the screen rule, then a further one on a small
/// screen (further 100 = none), with the button fonts it forces.
struct TwoStepFit {
    Fit fit;
    int further = 100;
};

/// The rule most tool windows share: 112 % at 1152 x 864, their own
/// percentage at 1024 x 768, else the ratio percent when a ratio is below 1;
/// then a further 70 % with 6-point buttons on a screen exactly 600 high, or
/// 55 % with 5-point push buttons and 4-point picture buttons at most 480 high.
TwoStepFit toolWindowFit(int width, int height, int percentAt1024x768 = 80);

} // namespace yarwick::screenfit
