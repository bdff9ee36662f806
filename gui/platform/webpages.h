#pragma once
// Web pages open in the desktop's browser through here, so that tests can
// see which address a command opens without starting a browser.

#include <QUrl>

namespace yarwick::platform {

/// Receives the pages the program opens in place of the desktop (tests
/// install one).
class WebPageResponder {
public:
    virtual ~WebPageResponder() = default;
    virtual void open(const QUrl &url) = 0;
};

/// Installs a responder (nullptr restores the desktop); returns the old one.
WebPageResponder *setWebPageResponder(WebPageResponder *responder);

/// Opens the page in the desktop's browser. An empty address (a page whose
/// host is not configured) opens nothing. A desktop without a browser is
/// no error of the program: the command goes on silently.
void openWebPage(const QUrl &url);

} // namespace yarwick::platform
