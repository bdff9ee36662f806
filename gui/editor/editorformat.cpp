/*
 * Applies character formats to stretches of a Qt text document. mergeFormatInto merges one given
 * format into each span. applyRunsToDocument first lets seqfile::resolveRuns turn a run list into
 * formatted spans, then builds a format for each span. Both map text positions through an optional
 * map and wrap every change in one edit block, so a single undo reverts the whole pass.
 */
#include "gui/editor/editorformat.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace yarwick::editor {

namespace {
    int place(const PositionMap &toDocument, qsizetype position)
    {
        // An empty std::function tests false, so the default {} map leaves each position as it is.
        return toDocument ? toDocument(position) : int(position);
    }
} // namespace

void mergeFormatInto(
    QTextDocument &document, const QList<editing::Span> &ranges, const QTextCharFormat &format, const PositionMap &map)
{
    QTextCursor c(&document);
    c.beginEditBlock();
    for (const auto &r : ranges) {
        c.setPosition(place(map, r.start));
        c.setPosition(place(map, r.start + r.length), QTextCursor::KeepAnchor);
        c.mergeCharFormat(format);
    }
    c.endEditBlock();
}

void applyRunsToEditor(QTextEdit *editor, const QList<seqfile::FormatRecord> &runs, seqfile::RunReader reader)
{
    // The editor's own plain-text length bounds the runs, and with no map the positions land one
    // to one.
    applyRunsToDocument(*editor->document(), editor->toPlainText().size(), runs, reader, {});
}

void applyRunsToDocument(QTextDocument &document, qsizetype textLength, const QList<seqfile::FormatRecord> &runs,
    seqfile::RunReader reader, const PositionMap &map)
{
    const auto spans = seqfile::resolveRuns(runs, textLength, reader);
    QTextCursor c(&document);
    c.beginEditBlock();
    for (const auto &span : spans) {
        c.setPosition(place(map, span.start));
        c.setPosition(place(map, span.start + span.length), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        // Bold, italic, underline and strike-out are always set, false included, so the merge also
        // clears them. Colour and family change only when the span carries them.
        f.setFontWeight(span.format.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(span.format.italic);
        f.setFontUnderline(span.format.underline);
        f.setFontStrikeOut(span.format.strikeOut);
        if (const auto rgb = span.format.colour)
            f.setForeground(QColor((*rgb >> 16) & 0xFF, (*rgb >> 8) & 0xFF, *rgb & 0xFF));
        if (span.format.courierNew)
            f.setFontFamilies({ QStringLiteral("Courier New") });
        c.mergeCharFormat(f);
    }
    c.endEditBlock();
}

} // namespace yarwick::editor
