#pragma once
// The text-editor part every editor window embeds: it owns the rich-text
// editor and gives the window program rewrites that stay one undo step,
// coalesced formatting, find and replace, the font command with its run
// list, the clipboard and the caret status. The window places the editor
// and decides what its commands do with the text.

#include "core/app/editing.h"
#include "core/app/formatrecord.h"
#include "gui/platform/dialogs.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTextBlock;
class QTextCharFormat;
class QTextCursor;
class QTextDocumentFragment;
class QMimeData;
class QTextEdit;
class QWidget;

namespace yarwick::platform {
class FindReplaceDialog;
}

namespace yarwick::editor {

/// The editor holds a long line as several short paragraphs, because the
/// text layout redoes a whole paragraph on every change inside it: a line of
/// millions of letters would cost seconds per key. The paragraphs after the
/// first of a line are marked as continuations; every position, text and
/// selection the part gives or takes counts the line as one, so windows see
/// one continuous text. Continuations are as long as a whole number of rows,
/// and the editor wraps at that row width while it holds any, so no seam
/// shows.
class TextEditor : public QObject {
    Q_OBJECT
public:
    explicit TextEditor(QObject *parent);
    ~TextEditor() override;

    /// The editor widget ("RichEdit1"), for the window to place.
    QTextEdit *widget() const { return m_edit; }

    /// The run list, one format record a line, which the font command keeps
    /// up to date; windows show it under their own names.
    QStringList &runLines() { return m_runLines; }
    const QStringList &runLines() const { return m_runLines; }

    // Text: program rewrites go through a text cursor in one edit block, so
    // the editor's own undo keeps working.
    QString text() const;
    /// Replaces the text by plain black "Courier New" text; does nothing
    /// when the text is the same, so a type check that cleans nothing keeps
    /// the text's formats and adds no undo step. A command that replaces the
    /// text whatever it holds uses rewrite.
    void setText(const QString &text);
    /// As setText, reporting how far it has gone (0 to 1) as it goes; when a
    /// report answers false, the last one at 1 included, it stops, leaves
    /// the text, its formats and the undo history as they were, and returns
    /// false.
    bool setText(const QString &text, const std::function<bool(double)> &progress);
    /// Hands on one piece of a text; false once the progress is cancelled,
    /// when no more pieces are wanted.
    using PieceWriter = std::function<bool(const QString &piece)>;
    /// As setText with progress, for a long text made a piece at a time, so
    /// that it is never whole in memory: pieces hands each piece it makes to
    /// the writer it is given, and stops when the writer answers false.
    /// length is the whole text's length, or about it: the progress is told
    /// against it, and it says whether the text is long. Lines may run
    /// across pieces; whether short lines share paragraphs is decided on the
    /// first piece, as setText decides it on the whole text.
    bool writeText(qsizetype length, const std::function<void(const PieceWriter &write)> &pieces,
        const std::function<bool(double)> &progress);
    /// A command's rewrite of the whole text: as setText, except that the
    /// same text still loses its formats.
    void rewrite(const QString &text);
    /// True when the editor holds no text (asked without building it).
    bool isEmpty() const;
    /// The length of the text, asked without building it.
    qsizetype length() const;
    /// The user's or a command's change not yet saved.
    bool isModified() const;
    void setModified(bool modified);
    /// The text with its formats, for a report that prints it.
    QTextDocumentFragment content() const;
    /// Replaces the text by formatted text as one edit, which the window
    /// does not hear of as the user's edit.
    void setContent(const QTextDocumentFragment &fragment);
    /// Replaces the characters from start to end by the text, as one edit.
    void replaceRange(qsizetype start, qsizetype end, const QString &text);
    /// Undoes the last edit step.
    void undo();
    /// Does again the last step undone.
    void redo();
    /// The memory the undo history may hold, in bytes, unless a window says
    /// otherwise: the newest step of the longest text the reader takes
    /// (50 MiB of letters, a byte each) still fits, and so do a dozen
    /// whole-text commands on a 5 Mb sequence; ten editor windows at most
    /// hold their sequences' histories at once.
    static constexpr qsizetype kHistoryBytes = qsizetype(64) << 20;
    /// Past the limit the history lets its oldest steps go; the newest step
    /// stays however large it is, so the last command can be undone.
    void setHistoryLimit(qsizetype bytes);
    /// The memory the history holds now.
    qsizetype historyBytes() const;

    // Selection and caret
    void selectRange(qsizetype start, qsizetype length);
    void caretToStart();
    /// Where the caret stands (the moving end of a selection).
    qsizetype caretPosition() const;
    qsizetype selectionStart() const;
    qsizetype selectionEnd() const;
    bool hasSelection() const;
    QString selectedText() const;
    /// Leaves the caret where the selection ends.
    void clearSelection();
    /// The format of what is typed next.
    void setTypingFormat(const QTextCharFormat &format);
    /// Gives the editor the keyboard focus.
    void focus();

    // Formats
    /// Formats the text without counting as a change of the text.
    class FormatGuard;
    bool formatting() const { return m_formatting; }
    /// Merges the format into the given stretches of the text, as one edit.
    void formatRanges(const QList<editing::Span> &ranges, const QTextCharFormat &format);
    /// One format and the stretches it goes into.
    using FormatStep = std::pair<QList<editing::Span>, QTextCharFormat>;
    /// Each step's format merged into its stretches in turn, as one edit
    /// with one pause of the layout over them all: the text is laid out
    /// again once, not once a step.
    void formatRanges(const QList<FormatStep> &steps);
    /// Merges the format into every run of characters the predicate
    /// accepts; returns the runs.
    QList<editing::Span> formatCharacters(const std::function<bool(QChar)> &accept, const QTextCharFormat &format);
    /// Colours every character the predicate accepts; returns how many it
    /// coloured and leaves the selection on the last one.
    qsizetype colourCharacters(const std::function<bool(QChar)> &accept, const QColor &colour);
    /// The whole text in one colour, caret at the start.
    void colourAll(const QColor &colour);

    // Run list
    /// The run list as records (items that are not records are passed over).
    QList<seqfile::FormatRecord> runList() const;
    void setRunList(const QList<seqfile::FormatRecord> &runs);
    /// Applies a run list to the text as a file reader does.
    void applyRuns(const QList<seqfile::FormatRecord> &runs, seqfile::RunReader reader);
    /// The font command on the selection: the font-and-colour dialog (its
    /// Apply formats at once), then the record of the choice added to the
    /// run list over a sequence of the given length; false when cancelled.
    bool chooseFont(QWidget *parent, qsizetype sequenceLength);
    /// Merges a font choice into the selection.
    void applyFontChoice(const platform::FontChoice &choice);

    // Find and replace
    /// One Find Next of a find or replace dialog from the given position;
    /// at the end of the text the end message, then the caret at restart.
    void findNext(const platform::FindReplaceDialog *dialog, qsizetype from, const QString &endCaption,
        const QString &endText, qsizetype restart);
    /// Replace All from the caret, as one edit; returns the replacements.
    int replaceAll(const QString &what, const QString &with, bool matchCase, bool wholeWord);
    /// The replace dialog's Replace All: every match from the caret, then
    /// the dialog closes and the summary tells how many were replaced.
    void replaceAllAndReport(platform::FindReplaceDialog *dialog);
    /// Replaces the selection, if any.
    void replaceSelection(const QString &with);

    // Clipboard (each acts only while the editor has the focus)
    bool cut();
    bool copy();
    /// Paste, then the window's type check, the text in "Courier New", the
    /// caret at the start and the text marked modified. A drop and a middle
    /// click bring their text in the same way, where they land; a drop from
    /// anywhere else is a copy, and text dragged out of this editor stays
    /// here unless it is dropped back into it. A long text goes in with
    /// progress and Cancel, which leaves the editor as it was; a drop's text
    /// goes in whole, with no box while the drag runs, and its check follows
    /// once the drag is over.
    void paste();
    bool selectAll();
    /// The window's type check, run after every paste, drop and middle click
    /// (after a drop once the drag is over).
    void setTypeCheck(std::function<void()> check) { m_typeCheck = std::move(check); }
    /// For a window whose Paste command takes the clipboard its own way:
    /// paste() hands it the text instead of putting it in. A drop and a
    /// middle click still go in where they land, with the type check.
    void setPasteRoute(std::function<void(const QString &text)> route) { m_pasteRoute = std::move(route); }

    // Caret status: nothing while the text shows a layout (groups of ten or
    // the ruler), whose positions are not the sequence's.
    /// fromOne: the first character is position 1 (otherwise the caret's
    /// index, and nothing at the very start).
    std::optional<QString> caretPositionText(bool fromOne = false) const;
    std::optional<QString> selectionLengthText() const;

signals:
    /// The user or a command changed a non-empty text (not a format); the
    /// modified mark is set.
    void edited();
    /// A mouse button went down or up in the editor, after the editor moved
    /// the caret.
    void mousePressed();
    void mouseReleased();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SequenceEdit;
    void textChanged();
    /// Text brought in from outside at the caret, as a paste brings it.
    void pasteData(const QMimeData *source);
    /// Text dropped in at the caret: it goes in now, and what follows a
    /// paste (the check, the font, the caret) once the drag is over.
    void dropData(const QMimeData *source);
    /// What follows a paste: the window's check, the text in "Courier New",
    /// the caret at the start and the text marked modified.
    void finishPaste();
    /// A drop's step, open until its check has run.
    bool m_dropOpen = false;
    /// Puts a long plain text in at the cursor, a piece at a time, with
    /// progress; false when cancelled, the text part-written. Only the
    /// outermost step of the history can take it back, so only then is
    /// Cancel offered.
    bool insertLong(QTextCursor &cursor, const QString &text, bool cancellable);
    bool m_pasteCancelled = false;

    // The paragraphs of a long line
    /// True when the block continues the line of the one before.
    static bool continues(const QTextBlock &block);
    /// The start of every continuation, in document and in text positions.
    void buildMap() const;
    bool hasContinuations() const;
    /// Document position of a text position, and back.
    int toDocument(qsizetype position) const;
    qsizetype toText(int position) const;
    /// A text cursor over the text positions from start to end.
    QTextCursor documentCursor(qsizetype start, qsizetype end) const;
    /// True when the line break at the end of the block can join it and a
    /// next line of the given length in one paragraph.
    static bool joinsLines(const QTextBlock &block, qsizetype nextLine);
    /// Inserts plain text at the cursor: its line breaks end lines, never
    /// continue one; short lines share a paragraph.
    static void insertPlain(QTextCursor &cursor, const QString &text);
    /// Splits the paragraphs from the one holding from to the one holding
    /// to that grew too long, and takes out continuations left empty; part
    /// of the edit step before it.
    void settle(int from, int to);
    /// The row width and paragraph length for long lines from the editor's
    /// present width.
    void chooseRowWidth();
    /// The row width the editor's present width holds.
    int fittingColumns() const;
    /// After a resize: the paragraphs of long lines cut again at the new row
    /// width, as part of the last edit step, so that rows stay full.
    void fitRowsToWidth();
    bool m_fitPending = false;
    /// Wraps at the row width while the text holds continuations.
    void updateWrap();
    /// A paragraph that a line goes on after must end in a full row: an
    /// edit inside it moves the letters past its last full row to the next
    /// one. Done for the paragraphs on screen, after each edit and as the
    /// view scrolls, so that no short row ever shows.
    void mendRows();
    bool m_mending = false;

    /// Sets the layout aside while the whole text or most of it changes:
    /// in one edit the document would lay out every paragraph the change
    /// touches at once, and once more for any change of the wrap. When the
    /// last pause ends the editor lays the text out again as it does a text
    /// it is given, the rows on screen first and the rest while it waits for
    /// the user; the wrap for the new text is chosen in that same pass.
    class LayoutPause;
    void suspendLayout();
    void resumeLayout();
    /// The caret and the view at the start without laying anything out
    /// (during a pause).
    void toStartUnlaid();
    /// True when an edit from first to last (text positions) reaches over
    /// more paragraphs than laying them out at once would be worth.
    static bool wide(qsizetype first, qsizetype last);
    void undoOrRedo(bool undo);

    // The undo history. The document keeps none of its own: with one, its
    // text store only grows and it holds an entry per line, many times the
    // text of a long sequence. Each step holds what it replaced, in text
    // positions, so that paragraphs cut again at another row width leave it
    // valid.
    /// A stretch of the text as it stood: its characters, the formats of
    /// their runs and the paragraph format of each line that starts in it.
    struct Held;
    Held hold(qsizetype start, qsizetype end) const;
    /// Replaces the text from start to end by what was held, inside the
    /// edit block the cursor has open.
    void putBack(QTextCursor &cursor, qsizetype start, qsizetype end, const Held &held);
    enum class StepKind { Command, Typing, Backspace, Delete };
    struct Step;
    /// Gathers the changes of one command, from its outermost opening to its
    /// close, into one step of the history; the command says beforehand
    /// which stretch of the text it can change.
    class Recording;
    void openStep(qsizetype start, qsizetype end, StepKind kind, bool forCancel);
    void closeStep();
    /// Puts back what the open step held and forgets the step.
    void abandonStep();
    void contentsChanged(int position, int added);
    void forgetHistory();
    /// Lets the oldest steps go while the history holds more than its limit.
    void boundHistory();
    qsizetype m_historyLimit = kHistoryBytes;
    /// Re-cutting paragraphs changes no text: no step of the history.
    class Presentation;
    std::vector<Step> m_steps;
    size_t m_done = 0; ///< steps done; those after can be done again
    int m_recordDepth = 0;
    int m_presenting = 0;
    bool m_restoring = false;
    std::unique_ptr<Step> m_open;
    bool m_documentUndo = false; ///< the window wants an undo history
    bool m_changed = false;
    bool m_modifiedBefore = false;
    qsizetype m_lengthBefore = 0;
    qsizetype m_unchangedHead = 0;
    qsizetype m_unchangedTail = 0;

    QTextEdit *m_edit = nullptr;
    QWidget *m_viewport = nullptr;
    QStringList m_runLines;
    bool m_formatting = false;
    std::function<void()> m_typeCheck;
    std::function<void(const QString &)> m_pasteRoute;

    int m_columns = 60; ///< the row width of long lines, in characters
    int m_blockLength = 4080; ///< a whole number of rows
    bool m_fixedWrap = false;
    int m_windowWrap = 1; ///< the window's own wrap mode, while fixed
    int m_windowWrapWidth = 0; ///< and its column or pixel width
    int m_layoutPauses = 0;
    QPointer<QObject> m_pausedLayout; ///< its timer held while paused
    mutable bool m_mapValid = false;
    mutable std::vector<int> m_continuationStarts; ///< document positions
    mutable std::vector<qsizetype> m_continuationText; ///< text positions
    mutable bool m_textValid = false;
    mutable QString m_text;
};

class TextEditor::FormatGuard {
public:
    explicit FormatGuard(TextEditor &editor)
        : m_editor(editor)
        , m_old(editor.m_formatting)
    {
        editor.m_formatting = true;
    }
    ~FormatGuard() { m_editor.m_formatting = m_old; }
    FormatGuard(const FormatGuard &) = delete;
    FormatGuard &operator=(const FormatGuard &) = delete;

private:
    TextEditor &m_editor;
    bool m_old;
};

} // namespace yarwick::editor
