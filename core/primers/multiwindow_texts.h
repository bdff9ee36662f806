#pragma once
// Small texts of the multi-sequence primer window that its searches' tables
// do not carry: the refusal of Select All in a result list, and the reading
// of a record line handed over by another window.

#include <QString>

namespace yarwick::primers {

/// Select All with a result list focused: English for "En", Spanish for
/// "Es", empty (no message) for any other flag.
QString selectAllInListsText(const QString &language);

/// A record line written elsewhere as name, ">", bases, "<", rewritten as
/// this window writes it. The bases hold no ">", so the name is everything
/// before the last ">"; a name's own ">" and "<" are dropped there. A line
/// of another form is returned unchanged.
QString handedRecordLine(const QString &line);

} // namespace yarwick::primers
