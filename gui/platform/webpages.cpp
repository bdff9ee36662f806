/*
 * Sends each page either to an installed responder or to the desktop's URL handler, through one
 * file-level pointer that setWebPageResponder swaps.
 */
#include "gui/platform/webpages.h"

#include <QDesktopServices>

#include <utility>

namespace yarwick::platform {

namespace {
    WebPageResponder *g_responder = nullptr;
}

WebPageResponder *setWebPageResponder(WebPageResponder *responder)
{
    std::swap(g_responder, responder);
    return responder;
}

void openWebPage(const QUrl &url)
{
    // Empty or malformed addresses return here, before either the responder or the desktop is
    // tried.
    if (url.isEmpty() || !url.isValid())
        return;
    if (g_responder) {
        g_responder->open(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace yarwick::platform
