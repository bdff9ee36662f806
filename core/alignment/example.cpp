#include "core/alignment/example.h"

#include "core/twoseq/examplepair.h"

namespace yarwick::alignment {

// One pair serves the alignment window and the two-sequence window, so the
// two windows' examples can never drift apart.
QStringView exampleT001()
{
    static const QString text = twoseq::exampleT001();
    return text;
}

QStringView exampleT005()
{
    static const QString text = twoseq::exampleT005();
    return text;
}

} // namespace yarwick::alignment
