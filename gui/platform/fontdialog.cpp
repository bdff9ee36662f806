/*
 * Builds the font-and-colour dialog from a FontChoice, reads its controls back into a FontChoice,
 * and runs it modally unless a test responder answers instead. The constructor fills a form from
 * the initial choice and matches its colour against the named list. A colour that matches none
 * becomes an extra last entry backed by m_otherColour, and choice() maps any index past the named
 * list back to that colour. Apply emits applied with the current choice while the dialog stays
 * open, and getFont forwards that signal to the caller's callback.
 */
#include "gui/platform/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace yarwick::platform {

// Built once on first call and shared by every dialog. The combo box's first sixteen indices
// follow this order, and choice() relies on that.
const QList<QPair<QString, QColor>> &FontColorDialog::namedColours()
{
    static const QList<QPair<QString, QColor>> colours = {
        { QStringLiteral("Black"), QColor(0, 0, 0) },
        { QStringLiteral("Maroon"), QColor(128, 0, 0) },
        { QStringLiteral("Green"), QColor(0, 128, 0) },
        { QStringLiteral("Olive"), QColor(128, 128, 0) },
        { QStringLiteral("Navy"), QColor(0, 0, 128) },
        { QStringLiteral("Purple"), QColor(128, 0, 128) },
        { QStringLiteral("Teal"), QColor(0, 128, 128) },
        { QStringLiteral("Gray"), QColor(128, 128, 128) },
        { QStringLiteral("Silver"), QColor(192, 192, 192) },
        { QStringLiteral("Red"), QColor(255, 0, 0) },
        { QStringLiteral("Lime"), QColor(0, 255, 0) },
        { QStringLiteral("Yellow"), QColor(255, 255, 0) },
        { QStringLiteral("Blue"), QColor(0, 0, 255) },
        { QStringLiteral("Fuchsia"), QColor(255, 0, 255) },
        { QStringLiteral("Aqua"), QColor(0, 255, 255) },
        { QStringLiteral("White"), QColor(255, 255, 255) },
    };
    return colours;
}

FontColorDialog::FontColorDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Font"));
    auto *form = new QFormLayout;
    m_family = new QFontComboBox;
    m_family->setCurrentFont(initial.font);
    form->addRow(tr("Font:"), m_family);
    m_size = new QSpinBox;
    m_size->setRange(1, 200);
    // A font set in pixels has a pointSize() of -1, so its size is converted at 3 points per 4
    // pixels: 16 px gives 12 pt. A 1 px font gives 0, which is lifted to 1 to stay inside the spin
    // box range.
    const int pt
        = initial.font.pointSize() > 0 ? initial.font.pointSize() : std::max(1, initial.font.pixelSize() * 3 / 4);
    m_size->setValue(pt);
    form->addRow(tr("Size:"), m_size);
    m_bold = new QCheckBox(tr("Bold"));
    m_bold->setChecked(initial.font.bold());
    m_italic = new QCheckBox(tr("Italic"));
    m_italic->setChecked(initial.font.italic());
    m_underline = new QCheckBox(tr("Underline"));
    m_underline->setChecked(initial.font.underline());
    m_strike = new QCheckBox(tr("Strikeout"));
    m_strike->setChecked(initial.font.strikeOut());
    form->addRow(m_bold);
    form->addRow(m_italic);
    form->addRow(m_underline);
    form->addRow(m_strike);
    m_colour = new QComboBox;
    int current = -1;
    for (int i = 0; i < namedColours().size(); ++i) {
        QPixmap swatch(16, 16);
        swatch.fill(namedColours()[i].second);
        m_colour->addItem(QIcon(swatch), namedColours()[i].first);
        // The match is exact QColor equality, so a colour that differs in any component falls
        // through to the extra entry below.
        if (namedColours()[i].second == initial.color)
            current = i;
    }
    if (current < 0) {
        // A colour outside the list (the editor's automatic text colour)
        // stays selected until the user picks a named one.
        m_otherColour = initial.color;
        m_colour->addItem(tr("Automatic"));
        // With sixteen named entries the extra one lands at index 16, which choice() treats as
        // past the named list.
        current = m_colour->count() - 1;
    }
    m_colour->setCurrentIndex(current);
    form->addRow(tr("Colour:"), m_colour);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Apply leaves the dialog open and reports the current controls; OK and Cancel close it
    // through accept and reject.
    connect(box->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { emit applied(choice()); });
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(box);
}

FontChoice FontColorDialog::choice() const
{
    FontChoice c;
    c.font = m_family->currentFont();
    // The size is always set in points, so a pixel-sized initial font comes back point-sized.
    c.font.setPointSize(m_size->value());
    c.font.setBold(m_bold->isChecked());
    c.font.setItalic(m_italic->isChecked());
    c.font.setUnderline(m_underline->isChecked());
    c.font.setStrikeOut(m_strike->isChecked());
    const int i = m_colour->currentIndex();
    // Indices 0 to 15 are named colours. The extra Automatic entry at 16 returns the colour kept
    // from the initial choice.
    c.color = i < namedColours().size() ? namedColours()[i].second : m_otherColour;
    return c;
}

std::optional<FontChoice> FontColorDialog::getFont(
    QWidget *parent, const FontChoice &initial, const std::function<void(const FontChoice &)> &onApply)
{
    // A responder's answer replaces the dialog entirely, so onApply is never called in that case.
    if (DialogResponder *r = dialogResponder())
        return r->font(initial);
    FontColorDialog dlg(initial, parent);
    if (onApply)
        connect(&dlg, &FontColorDialog::applied, &dlg, onApply);
    // Cancel or closing the window gives nullopt, but choices sent earlier through Apply have
    // already reached onApply.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.choice();
}

} // namespace yarwick::platform
