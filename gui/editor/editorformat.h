#pragma once
// Applies a sequence file's run list to a rich-text editor, in one pass over
// the merged stretches the records leave.

#include "core/app/formatrecord.h"

class QTextEdit;

namespace yarwick::editor {

void applyRunsToEditor(QTextEdit *editor, const QList<seqfile::FormatRecord> &runs, seqfile::RunReader reader);

} // namespace yarwick::editor
