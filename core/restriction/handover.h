#pragma once

// Texts shared by the windows that hand an enzyme selection to the
// restriction window (laboratory list, cloning-vector sets).

#include "core/windowrules/captions.h"

#include <QStringView>

namespace yarwick::restriction {

// The restriction window has no sequence to cut (caption "Yarwick").
inline constexpr TextPair kFirstLoadSequence { u"Please, first load one sequence in the program of Restriction ",
    u"Cargue primero una secuencia en el programa de restricci\u00f3n " };
inline constexpr QStringView kHandOverCaption = u"Yarwick";

} // namespace yarwick::restriction
