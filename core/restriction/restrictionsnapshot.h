#pragma once
// What a restriction window hands to a graph or gel window it opens: the
// state of its last cut, its clean sequence, its file name and its linear
// result list. The companion keeps this copy, so a later load or cut in the
// restriction window does not change what an open graph or gel shows or
// locates.

#include "core/restriction/resultlines.h"

#include <QString>

namespace yarwick::restriction {

struct RestrictionSnapshot {
    QString stateText; ///< "", "LINEAL" or "CIRCULAR"
    QString cleanSequence; ///< the clean copy the cut was made on
    QString fileName; ///< the file path or source name
    ResultLines resultLines; ///< the linear result list
};

} // namespace yarwick::restriction
