#include "gui/editor/richtextdocument.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <cmath>

namespace yarwick::editor {

QTextCharFormat charFormatOf(const rtf::CharFormat &format)
{
    QTextCharFormat f;
    if (!format.family.isEmpty())
        f.setFontFamilies({ format.family });
    if (format.halfPoints > 0)
        f.setFontPointSize(format.halfPoints / 2.0);
    // Only what the run has: a plain run is an empty format, which the
    // loader need not apply at all.
    if (format.bold)
        f.setFontWeight(QFont::Bold);
    if (format.italic)
        f.setFontItalic(true);
    if (format.underline)
        f.setFontUnderline(true);
    if (format.strikeOut)
        f.setFontStrikeOut(true);
    if (format.colour) {
        const rtf::Rgb rgb = *format.colour;
        f.setForeground(QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)));
    }
    return f;
}

rtf::CharFormat runFormatOf(const QTextCharFormat &format)
{
    rtf::CharFormat f;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        f.family = families.first();
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        f.halfPoints = int(std::lround(format.fontPointSize() * 2));
    f.bold = format.fontWeight() >= QFont::DemiBold;
    f.italic = format.fontItalic();
    f.underline = format.fontUnderline();
    f.strikeOut = format.fontStrikeOut();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        const QColor c = format.foreground().color();
        f.colour = (rtf::Rgb(c.red()) << 16) | (rtf::Rgb(c.green()) << 8) | rtf::Rgb(c.blue());
    }
    return f;
}

namespace {

    /// A load into a document: one edit that first empties it. A load is no
    /// step to undo; recording the insertion of every line of a long file
    /// would take most of the time, so the history is off while it runs.
    class Load {
    public:
        explicit Load(QTextDocument &document)
            : m_document(document)
            , m_undo(document.isUndoRedoEnabled())
            , cursor(&document)
        {
            document.setUndoRedoEnabled(false);
            emptyAfresh(document);
            cursor.beginEditBlock();
            cursor.setBlockCharFormat(QTextCharFormat());
        }
        ~Load()
        {
            cursor.endEditBlock();
            m_document.setUndoRedoEnabled(m_undo);
        }
        Load(const Load &) = delete;
        Load &operator=(const Load &) = delete;

    private:
        QTextDocument &m_document;
        bool m_undo;

    public:
        QTextCursor cursor;
    };

} // namespace

void emptyAfresh(QTextDocument &document)
{
    const QTextBlockFormat first = document.begin().blockFormat();
    const bool modified = document.isModified();
    document.clear();
    QTextCursor(&document).setBlockFormat(first);
    document.setModified(modified);
}

void setPlainText(QTextDocument &document, const QString &text)
{
    Load load(document);
    load.cursor.insertText(text, QTextCharFormat());
}

void setRichText(QTextDocument &document, const rtf::Document &text)
{
    Load load(document);
    QTextCursor &c = load.cursor;
    // Runs of one format, across paragraphs, go in as one piece: a plain
    // text file of millions of letters is then one fragment, built at once,
    // and formatted once.
    QString pending;
    const rtf::CharFormat *pendingFormat = nullptr;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        const int start = c.position();
        c.insertFragment(QTextDocumentFragment::fromPlainText(pending));
        const QTextCharFormat f = charFormatOf(pendingFormat ? *pendingFormat : rtf::CharFormat {});
        if (!f.properties().isEmpty()) {
            const int end = c.position();
            c.setPosition(start);
            c.setPosition(end, QTextCursor::KeepAnchor);
            c.setCharFormat(f);
            c.clearSelection();
        }
        pending.clear();
    };
    bool first = true;
    for (const rtf::Paragraph &p : text.paragraphs) {
        if (!first)
            pending += u'\n';
        first = false;
        for (const rtf::Run &r : p.runs) {
            if (r.text.isEmpty())
                continue;
            if (pendingFormat && !(*pendingFormat == r.format)) {
                // The paragraph break before the run keeps the earlier format.
                flush();
            }
            pendingFormat = &r.format;
            pending += r.text;
        }
    }
    flush();
}

rtf::Document richTextOf(const QTextDocument &document)
{
    rtf::Document d;
    bool first = true;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (!first)
            d.newParagraph();
        first = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            QString t = frag.text();
            // Pictures and other objects have no place in the file; a U+FFFC
            // that the text itself holds is a character like any other.
            const QTextCharFormat format = frag.charFormat();
            if (format.isImageFormat() || format.objectType() != QTextFormat::NoObject)
                t.remove(QChar::ObjectReplacementCharacter);
            // A line separator ends a line as a paragraph does; the file
            // knows only paragraphs.
            const rtf::CharFormat run = runFormatOf(format);
            for (qsizetype at = 0;;) {
                const qsizetype end = t.indexOf(QChar::LineSeparator, at);
                if (end != at && at < t.size())
                    d.append(t.mid(at, (end < 0 ? t.size() : end) - at), run);
                if (end < 0)
                    break;
                d.newParagraph();
                at = end + 1;
            }
        }
    }
    return d;
}

} // namespace yarwick::editor
