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

/// Empties the document so that its store starts afresh. Text taken out
/// through a cursor stays in the store until the store is nearly full, so a
/// long text put in over another would leave it holding both. The first
/// paragraph's format and the modified mark stay as they were. Never call it
/// while an edit block is open on the document.
void emptyAfresh(QTextDocument &document);

/// The document's text with its formats.
rtf::Document richTextOf(const QTextDocument &document);

} // namespace yarwick::editor
