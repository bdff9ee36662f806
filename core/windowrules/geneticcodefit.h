#pragma once
// The genetic-code window's screen fit, as a plain computation of the
// screen size.

namespace yarwick::translation {

/// The genetic-code window's own screen fit, a percentage of its design size: 90 % on a
/// screen 600 high, 55 % at most 480 high, 80 % at heights 1024 and 960;
/// otherwise the height ratio (h / 810) when it is below the width ratio
/// (w / 1280), above 100 % too, else the width ratio when below 1, else 100.
/// Fonts and positions are not changed otherwise.
int geneticCodeWindowFit(int width, int height);

} // namespace yarwick::translation
