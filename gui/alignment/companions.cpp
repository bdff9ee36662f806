/*
 * Keeps the single opener table as a function-local static, built on first call.
 */
#include "gui/alignment/companions.h"

namespace yarwick::alignment {

Companions &companions()
{
    static Companions table;
    return table;
}

} // namespace yarwick::alignment
