#pragma once
// The protein windows' companions: Protein 1 to 5 by number, and the tools
// a protein window opens (analysis, amino-acid types, comparison). The
// composition root registers how each is reached, so no protein window
// includes another's header; a test can put in its own opener. An empty
// opener does nothing.

#include <QString>

#include <functional>

class ProteinWindow;

namespace yarwick::protein {

struct Companions {
    /// Protein window 1 to 5; null for another number or a window that is gone.
    std::function<ProteinWindow *(int number)> window;
    /// A new analysis window for the protein text and its file path.
    std::function<void(const QString &text, const QString &path)> analysis;
    /// A new amino-acid types window for the protein text and its file path.
    std::function<void(const QString &text, const QString &path)> aminoAcidTypes;
    /// The comparison window shown: the live one when reuse, else a new one.
    std::function<void(bool reuse)> comparison;
};

/// The one table of the protein windows' openers.
Companions &companions();

} // namespace yarwick::protein
