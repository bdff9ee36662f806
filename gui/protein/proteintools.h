#pragma once
// The protein windows' launchers of the protein tools: analysis, amino-acid
// classes and comparison.

class ProteinWindow;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace yarwick::protein {

/// Connects and enables the window's "Analyze protein", "Types of
/// aminoacids" and "Compare" buttons.
void connectProteinTools(ProteinWindow &window);

/// The protein tools' header bar ("Cabecera") with its text.
QLabel *headerBar(const QString &text);
/// A push button with its object name; a toggle button when toggle.
QPushButton *namedButton(const QString &name, const QString &text, bool toggle = false);
/// A label with its object name, in a text colour (a style-sheet colour).
QLabel *namedLabel(const QString &name, const QString &text, const QString &colour);

} // namespace yarwick::protein
