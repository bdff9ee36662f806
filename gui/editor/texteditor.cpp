#include "gui/editor/texteditor.h"

#include "gui/editor/editorformat.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/fontdialog.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>

namespace yarwick::editor {

namespace {
    QTextCharFormat plainSequenceFormat()
    {
        QTextCharFormat f;
        f.setFont(platform::courierFont(13));
        f.setForeground(Qt::black);
        return f;
    }

    seqfile::Rgb toRgb(const QColor &c)
    {
        return (seqfile::Rgb(c.red()) << 16) | (seqfile::Rgb(c.green()) << 8) | seqfile::Rgb(c.blue());
    }

    QTextCharFormat choiceFormat(const platform::FontChoice &choice)
    {
        QTextCharFormat f;
        f.setFont(choice.font, QTextCharFormat::FontPropertiesAll);
        if (choice.color.isValid())
            f.setForeground(choice.color);
        return f;
    }

    // A layout on screen (groups of ten, the ruler) has positions that are
    // not the sequence's.
    bool showsLayout(const QString &text)
    {
        return text.contains(u'|') || text.contains(QChar(0x00B7));
    }
} // namespace

TextEditor::TextEditor(QObject *parent)
    : QObject(parent)
{
    m_edit = new QTextEdit;
    m_edit->setObjectName(QStringLiteral("RichEdit1"));
    m_edit->setFont(platform::courierFont(13));
    connect(m_edit, &QTextEdit::textChanged, this, &TextEditor::textChanged);
    m_viewport = m_edit->viewport();
    m_viewport->installEventFilter(this);
    m_edit->installEventFilter(this);
}

TextEditor::~TextEditor() = default;

QString TextEditor::text() const
{
    return m_edit->toPlainText();
}

void TextEditor::setText(const QString &text)
{
    QTextDocument *doc = m_edit->document();
    if (doc->toPlainText() == text && doc->characterCount() > 1)
        return;
    if (text.isEmpty() && doc->isEmpty())
        return;
    QTextCursor c(doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    // A fragment builds all the lines at once; inserting the text through
    // the cursor would make them one by one, several times slower on long
    // layouts. Either way the rewrite is one step of the editor's undo.
    c.removeSelectedText();
    if (!text.isEmpty()) {
        c.insertFragment(QTextDocumentFragment::fromPlainText(text));
        // The format goes on the new text only: formatting the old text
        // first made the undo of this step place the caret past the end.
        c.select(QTextCursor::Document);
    }
    c.setCharFormat(plainSequenceFormat());
    c.endEditBlock();
    caretToStart();
}

void TextEditor::rewrite(const QString &text)
{
    QTextDocument *doc = m_edit->document();
    if (doc->isEmpty() || doc->toPlainText() != text) {
        setText(text);
        return;
    }
    // The same letters still lose the marks and fonts the old text carried;
    // only the format changes, which spares a long text its rebuild.
    QTextCursor c(doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.setCharFormat(plainSequenceFormat());
    c.endEditBlock();
    caretToStart();
}

bool TextEditor::isEmpty() const
{
    return m_edit->document()->isEmpty();
}

bool TextEditor::isModified() const
{
    return m_edit->document()->isModified();
}

void TextEditor::setModified(bool modified)
{
    m_edit->document()->setModified(modified);
}

QTextDocumentFragment TextEditor::content() const
{
    return QTextDocumentFragment(m_edit->document());
}

void TextEditor::setContent(const QTextDocumentFragment &fragment)
{
    FormatGuard guard(*this);
    QTextCursor c(m_edit->document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.insertFragment(fragment);
    c.endEditBlock();
}

void TextEditor::replaceRange(qsizetype start, qsizetype end, const QString &text)
{
    QTextCursor c(m_edit->document());
    c.setPosition(int(start));
    c.setPosition(int(end), QTextCursor::KeepAnchor);
    c.insertText(text);
}

void TextEditor::undo()
{
    m_edit->undo();
}

qsizetype TextEditor::caretPosition() const
{
    return m_edit->textCursor().position();
}

qsizetype TextEditor::selectionStart() const
{
    return m_edit->textCursor().selectionStart();
}

qsizetype TextEditor::selectionEnd() const
{
    return m_edit->textCursor().selectionEnd();
}

bool TextEditor::hasSelection() const
{
    return m_edit->textCursor().hasSelection();
}

QString TextEditor::selectedText() const
{
    return m_edit->textCursor().selectedText();
}

void TextEditor::clearSelection()
{
    QTextCursor c = m_edit->textCursor();
    c.clearSelection();
    m_edit->setTextCursor(c);
}

void TextEditor::setTypingFormat(const QTextCharFormat &format)
{
    m_edit->setCurrentCharFormat(format);
}

void TextEditor::focus()
{
    m_edit->setFocus();
}

void TextEditor::selectRange(qsizetype start, qsizetype length)
{
    QTextCursor c(m_edit->document());
    const int end = m_edit->document()->characterCount() - 1;
    c.setPosition(int(std::clamp<qsizetype>(start, 0, end)));
    c.setPosition(int(std::clamp<qsizetype>(start + length, 0, end)), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(c);
}

void TextEditor::caretToStart()
{
    m_edit->setTextCursor(QTextCursor(m_edit->document()));
}

void TextEditor::textChanged()
{
    // The document knows whether it is empty without building the text.
    if (m_formatting || m_edit->document()->isEmpty())
        return;
    m_edit->document()->setModified(true);
    emit edited();
}

// ---------------------------------------------------------------------------
// Formats

void TextEditor::formatRanges(const QList<editing::Span> &ranges, const QTextCharFormat &format)
{
    FormatGuard guard(*this);
    mergeFormatInto(*m_edit->document(), ranges, format);
}

QList<editing::Span> TextEditor::formatCharacters(
    const std::function<bool(QChar)> &accept, const QTextCharFormat &format)
{
    const auto ranges = editing::runsWhere(text(), accept);
    formatRanges(ranges, format);
    return ranges;
}

qsizetype TextEditor::colourCharacters(const std::function<bool(QChar)> &accept, const QColor &colour)
{
    QTextCharFormat f;
    f.setForeground(colour);
    const auto ranges = formatCharacters(accept, f);
    if (ranges.isEmpty())
        return 0;
    selectRange(ranges.last().start + ranges.last().length - 1, 1);
    qsizetype count = 0;
    for (const auto &r : ranges)
        count += r.length;
    return count;
}

void TextEditor::colourAll(const QColor &colour)
{
    FormatGuard guard(*this);
    QTextCursor c(m_edit->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setForeground(colour);
    c.mergeCharFormat(f);
    caretToStart();
}

// ---------------------------------------------------------------------------
// Run list and the font command

QList<seqfile::FormatRecord> TextEditor::runList() const
{
    QList<seqfile::FormatRecord> runs;
    for (const QString &line : m_runLines)
        if (auto r = seqfile::FormatRecord::parse(line))
            runs.append(*r);
    return runs;
}

void TextEditor::setRunList(const QList<seqfile::FormatRecord> &runs)
{
    m_runLines.clear();
    for (const auto &r : runs)
        m_runLines.append(r.text());
}

void TextEditor::applyRuns(const QList<seqfile::FormatRecord> &runs, seqfile::RunReader reader)
{
    FormatGuard guard(*this);
    applyRunsToEditor(m_edit, runs, reader);
}

bool TextEditor::chooseFont(QWidget *parent, qsizetype sequenceLength)
{
    using namespace platform;
    QTextCursor sel = m_edit->textCursor();
    const int s = sel.selectionStart();
    const int n = sel.selectionEnd() - s;
    const QTextCharFormat current = sel.charFormat();
    FontChoice initial;
    initial.font = current.font();
    initial.color = current.foreground().color();
    const auto chosen = FontColorDialog::getFont(parent, initial, [this](const FontChoice &c) { applyFontChoice(c); });
    if (!chosen)
        return false;

    seqfile::FontChoice record;
    // The editor's automatic text colour is no named colour, and not black:
    // it leaves the colour records alone.
    record.colour = chosen->color.isValid() ? toRgb(chosen->color) : seqfile::Rgb(0x1000000);
    record.bold = chosen->font.bold();
    record.italic = chosen->font.italic();
    record.underline = chosen->font.underline();
    record.strikeOut = chosen->font.strikeOut();
    setRunList(seqfile::afterFontChoice(runList(), s, n, sequenceLength, record));

    FormatGuard guard(*this);
    sel.mergeCharFormat(choiceFormat(*chosen));
    selectRange(s, n);
    return true;
}

void TextEditor::applyFontChoice(const platform::FontChoice &choice)
{
    FormatGuard guard(*this);
    QTextCursor sel = m_edit->textCursor();
    sel.mergeCharFormat(choiceFormat(choice));
}

// ---------------------------------------------------------------------------
// Find and replace

void TextEditor::findNext(const platform::FindReplaceDialog *dialog, qsizetype from, const QString &endCaption,
    const QString &endText, qsizetype restart)
{
    const QString what = dialog->findText();
    const QString t = text();
    if (what.isEmpty())
        return;
    const qsizetype found = editing::findText(t, what, from, dialog->matchCase(), dialog->wholeWord());
    // Nothing found leaves the caret at the end of the text.
    selectRange(found < 0 ? t.size() : found, found < 0 ? 0 : what.size());
    m_edit->setFocus();
    if (m_edit->textCursor().selectionStart() == t.size()) {
        platform::inform(endCaption, endText);
        selectRange(restart, 0);
    }
}

int TextEditor::replaceAll(const QString &what, const QString &with, bool matchCase, bool wholeWord)
{
    const auto result
        = editing::replaceAll(text(), what, with, m_edit->textCursor().selectionStart(), matchCase, wholeWord);
    if (result.replaced.isEmpty())
        return 0;
    QTextCursor edit(m_edit->document());
    edit.beginEditBlock();
    for (const auto &r : result.replaced) {
        edit.setPosition(int(r.start));
        edit.setPosition(int(r.start + r.length), QTextCursor::KeepAnchor);
        edit.insertText(with);
    }
    edit.endEditBlock();
    m_edit->setTextCursor(edit);
    m_edit->ensureCursorVisible();
    return int(result.replaced.size());
}

void TextEditor::replaceAllAndReport(platform::FindReplaceDialog *dialog)
{
    const int count = replaceAll(dialog->findText(), dialog->replaceText(), dialog->matchCase(), dialog->wholeWord());
    dialog->close();
    platform::inform(
        QStringLiteral("Replace Text"), QStringLiteral("Finished searching text.\r\n%1 replacements made.").arg(count));
}

void TextEditor::replaceSelection(const QString &with)
{
    QTextCursor cur = m_edit->textCursor();
    if (cur.hasSelection()) {
        cur.insertText(with);
        m_edit->setTextCursor(cur);
    }
}

// ---------------------------------------------------------------------------
// Clipboard and caret status

bool TextEditor::cut()
{
    if (!m_edit->hasFocus())
        return false;
    m_edit->cut();
    return true;
}

bool TextEditor::copy()
{
    if (!m_edit->hasFocus())
        return false;
    m_edit->copy();
    return true;
}

void TextEditor::paste()
{
    if (!m_edit->hasFocus())
        return;
    m_edit->paste();
    if (m_typeCheck)
        m_typeCheck();
    {
        FormatGuard guard(*this);
        QTextCursor all(m_edit->document());
        all.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setFontFamilies({ QStringLiteral("Courier New") });
        all.mergeCharFormat(f);
    }
    caretToStart();
    if (!m_edit->document()->isEmpty())
        m_edit->document()->setModified(true);
}

bool TextEditor::selectAll()
{
    if (!m_edit->hasFocus())
        return false;
    m_edit->selectAll();
    return true;
}

std::optional<QString> TextEditor::caretPositionText(bool fromOne) const
{
    if (showsLayout(text()))
        return std::nullopt;
    const int caret = m_edit->textCursor().selectionStart();
    if (fromOne)
        return QStringLiteral("Nucleotide position=") + QString::number(caret + 1);
    if (caret == 0)
        return std::nullopt;
    return QStringLiteral("Nucleotide position=") + QString::number(caret);
}

std::optional<QString> TextEditor::selectionLengthText() const
{
    if (showsLayout(text()))
        return std::nullopt;
    const QTextCursor c = m_edit->textCursor();
    return QStringLiteral("Selected=") + QString::number(c.selectionEnd() - c.selectionStart());
}

bool TextEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+V in the editor is the menu's Paste, with its type check.
    if (watched == m_edit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    // Compared by address only: while the editor is being destroyed its
    // children are removed after its own part is gone.
    if (watched == m_viewport) {
        // The editor places the caret first; the status bar reads it after.
        if (event->type() == QEvent::MouseButtonPress)
            QMetaObject::invokeMethod(this, &TextEditor::mousePressed, Qt::QueuedConnection);
        else if (event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(this, &TextEditor::mouseReleased, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace yarwick::editor
