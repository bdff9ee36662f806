#pragma once
// Applies a sequence file's run list to a rich-text editor, in one pass over
// the merged stretches the records leave.

#include "core/app/editing.h"
#include "core/app/formatrecord.h"

class QTextCharFormat;
class QTextDocument;
class QTextEdit;

namespace yarwick::editor {

/// Merges the format into the stretches of the document, as one edit.
void mergeFormatInto(QTextDocument &document, const QList<editing::Span> &ranges, const QTextCharFormat &format);

void applyRunsToEditor(QTextEdit *editor, const QList<seqfile::FormatRecord> &runs, seqfile::RunReader reader);

} // namespace yarwick::editor
