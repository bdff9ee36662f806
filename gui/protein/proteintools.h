#pragma once
// The protein windows' launchers of the protein tools: analysis, amino-acid
// classes and comparison.

class ProteinWindow;
class QWidget;

namespace yarwick::protein {

/// Connects and enables the window's "Analyze protein", "Types of
/// aminoacids" and "Compare" buttons.
void connectProteinTools(ProteinWindow &window);

/// After a small screen's fit: no font of the window below 9 pixels.
void keepFontsReadable(QWidget *window);

} // namespace yarwick::protein
