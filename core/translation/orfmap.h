#pragma once
// The reading-frame window's map: an axis of 600 pixels for the translated
// bases, the length of the input above it, and the ORFs of the last search as
// bars with their start bases. The alternative-start map has an axis of 575
// pixels scaled by the frame text's length. Each function gives the whole
// picture after its search, so the window only paints what it is handed.
//
// Scales are held in single precision, as the map has always computed them;
// a position times the scale is then taken whole (truncated toward zero).

#include "core/common/displaylist.h"
#include "core/translation/orf.h"

#include <vector>

namespace yarwick::translation {

/// The map picture's size (the picture control as designed).
inline constexpr int kOrfMapWidth = 1000;
inline constexpr int kOrfMapHeight = 1000;

inline constexpr picture::Color kOrfGreen { 0, 128, 0 };

/// trunc(v x scale) with scale = span / length in single precision; 0 when
/// length is 0 (there is no scale then: callers draw no bars).
int orfMapOffset(qsizetype v, int span, qsizetype length);

/// The line above the axis: "  TOTAL LENGTH OF THE INPUT NUCLEOIDE SEQUENCE: "
/// + L + " bp", or its Spanish text.
QString orfMapLengthText(qsizetype inputLength, bool spanish);

/// The map reset: white, the length line at (250, 2) and the axis, a black
/// outline from (25, 40) to (625, 50). The window's first drawing outlines
/// the axis with the canvas's 1-pixel pen; every later drawing with 2.
picture::DisplayList orfMapReset(qsizetype inputLength, bool spanish, bool firstDrawing = false);

/// After the largest-ORF search of one frame: the reset and, when an ORF was
/// found, its green bar from its position in the loaded text and its base
/// as text under the bar's left end. inputLength 0 draws the reset only.
picture::DisplayList largestOrfMap(qsizetype inputLength, const LargestOrf &orf, bool spanish);

/// After the search over all frames with a winner: the winner's bar from its
/// base, the base and the last base before the stop, "   (Nucleotide
/// position)" and the amino-acid count.
picture::DisplayList largestInAllMap(qsizetype inputLength, const LargestOrf &winner, bool spanish);

/// After a nested listing that found ORFs: the frame caption at (50, 2), and
/// per ORF a green bar, a red stop mark and its start base, each further label
/// 15 pixels lower with a line up to the bar.
picture::DisplayList nestedOrfMap(qsizetype inputLength, int frame, const std::vector<NestedOrf> &orfs, bool spanish);

/// The bar colour of an alternative start codon: GTG blue, TTG teal, CTG
/// maroon, ATT yellow.
picture::Color startCodonColour(StartCodon codon);

/// After an alternative-start search: white; when ORFs were found an outline
/// from (25, 40) to (600, 50) scaled by 575 / frameLength (the characters of
/// the searched frame's text), and per ORF a bar in the codon's colour, a red
/// stop mark and its start base with a line up to the bar.
picture::DisplayList alternativeStartMap(
    qsizetype frameLength, const std::vector<AlternativeStartOrf> &orfs, StartCodon codon);

} // namespace yarwick::translation
