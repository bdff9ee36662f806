#include "gui/platform/messages.h"

#include <QMessageBox>

namespace yarwick::platform {

namespace {
    MessageResponder *g_responder = nullptr;
}

MessageResponder *setMessageResponder(MessageResponder *responder)
{
    std::swap(g_responder, responder);
    return responder;
}

Answer ask(const QString &caption, const QString &text, Buttons buttons)
{
    const MessageBox box { caption, text, buttons };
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
    mb.setWindowModality(Qt::ApplicationModal);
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
