#pragma once
// The sequence editor window kind: the main window ("Sequence 1") and the
// four further sequence windows share its controls, its record panel, its
// editor part, its editing commands, open, save and print; each instance
// adds what is its own.

#include "core/app/clasesecuencia.h"
#include "core/app/editing.h"
#include "core/app/formatrecord.h"
#include "core/app/sequencefile.h"
#include "gui/editor/editorwindow.h"
#include "gui/launch/launch.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"

#include <QDateEdit>
#include <QPointer>
#include <QStringList>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QFrame;
class QTextCharFormat;
class QTextDocument;
namespace yarwick::platform {
class FindReplaceDialog;
}
class QHBoxLayout;
class QVBoxLayout;

class SequenceEditorForm : public yarwick::editor::EditorWindow {
    Q_OBJECT
public:
    /// The window's own shape; the captions every sequence editor window
    /// shares come with the kind.
    explicit SequenceEditorForm(const yarwick::editor::EditorShape &shape, QWidget *parent = nullptr);
    ~SequenceEditorForm() override;

    // Header
    QLabel *AdvSmoothLabel3 = nullptr; ///< operation label

    // File commands
    QPushButton *BtnReset = nullptr;

    // Editing panel
    QLabel *AdvSmoothLabel1 = nullptr;
    QPushButton *BotonAnalyzeSequence = nullptr;
    QPushButton *BtnRevCom = nullptr;
    QPushButton *BtnReversa = nullptr;
    QPushButton *BtnComplementaria = nullptr;
    QPushButton *BotonFont = nullptr;
    QPushButton *BtnLineal = nullptr;
    QPushButton *BotonMayus = nullptr;
    QPushButton *BotonMinus = nullptr;
    QPushButton *BotonEncontrarRepeticiones = nullptr;
    QPushButton *BtnUndo = nullptr;

    // Editor, character panel, status bar
    QFrame *PanelCaracteres = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *SpeedButA = nullptr;
    QPushButton *SpeedButG = nullptr;
    QPushButton *SpeedButC = nullptr;
    QPushButton *SpeedButT = nullptr;
    QPushButton *SpeedButU = nullptr;
    QPushButton *SpeedButton1 = nullptr; ///< closes the character panel
    QPushButton *LabelOthers = nullptr;
    QPushButton *BtnRemoveN = nullptr;
    QFrame *Panel5 = nullptr;

    // Tool panel
    QPushButton *BitOPENTRANSLATION = nullptr;
    QPushButton *BitOPENRESTRICTION = nullptr;
    QPushButton *BitOPENPRIMERS = nullptr;
    QPushButton *BitOPENContig = nullptr;
    QPushButton *BitOPENDRAW = nullptr;
    QPushButton *BitPROTEIN = nullptr;
    QPushButton *BitBtn6 = nullptr; ///< RFLP

    // Data the window holds in hidden controls
    QString Edit15; ///< scratch field of the save
    QStringList ListBoxOPEN; ///< lines of the file being opened

    /// Status bar panel texts (three panels).
    QString statusPanel(int index) const;
    void setStatusPanel(int index, const QString &text);

    QString editorText() const;
    /// Replaces the editor's text (one undo step); see TextEditor::setText.
    void setEditorText(const QString &text);
    /// A whole-text command's new text, with progress and Cancel when it is
    /// long enough to take a while; false when cancelled, the text as it was.
    bool setEditorTextShowingProgress(const QString &text, const QString &label);
    /// The same for a text made a piece at a time; see TextEditor::writeText.
    bool writeEditorTextShowingProgress(qsizetype length,
        const std::function<void(const yarwick::editor::TextEditor::PieceWriter &write)> &pieces, const QString &label);
    /// Puts a sequence that comes from no file into the editor: the path of
    /// the file it held before no longer names it and is cleared, as Delete
    /// sequence clears it.
    void takeSequenceFromElsewhere(const QString &text);
    /// The import window's send: Clear all's question, then the sequence
    /// from that file, with progress and Cancel when it is long; Cancel
    /// leaves the window as it was, its record too, and returns false.
    bool takeImportedSequence(const QString &path, const QString &text);
    /// Names the file the editor's sequence came from (empty: none); the
    /// path field shows it while there is one.
    void setSourcePath(const QString &path);
    QString sourcePath() const;

    // Commands shared by every sequence editor window
    /// Sequence-type check: the text stripped and classified, then the
    /// questions for RNA, protein and other text.
    void TipoSecuenciaClick();
    void BtnSequenceEmptyClick();
    void SpeedButUClick();
    void BtnReversaClick();
    void BtnComplementariaClick();
    virtual void BtnRevComClick();
    void BtnLinealClick();
    void BtnDivide10Click();
    void BtnLongitudClick();
    void BotonMayusClick();
    void BotonMinusClick();
    void BtnUndoClick();
    /// Delete sequence; false when the user kept the sequence. Writers that
    /// put a sequence into the window after it stop on false.
    bool BtnClearClick();
    /// Clear all; false when the user kept the sequence and its record.
    bool BtnResetClick();
    /// Clear all's question: true when the user lets it clear, or when
    /// there is nothing to clear.
    bool resetAllowed();
    /// What Clear all empties besides the text.
    void clearRecord();
    void RichEdit1Change();

    // Sequence file, record and printing
    void ButtonSALVARClick();
    void ButtonABRIRClick();
    /// The Close question's "Yes": the save dialog, then the file; true
    /// when the file was written.
    bool saveWithDialog();
    /// Builds the file image from the window (the save dialog's confirmation).
    void SaveDialog1CanClose();
    void AdvSmoothDatePicker1Change();
    void BtnPRINTClick();

    // Find and replace
    void AdvSmoothButton8Click();
    void AdvSmoothButton9Click();

    // Formatting and highlighting
    void BotonFontClick();
    /// Colours the given letters (either case) red on a black text, caret at the start.
    void highlightLetter(QChar letter);
    void LabelOthersClick();
    void BtnRemoveNClick();
    /// Opens the character panel after the type check.
    virtual void BtnLabelOthersClick();
    void SpeedButton1Click();
    void BotonEncontrarRepeticionesClick();

    // Status bar
    void RichEdit1MouseDown();
    void RichEdit1MouseUp();

    /// Shows the word on the operation label, or hides it when it already shows it.
    void toggleOperationLabel(const QString &word);

    /// This window as the source of a tool window it launches: its
    /// language, its sequence as a value and its empty message.
    yarwick::launch::LaunchContext launchContext(const QString &sourceName);

protected:
    /// Other text (kind "X") found by the type check: what the window does.
    virtual void otherCharacters() = 0;
    /// The rules in which the editor windows differ.
    struct EditorRules {
        /// A type check on an empty editor shows the empty-sequence message.
        bool typeCheckReportsEmpty = true;
        /// The type check's conversion of U to T works on the text as it
        /// was, so its layout comes back; otherwise on the stripped text.
        bool uracilOnRawText = true;
        /// Continuous text keeps the letters' case (and the case mark).
        bool continuousKeepsCase = false;
        /// Status panel of the caret position; the selection length goes in the next.
        int caretPanel = 1;
        /// The caret position counts the first character as 1.
        bool caretFromOne = false;
        /// The letter buttons A, G, C, T leave the last marked letter selected.
        bool letterKeepsSelection = false;
    } m_rules;
    /// Spanish empty-sequence message of the Save button.
    QString m_saveEmptyEs;
    /// How the print command composes and names its document.
    struct PrintStyle {
        QString title;
        bool formatted = false; ///< the editor's formats printed with the text
        qreal indent = 50;
    } m_print;
    /// After Remove other characters wrote its text: the layout to restore
    /// from the text before.
    virtual void restoreLayoutAfterRemoval(const QString &before);
    void showCharacterPanel();

    /// Empty editor: the message and false; otherwise the type check and true.
    bool typeCheckedText();
    /// Empty editor: the message; otherwise the type check. True for nucleotides.
    bool sequencePrologue();
    /// The type check's steps every window shares, on a non-empty text:
    /// the text cleaned into the editor and classified; for nucleotides the
    /// operation label shown and DNA or RNA named in the status bar.
    void classifyEditorText(const QString &raw);
    /// The complement commands' RNA rule on their text: RNA becomes DNA
    /// after the question; false (after its message) when the user keeps it.
    bool rnaAsDna(QString &sequence);
    /// Groups of ten or the length display back, as the last type check found them.
    void restoreLayout();
    /// Placeholder words of the record fields in the window's language
    /// (see RecordPanel::writePlaceholders).
    void writePlaceholders(bool overwrite);
    /// Empties the window after Delete sequence or Clear all answered Yes.
    /// keepText: the new text is already in the editor.
    void clearSequenceState(bool keepText = false);

    /// A sequence file read and checked, to be shown in the window.
    struct LoadRequest {
        yarwick::seqfile::SequenceFileContent content;
        QString path;
        bool byExtension = false;
        bool textIn = false; ///< the sequence is already in the editor
    };
    /// Loads a read file into the editor and record fields.
    void loadSequence(const LoadRequest &request);
    /// After a file's text is in the editor: the checks that follow an open.
    virtual void checkOpenedText(const LoadRequest &request);
    void showReadError(const QString &path, const yarwick::seqfile::SequenceFileResult &result);
    /// Hands a protein file to protein window 1.
    virtual void handProteinFile(const QString &path, const yarwick::seqfile::SequenceFileContent &content);
    /// Hands protein text to protein window 1 and empties the editor.
    void handProteinText();

    /// Every toggle button of the window, for the commands that release them all.
    QList<QPushButton *> toggleButtons() const;
    QPushButton *makeButton(const QString &name, const QString &text, bool toggle = false);
    QHBoxLayout *headerRow() const { return m_headerRow; }
    QHBoxLayout *fileRow() const { return m_fileRow; }
    QVBoxLayout *rightColumn() const { return m_rightColumn; }

private:
    void buildEditor();
    void buildCharacterPanel();
    void emptyMessage(const QString &spanish);
    QString m_saveName = QStringLiteral(" ");
    QHBoxLayout *m_headerRow = nullptr;
    QHBoxLayout *m_fileRow = nullptr;
    QVBoxLayout *m_rightColumn = nullptr;
    QLabel *m_status[3] = { nullptr, nullptr, nullptr };
};
