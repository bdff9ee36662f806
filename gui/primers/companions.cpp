/*
 * One shared table of primer-window openers, built on first use.
 */
#include "gui/primers/companions.h"

namespace yarwick::primers {

Companions &companions()
{
    static Companions table;
    return table;
}

} // namespace yarwick::primers
