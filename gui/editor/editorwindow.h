#pragma once
// What every editor window shares, the sequence windows and the protein
// windows alike: the editor part with its run list, the record panel, the
// file image, the language flag, the editor's popup menus, find and
// replace, the clipboard commands, the report print and the file dialogs
// and writes of the sequence file. Each window kind builds its own
// controls around these and keeps its own commands.

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"
#include "core/windowrules/captions.h"
#include "core/windowrules/screenfit.h"
#include "gui/editor/recordpanel.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/language.h"

#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTextDocument;
class QTextEdit;

namespace yarwick::platform {
class FindReplaceDialog;
}

namespace yarwick::editor {

/// Caption rows a window makes from its instance data: a control whose
/// object name or words differ between the windows of one kind. The rows
/// own their texts; a null text leaves the control alone in that language.
class CaptionRows {
public:
    void add(const QString &control, const QString &english, const QString &spanish);
    std::span<const CaptionText> rows() const { return m_rows; }

private:
    std::deque<QString> m_texts; ///< stays put as rows are added: the rows view it
    std::vector<CaptionText> m_rows;
};

/// The captions of the commands every editor window has: close, open,
/// import, print, find and replace.
std::span<const CaptionText> editorCommandCaptions();

/// What an editor window is, written once: the caption tables of its kind
/// and of its own, and its designed size with the screen-fit rule.
struct EditorShape {
    std::span<const CaptionText> commandCaptions = editorCommandCaptions();
    std::span<const CaptionText> captions = {}; ///< the kind's controls
    std::span<const CaptionText> ownCaptions = {}; ///< the window's own controls
    QSize designedSize = {}; ///< empty: the window is not fitted
    /// The designed size is cut to the screen before the fit.
    bool boundedToScreen = true;
    std::function<screenfit::Fit(int width, int height)> fit = {};
};

class EditorWindow : public QMainWindow, public RecordFields {
    Q_OBJECT
protected:
    // Made first: the run list below is the editor's.
    TextEditor *m_editor;

public:
    explicit EditorWindow(const EditorShape &shape = {}, QWidget *parent = nullptr);
    ~EditorWindow() override;

    /// The editor part and the record panel the window is built from.
    TextEditor &editor() const { return *m_editor; }
    RecordPanel &recordPanel() const { return *m_record; }
    /// The window's own sequence model; the type check leaves its kind here.
    ClaseSecuencia &model() { return m_model; }

    // The controls every editor window has; each kind builds and places them.
    QLabel *Cabecera = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *BtnOPENtxt = nullptr; ///< import
    QPushButton *BtnPRINT = nullptr;
    QFrame *PanelEditar = nullptr; ///< the editing commands
    QPushButton *BtnClear = nullptr; ///< delete the sequence
    QPushButton *BtnLongitud = nullptr;
    QPushButton *AdvSmoothButton8 = nullptr; ///< find
    QPushButton *AdvSmoothButton9 = nullptr; ///< replace
    QPushButton *BtnDivide10 = nullptr; ///< groups of ten
    QPushButton *BtnLabelOthers = nullptr;
    QFrame *PanelProcesar = nullptr; ///< the tools
    QPushButton *BitCompare = nullptr;
    QPushButton *BitOPENALIGNEMENT = nullptr;
    QPushButton *BitOPENDATABASE = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    /// The editor widget, placed by the window.
    QTextEdit *RichEdit1 = nullptr;
    /// The record band; its fields are the members of RecordFields.
    QGroupBox *AdvSmoothPanel1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenuEs = nullptr;
    platform::FindReplaceDialog *FindDialog1 = nullptr;
    platform::FindReplaceDialog *ReplaceDialog1 = nullptr;
    /// The report the last print composed.
    QTextDocument *RPrint = nullptr;

    // Data the window holds in hidden controls
    /// The window's language flag, "En" or "Es", written from its language.
    const QString &LabelIdioma = m_flag;
    QString Edit4; ///< the record date as text
    QStringList ListBox1; ///< the window's sequence file image
    /// The run list, one format record a line: the editor's own, which the
    /// font command keeps up to date.
    QStringList &ListBox4;

    /// The window's own language, and its flag with it; the texts stay.
    platform::Language language() const { return m_language; }
    void setLanguage(platform::Language language);
    bool spanish() const { return m_language == platform::Language::Spanish; }
    /// A text in the window's language.
    QString text(const TextPair &pair) const { return platform::text(pair, m_language); }

    // Find and replace: the dialogs' buttons run these.
    virtual void FindDialog1Find();
    virtual void ReplaceDialog1Find();
    void ReplaceDialog1Replace(bool all);

    // Clipboard (the editor's popup menus)
    void Cut3Click();
    void Copy3Click();
    void Paste3Click();
    void SelectAll3Click();

protected:
    /// Sets the language flag.
    void setSpanish(bool spanish);
    /// The shape's captions and the instance rows in the window's language
    /// (its flag already set), then the record panel's title and its
    /// placeholder words; placeholders never overwrite what the user typed
    /// or a file filled in.
    void applyEditorLanguage();
    /// The rows of this window's instance, applied after the shape's tables.
    CaptionRows &instanceCaptions() { return m_instanceCaptions; }
    /// The shape's screen fit (once; a second call does nothing).
    screenfit::Fit fitToShape();

    /// Takes the record panel into the window: AdvSmoothPanel1 and the
    /// record field members point at it.
    void placeRecordPanel(RecordPanel *panel);
    /// The clipboard popup menus, shown on the editor's context menu.
    void buildEditorPopups();
    /// The editor's popup menu in use.
    virtual QMenu *editorPopup() const;

    /// How Find Next of the two dialogs goes on in this window.
    struct SearchRules {
        /// Find Next starts at the selection's start while the whole text is "0".
        bool findFromStartOnZero = false;
        /// Where the replace dialog's search starts again after the end message.
        qsizetype replaceRestart = 0;
        /// The dialog moves off the match it selected.
        bool dialogKeepsClear = true;
        /// Replace with nothing selected does nothing, the focus included.
        bool replaceNeedsSelection = false;
    } m_search;
    /// The find or replace dialog, made and connected on first use.
    platform::FindReplaceDialog *searchDialog(bool replace);
    /// Shows the dialog in the middle of the screen with the text to find.
    void showSearchDialog(platform::FindReplaceDialog *dialog, const QString &findText);

    /// The report lines printed in "Courier New" from the given indent;
    /// withEditorText adds the editor's text with its formats after them.
    /// True when the report was printed.
    bool printReport(const QStringList &lines, qreal indent, const QString &title, bool withEditorText = false);

    /// The open and save dialogs of a sequence file.
    std::optional<QString> askOpenPath();
    std::optional<QString> askSavePath(const QString &proposed);
    /// The message of a sequence file that could not be read.
    void showReadError(const QString &path, seqfile::ReadError error, const QString &detail);
    /// Writes the file image to the path; on failure a message and the
    /// editor stays marked modified.
    bool writeImage(const QString &path);

    ClaseSecuencia m_model;
    RecordPanel *m_record = nullptr;

private:
    EditorShape m_shape;
    platform::Language m_language = platform::Language::Unset;
    QString m_flag;
    CaptionRows m_instanceCaptions;
};

} // namespace yarwick::editor
