#pragma once
// Fonts and looks of the program's controls. A font always goes to the
// widget itself, never into its style sheet: the screen fit scales the fonts
// widgets carry, and a font written in a style sheet would keep its size.

#include <QFont>
#include <QString>

class QFrame;
class QWidget;

namespace yarwick::platform {

/// "Courier New" at a pixel size, with a monospace fallback.
QFont courierFont(int pixels = 13);

/// A font of the family at a pixel size.
QFont pixelFont(const QString &family, int pixels, bool bold = false, bool italic = false);

/// Gives the widget the font (scaled by the screen fit) and, when not
/// empty, a style sheet for the rest of its look (colours, padding).
void styleWidget(QWidget *widget, const QFont &font, const QString &sheet = QString());

/// A plain panel with a background colour of its own (not inherited by
/// the controls on it), named for the window's members.
QFrame *colouredPanel(const QString &name, const QString &background);

/// The sky blue of the command panels.
QString skyBlue();

/// The look of a window's header band: white fading to light blue.
QString headerBandSheet();

} // namespace yarwick::platform
