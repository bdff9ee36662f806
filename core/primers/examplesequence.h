#pragma once
// The primer window's example template: 1054 bases that give pairs of
// primers under the conditions the example sets.

namespace yarwick::primers {

/// One line of A, C, G and T.
extern const char *const kExampleTemplate;

} // namespace yarwick::primers
