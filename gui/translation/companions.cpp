/*
 * Holds the single shared table of companion openers.
 */
#include "gui/translation/companions.h"

namespace yarwick::translation {

Companions &companions()
{
    static Companions table;
    return table;
}

} // namespace yarwick::translation
