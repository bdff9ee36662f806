#pragma once
// The protein windows' launchers of the protein tools: analysis, amino-acid
// classes and comparison.

class ProteinWindow;

namespace yarwick::protein {

/// Connects and enables the window's "Analyze protein", "Types of
/// aminoacids" and "Compare" buttons.
void connectProteinTools(ProteinWindow &window);

} // namespace yarwick::protein
