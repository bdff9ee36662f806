#pragma once
// How much a window scales itself for the screen it starts on, and where it
// opens. Pure functions of the screen size so that every window's rule is
// tested without a screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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

/// A fit in two steps: the screen rule, then a further scaling on small
/// screens (70 % with 6-point buttons on a screen exactly 600 high, 55 % with
/// 5- and 4-point buttons at most 480 high). further is 100 when there is no
/// second step.
struct StagedFit {
    Fit fit;
    int further = 100;
};

/// 112 % at 1152x864, percentAt1024x768 at 1024x768, else the ratio percent
/// when a ratio is below 1; then the small-screen step.
StagedFit stagedWindowFit(int width, int height, int percentAt1024x768);

/// The second scaling of sequence windows 2 to 5, on top of the first: 70 %
/// at a height of exactly 600, 55 % at heights up to 480, else 100.
int sequenceWindowSecondPercent(int height);

/// Sequence windows 2 to 5: the main window's first scaling, then the
/// second one (percent holds both, each truncated to a whole percent in
/// turn); button fonts 6 only at a height of exactly 600, 5 and 4 up to 480.
Fit sequenceWindowFit(int width, int height);
/// The composition window's rule: on a screen at most 600 pixels high 70 %
/// with every button font 6; otherwise no scaling.
Fit compositionWindowFit(int width, int height);

/// The database window's rule: the main window's percentage, then a second
/// scaling on small screens: exactly 600 pixels high 70 % more with button
/// fonts 6; at most 480 high 55 % more with fonts 5 (plain) and 4 (picture).
Fit databaseWindowFit(int width, int height);
/// The two steps as one fit: the screen rule's percentage times the further
/// small-screen step, with the step's button fonts.
Fit stagedWindowFitCombined(int width, int height, int percentAt1024x768);
/// The file browser's rule: 78 % on an 800x600 screen, 112 % at 1152x864,
/// and 80 % with the window maximised on a screen at most 480 high;
/// otherwise unchanged. No button fonts are forced.
struct BrowserFit {
    Fit fit;
    bool maximised = false;
};
BrowserFit fileBrowserFit(int width, int height);

} // namespace yarwick::screenfit

namespace yarwick::screenfit {

/// The save-contig window's rule, each step scaling the last: the ratio
/// percent when a ratio is below 1; 90 % more on a screen 1024 high; then
/// 70 % more with 6-point buttons on a screen 600 high, or else 112 % more
/// at 1152x864, 90 % more at 1024x768, or 55 % more with 5- and 4-point
/// buttons at most 480 high.
Fit saveContigWindowFit(int width, int height);

} // namespace yarwick::screenfit

namespace yarwick::screenfit {

/// A window about to open: its client size as the screen fit left it, the
/// client size at which its content needs no scrolling, where its frame's
/// top-left corner stands and the frame the window system draws round it.
struct WindowPlacing {
    QSize fitted;
    QSize content; ///< empty: the content asks for nothing beyond fitted
    QPoint frameAt;
    QMargins frame;
    bool centred = false; ///< placed in the middle of the area
    /// The breadth of a scroll bar: content that must scroll one way needs
    /// that much more room the other way.
    int scrollBar = 0;
};

/// The client rectangle the window opens with on a screen whose area left to
/// windows is \a available: the fitted size, grown to what the content needs
/// as far as the area allows and never larger than the area less the frame;
/// content that must scroll either way takes the whole area less the frame;
/// the frame where it stood (or centred in the area), then moved so that it
/// lies wholly inside the area. An empty area leaves the window as it is.
QRect placedWindow(const WindowPlacing &window, const QRect &available);

} // namespace yarwick::screenfit
