#pragma once

// A translated reading frame shown under the text map's base lines, so that
// sites can be read against codons. The frame is the restriction window's
// own: lower-case standard code, cells of a letter and two full stops
// ("m" gives "M.."), "*.." for a stop, "XXX" for three characters that are
// no codon, and "_" in front of frames 2 and 3. It is not the translation
// window's frame text (which uses "·", "NO=" and other fillers).

#include "core/restriction/textmap.h"

#include <QString>
#include <QStringView>

namespace yarwick::restriction {

/// Frame f (1, 2 or 3) of the clean sequence: f - 1 characters "_", then a
/// three-character cell per complete codon from base f on. Character j
/// stands under base j; bases after the last complete codon get no cell.
/// Any other f gives an empty text.
QString mapFrameText(QStringView cleanSequence, int frame);

/// The saved text map (lines separated by "\n") with a line of the frame
/// text under each base line: the next 60 characters of the frame (fewer at
/// its end, an empty line once it is used up). A base line is the line
/// after a block's mark line (only "*" and "|"), so every block gets its
/// slice whatever letters its bases are.
QString framesUnderMap(QStringView savedMap, QStringView frameText);
/// The same for a map kept as a value.
QString framesUnderMap(const TextMap &map, const QString &frameText);

/// The map with one paragraph per block, as the editor shows it: lines
/// inside a block joined by U+2028, blocks (each ending in two lines " ")
/// separated by "\n".
QString mapParagraphs(QStringView map);

/// The frame commands' refusal: the shown text holds no map ("*").
bool framesMayShow(QStringView shownText);
inline constexpr QStringView kFramesNeedMap = u"Please, make the restriction first";
inline constexpr QStringView kFramesNeedMapCaption = u"Yarwick-RESTRICTION";

} // namespace yarwick::restriction
