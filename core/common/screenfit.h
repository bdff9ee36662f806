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

/// The composition window's rule: on a screen at most 600 pixels high 70 %
/// with every button font 6; otherwise no scaling.
Fit compositionWindowFit(int width, int height);

/// The database window's rule: the main window's percentage, then a second
/// scaling on small screens: exactly 600 pixels high 70 % more with button
/// fonts 6; at most 480 high 55 % more with fonts 5 (plain) and 4 (picture).
Fit databaseWindowFit(int width, int height);

} // namespace yarwick::screenfit
