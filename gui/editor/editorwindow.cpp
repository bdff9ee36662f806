/*
 * Shared base of the editor windows. It owns the TextEditor part, the report document and the
 * language state, and it applies the caption tables, the screen fit and the record panel that a
 * window kind hands it. The find and replace dialogs are made on first request and wired to this
 * class's handlers, whose behaviour the SearchRules in m_search tune. Printing fills RPrint from
 * report lines, with the editor's content optionally added. Opening, saving and writing the file
 * image go through platform dialogs and seqfile, and failures are shown as messages in the
 * window's language.
 */
#include "gui/editor/editorwindow.h"

#include "gui/platform/dialogs.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/screenfitter.h"
#include "gui/platform/windows.h"

#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace yarwick::editor {

namespace {
    // Each row holds an object name and its English and Spanish captions, for the commands every
    // editor window has.
    constexpr CaptionText kCommandCaptions[] = {
        { u"ButtonCERRAR", u"Close", u"Cerrar" },
        { u"ButtonABRIR", u"Open", u"Abrir" },
        { u"BtnOPENtxt", u"Import", u"Importar" },
        { u"BtnPRINT", u"Print", u"Imprimir" },
        { u"AdvSmoothButton8", u"Find", u"Buscar" },
        { u"AdvSmoothButton9", u"Replace", u"Reemplazar" },
    };

    // In these texts %1 is the path and %2 the error detail that the read or the write reports.
    constexpr TextPair kIncompleteFile { u"%1 is not a complete YWK file.", u"%1 no es un archivo YWK completo." };
    constexpr TextPair kCannotOpen { u"Cannot open %1: %2", u"No se puede abrir %1: %2" };
    constexpr TextPair kNotSaved { u"The file %1 could not be saved: %2", u"No se pudo guardar el archivo %1: %2" };
} // namespace

std::span<const CaptionText> editorCommandCaptions()
{
    return kCommandCaptions;
}

void CaptionRows::add(const QString &control, const QString &english, const QString &spanish)
{
    // A null text stays null in its view, so that language is left alone;
    // an empty control name is the window's own caption.
    auto view = [this](const QString &text) {
        // m_texts is a deque, whose emplace_back never moves the strings already stored, so the
        // views kept in earlier rows stay valid as rows are added.
        return text.isNull() ? QStringView() : QStringView(m_texts.emplace_back(text));
    };
    const QStringView name = view(control);
    const QStringView en = view(english);
    m_rows.push_back({ name, en, view(spanish) });
}

// ListBox4 is a reference bound to the editor's run list in the initializer list. This works only
// because m_editor is declared before it and is therefore constructed first.
EditorWindow::EditorWindow(const EditorShape &shape, QWidget *parent)
    : QMainWindow(parent)
    , m_editor(new TextEditor(this))
    , ListBox4(m_editor->runLines())
    , m_shape(shape)
{
    RichEdit1 = m_editor->widget();
    // RPrint is parented to the window, so Qt deletes it with the window; each print composes the
    // report into this one document.
    RPrint = new QTextDocument(this);
}

EditorWindow::~EditorWindow() = default;

// ---------------------------------------------------------------------------
// Language and record panel

void EditorWindow::setSpanish(bool spanish)
{
    setLanguage(spanish ? platform::Language::Spanish : platform::Language::English);
}

void EditorWindow::setLanguage(platform::Language language)
{
    m_language = language;
    // LabelIdioma is a reference to m_flag, so it shows the new flag at once.
    m_flag = platform::languageFlag(language);
}

void EditorWindow::applyEditorLanguage()
{
    const bool es = spanish();
    // The tables are applied in this order, so the instance rows come last for any control they
    // name.
    for (const auto table :
        { m_shape.commandCaptions, m_shape.captions, m_shape.ownCaptions, m_instanceCaptions.rows() })
        platform::applyCaptionTexts(this, table, es);
    m_record->setLanguage(es);
    m_record->writePlaceholders(es, false);
}

screenfit::Fit EditorWindow::fitToShape()
{
    // With no designed size or no fit rule, the window keeps its size and an empty Fit is
    // returned.
    if (m_shape.designedSize.isEmpty() || !m_shape.fit)
        return {};
    const QSize screen = platform::screenSize();
    const screenfit::Fit fit = m_shape.fit(screen.width(), screen.height());
    // With bounding, a designed size of 1200x900 on a 1024x768 screen becomes 1024x768 before the
    // fit.
    platform::applyScreenFit(
        this, m_shape.boundedToScreen ? m_shape.designedSize.boundedTo(screen) : m_shape.designedSize, fit);
    return fit;
}

void EditorWindow::placeRecordPanel(RecordPanel *panel)
{
    m_record = panel;
    AdvSmoothPanel1 = panel;
    // Assigns the panel's fields to the RecordFields base, so the window's record members refer to
    // the panel's controls.
    static_cast<RecordFields &>(*this) = panel->fields();
}

// ---------------------------------------------------------------------------
// Popup menus and clipboard

void EditorWindow::buildEditorPopups()
{
    // Both menus run the same four handlers.
    const platform::ClipboardMenus menus = platform::clipboardMenus(this,
        { [this] { Cut3Click(); }, [this] { Copy3Click(); }, [this] { Paste3Click(); },
            [this] { SelectAll3Click(); } });
    PopupMenu1 = menus.english;
    PopupMenuEs = menus.spanish;
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup is chosen at each request, so a language change takes effect without rebuilding
    // the menus.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { editorPopup()->exec(RichEdit1->mapToGlobal(p)); });
}

QMenu *EditorWindow::editorPopup() const
{
    return spanish() ? PopupMenuEs : PopupMenu1;
}

void EditorWindow::Cut3Click()
{
    m_editor->cut();
}

void EditorWindow::Copy3Click()
{
    // When the editor has nothing to copy, the copy falls to the record field that has the focus.
    if (!m_editor->copy())
        m_record->copyFocused();
}

void EditorWindow::Paste3Click()
{
    m_editor->paste();
}

void EditorWindow::SelectAll3Click()
{
    m_editor->selectAll();
}

// ---------------------------------------------------------------------------
// Find and replace

platform::FindReplaceDialog *EditorWindow::searchDialog(bool replace)
{
    using platform::FindReplaceDialog;
    // A reference to the member pointer, so the new dialog is stored in FindDialog1 or
    // ReplaceDialog1 and later calls return it.
    FindReplaceDialog *&dialog = replace ? ReplaceDialog1 : FindDialog1;
    if (dialog)
        return dialog;
    // Parented to the window, so the dialog lives as long as the window and is reused.
    dialog = new FindReplaceDialog(replace ? FindReplaceDialog::Mode::Replace : FindReplaceDialog::Mode::Find, this);
    dialog->setObjectName(replace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    if (replace) {
        connect(dialog, &FindReplaceDialog::findNext, this, &EditorWindow::ReplaceDialog1Find);
        connect(dialog, &FindReplaceDialog::replaceOne, this, [this] { ReplaceDialog1Replace(false); });
        connect(dialog, &FindReplaceDialog::replaceAll, this, [this] { ReplaceDialog1Replace(true); });
    } else {
        connect(dialog, &FindReplaceDialog::findNext, this, &EditorWindow::FindDialog1Find);
    }
    return dialog;
}

void EditorWindow::showSearchDialog(platform::FindReplaceDialog *dialog, const QString &findText)
{
    dialog->setFindText(findText);
    const QSize screen = platform::screenSize();
    // This places the dialog's top-left corner at the screen centre, so the dialog opens to the
    // right of and below the middle.
    dialog->move(screen.width() / 2, screen.height() / 2);
    dialog->show();
}

void EditorWindow::FindDialog1Find()
{
    // While the rule is on and the whole text is "0", the search starts at the selection's start,
    // so the current selection can match again. Otherwise it starts after the selection, so Find
    // Next moves on.
    const qsizetype from = (m_search.findFromStartOnZero && m_editor->text() == QLatin1String("0"))
        ? m_editor->selectionStart()
        : m_editor->selectionEnd();
    // The last argument 0 is the restart position, the one the replace dialog takes from
    // m_search.replaceRestart, so the find dialog starts again at the text's start.
    m_editor->findNext(FindDialog1, from, QStringLiteral("Find in Sequence"),
        QStringLiteral("End of Document Reached!             "), 0);
    if (m_search.dialogKeepsClear)
        FindDialog1->keepClearOfSelection(RichEdit1);
}

void EditorWindow::ReplaceDialog1Find()
{
    // The search starts after the current match; a match at the very start
    // is stepped over too, or Find Next would select it again at every press.
    m_editor->findNext(ReplaceDialog1, m_editor->selectionEnd(), QStringLiteral("Find"),
        QStringLiteral("End of Document Reached!"), m_search.replaceRestart);
    if (m_search.dialogKeepsClear)
        ReplaceDialog1->keepClearOfSelection(RichEdit1);
}

void EditorWindow::ReplaceDialog1Replace(bool all)
{
    // Replace all ignores the selection. Replace one returns before the focus moves only when
    // nothing is selected and the rule asks for a selection.
    if (all)
        m_editor->replaceAllAndReport(ReplaceDialog1);
    else if (m_editor->hasSelection() || !m_search.replaceNeedsSelection)
        m_editor->replaceSelection(ReplaceDialog1->replaceText());
    else
        return;
    m_editor->focus();
}

// ---------------------------------------------------------------------------
// Printing

bool EditorWindow::printReport(const QStringList &lines, qreal indent, const QString &title, bool withEditorText)
{
    // Sizes in points: the report is laid out again for the printer's page.
    // The header is plain black whatever format the sequence starts with.
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::Monospace);
    platform::fillReport(*RPrint, lines, platform::ReportStyle { font, indent });
    if (withEditorText) {
        QTextCursor end(RPrint);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        // A new block first, so the sequence starts on its own line; the inserted fragment carries
        // the editor's formats with the text.
        end.insertFragment(m_editor->content());
    }
    return platform::printDocument(this, *RPrint, title, QPageLayout::Portrait);
}

// ---------------------------------------------------------------------------
// Sequence file

std::optional<QString> EditorWindow::askOpenPath()
{
    const platform::FileDialogRequest req { QStringLiteral("Open Archive"),
        QStringLiteral("Yarwick (*.YWK);;Text (*.txt);;All Files (*)"), QString(), QStringLiteral("YWK") };
    return platform::getOpenFileName(this, req);
}

std::optional<QString> EditorWindow::askSavePath(const QString &proposed)
{
    const platform::FileDialogRequest req { QStringLiteral("Save"), QStringLiteral("Yarwick (*.YWK)"), proposed,
        QStringLiteral("YWK") };
    return platform::getSaveFileName(this, req);
}

void EditorWindow::showReadError(const QString &path, seqfile::ReadError error, const QString &detail)
{
    const QString message
        = error == seqfile::ReadError::TooShort ? text(kIncompleteFile).arg(path) : text(kCannotOpen).arg(path, detail);
    platform::inform(QStringLiteral("Yarwick"), message);
}

bool EditorWindow::writeImage(const QString &path)
{
    QString error;
    if (!seqfile::writeSequenceFile(path, ListBox1, &error)) {
        platform::inform(QStringLiteral("Yarwick"), text(kNotSaved).arg(path, error));
        return false;
    }
    // Only a file that was written makes the sequence unchanged.
    m_editor->setModified(false);
    return true;
}

} // namespace yarwick::editor
