#pragma once
// Applies a sequence file's run list to a rich-text editor, in one pass over
// the merged stretches the records leave.

#include "core/app/editing.h"
#include "core/app/formatrecord.h"

#include <functional>

class QTextCharFormat;
class QTextDocument;
class QTextEdit;

namespace yarwick::editor {

/// Where a text position lies in the document (no map: the same place).
using PositionMap = std::function<int(qsizetype)>;

/// Merges the format into the stretches of the document, as one edit.
void mergeFormatInto(QTextDocument &document, const QList<editing::Span> &ranges, const QTextCharFormat &format,
    const PositionMap &toDocument = {});

void applyRunsToEditor(QTextEdit *editor, const QList<seqfile::FormatRecord> &runs, seqfile::RunReader reader);
/// The run list over a text of the given length, placed through the map.
void applyRunsToDocument(QTextDocument &document, qsizetype textLength, const QList<seqfile::FormatRecord> &runs,
    seqfile::RunReader reader, const PositionMap &toDocument);

} // namespace yarwick::editor
