/*
 * Builds fonts at pixel sizes and applies fonts, style sheets and background colours to widgets;
 * the functions share no state and can be called in any order.
 */
#include "gui/platform/style.h"

#include <QFrame>
#include <QWidget>

namespace yarwick::platform {

QFont courierFont(int pixels)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(pixels);
    return f;
}

QFont pixelFont(const QString &family, int pixels, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void styleWidget(QWidget *widget, const QFont &font, const QString &sheet)
{
    widget->setFont(font);
    // An empty sheet leaves whatever style sheet the widget already has in place, so a call that
    // only sets a font clears nothing.
    if (!sheet.isEmpty())
        widget->setStyleSheet(sheet);
}

QFrame *colouredPanel(const QString &name, const QString &background)
{
    auto *p = new QFrame;
    p->setObjectName(name);
    // The selector names the frame's own object name, so only this frame takes the background and
    // the controls placed on it keep their own.
    if (!background.isEmpty())
        p->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(name, background));
    return p;
}

QString skyBlue()
{
    return QStringLiteral("rgb(135,206,235)");
}

QString headerBandSheet()
{
    return QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, stop:1 rgb(153,204,255)); padding: 4px;");
}

} // namespace yarwick::platform
