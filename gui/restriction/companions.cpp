/*
 * Returns the single Companions table, created on the first call.
 */
#include "gui/restriction/companions.h"

namespace yarwick::restriction {

Companions &companions()
{
    static Companions table;
    return table;
}

} // namespace yarwick::restriction
