#pragma once
// Screens a window test opens on, and rectangles written as a person reads
// them in a failure message.

#include <QRect>
#include <QSize>

#include <string>

namespace yarwick::test {

struct Screen {
    const char *name;
    QSize size;
    QRect available; ///< the part left to windows (panels and docks excluded)
};

/// "x,y wxh"
inline std::string rectText(const QRect &r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

} // namespace yarwick::test
