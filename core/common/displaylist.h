#pragma once
// A picture as plain data: the graph, gel, map and chart windows compute
// their rectangles, lines, ellipses and texts here, without a window, and one
// renderer in the GUI paints them. Coordinates are pixels from the picture's
// top-left corner, y growing downwards, as on a window's canvas.

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace yarwick::picture {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color &, const Color &) = default;
};

inline constexpr Color kBlack { 0, 0, 0 };
inline constexpr Color kWhite { 255, 255, 255 };
inline constexpr Color kNavy { 0, 0, 128 };
inline constexpr Color kRed { 255, 0, 0 };

enum class PenStyle { Solid, Dotted };

struct Pen {
    Color color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const Pen &, const Pen &) = default;
};

/// A canvas rectangle: the area from (x1, y1) up to but not including
/// (x2, y2), filled when a fill is given and outlined with the pen along its
/// edge. Reversed corners are taken as the same rectangle.
struct Rect {
    int x1, y1, x2, y2;
    Pen pen;
    std::optional<Color> fill;
    friend bool operator==(const Rect &, const Rect &) = default;
};

struct Line {
    int x1, y1, x2, y2;
    Pen pen;
    friend bool operator==(const Line &, const Line &) = default;
};

/// The ellipse inscribed in the rectangle (x1, y1)-(x2, y2).
struct Ellipse {
    int x1, y1, x2, y2;
    Pen pen;
    std::optional<Color> fill;
    friend bool operator==(const Ellipse &, const Ellipse &) = default;
};

/// A text with its top-left corner at (x, y) in the picture's default font,
/// on an opaque background when one is given.
struct Text {
    int x, y;
    QString text;
    Color color = kBlack;
    std::optional<Color> background;
    friend bool operator==(const Text &, const Text &) = default;
};

using Item = std::variant<Rect, Line, Ellipse, Text>;

struct DisplayList {
    int width = 0;
    int height = 0;
    Color background = kWhite;
    std::vector<Item> items;

    template <typename T> void add(T item) { items.emplace_back(std::move(item)); }
    /// The items of one kind, in drawing order (for tests and probes).
    template <typename T> std::vector<T> all() const
    {
        std::vector<T> out;
        for (const Item &i : items)
            if (const T *t = std::get_if<T>(&i))
                out.push_back(*t);
        return out;
    }
};

} // namespace yarwick::picture
