#pragma once
// The result pane of the contig windows (the pair's own and the all-contigs
// view): how both show blocks and the joined contig, and print the pane.

#include "core/alignment/contig.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace yarwick::editor {
class TextEditor;
}

namespace yarwick::contigview {

/// Shows rows in blocks of 80 columns in a result editor: A's slice and the
/// match line in black, B's slice in red, then a line holding one blank.
void showBlocks(editor::TextEditor &pane, const contig::Rows &rows, const QString &match);

/// The same blocks, the match line made as they go in, a few blocks at a
/// time, so that neither the match line nor the pane's text is ever whole
/// in memory beside the pane; the writing is told to progress (0 to 1, not
/// including the end), and when it answers false the pane keeps what it
/// held and the answer is false.
bool showBlocks(editor::TextEditor &pane, const contig::Rows &rows, const contig::Progress &progress);

/// The contig in the pane with its red run from the first agreeing column;
/// returns the run record ("" when no column agrees).
QString showJoined(editor::TextEditor &pane, const contig::Joined &joined);

/// The print of a result pane under its header lines.
void printResult(QWidget *parent, const editor::TextEditor &pane, const QStringList &header);

} // namespace yarwick::contigview
