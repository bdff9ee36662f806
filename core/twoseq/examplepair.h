#pragma once
// The example pair of the two-sequence and alignment windows: two related
// upper-case DNA texts, "T005" holding all of "T001" with 168 bases more.

#include <QString>

namespace yarwick::twoseq {

/// "T001": 2598 bases.
QString exampleT001();
/// "T005": 2766 bases, 18 and 150 bases inserted into "T001".
QString exampleT005();

} // namespace yarwick::twoseq
