/*
 * Holds the single Companions table, built on the first call.
 */
#include "gui/protein/companions.h"

namespace yarwick::protein {

Companions &companions()
{
    static Companions table;
    return table;
}

} // namespace yarwick::protein
