#include "gui/editor/texteditor.h"

#include "gui/editor/editorformat.h"
#include "gui/editor/richtextdocument.h"
#include "gui/platform/dragging.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/fontdialog.h"
#include "gui/platform/messages.h"
#include "gui/platform/mouseselection.h"
#include "gui/platform/progress.h"
#include "gui/platform/style.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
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

    // Marks a paragraph that goes on with the line of the one before it.
    constexpr int kContinues = QTextFormat::UserProperty + 0x4C;

    // About as many characters as a paragraph can hold while a key in it
    // stays well under a frame.
    constexpr int kParagraphTarget = 4096;

    // Short lines share a paragraph, joined by a line separator, which
    // counts one position as a paragraph break does: the document keeps
    // several hundred bytes a paragraph, and a listing of a long sequence
    // has hundreds of thousands of lines. Only lines whose paragraph holds
    // no long line are joined, so a long line's paragraphs stay its own,
    // and only in a long text: a short one keeps a paragraph a line. A text
    // that brings line separators of its own has chosen its paragraphs.
    constexpr QChar kJoin = QChar::LineSeparator;
    constexpr qsizetype kJoinFrom = qsizetype(1) << 16;

    /// True when the lines of a text going into a document of the given
    /// length once it is in are to share paragraphs.
    bool joinsLinesOf(const QString &text, qsizetype documentLength)
    {
        return documentLength > kJoinFrom && !text.contains(kJoin);
    }

    /// True when a paragraph holds joined lines; read a fragment at a
    /// time, since a long line's paragraph can be millions of characters.
    bool holdsJoins(const QTextBlock &block)
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(kJoin))
                return true;
        return false;
    }

    QTextBlockFormat lineStartFormat(QTextBlockFormat format)
    {
        format.clearProperty(kContinues);
        return format;
    }

    QTextBlockFormat continuationFormat(QTextBlockFormat format)
    {
        format.setProperty(kContinues, true);
        return format;
    }

    // The document's own plain-text reading of a paragraph's characters.
    void plainCharacters(QString &text, qsizetype from)
    {
        QChar *c = text.data() + from;
        QChar *const end = text.data() + text.size();
        for (; c != end; ++c) {
            const char16_t u = c->unicode();
            if (u == 0x2028 || u == 0x2029)
                *c = u'\n';
            else if (u == 0x00A0)
                *c = u' ';
        }
    }
} // namespace

struct TextEditor::Held {
    /// The characters ('\n' between lines) a byte each, half the memory,
    /// or as they are when one of them needs more than a byte.
    QByteArray bytes;
    QString text;
    bool packed = true;
    struct Run {
        qsizetype end;
        int format;
    };
    std::vector<Run> runs;
    std::vector<QTextCharFormat> formats;
    struct Line {
        QTextBlockFormat block;
        QTextCharFormat chars;
    };
    std::vector<Line> lines;
    /// The line breaks (in held positions) that joined two lines inside a
    /// paragraph; every other break ended one.
    std::vector<qsizetype> joins;
    std::optional<QTextBlockFormat> firstLine;

    qsizetype size() const { return packed ? bytes.size() : text.size(); }
    /// About the memory it holds: the letters, and each format as the few
    /// hundred bytes a format's own data takes.
    qsizetype memory() const
    {
        constexpr qsizetype kFormat = 256;
        return (packed ? bytes.size() : 2 * text.size()) + qsizetype(runs.size() * sizeof(Run))
            + kFormat * qsizetype(formats.size() + 2 * lines.size()) + qsizetype(joins.size() * sizeof(qsizetype));
    }
    /// Gathered a byte a letter for as long as every letter fits in one.
    void append(QStringView letters)
    {
        if (packed && std::all_of(letters.begin(), letters.end(), [](QChar c) { return c.unicode() < 0x100; })) {
            const qsizetype at = bytes.size();
            bytes.resize(at + letters.size());
            std::transform(
                letters.begin(), letters.end(), bytes.begin() + at, [](QChar c) { return char(c.unicode()); });
            return;
        }
        if (packed) {
            text = QString::fromLatin1(bytes);
            bytes = QByteArray();
            packed = false;
        }
        text += letters;
    }
    QString piece(qsizetype from, qsizetype n) const
    {
        return packed ? QString::fromLatin1(bytes.constData() + from, n) : text.mid(from, n);
    }
    /// Where the first line break from from on stands before to, or -1.
    qsizetype lineBreak(qsizetype from, qsizetype to) const
    {
        const qsizetype at = packed ? QByteArrayView(bytes.constData() + from, to - from).indexOf('\n')
                                    : QStringView(text).mid(from, to - from).indexOf(u'\n');
        return at < 0 ? -1 : from + at;
    }
};

struct TextEditor::Step {
    qsizetype start = 0;
    qsizetype length = 0; ///< of what the text holds there now
    Held held; ///< what the text held there before (or after, once undone)
    qsizetype anchorBefore = 0, caretBefore = 0, anchorAfter = 0, caretAfter = 0;
    StepKind kind = StepKind::Command;
};

class TextEditor::Recording {
public:
    Recording(
        TextEditor &editor, qsizetype start, qsizetype end, StepKind kind = StepKind::Command, bool forCancel = false)
        : m_editor(editor)
    {
        editor.openStep(start, end, kind, forCancel);
    }
    ~Recording()
    {
        if (!m_abandoned)
            m_editor.closeStep();
    }
    /// True when the changes so far can be taken back: the step is the
    /// outermost and holds what it replaced.
    bool canAbandon() const { return m_editor.m_recordDepth == 1 && m_editor.m_open; }
    void abandon()
    {
        m_editor.abandonStep();
        m_abandoned = true;
    }
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

private:
    TextEditor &m_editor;
    bool m_abandoned = false;
};

class TextEditor::Presentation {
public:
    explicit Presentation(TextEditor &editor)
        : m_editor(editor)
        , m_modified(editor.m_edit->document()->isModified())
    {
        ++editor.m_presenting;
    }
    // The document marks itself changed by any edit.
    ~Presentation()
    {
        if (--m_editor.m_presenting == 0)
            m_editor.m_edit->document()->setModified(m_modified);
    }
    Presentation(const Presentation &) = delete;
    Presentation &operator=(const Presentation &) = delete;

private:
    TextEditor &m_editor;
    bool m_modified;
};

// The editor widget: keys, the clipboard and drops that meet the seam
// between two paragraphs of one line act as they would inside the line.
class SequenceEdit final : public QTextEdit {
public:
    explicit SequenceEdit(TextEditor *owner)
        : m_owner(owner)
    {
    }
    /// Puts the data in at the caret as the editor's own paste does.
    void insertData(const QMimeData *source) { insertFromMimeData(source); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    /// The text around the selection a key or an input method can change:
    /// the paragraphs it touches and one either side.
    std::pair<qsizetype, qsizetype> reach() const;
    void editKey(QKeyEvent *event);
    /// Whether a drag comes from this editor's own text.
    bool fromHere(const QDropEvent *event) const
    {
        return s_dragging == this || event->source() == this || event->source() == viewport();
    }
    /// A stretch of this text dropped back into it: taken from where it
    /// was and put in where it lands, one step of the history.
    void moveSelection(QDropEvent *event);
    /// Text dragged in from elsewhere is offered as a copy, whatever the
    /// desktop proposes: its source keeps it.
    void offerCopy(QDragMoveEvent *event);
    /// Drags the selection: within this text it moves; anywhere else it is
    /// a copy, whatever the target answers.
    void dragSelection();
    TextEditor *m_owner;
    /// Where the left button went down inside a selection the editor kept,
    /// until a drag starts or the button comes up.
    std::optional<QPoint> m_dragFrom;
    /// The editor whose text is being dragged.
    static inline const SequenceEdit *s_dragging = nullptr;
    /// A drag of this text took the press: its release is the drag's end.
    bool m_dragged = false;
};

std::pair<qsizetype, qsizetype> SequenceEdit::reach() const
{
    const QTextCursor c = textCursor();
    QTextBlock first = document()->findBlock(c.selectionStart());
    if (first.previous().isValid())
        first = first.previous();
    QTextBlock last = document()->findBlock(c.selectionEnd());
    if (last.next().isValid())
        last = last.next();
    return { m_owner->toText(first.position()), m_owner->toText(last.position() + last.length() - 1) };
}

void SequenceEdit::keyPressEvent(QKeyEvent *event)
{
    // The part's own undo and redo know which steps changed the whole text.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (!isReadOnly())
            m_owner->undoOrRedo(event->matches(QKeySequence::Undo));
        event->accept();
        return;
    }
    const int key = event->key();
    static constexpr int kMoves[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta };
    if (isReadOnly() || std::find(std::begin(kMoves), std::end(kMoves), key) != std::end(kMoves)
        || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        editKey(event);
        return;
    }
    // Letters typed one after another are one step, as are Backspaces or
    // Deletes pressed one after another.
    using Kind = TextEditor::StepKind;
    Kind kind = Kind::Command;
    if (!textCursor().hasSelection() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (key == Qt::Key_Backspace)
            kind = Kind::Backspace;
        else if (key == Qt::Key_Delete)
            kind = Kind::Delete;
        else if (key != Qt::Key_Return && key != Qt::Key_Enter && !event->text().isEmpty()
            && event->text().at(0).isPrint())
            kind = Kind::Typing;
    }
    const auto [from, to] = reach();
    TextEditor::Recording step(*m_owner, from, to, kind);
    editKey(event);
}

void SequenceEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const auto [from, to] = reach();
    TextEditor::Recording step(*m_owner, from, to);
    QTextEdit::inputMethodEvent(event);
}

void SequenceEdit::offerCopy(QDragMoveEvent *event)
{
    if (!fromHere(event) && event->isAccepted() && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void SequenceEdit::dragEnterEvent(QDragEnterEvent *event)
{
    QTextEdit::dragEnterEvent(event);
    offerCopy(event);
}

void SequenceEdit::dragMoveEvent(QDragMoveEvent *event)
{
    QTextEdit::dragMoveEvent(event);
    offerCopy(event);
}

void SequenceEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const bool insertable = !isReadOnly() && data && canInsertFromMimeData(data);
    if (insertable && fromHere(event) && event->dropAction() == Qt::MoveAction) {
        moveSelection(event);
        return;
    }
    if (!insertable || fromHere(event)) {
        // A copy within the text can land anywhere in it.
        TextEditor::Recording step(*m_owner, 0, m_owner->length());
        QTextEdit::dropEvent(event);
        return;
    }
    // Text from elsewhere comes in as a paste does, where it lands. The
    // mark that showed where it would land goes first. It is taken as a
    // copy: a move the desktop proposes would have another window, or
    // another program, cut it from where it came. The window's check, which
    // may ask or tell, follows once the drag is over.
    QDragLeaveEvent leave;
    QTextEdit::dragLeaveEvent(&leave);
    setTextCursor(cursorForPosition(event->position().toPoint()));
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    m_owner->dropData(data);
}

void SequenceEdit::moveSelection(QDropEvent *event)
{
    // The stretch can leave from anywhere in the text and land anywhere.
    TextEditor::Recording step(*m_owner, 0, m_owner->length());
    QDragLeaveEvent leave;
    QTextEdit::dragLeaveEvent(&leave);
    QTextCursor landing = cursorForPosition(event->position().toPoint());
    QTextCursor taken = textCursor();
    // Dropped inside itself, the stretch stays where it is.
    if (landing.position() < taken.selectionStart() || landing.position() > taken.selectionEnd()) {
        taken.removeSelectedText();
        setTextCursor(landing);
        insertFromMimeData(event->mimeData());
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void SequenceEdit::mousePressEvent(QMouseEvent *event)
{
    m_dragged = false;
    const QTextCursor before = textCursor();
    QTextEdit::mousePressEvent(event);
    // The editor keeps a selection pressed inside it: it waits to see
    // whether the press becomes a drag.
    const QTextCursor after = textCursor();
    const bool kept
        = before.hasSelection() && after.anchor() == before.anchor() && after.position() == before.position();
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) && kept)
        m_dragFrom = event->position().toPoint();
    else
        m_dragFrom.reset();
}

void SequenceEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragFrom && !(event->buttons() & Qt::LeftButton))
        m_dragFrom.reset();
    if (!m_dragFrom) {
        QTextEdit::mouseMoveEvent(event);
        return;
    }
    // The editor's own drag would cut the text from here whenever the
    // target answers with a move; this one starts where it would.
    if ((event->position().toPoint() - *m_dragFrom).manhattanLength() > QApplication::startDragDistance()) {
        m_dragFrom.reset();
        dragSelection();
    }
}

void SequenceEdit::dragSelection()
{
    auto *drag = new QDrag(viewport());
    drag->setMimeData(createMimeDataFromSelection());
    // A drop on this text moves the stretch itself (see dropEvent); a move
    // answered by anything else leaves the text here as it is.
    s_dragging = this;
    if (isReadOnly())
        platform::runDrag(drag, Qt::CopyAction, Qt::CopyAction);
    else
        platform::runDrag(drag, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    s_dragging = nullptr;
    m_dragged = true;
}

void SequenceEdit::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragFrom.reset();
    // The release that ends a drag of this text leaves the caret and the
    // selection where the drag left them, wherever it was dropped.
    if (event->button() == Qt::LeftButton && std::exchange(m_dragged, false)) {
        event->accept();
        return;
    }
    // The middle button pastes the mouse selection where it is released, as
    // a paste does; the editor would otherwise put it in unchecked.
    if (event->button() != Qt::MiddleButton || isReadOnly()) {
        QTextEdit::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QMimeData *data = platform::mouseSelection();
    if (!data || !canInsertFromMimeData(data))
        return;
    setTextCursor(cursorForPosition(event->position().toPoint()));
    m_owner->pasteData(data);
}

void SequenceEdit::editKey(QKeyEvent *event)
{
    if (!m_owner->m_fixedWrap || !m_owner->hasContinuations()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor c = textCursor();
    const int key = event->key();
    const bool plain = !c.hasSelection() && !(event->modifiers() & Qt::ControlModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A new line, never a continuation of the one it breaks.
        c.beginEditBlock();
        c.removeSelectedText();
        c.insertBlock(lineStartFormat(c.blockFormat()), c.charFormat());
        c.endEditBlock();
        setTextCursor(c);
        m_owner->settle(c.position(), c.position());
        ensureCursorVisible();
        return;
    }
    // The seam holds no character: Backspace and Delete act on the letter
    // across it.
    if (plain && key == Qt::Key_Backspace && c.atBlockStart() && TextEditor::continues(c.block())) {
        c.movePosition(QTextCursor::PreviousCharacter);
        setTextCursor(c);
    } else if (plain && key == Qt::Key_Delete && c.atBlockEnd() && TextEditor::continues(c.block().next())) {
        c.movePosition(QTextCursor::NextCharacter);
        setTextCursor(c);
    }
    const int before = textCursor().position();
    const bool startOfContinuation = textCursor().atBlockStart() && TextEditor::continues(textCursor().block());
    const bool endBeforeContinuation = textCursor().atBlockEnd() && TextEditor::continues(textCursor().block().next());
    const int revision = document()->revision();
    QTextEdit::keyPressEvent(event);
    QTextCursor after = textCursor();
    // A step over the seam lands on the same place of the line: one more.
    const auto mode = (event->modifiers() & Qt::ShiftModifier) ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (key == Qt::Key_Left && startOfContinuation && after.position() == before - 1) {
        after.movePosition(QTextCursor::PreviousCharacter, mode);
        setTextCursor(after);
    } else if (key == Qt::Key_Right && endBeforeContinuation && after.position() == before + 1) {
        after.movePosition(QTextCursor::NextCharacter, mode);
        setTextCursor(after);
    }
    if (document()->revision() != revision)
        m_owner->settle(textCursor().position(), textCursor().position());
}

QMimeData *SequenceEdit::createMimeDataFromSelection() const
{
    if (!m_owner->hasContinuations())
        return QTextEdit::createMimeDataFromSelection();
    // The selection as the text it is, without the seams of its lines.
    auto *data = new QMimeData;
    QString t = m_owner->selectedText();
    plainCharacters(t, 0);
    data->setText(t);
    return data;
}

void SequenceEdit::insertFromMimeData(const QMimeData *source)
{
    // Asked before this step opens: the paste's own step, when it is the
    // outermost, can take a cancelled text back.
    const bool cancellable = m_owner->m_recordDepth == 1 && m_owner->m_open;
    const auto [first, last] = reach();
    TextEditor::Recording step(*m_owner, first, last);
    const bool plainFits
        = source->hasText() && !m_owner->hasContinuations() && source->text().size() <= 2 * m_owner->m_blockLength;
    if (!source->hasText() || (acceptRichText() && source->hasHtml()) || plainFits) {
        QTextEdit::insertFromMimeData(source);
        const QTextCursor c = textCursor();
        m_owner->settle(0, c.position());
        return;
    }
    QTextCursor c = textCursor();
    if (source->text().size() > 2 * m_owner->m_blockLength) {
        // The caret stays at the start, where a paste leaves it: shown at
        // the end, it would have the whole text laid out first.
        if (!m_owner->insertLong(c, source->text(), cancellable))
            m_owner->m_pasteCancelled = true;
        return;
    }
    c.beginEditBlock();
    const int from = c.selectionStart();
    TextEditor::insertPlain(c, source->text());
    c.endEditBlock();
    setTextCursor(c);
    m_owner->settle(from, c.position());
    ensureCursorVisible();
}

TextEditor::TextEditor(QObject *parent)
    : QObject(parent)
{
    m_edit = new SequenceEdit(this);
    m_edit->setObjectName(QStringLiteral("RichEdit1"));
    m_edit->setFont(platform::courierFont(13));
    connect(m_edit, &QTextEdit::textChanged, this, &TextEditor::textChanged);
    connect(m_edit->document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        m_mapValid = false;
        // Paragraphs cut again keep the text as it reads. Otherwise a stale
        // copy of a long text is memory the next command needs.
        if (m_presenting == 0) {
            if (m_textValid)
                m_text = QString();
            m_textValid = false;
        }
        contentsChanged(position, added);
    });
    m_viewport = m_edit->viewport();
    // Queued: the view scrolls while the document is being laid out.
    connect(m_edit->verticalScrollBar(), &QScrollBar::valueChanged, this, &TextEditor::mendRows, Qt::QueuedConnection);
    m_viewport->installEventFilter(this);
    m_edit->installEventFilter(this);
}

TextEditor::~TextEditor() = default;

// ---------------------------------------------------------------------------
// The paragraphs of a long line

bool TextEditor::continues(const QTextBlock &block)
{
    return block.isValid() && block.blockFormat().hasProperty(kContinues);
}

void TextEditor::buildMap() const
{
    if (m_mapValid)
        return;
    m_continuationStarts.clear();
    m_continuationText.clear();
    const QTextDocument *doc = m_edit->document();
    for (QTextBlock b = doc->begin().next(); b.isValid(); b = b.next()) {
        if (!continues(b))
            continue;
        const int start = b.position();
        m_continuationStarts.push_back(start);
        m_continuationText.push_back(start - qsizetype(m_continuationStarts.size()));
    }
    m_mapValid = true;
}

bool TextEditor::hasContinuations() const
{
    buildMap();
    return !m_continuationStarts.empty();
}

int TextEditor::toDocument(qsizetype position) const
{
    buildMap();
    // A position at a seam goes to the start of the row after it.
    const auto k
        = std::upper_bound(m_continuationText.begin(), m_continuationText.end(), position) - m_continuationText.begin();
    return int(position + k);
}

qsizetype TextEditor::toText(int position) const
{
    buildMap();
    const auto k = std::upper_bound(m_continuationStarts.begin(), m_continuationStarts.end(), position)
        - m_continuationStarts.begin();
    return position - k;
}

QTextCursor TextEditor::documentCursor(qsizetype start, qsizetype end) const
{
    QTextCursor c(m_edit->document());
    c.setPosition(toDocument(start));
    c.setPosition(toDocument(end), QTextCursor::KeepAnchor);
    return c;
}

bool TextEditor::joinsLines(const QTextBlock &block, qsizetype nextLine)
{
    return !continues(block) && !continues(block.next()) && block.length() + nextLine <= kParagraphTarget;
}

void TextEditor::insertPlain(QTextCursor &cursor, const QString &text)
{
    // A break inside inserted text ends its line: the new paragraph never
    // takes the continuation mark of the one it was split from.
    cursor.removeSelectedText();
    const QTextBlockFormat lineStart = lineStartFormat(cursor.blockFormat());
    const bool join = joinsLinesOf(text, cursor.document()->characterCount() + text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype brk = text.indexOf(u'\n', from);
        const QStringView piece = QStringView(text).mid(from, (brk < 0 ? text.size() : brk) - from);
        if (!piece.isEmpty())
            cursor.insertText(piece.toString());
        if (brk < 0)
            break;
        from = brk + 1;
        const qsizetype next = text.indexOf(u'\n', from);
        if (join && joinsLines(cursor.block(), (next < 0 ? text.size() : next) - from))
            cursor.insertText(QString(kJoin));
        else
            cursor.insertBlock(lineStart);
    }
}

void TextEditor::settle(int from, int to)
{
    Presentation presentation(*this);
    QTextDocument *doc = m_edit->document();
    QTextBlock first = doc->findBlock(from);
    if (first.previous().isValid())
        first = first.previous();
    const QTextBlock last = doc->findBlock(to).next();
    const int endPosition = last.isValid() ? last.position() + last.length() : doc->characterCount();
    // Gathered first: the edits below move the blocks.
    std::vector<int> splits;
    std::vector<int> emptied;
    std::vector<int> parted; // joins that become paragraph breaks
    for (QTextBlock b = first; b.isValid() && b.position() < endPosition; b = b.next()) {
        const int length = b.length() - 1;
        if (length > 2 * m_blockLength) {
            // Joined lines grown too long for one paragraph go back to a
            // paragraph each, and a long one among them is cut as any is.
            const QString t = b.text();
            for (int lineFrom = 0; lineFrom <= length;) {
                int lineEnd = int(t.indexOf(kJoin, lineFrom));
                if (lineEnd < 0)
                    lineEnd = length;
                else
                    parted.push_back(b.position() + lineEnd);
                if (lineEnd - lineFrom > 2 * m_blockLength)
                    for (int k = lineFrom + m_blockLength; k < lineEnd; k += m_blockLength)
                        splits.push_back(b.position() + k);
                lineFrom = lineEnd + 1;
            }
        }
        if (length == 0 && continues(b))
            emptied.push_back(b.position() - 1);
    }
    if (splits.empty() && emptied.empty() && parted.empty()) {
        mendRows();
        return;
    }
    if (!m_fixedWrap)
        chooseRowWidth();
    // Later places first, so that the earlier ones stay where they are.
    enum class Edit { Split, Empty, Part };
    std::vector<std::pair<int, Edit>> edits;
    for (int p : splits)
        edits.emplace_back(p, Edit::Split);
    for (int p : emptied)
        edits.emplace_back(p, Edit::Empty);
    for (int p : parted)
        edits.emplace_back(p, Edit::Part);
    std::sort(edits.begin(), edits.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    const QTextCursor caret = m_edit->textCursor();
    const qsizetype anchor = toText(caret.anchor());
    const qsizetype position = toText(caret.position());
    QTextCursor c(doc);
    c.beginEditBlock();
    for (const auto &[p, edit] : edits) {
        c.setPosition(p);
        if (edit == Edit::Split) {
            c.insertBlock(continuationFormat(c.blockFormat()), c.charFormat());
        } else {
            c.setPosition(p + 1, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            if (edit == Edit::Part)
                c.insertBlock(lineStartFormat(c.blockFormat()), c.charFormat());
        }
    }
    c.endEditBlock();
    QTextCursor back(doc);
    back.setPosition(toDocument(anchor));
    back.setPosition(toDocument(position), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(back);
    // A pause chooses the wrap when it ends.
    if (m_layoutPauses == 0) {
        updateWrap();
        mendRows();
    }
}

void TextEditor::mendRows()
{
    if (m_mending || !m_fixedWrap || m_layoutPauses > 0 || !m_edit->isVisible() || !hasContinuations())
        return;
    QTextDocument *doc = m_edit->document();
    const QRect view = m_viewport->rect();
    QTextBlock first = m_edit->cursorForPosition(view.topLeft()).block();
    const int lastShown = m_edit->cursorForPosition(view.bottomRight()).block().position();
    if (first.previous().isValid())
        first = first.previous();
    const auto shortEnded
        = [this](const QTextBlock &b) { return continues(b.next()) && (b.length() - 1) % m_columns != 0; };
    bool any = false;
    for (QTextBlock b = first; b.isValid() && b.position() <= lastShown && !any; b = b.next())
        any = shortEnded(b);
    if (!any)
        return;
    m_mending = true;
    Presentation presentation(*this);
    const QTextCursor caret = m_edit->textCursor();
    const qsizetype anchor = toText(caret.anchor());
    const qsizetype position = toText(caret.position());
    const bool documentUndo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.beginEditBlock();
    for (QTextBlock b = first; b.isValid() && b.position() <= lastShown;) {
        if (!shortEnded(b)) {
            b = b.next();
            continue;
        }
        const int end = b.position() + b.length() - 1;
        if (b.length() - 1 < m_columns) {
            // Less than a row: the next paragraph joins it, and the joined
            // one is looked at again.
            c.setPosition(end);
            c.deleteChar();
            continue;
        }
        const int extra = (b.length() - 1) % m_columns;
        std::vector<std::pair<QString, QTextCharFormat>> moved;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int from = std::max(f.position(), end - extra);
            const int to = f.position() + f.length();
            if (from < to)
                moved.emplace_back(f.text().mid(from - f.position(), to - from), f.charFormat());
        }
        c.setPosition(end - extra);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.setPosition(b.next().position());
        for (const auto &[text, format] : moved)
            c.insertText(text, format);
        b = b.next();
    }
    c.endEditBlock();
    doc->setUndoRedoEnabled(documentUndo);
    m_edit->setTextCursor(documentCursor(anchor, position));
    m_mending = false;
}

int TextEditor::fittingColumns() const
{
    const QFontMetricsF metrics(plainSequenceFormat().font());
    const qreal advance = std::max<qreal>(1, metrics.horizontalAdvance(u'A'));
    const qreal width = m_edit->viewport()->width() - 2 * m_edit->document()->documentMargin() - 4;
    const int columns = int(width / advance);
    // A window not laid out yet has no width to go by.
    return (m_edit->isVisible() && columns >= 10) ? columns : 60;
}

void TextEditor::chooseRowWidth()
{
    m_columns = fittingColumns();
    m_blockLength = m_columns * std::max(1, kParagraphTarget / m_columns);
}

void TextEditor::updateWrap()
{
    const bool fixed = hasContinuations();
    const bool paused = m_layoutPauses > 0;
    if (fixed == m_fixedWrap && (!fixed || m_edit->lineWrapColumnOrWidth() == m_columns)) {
        // The end of a pause lays the text out again even when the wrap
        // stays: a width set again is the editor's own relayout.
        if (paused)
            m_edit->setLineWrapColumnOrWidth(m_edit->lineWrapColumnOrWidth());
        return;
    }
    if (fixed && !m_fixedWrap) {
        m_windowWrap = int(m_edit->lineWrapMode());
        m_windowWrapWidth = m_edit->lineWrapColumnOrWidth();
    }
    const auto mode = fixed ? QTextEdit::FixedColumnWidth : QTextEdit::LineWrapMode(m_windowWrap);
    const int width = fixed ? m_columns : m_windowWrapWidth;
    // Each of these lays the text out again when it changes anything.
    const bool relaid = m_edit->lineWrapMode() != mode || m_edit->lineWrapColumnOrWidth() != width;
    m_edit->setLineWrapMode(mode);
    if (m_edit->lineWrapColumnOrWidth() != width || (paused && !relaid))
        m_edit->setLineWrapColumnOrWidth(width);
    m_fixedWrap = fixed;
}

class TextEditor::LayoutPause {
public:
    explicit LayoutPause(TextEditor &editor)
        : m_editor(editor)
    {
        m_editor.suspendLayout();
    }
    ~LayoutPause() { m_editor.resumeLayout(); }
    LayoutPause(const LayoutPause &) = delete;
    LayoutPause &operator=(const LayoutPause &) = delete;

private:
    TextEditor &m_editor;
};

void TextEditor::suspendLayout()
{
    // A document without a page size keeps no layout and makes none. Its
    // layout's timer must not go on either: a progress report lets events
    // through, and each step the timer takes would lay out the text at no
    // width, a line a character, while the rest of it goes in.
    if (m_layoutPauses++ == 0) {
        m_edit->document()->setPageSize(QSizeF(0, 0));
        m_pausedLayout = m_edit->document()->documentLayout();
        m_pausedLayout->installEventFilter(this);
    }
}

void TextEditor::resumeLayout()
{
    if (m_layoutPauses == 1) {
        if (m_pausedLayout)
            m_pausedLayout->removeEventFilter(this);
        m_pausedLayout = nullptr;
        updateWrap();
    }
    --m_layoutPauses;
}

void TextEditor::toStartUnlaid()
{
    m_edit->setTextCursor(QTextCursor(m_edit->document()));
    m_edit->verticalScrollBar()->setValue(0);
    m_edit->horizontalScrollBar()->setValue(0);
}

void TextEditor::fitRowsToWidth()
{
    m_fitPending = false;
    QTextDocument *doc = m_edit->document();
    if (!m_fixedWrap || m_layoutPauses > 0 || !hasContinuations() || fittingColumns() == m_columns)
        return;
    const QTextCursor caret = m_edit->textCursor();
    const qsizetype anchor = toText(caret.anchor());
    const qsizetype position = toText(caret.position());
    // The history counts in text positions: the new cuts leave it valid.
    Presentation presentation(*this);
    const bool documentUndo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    {
        LayoutPause pause(*this);
        chooseRowWidth();
        QTextCursor c(doc);
        c.beginEditBlock();
        // The lines whole again, then cut at the new length, later places
        // first so that the earlier ones stay where they are.
        const std::vector<int> seams = m_continuationStarts;
        for (auto it = seams.rbegin(); it != seams.rend(); ++it) {
            c.setPosition(*it - 1);
            c.deleteChar();
        }
        std::vector<int> cuts;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            // Joined lines are short: their paragraph is no long line's.
            if (b.length() - 1 <= m_blockLength || holdsJoins(b))
                continue;
            for (int k = m_blockLength; k < b.length() - 1; k += m_blockLength)
                cuts.push_back(b.position() + k);
        }
        for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
            c.setPosition(*it);
            c.insertBlock(continuationFormat(c.blockFormat()), c.charFormat());
        }
        c.endEditBlock();
    }
    doc->setUndoRedoEnabled(documentUndo);
    QTextCursor back(doc);
    back.setPosition(toDocument(anchor));
    back.setPosition(toDocument(position), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(back);
}

bool TextEditor::wide(qsizetype first, qsizetype last)
{
    return last - first > 4 * kParagraphTarget;
}

void TextEditor::forgetHistory()
{
    m_steps.clear();
    m_done = 0;
}

qsizetype TextEditor::historyBytes() const
{
    qsizetype bytes = 0;
    for (const Step &step : m_steps)
        bytes += qsizetype(sizeof(Step)) + step.held.memory();
    return bytes;
}

void TextEditor::setHistoryLimit(qsizetype bytes)
{
    m_historyLimit = bytes;
    boundHistory();
}

void TextEditor::boundHistory()
{
    // Only steps that can be undone go, oldest first: a step that can be
    // done again needs every step before it.
    qsizetype bytes = historyBytes();
    size_t drop = 0;
    while (bytes > m_historyLimit && m_done - drop > 1) {
        bytes -= qsizetype(sizeof(Step)) + m_steps[drop].held.memory();
        ++drop;
    }
    m_steps.erase(m_steps.begin(), m_steps.begin() + qsizetype(drop));
    m_done -= drop;
}

void TextEditor::openStep(qsizetype start, qsizetype end, StepKind kind, bool forCancel)
{
    if (m_recordDepth++ > 0)
        return;
    QTextDocument *doc = m_edit->document();
    // The window's choice of an undo history; the document keeps none while
    // the part records, so that its store can drop what the edit removed.
    m_documentUndo = doc->isUndoRedoEnabled();
    if (m_documentUndo)
        doc->setUndoRedoEnabled(false);
    m_changed = false;
    m_modifiedBefore = doc->isModified();
    m_lengthBefore = length();
    m_unchangedHead = m_lengthBefore;
    m_unchangedTail = m_lengthBefore;
    m_open.reset();
    if (!m_documentUndo && !forCancel)
        return;
    Step step;
    step.start = std::clamp<qsizetype>(start, 0, m_lengthBefore);
    step.length = std::clamp<qsizetype>(end, step.start, m_lengthBefore) - step.start;
    step.held = hold(step.start, step.start + step.length);
    step.kind = kind;
    const QTextCursor caret = m_edit->textCursor();
    step.anchorBefore = toText(caret.anchor());
    step.caretBefore = toText(caret.position());
    m_open = std::make_unique<Step>(std::move(step));
}

void TextEditor::closeStep()
{
    if (--m_recordDepth > 0)
        return;
    if (m_documentUndo)
        m_edit->document()->setUndoRedoEnabled(true);
    const std::unique_ptr<Step> step = std::move(m_open);
    if (!m_changed)
        return;
    if (!m_documentUndo || !step) {
        forgetHistory();
        return;
    }
    const qsizetype delta = length() - m_lengthBefore;
    // A change outside the stretch the step held could not be undone: the
    // history before it no longer fits the text.
    if (m_unchangedHead < step->start || m_lengthBefore - m_unchangedTail > step->start + step->length) {
        forgetHistory();
        return;
    }
    step->length += delta;
    const QTextCursor caret = m_edit->textCursor();
    step->anchorAfter = toText(caret.anchor());
    step->caretAfter = toText(caret.position());
    m_steps.erase(m_steps.begin() + qsizetype(m_done), m_steps.end());
    if (step->kind != StepKind::Command && m_done > 0 && m_modifiedBefore) {
        Step &last = m_steps[m_done - 1];
        const bool follows = last.kind == step->kind && last.caretAfter == step->caretBefore
            && last.anchorAfter == last.caretAfter && step->start >= last.start
            && step->start + step->length - delta <= last.start + last.length;
        if (follows) {
            last.length += delta;
            last.anchorAfter = step->anchorAfter;
            last.caretAfter = step->caretAfter;
            return;
        }
    }
    m_steps.push_back(std::move(*step));
    m_done = m_steps.size();
    boundHistory();
}

void TextEditor::abandonStep()
{
    if (m_recordDepth == 1 && m_open) {
        QTextDocument *doc = m_edit->document();
        const Step &step = *m_open;
        m_restoring = true;
        QTextCursor c(doc);
        c.beginEditBlock();
        putBack(c, step.start, step.start + step.length + length() - m_lengthBefore, step.held);
        c.endEditBlock();
        settle(toDocument(step.start), toDocument(step.start + step.held.size()));
        m_restoring = false;
        doc->setModified(m_modifiedBefore);
        m_changed = false;
    }
    closeStep();
}

void TextEditor::contentsChanged(int position, int added)
{
    if (m_restoring || m_presenting > 0)
        return;
    // An edit the part did not see coming: what it replaced is gone.
    if (m_recordDepth == 0) {
        forgetHistory();
        return;
    }
    m_changed = true;
    const qsizetype n = length();
    m_unchangedHead = std::min(m_unchangedHead, toText(position));
    m_unchangedTail = std::min(m_unchangedTail, std::max<qsizetype>(0, n - toText(position + added)));
}

TextEditor::Held TextEditor::hold(qsizetype start, qsizetype end) const
{
    Held held;
    const QTextDocument *doc = m_edit->document();
    const int from = toDocument(start);
    const int to = std::max(from, toDocument(end));
    held.bytes.reserve(end - start);
    QHash<int, int> known; // the document's format index to the held one
    const auto formatOf = [&](int index, const QTextCharFormat &format) {
        const auto it = known.constFind(index);
        if (it != known.cend())
            return *it;
        held.formats.push_back(format);
        return known[index] = int(held.formats.size()) - 1;
    };
    const auto addRun = [&](qsizetype n, int format) {
        if (!held.runs.empty() && held.runs.back().format == format)
            held.runs.back().end += n;
        else
            held.runs.push_back({ (held.runs.empty() ? 0 : held.runs.back().end) + n, format });
    };
    QTextBlock b = doc->findBlock(from);
    if (b.position() == from && !continues(b))
        held.firstLine = b.blockFormat();
    for (; b.isValid() && b.position() <= to; b = b.next()) {
        if (b.position() > from && !continues(b)) {
            held.append(u"\n");
            held.lines.push_back({ b.blockFormat(), b.charFormat() });
            addRun(1, formatOf(b.charFormatIndex(), b.charFormat()));
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int fs = std::max(f.position(), from);
            const int fe = std::min(f.position() + f.length(), to);
            if (fs >= fe)
                continue;
            const QString letters = f.text();
            const QStringView piece = QStringView(letters).mid(fs - f.position(), fe - fs);
            const int format = formatOf(f.charFormatIndex(), f.charFormat());
            for (qsizetype at = 0;;) {
                const qsizetype join = piece.indexOf(kJoin, at);
                held.append(piece.mid(at, (join < 0 ? piece.size() : join) - at));
                if (join < 0)
                    break;
                held.joins.push_back(held.size());
                held.append(u"\n");
                at = join + 1;
            }
            addRun(fe - fs, format);
        }
    }
    return held;
}

void TextEditor::putBack(QTextCursor &c, qsizetype start, qsizetype end, const Held &held)
{
    c.setPosition(toDocument(start));
    // The paragraph left by the removal takes the format of the last one it
    // reached: a line that starts here must go on starting here, even when
    // its lines were joined when the stretch was held and parted since.
    const QTextBlock startBlock = c.block();
    const bool lineStart = c.position() == startBlock.position() && !continues(startBlock);
    const QTextBlockFormat startFormat = startBlock.blockFormat();
    c.setPosition(toDocument(end), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    if (held.firstLine)
        c.setBlockFormat(*held.firstLine);
    else if (lineStart && continues(c.block()))
        c.setBlockFormat(startFormat);
    qsizetype pos = 0;
    size_t line = 0;
    size_t join = 0;
    for (const auto &run : held.runs) {
        const QTextCharFormat &format = held.formats[size_t(run.format)];
        while (pos < run.end) {
            const qsizetype brk = held.lineBreak(pos, run.end);
            const qsizetype stop = brk < 0 ? run.end : brk;
            if (stop > pos)
                c.insertText(held.piece(pos, stop - pos), format);
            if (brk >= 0) {
                if (join < held.joins.size() && held.joins[join] == brk) {
                    c.insertText(QString(kJoin), format);
                    ++join;
                } else {
                    c.insertBlock(held.lines[line].block, held.lines[line].chars);
                    ++line;
                }
                pos = stop + 1;
            } else {
                pos = stop;
            }
        }
    }
}

void TextEditor::undoOrRedo(bool undo)
{
    if (undo ? m_done == 0 : m_done == m_steps.size())
        return;
    Step &step = m_steps[undo ? m_done - 1 : m_done];
    QTextDocument *doc = m_edit->document();
    const bool documentUndo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    m_restoring = true;
    {
        // Undone or done again, a step over most of the text costs what the
        // command cost when it is laid out as the command laid it out.
        std::optional<LayoutPause> pause;
        const bool wideStep = wide(0, std::max(step.length, step.held.size()));
        if (wideStep) {
            pause.emplace(*this);
            toStartUnlaid();
        }
        Held now = hold(step.start, step.start + step.length);
        QTextCursor c(doc);
        c.beginEditBlock();
        putBack(c, step.start, step.start + step.length, step.held);
        c.endEditBlock();
        step.length = step.held.size();
        step.held = std::move(now);
        settle(toDocument(step.start), toDocument(step.start + step.length));
        if (wideStep)
            toStartUnlaid();
        else if (undo)
            m_edit->setTextCursor(documentCursor(step.anchorBefore, step.caretBefore));
        else
            m_edit->setTextCursor(documentCursor(step.anchorAfter, step.caretAfter));
    }
    m_restoring = false;
    doc->setUndoRedoEnabled(documentUndo);
    undo ? --m_done : ++m_done;
}

// ---------------------------------------------------------------------------
// Text

QString TextEditor::text() const
{
    if (m_textValid)
        return m_text;
    if (!hasContinuations()) {
        m_text = m_edit->toPlainText();
    } else {
        // The document's characters in one copy; the paragraph separator
        // before each row that goes on with its line is then closed up.
        m_text = QString();
        QString raw = m_edit->document()->toRawText();
        QChar *d = raw.data();
        qsizetype out = 0;
        qsizetype in = 0;
        for (const int start : m_continuationStarts) {
            const qsizetype separator = start - 1;
            std::copy(d + in, d + separator, d + out);
            out += separator - in;
            in = separator + 1;
        }
        std::copy(d + in, d + raw.size(), d + out);
        out += raw.size() - in;
        raw.resize(out);
        plainCharacters(raw, 0);
        m_text = std::move(raw);
    }
    // The document's reading leaves room for up to as much again, which a
    // copy kept of a long text need not hold.
    m_text.squeeze();
    m_textValid = true;
    return m_text;
}

qsizetype TextEditor::length() const
{
    buildMap();
    return m_edit->document()->characterCount() - 1 - qsizetype(m_continuationStarts.size());
}

void TextEditor::setText(const QString &text)
{
    setText(text, {});
}

namespace {

    // Writes a text into a document a piece at a time, as setText lays it
    // out: a paragraph a line; short lines of a long text sharing paragraphs
    // (joined by kJoin) up to kParagraphTarget; a line longer than a
    // paragraph as paragraphs of whole rows, the first starting the line and
    // the rest continuing it. A line can run on into the next piece: what
    // cannot be decided yet waits, never more than a row of it.
    class LineWriter {
    public:
        /// goOn is told how many characters have gone in, now and then, and
        /// answers false to stop.
        LineWriter(QTextCursor &cursor, const QTextCharFormat &plain, int rowBlock, bool join,
            std::function<bool(qsizetype written)> goOn)
            : m_c(cursor)
            , m_plain(plain)
            , m_lineStart(lineStartFormat(cursor.blockFormat()))
            , m_continuation(continuationFormat(m_lineStart))
            , m_rowBlock(rowBlock)
            , m_join(join)
            , m_goOn(std::move(goOn))
        {
            m_row.reserve(rowBlock);
            m_out.reserve(kParagraphTarget);
        }

        /// False when stopped.
        bool add(QStringView piece)
        {
            for (qsizetype from = 0;;) {
                const qsizetype brk = piece.indexOf(u'\n', from);
                if (brk < 0)
                    return take(piece.sliced(from));
                if (!endLine(piece.sliced(from, brk - from), true))
                    return false;
                from = brk + 1;
            }
        }

        /// The end of the text ends its last line.
        bool finish() { return endLine({}, false) && flush(); }

    private:
        // Characters of a line that goes on in the next piece.
        bool take(QStringView chars)
        {
            while (!chars.isEmpty()) {
                // A full row with more to come: the line is long.
                if (m_row.size() == m_rowBlock && !writeRow())
                    return false;
                const qsizetype n = std::min(m_rowBlock - m_row.size(), chars.size());
                m_row.append(chars.first(n));
                chars = chars.sliced(n);
            }
            return true;
        }

        // Writes the row gathered, one of a long line's paragraphs.
        bool writeRow()
        {
            if (m_lineLong) {
                m_c.insertBlock(m_continuation, m_plain);
            } else {
                // A long line starts a paragraph of its own.
                if (!flush())
                    return false;
                if (!m_first)
                    m_c.insertBlock(m_lineStart, m_plain);
                m_lineLong = true;
            }
            m_c.insertText(m_row, m_plain);
            m_written += m_row.size() + 1;
            m_row.resize(0);
            return m_goOn(m_written);
        }

        // A line ends with the rest of its characters, before a line
        // break or at the end of the text.
        bool endLine(QStringView rest, bool beforeBreak)
        {
            // "\r\n" is one line break, as the document reads it.
            if (beforeBreak && rest.endsWith(u'\r'))
                rest.chop(1);
            else if (beforeBreak && rest.isEmpty() && m_row.endsWith(u'\r'))
                m_row.chop(1);
            if (m_lineLong || m_row.size() + rest.size() > m_rowBlock) {
                if (!take(rest) || !writeRow())
                    return false;
                m_lineLong = false;
                m_previousShort = false;
                m_first = false;
                return true;
            }
            const qsizetype line = m_row.size() + rest.size();
            if (m_first) {
                m_paragraph = line;
            } else if (m_join && m_previousShort && m_paragraph + 1 + line <= kParagraphTarget) {
                m_out.append(kJoin);
                m_paragraph += 1 + line;
            } else {
                if (!flush())
                    return false;
                m_c.insertBlock(m_lineStart, m_plain);
                m_paragraph = line;
            }
            m_out.append(m_row);
            m_out.append(rest);
            m_row.resize(0);
            m_previousShort = true;
            m_first = false;
            return true;
        }

        bool flush()
        {
            if (m_out.isEmpty())
                return true;
            m_c.insertText(m_out, m_plain);
            m_written += m_out.size() + 1;
            m_out.resize(0);
            return m_goOn(m_written);
        }

        QTextCursor &m_c;
        const QTextCharFormat m_plain;
        const QTextBlockFormat m_lineStart;
        const QTextBlockFormat m_continuation;
        const qsizetype m_rowBlock;
        const bool m_join;
        const std::function<bool(qsizetype)> m_goOn;
        QString m_row; ///< the line's characters not yet written, a row at most
        QString m_out; ///< the paragraph of short lines being gathered
        qsizetype m_paragraph = 0; ///< its length
        qsizetype m_written = 0;
        bool m_lineLong = false; ///< the line's first rows are in
        bool m_previousShort = true;
        bool m_first = true; ///< no line has ended yet
    };

} // namespace

bool TextEditor::setText(const QString &text, const std::function<bool(double)> &progress)
{
    QTextDocument *doc = m_edit->document();
    // Compared only when it can be the same: building the old text costs
    // its length in memory.
    if (doc->characterCount() > 1 && length() == text.size() && this->text() == text)
        return true;
    if (text.isEmpty() && doc->isEmpty())
        return true;
    return writeText(
        text.size(), [&](const PieceWriter &write) { write(text); }, progress);
}

bool TextEditor::writeText(qsizetype length, const std::function<void(const PieceWriter &write)> &pieces,
    const std::function<bool(double)> &progress)
{
    QTextDocument *doc = m_edit->document();
    // Lines longer than a paragraph go in as paragraphs of whole rows.
    chooseRowWidth();
    // The rewrite is one step of the history, which can also take it back
    // when the progress is cancelled.
    Recording step(*this, 0, this->length(), StepKind::Command, bool(progress));
    LayoutPause pause(*this);
    // Where the caret stood is repainted when it moves: found in the old
    // layout, that would lay out the text up to there.
    toStartUnlaid();
    // The step holds the old text; the store need not.
    emptyAfresh(*doc);
    QTextCursor c(doc);
    c.beginEditBlock();
    if (continues(c.block()))
        c.setBlockFormat(lineStartFormat(c.blockFormat()));
    const QTextCharFormat plain = plainSequenceFormat();
    // Told now and then how far it is, so that a long text can stop.
    constexpr qsizetype kReportEvery = qsizetype(1) << 18;
    qsizetype reported = -kReportEvery;
    bool stopped = false;
    const auto goOn = [&](qsizetype at) {
        if (!progress || at - reported < kReportEvery)
            return true;
        reported = at;
        if (progress(length > 0 ? std::min(1.0, double(at) / double(length)) : 0.0) || !step.canAbandon())
            return true;
        stopped = true;
        return false;
    };
    goOn(0);
    std::optional<LineWriter> writer;
    bool first = true;
    pieces([&](const QString &piece) {
        if (stopped)
            return false;
        if (first) {
            // Whether short lines share paragraphs is the first piece's to say.
            writer.emplace(c, plain, m_blockLength, joinsLinesOf(piece, length), goOn);
            first = false;
        }
        return writer->add(piece);
    });
    if (!stopped && writer)
        writer->finish();
    if (stopped) {
        // Taken back whole: the step leaves nothing to undo or redo.
        c.endEditBlock();
        step.abandon();
        toStartUnlaid();
        return false;
    }
    // The format goes on the new text only, as it goes in: formatting the
    // old text first made the undo of this step place the caret past the
    // end.
    c.setCharFormat(plain);
    c.endEditBlock();
    toStartUnlaid();
    // The last report comes with the new text in; the step still holds the
    // old one, so a Cancel there takes it all back as at any other report.
    if (progress && !progress(1.0) && step.canAbandon()) {
        step.abandon();
        toStartUnlaid();
        return false;
    }
    return true;
}

bool TextEditor::insertLong(QTextCursor &c, const QString &text, bool cancellable)
{
    QTextDocument *doc = m_edit->document();
    // Laid out as it goes in, the text would be shaped as one line; it is
    // laid out once, when it is all in, as a text that is set.
    LayoutPause pause(*this);
    // The caret's old place, repainted when it moves, would be found in the
    // old layout: the caret waits at the start, where the paste leaves it.
    toStartUnlaid();
    if (!m_fixedWrap)
        chooseRowWidth();
    platform::Progress progress(m_edit->window(), QStringLiteral("Paste"));
    constexpr qsizetype kReportEvery = qsizetype(1) << 18;
    qsizetype reported = -kReportEvery;
    bool stopped = false;
    const auto goOn = [&](qsizetype at) {
        if (at - reported < kReportEvery)
            return true;
        reported = at;
        if (progress.report(double(at) / double(std::max<qsizetype>(1, text.size()))) || !cancellable)
            return true;
        stopped = true;
        return false;
    };
    goOn(0);
    c.beginEditBlock();
    c.removeSelectedText();
    const int from = c.position();
    // The letters take the format where they go in, as a short paste's do.
    LineWriter writer(c, c.charFormat(), m_blockLength, joinsLinesOf(text, doc->characterCount() + text.size()), goOn);
    if (writer.add(text))
        writer.finish();
    c.endEditBlock();
    // The caret stood where the letters went in and was carried past them;
    // found there, it would have the whole text laid out at once.
    toStartUnlaid();
    if (stopped)
        return false;
    settle(from, c.position());
    progress.report(1.0);
    return true;
}

void TextEditor::rewrite(const QString &text)
{
    QTextDocument *doc = m_edit->document();
    if (doc->isEmpty() || length() != text.size() || this->text() != text) {
        setText(text);
        return;
    }
    // The same letters still lose the marks and fonts the old text carried;
    // only the format changes, which spares a long text its rebuild.
    Recording step(*this, 0, length());
    LayoutPause pause(*this);
    toStartUnlaid();
    QTextCursor c(doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.setCharFormat(plainSequenceFormat());
    c.endEditBlock();
    toStartUnlaid();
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
    if (!hasContinuations())
        return QTextDocumentFragment(m_edit->document());
    // The lines whole again, formats kept: read paragraph by paragraph into
    // a document of their own, a continuation going on in the paragraph
    // before it. One edit block: a cursor outside one finds its place in
    // the layout after each insert, laying out the growing line each time.
    QTextDocument whole;
    QTextCursor c(&whole);
    c.beginEditBlock();
    for (QTextBlock b = m_edit->document()->begin(); b.isValid(); b = b.next()) {
        if (b == m_edit->document()->begin()) {
            c.setBlockFormat(b.blockFormat());
            c.setBlockCharFormat(b.charFormat());
        } else if (!continues(b)) {
            c.insertBlock(b.blockFormat(), b.charFormat());
        }
        for (auto it = b.begin(); !it.atEnd(); ++it)
            c.insertText(it.fragment().text(), it.fragment().charFormat());
    }
    c.endEditBlock();
    return QTextDocumentFragment(&whole);
}

void TextEditor::setContent(const QTextDocumentFragment &fragment)
{
    FormatGuard guard(*this);
    Recording step(*this, 0, length());
    LayoutPause pause(*this);
    toStartUnlaid();
    emptyAfresh(*m_edit->document());
    QTextCursor c(m_edit->document());
    c.beginEditBlock();
    if (continues(c.block()))
        c.setBlockFormat(lineStartFormat(c.blockFormat()));
    c.insertFragment(fragment);
    c.endEditBlock();
    chooseRowWidth();
    settle(0, m_edit->document()->characterCount());
    toStartUnlaid();
}

void TextEditor::replaceRange(qsizetype start, qsizetype end, const QString &text)
{
    Recording step(*this, start, end);
    QTextCursor c = documentCursor(start, end);
    c.beginEditBlock();
    insertPlain(c, text);
    c.endEditBlock();
    settle(c.position(), c.position());
}

void TextEditor::undo()
{
    undoOrRedo(true);
}

void TextEditor::redo()
{
    undoOrRedo(false);
}

qsizetype TextEditor::caretPosition() const
{
    return toText(m_edit->textCursor().position());
}

qsizetype TextEditor::selectionStart() const
{
    return toText(m_edit->textCursor().selectionStart());
}

qsizetype TextEditor::selectionEnd() const
{
    return toText(m_edit->textCursor().selectionEnd());
}

bool TextEditor::hasSelection() const
{
    return m_edit->textCursor().hasSelection();
}

QString TextEditor::selectedText() const
{
    const QTextCursor c = m_edit->textCursor();
    QString t = c.selectedText();
    // Lines joined in a paragraph break as the paragraphs do.
    t.replace(kJoin, QChar::ParagraphSeparator);
    if (!hasContinuations() || t.isEmpty())
        return t;
    // The seams inside the selection are no characters of the text.
    const auto from = std::upper_bound(m_continuationStarts.begin(), m_continuationStarts.end(), c.selectionStart());
    const auto to = std::upper_bound(m_continuationStarts.begin(), m_continuationStarts.end(), c.selectionEnd());
    for (auto it = std::make_reverse_iterator(to); it != std::make_reverse_iterator(from); ++it)
        t.remove(*it - 1 - c.selectionStart(), 1);
    return t;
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
    const qsizetype end = this->length();
    m_edit->setTextCursor(
        documentCursor(std::clamp<qsizetype>(start, 0, end), std::clamp<qsizetype>(start + length, 0, end)));
}

void TextEditor::caretToStart()
{
    m_edit->setTextCursor(QTextCursor(m_edit->document()));
}

void TextEditor::textChanged()
{
    // The document knows whether it is empty without building the text.
    // Paragraphs cut again are no change of the text.
    if (m_formatting || m_presenting > 0 || m_edit->document()->isEmpty())
        return;
    m_edit->document()->setModified(true);
    emit edited();
}

// ---------------------------------------------------------------------------
// Formats

void TextEditor::formatRanges(const QList<editing::Span> &ranges, const QTextCharFormat &format)
{
    if (ranges.isEmpty())
        return;
    FormatGuard guard(*this);
    qsizetype first = ranges.first().start;
    qsizetype last = first;
    for (const auto &r : ranges) {
        first = std::min(first, r.start);
        last = std::max(last, r.start + r.length);
    }
    const bool many = wide(first, last);
    Recording step(*this, first, last);
    std::optional<LayoutPause> pause;
    if (many)
        pause.emplace(*this);
    if (!hasContinuations())
        mergeFormatInto(*m_edit->document(), ranges, format);
    else
        mergeFormatInto(*m_edit->document(), ranges, format, [this](qsizetype p) { return toDocument(p); });
}

void TextEditor::formatRanges(const QList<FormatStep> &steps)
{
    qsizetype first = length();
    qsizetype last = 0;
    for (const auto &[ranges, format] : steps)
        for (const editing::Span &r : ranges) {
            first = std::min(first, r.start);
            last = std::max(last, r.start + r.length);
        }
    if (first >= last)
        return;
    FormatGuard guard(*this);
    // One undo step over every stretch, and one layout pause.
    Recording step(*this, first, last);
    std::optional<LayoutPause> pause;
    if (wide(first, last))
        pause.emplace(*this);
    // One edit: the document tells its layout of one change.
    QTextCursor c(m_edit->document());
    c.beginEditBlock();
    for (const auto &[ranges, format] : steps)
        formatRanges(ranges, format);
    c.endEditBlock();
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
    Recording step(*this, 0, length());
    LayoutPause pause(*this);
    toStartUnlaid();
    QTextCursor c(m_edit->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setForeground(colour);
    c.mergeCharFormat(f);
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
    // Records of a long text are spread over it: laid out at once, their
    // paragraphs would cost what the whole text costs.
    const bool many = !runs.isEmpty() && wide(0, length());
    Recording step(*this, 0, length());
    std::optional<LayoutPause> pause;
    if (many)
        pause.emplace(*this);
    applyRunsToDocument(*m_edit->document(), length(), runs, reader, [this](qsizetype p) { return toDocument(p); });
}

bool TextEditor::chooseFont(QWidget *parent, qsizetype sequenceLength)
{
    using namespace platform;
    QTextCursor sel = m_edit->textCursor();
    const qsizetype s = selectionStart();
    const qsizetype n = selectionEnd() - s;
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
    {
        Recording step(*this, s, s + n);
        sel.mergeCharFormat(choiceFormat(*chosen));
    }
    selectRange(s, n);
    return true;
}

void TextEditor::applyFontChoice(const platform::FontChoice &choice)
{
    FormatGuard guard(*this);
    Recording step(*this, selectionStart(), selectionEnd());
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
    if (selectionStart() == t.size()) {
        platform::inform(endCaption, endText);
        selectRange(restart, 0);
    }
}

int TextEditor::replaceAll(const QString &what, const QString &with, bool matchCase, bool wholeWord)
{
    const auto result = editing::replaceAll(text(), what, with, selectionStart(), matchCase, wholeWord);
    if (result.replaced.isEmpty())
        return 0;
    // Each match where it stood before any replacement, replaced from the
    // last back, so that the places in the document stay valid.
    std::vector<std::pair<int, int>> places;
    places.reserve(size_t(result.replaced.size()));
    qsizetype shift = 0;
    for (const auto &r : result.replaced) {
        const qsizetype start = r.start - shift;
        places.emplace_back(toDocument(start), toDocument(start + r.length));
        shift += with.size() - r.length;
    }
    const qsizetype lastEnd = result.replaced.last().start + with.size();
    const bool many = wide(result.replaced.first().start, lastEnd);
    QTextCursor edit(m_edit->document());
    {
        const auto &lastMatch = result.replaced.last();
        Recording step(*this, result.replaced.first().start, lastMatch.start - shift + with.size());
        std::optional<LayoutPause> pause;
        if (many) {
            pause.emplace(*this);
            toStartUnlaid();
        }
        edit.beginEditBlock();
        for (auto it = places.rbegin(); it != places.rend(); ++it) {
            edit.setPosition(it->first);
            edit.setPosition(it->second, QTextCursor::KeepAnchor);
            insertPlain(edit, with);
        }
        edit.endEditBlock();
        settle(0, m_edit->document()->characterCount());
    }
    // The caret after the last replacement, as the user would have left it.
    edit.setPosition(toDocument(lastEnd));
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
        Recording step(*this, selectionStart(), selectionEnd());
        cur.beginEditBlock();
        insertPlain(cur, with);
        cur.endEditBlock();
        m_edit->setTextCursor(cur);
        settle(cur.position(), cur.position());
    }
}

// ---------------------------------------------------------------------------
// Clipboard and caret status

bool TextEditor::cut()
{
    if (!m_edit->hasFocus())
        return false;
    Recording step(*this, selectionStart(), selectionEnd());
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
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    if (m_pasteRoute) {
        m_pasteRoute(clipboard ? clipboard->text() : QString());
        return;
    }
    // A clipboard without text changes nothing by itself; the steps after
    // it run all the same.
    QMimeData none;
    pasteData(clipboard ? clipboard : &none);
}

void TextEditor::pasteData(const QMimeData *source)
{
    // The paste, the type check and the font are one step; a long text
    // that is cancelled is taken back by it.
    const bool longText = source->hasText() && source->text().size() > 2 * m_blockLength;
    Recording step(*this, 0, length(), StepKind::Command, longText);
    m_pasteCancelled = false;
    static_cast<SequenceEdit *>(m_edit)->insertData(source);
    if (std::exchange(m_pasteCancelled, false) && step.canAbandon()) {
        LayoutPause pause(*this);
        toStartUnlaid();
        step.abandon();
        toStartUnlaid();
        return;
    }
    finishPaste();
}

void TextEditor::dropData(const QMimeData *source)
{
    // The step stays open until the check has run: the drop and what the
    // check does to it are one step of the history. A drop that arrives
    // before then joins it.
    if (!m_dropOpen) {
        openStep(0, length(), StepKind::Command, false);
        m_dropOpen = true;
        platform::afterDrag(this, [this] {
            finishPaste();
            m_dropOpen = false;
            closeStep();
        });
    }
    static_cast<SequenceEdit *>(m_edit)->insertData(source);
}

void TextEditor::finishPaste()
{
    if (m_typeCheck)
        m_typeCheck();
    {
        FormatGuard guard(*this);
        // Only the runs in another font change: a change over the whole
        // text would have all of it laid out again.
        const QStringList courier { QStringLiteral("Courier New") };
        std::vector<std::pair<int, int>> others;
        for (QTextBlock b = m_edit->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().fontFamilies().toStringList() != courier)
                    others.emplace_back(it.fragment().position(), it.fragment().length());
        std::optional<LayoutPause> pause;
        if (others.size() > 1 && wide(others.front().first, others.back().first))
            pause.emplace(*this);
        QTextCharFormat f;
        f.setFontFamilies(courier);
        QTextCursor c(m_edit->document());
        c.beginEditBlock();
        for (const auto &[at, n] : others) {
            c.setPosition(at);
            c.setPosition(at + n, QTextCursor::KeepAnchor);
            c.mergeCharFormat(f);
        }
        c.endEditBlock();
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
    const qsizetype caret = selectionStart();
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
    return QStringLiteral("Selected=") + QString::number(selectionEnd() - selectionStart());
}

bool TextEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pausedLayout && event->type() == QEvent::Timer)
        return true;
    // Ctrl+V in the editor is the menu's Paste, with its type check.
    if (watched == m_edit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    // Compared by address only: while the editor is being destroyed its
    // children are removed after its own part is gone.
    if (watched == m_viewport && event->type() == QEvent::Resize && m_fixedWrap && !m_fitPending) {
        m_fitPending = true;
        QMetaObject::invokeMethod(this, &TextEditor::fitRowsToWidth, Qt::QueuedConnection);
    }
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
