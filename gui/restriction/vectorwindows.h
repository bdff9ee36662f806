#pragma once
// The windows of the cloning-vector sets, beside the sets' own data: each
// one's class, shape and size, and the restriction window's button that
// opens it.

#include "core/restriction/vectorsets.h"
#include "gui/platform/toolwindow.h"

#include <QSize>
#include <QStringView>

#include <span>

namespace yarwick::restriction {

struct VectorWindow {
    VectorKind kind;
    QStringView formClass; // "TForm5"
    QStringView openerButton; // the restriction window's button that opens it
    QStringView openerCaption;
    platform::WindowShape shape; // its caption, kept in Spanish too, and its commands' captions
    QSize clientSize; // designed client size, kept (no screen fit)
    int cutCircularWidth; // the bottom button's designed width
};

// The six windows in the order of the restriction window's vector panel.
std::span<const VectorWindow, 6> vectorWindows();

const VectorWindow &vectorWindow(VectorKind kind);

} // namespace yarwick::restriction
