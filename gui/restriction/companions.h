#pragma once
// The windows a restriction window opens for itself (reports, the user
// enzyme, the laboratory list, the vector sets) act on that window: each
// opens a new one of its kind, made current, that keeps it as its opener.

#include "gui/platform/toolwindow.h"
#include "gui/restriction/restrictiontarget.h"

#include <QPointer>
#include <functional>
#include <type_traits>

namespace yarwick::restriction {

/// A new companion of the kind acting on the restriction window; prepare
/// runs after the opener is set and before the window is shown.
template <class T>
T *openCompanion(QPointer<T> &reference, RestrictionTarget *opener,
    const std::type_identity_t<std::function<void(T &)>> &prepare = {})
{
    return platform::openWindow<T>(reference, platform::Reuse::New, [opener, &prepare](T &w) {
        w.Opener = opener;
        if (prepare)
            prepare(w);
    });
}

} // namespace yarwick::restriction
