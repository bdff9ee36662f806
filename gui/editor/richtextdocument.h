#pragma once
// Rich text between the file codec and an editor: one block per paragraph,
// one character format per run. Formats a run leaves to the editor (no
// family, no size, the automatic colour) stay unset in the editor too, so a
// file read and written again keeps them open.

#include "core/common/rtf.h"

class QTextCharFormat;
class QTextDocument;

namespace yarwick::editor {

/// The character format of a run as the editor holds it.
QTextCharFormat charFormatOf(const rtf::CharFormat &format);
/// The run format of an editor's character format.
rtf::CharFormat runFormatOf(const QTextCharFormat &format);

/// Replaces the document's content by the rich text, as a file load does:
/// the undo history is cleared.
void setRichText(QTextDocument &document, const rtf::Document &text);

/// Replaces the document's content by plain text as a file load does, line
/// breaks as paragraphs and no format, straight from the text: read as rich
/// text a long file would be held a paragraph at a time first.
void setPlainText(QTextDocument &document, const QString &text);

/// The document's text with its formats.
rtf::Document richTextOf(const QTextDocument &document);

} // namespace yarwick::editor
