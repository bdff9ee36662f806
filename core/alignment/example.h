#pragma once
// The alignment window's example pair, generated once by
// tools/gen_alignment_example.py: T005 is T001 with 18 bases put before it
// and 150 bases after its first 40.

#include <QStringView>

namespace yarwick::alignment {

/// "T001": 2598 bases.
QStringView exampleT001();
/// "T005": 2766 bases.
QStringView exampleT005();

} // namespace yarwick::alignment
