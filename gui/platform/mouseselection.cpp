#include "gui/platform/mouseselection.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace yarwick::platform {

namespace {
    const QMimeData *g_standIn = nullptr;
}

const QMimeData *mouseSelection()
{
    if (g_standIn)
        return g_standIn;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return nullptr;
    return clipboard->mimeData(QClipboard::Selection);
}

const QMimeData *setMouseSelection(const QMimeData *standIn)
{
    std::swap(g_standIn, standIn);
    return standIn;
}

} // namespace yarwick::platform
