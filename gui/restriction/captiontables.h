#pragma once
// The restriction windows' captions in English (as designed) and Spanish,
// by object name, as their language steps set them; with the titles the
// windows' shapes and headers take.

#include "core/windowrules/captions.h"

#include <span>

namespace yarwick::restriction {

/// The restriction window's title and its header Cabecera.
inline constexpr TextPair kRestrictionTitle { u"Restriction", u"Restricci\u00f3n" };

/// The restriction window's captions. Gel, RFLP, the example sequence and
/// the vector buttons have none: they stay English.
std::span<const CaptionText> restrictionWindowCaptions();

/// The laboratory list's captions, the window's own first.
std::span<const CaptionText> labListCaptions();

/// The restriction-sites window's title and captions.
inline constexpr TextPair kSitesWindowTitle { u"Restriction Sites", u"Sitios de restricci\u00f3n" };
std::span<const CaptionText> sitesWindowCaptions();

/// The enzyme report's title and captions.
inline constexpr TextPair kReportWindowTitle { u"Report of enzymes", u"Informe de restricci\u00f3n" };
std::span<const CaptionText> enzymeReportCaptions();

} // namespace yarwick::restriction
