#pragma once
// Texts of the windows that hand an enzyme selection to the restriction
// window (laboratory list, cloning-vector sets) and of their help menus.

#include "core/windowrules/captions.h"

#include <QStringView>

#include <span>

namespace yarwick::restriction {

// The restriction window has no sequence to cut (caption "Yarwick").
inline constexpr TextPair kFirstLoadSequence { u"Please, first load one sequence in the program of Restriction ",
    u"Cargue primero una secuencia en el programa de restricci\u00f3n " };
inline constexpr QStringView kHandOverCaption = u"Yarwick";

/// The "Help" / "Ayuda" menu's title.
inline constexpr TextPair kRestrictionHelpTitle { u"Help", u"Ayuda" };

// The laboratory list's two help menus, item for item; "-" is a separator.
std::span<const TextPair> labListHelpMenu();

} // namespace yarwick::restriction
