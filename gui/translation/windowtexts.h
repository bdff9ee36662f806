#pragma once
// The translation windows' own texts: the caption tables their language
// steps apply, by object name, and their help menus.

#include "core/common/captions.h"

#include <QStringView>

#include <span>

namespace yarwick::translation {

/// The reading-frame window's captions (its own first) in English and Spanish.
std::span<const CaptionText> orfWindowCaptions();

/// The reading-frame window's help menus, item for item: "Help" with its
/// items (the last opens the genetic-code tables page), and the Spanish
/// "Ayuda".
inline constexpr QStringView kOrfHelpMenuTitle = u"Help";
inline constexpr QStringView kOrfHelpMenuTitleSpanish = u"Ayuda";
struct MenuItemText {
    QStringView name; ///< object name
    QStringView caption;
};
std::span<const MenuItemText> orfHelpMenu();
std::span<const QStringView> orfHelpMenuSpanish();

/// The graph window's captions (its own first) in English and Spanish,
/// the hidden hint included.
std::span<const CaptionText> graphWindowCaptions();

/// The graph window's Help menu, item for item (not translated, no item runs
/// a command; "-" is a separator).
std::span<const QStringView> graphHelpMenu();

/// The genetic-code window's captions (its own first) in English and
/// Spanish. The codon buttons, the heads and the messages stay in English.
std::span<const CaptionText> geneticCodeCaptions();
/// The genetic-code window's header font size once it reads Spanish.
inline constexpr int kGeneticCodeSpanishHeaderFontSize = 20;

} // namespace yarwick::translation
