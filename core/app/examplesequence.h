#pragma once
// The built-in example: a DNA text of 2,960 upper-case bases, no separators.

#include <QString>

namespace yarwick {

extern const char *const ExampleSequence;

/// The example as text.
QString exampleSequence();

} // namespace yarwick
