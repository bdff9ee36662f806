#pragma once
// The translation window's companions: the graph and reading-frame windows
// on its frames, and the genetic-code table. The composition root registers
// how each is reached, so the translation window includes no other window's
// header; a test can put in its own opener. An empty opener does nothing.

#include "gui/translation/framesource.h"

#include <functional>

namespace yarwick::translation {

struct Companions {
    /// A new translation graph window on the frames of the source.
    std::function<void(const FrameSource &source)> graph;
    /// A new reading-frame window on the frames of the source.
    std::function<void(const FrameSource &source)> readingFrames;
    /// The genetic-code window shown, its texts in Spanish when spanish.
    std::function<void(bool spanish)> geneticCode;
};

/// The one table of the translation windows' openers.
Companions &companions();

} // namespace yarwick::translation
