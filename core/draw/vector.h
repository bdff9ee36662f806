#pragma once
// The cloning-vector drawing: the stock pictures the drawing window stamps on
// its canvas (plasmid ring, resistance boxes, promoter arrows, arrow stamps),
// drawn here at their sizes and colours, and the captions and tags that the
// vector commands write around them.

#include "core/common/displaylist.h"
#include "core/draw/drawing.h"

#include <QPoint>
#include <QString>

namespace yarwick::draw {

inline constexpr picture::Color kOrange { 255, 128, 0 };
inline constexpr picture::Color kLime { 0, 255, 0 };
inline constexpr picture::Color kSilver { 192, 192, 192 };
inline constexpr picture::Color kGrey { 128, 128, 128 };

enum class Stock {
    Ring, ///< 736 x 134, the plasmid ring with its top cut off
    Amp, ///< 104 x 27 orange resistance boxes
    Kan,
    Neo,
    LeftPromoter, ///< 75 x 54, lime arrow to the right, "Sp6"
    RightPromoter, ///< 62 x 51, lime arrow to the left, "T7"
    RightStamp, ///< 41 x 30, blue arrow to the right on silver
    LeftStamp, ///< 41 x 30, blue arrow to the left on silver
};

/// The stock picture, with its size and its background.
picture::DisplayList stockPicture(Stock stock);

/// Whether the picture is laid on the canvas without its background (the
/// colour of its bottom-left pixel): all but the resistance boxes.
bool drawnTransparent(Stock stock);

/// Where the vector commands put the picture on the canvas; a stamp goes
/// where it is dropped, and this is where it waits before it moves.
QPoint stockPlace(Stock stock);

/// A stamp's top-left corner while the pointer is at \a pointer.
QPoint stampCorner(QPoint pointer);

/// The other-resistance box: red with a black edge at (216, 240)-(325, 270)
/// with the first ten characters of \a text.
picture::DisplayList otherResistance(const QString &text);

/// "T7>---<Sp6": the arrows' own names covered, T7 on the left arrow and
/// Sp6 on the right one.
picture::DisplayList swappedPromoterNames();

/// A typed promoter name over the left or right arrow, after blanks that
/// cover the name it had.
picture::DisplayList leftPromoterName(const QString &name);
picture::DisplayList rightPromoterName(const QString &name);

enum class Side { Left, Right };

/// A polylinker tag: the enzymes' names above one end of the bar, a line
/// down to it, and the two end boxes ("PL" on the left). Nothing for an
/// empty \a enzymes.
picture::DisplayList polylinkerTag(Side side, const QString &enzymes);

/// The plasmid captions at the top of the canvas; trailing blanks cover the
/// rest of an older, longer caption.
picture::Text plasmidNameCaption(const QString &name);
picture::Text plasmidSizeCaption(const QString &size);
picture::Text vectorCaption(const QString &vector);

/// The seven record texts written by "Draw vector", on white.
picture::DisplayList recordHeaderTexts(const Record &record);

} // namespace yarwick::draw
