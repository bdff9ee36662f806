#pragma once
// The font-and-colour dialog shared by every editor window: family, size,
// bold, italic, underline, strike-out and a colour from the sixteen named
// colours, with OK, Apply and Cancel.

#include "gui/platform/dialogs.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QSpinBox;

namespace yarwick::platform {

class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColorDialog(const FontChoice &initial, QWidget *parent = nullptr);

    FontChoice choice() const;

    /// Opens the dialog; onApply runs at each press of Apply. A test
    /// responder answers in place of the user.
    static std::optional<FontChoice> getFont(
        QWidget *parent, const FontChoice &initial, const std::function<void(const FontChoice &)> &onApply = {});

    /// The sixteen named colours the dialog offers, black first.
    static const QList<QPair<QString, QColor>> &namedColours();

signals:
    void applied(const yarwick::platform::FontChoice &choice);

private:
    QFontComboBox *m_family = nullptr;
    QSpinBox *m_size = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;
    QCheckBox *m_strike = nullptr;
    QComboBox *m_colour = nullptr;
    QColor m_otherColour;
};

} // namespace yarwick::platform
