/*
 * Returns the same openers table to every caller; it is a static made on the first call.
 */
#include "gui/rflp/companions.h"

namespace yarwick::rflp {

Companions &companions()
{
    static Companions table;
    return table;
}

} // namespace yarwick::rflp
