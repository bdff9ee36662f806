#pragma once
// The alignment window's example pair, the same texts as the two-sequence
// window's (core/twoseq/examplepair.h): T005 is T001 with 18 bases put
// before it and 150 bases after its first 40.

#include <QStringView>

namespace yarwick::alignment {

/// "T001": 2598 bases.
QStringView exampleT001();
/// "T005": 2766 bases.
QStringView exampleT005();

} // namespace yarwick::alignment
