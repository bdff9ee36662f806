/*
 * Routes every message box through ask(), which either defers it until a drag ends, hands it to an
 * installed MessageResponder, or shows a real QMessageBox. The responder is one global pointer
 * swapped in and out by setMessageResponder. A real box maps the Buttons choice to standard
 * buttons and an escape button, widens itself to fit the caption, and turns the pressed button
 * back into an Answer.
 */
#include "gui/platform/messages.h"

#include "gui/platform/dragging.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace yarwick::platform {

namespace {
    MessageResponder *g_responder = nullptr;
}

int boxWidthForCaption(const QString &caption)
{
    // Room for the caption and the title bar's own buttons.
    constexpr int kTitleBarButtons = 120;
    // For example, a caption 200 pixels wide in the subwindow title-bar font gives 320.
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + kTitleBarButtons;
}

MessageResponder *setMessageResponder(MessageResponder *responder)
{
    // swap puts the new responder in place and leaves the old one in the parameter to be returned.
    // Passing that value back later restores the earlier state.
    std::swap(g_responder, responder);
    return responder;
}

Answer ask(const QString &caption, const QString &text, Buttons buttons)
{
    const MessageBox box { caption, text, buttons };
    // Only OK-only boxes are deferred, because their answer is already known. The deferred call
    // runs after the drag and then shows the box or reaches the responder. Boxes that offer a
    // choice are asked at once, even during a drag.
    if (buttons == Buttons::Ok && handlingDrag()) {
        afterDrag(QCoreApplication::instance(), [caption, text] { ask(caption, text, Buttons::Ok); });
        return Answer::Ok;
    }
    if (g_responder)
        return g_responder->answer(box);

    QMessageBox::StandardButtons std = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok:
        std = QMessageBox::Ok;
        escape = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        std = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        std = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        std = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    }
    QMessageBox mb(QMessageBox::NoIcon, caption, text, std);
    mb.setEscapeButton(escape);
    // A box is as wide as its text; a short text would cut a longer caption.
    if (auto *grid = qobject_cast<QGridLayout *>(mb.layout()))
        grid->addItem(new QSpacerItem(boxWidthForCaption(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    mb.setWindowModality(Qt::ApplicationModal);
    // Any result other than Yes, No or Cancel, including Ok, is answered as Ok.
    switch (mb.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

void inform(const QString &caption, const QString &text)
{
    ask(caption, text, Buttons::Ok);
}

} // namespace yarwick::platform
