#pragma once
// The lines a sequence window prints: the program's name, the record, the
// file path and the sequence as the editor shows it.

#include "core/app/sequencefile.h"

#include <QStringList>

namespace yarwick::seqfile {

/// "Yarwick", a blank line, name, vector, species, origin, the date text as
/// the window keeps it, memo, the path, a blank line, then the editor's
/// text (its own line breaks kept).
QStringList printReportLines(
    const SequenceRecord &record, const QString &dateText, const QString &path, const QString &editorText);

} // namespace yarwick::seqfile
