#pragma once
// The reading-frame window's messages in both languages.

#include "core/windowrules/captions.h"

namespace yarwick::translation {

/// The result caption when a search found nothing.
inline constexpr TextPair kNoOrfCaption { u"No open reading frame", u"Sin marco de lectura" };

/// No ORF in any frame (largest over all frames), or none from an
/// alternative start.
inline constexpr TextPair kNoOrfInSequence {
    u"There is no full protein aminoacid sequence in this sequence of nucleotides",
    u"No hay secuencia de aminoacidos completa en esta secuencia de nucle\u00f3tidos"
};

/// Protein without a selected result line.
inline constexpr TextPair kClickOnePeptide { u"Please click on one sequence of aminoacids in the results",
    u"Haga click arriba sobre una secuencia de amino\u00e1cidos en el resultado" };

} // namespace yarwick::translation
