#pragma once
// The primer windows' companions: the SNP window a multi-sequence window
// fills. The composition root registers how it is reached, so the primer
// windows include no other window's header; a test can put in its own
// opener. An empty opener does nothing.

#include "core/primers/reports.h"
#include "gui/platform/language.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// What the SNP window follows of the multi-sequence window that filled it,
/// read each time it is asked: its language and what its
/// report prints of it; nothing once that window is gone.
struct SnpFollowed {
    yarwick::platform::Language language = yarwick::platform::Language::Unset;
    yarwick::primers::MultiReportSource report;
};
using SnpSource = std::function<std::optional<SnpFollowed>()>;

namespace yarwick::primers {

struct Companions {
    /// The SNP window, shown, filled with the best pairs and following the
    /// source from now on; nothing when there is no SNP window.
    std::function<void(const QStringList &sense, const QStringList &antisense, SnpSource source)> snpPrimers;
};

/// The one table of the primer windows' openers.
Companions &companions();

} // namespace yarwick::primers
