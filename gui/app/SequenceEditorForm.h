#pragma once
// The sequence editor window kind: the main window ("Sequence 1") and the
// four further sequence windows share its controls, its record fields and
// its editing commands; each instance adds what is its own.

#include "core/app/clasesecuencia.h"
#include "core/app/editing.h"
#include "core/app/formatrecord.h"
#include "gui/platform/dialogs.h"

#include <QDateEdit>
#include <QMainWindow>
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
namespace yarwick::platform {
class FindReplaceDialog;
}
class QHBoxLayout;
class QVBoxLayout;

class SequenceEditorForm : public QMainWindow {
    Q_OBJECT
public:
    explicit SequenceEditorForm(QWidget *parent = nullptr);
    ~SequenceEditorForm() override;

    // Header
    QLabel *Cabecera = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr; ///< operation label
    QPushButton *ButtonCERRAR = nullptr;

    // Record panel
    QGroupBox *AdvSmoothPanel1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit6 = nullptr; ///< current file path
    QLineEdit *Edit1 = nullptr; ///< name
    QLineEdit *Edit17 = nullptr; ///< colony (hidden)
    QLineEdit *Edit2 = nullptr; ///< memo
    QComboBox *ComboBox1 = nullptr; ///< vector
    QComboBox *ComboBox2 = nullptr; ///< species
    QComboBox *ComboBox3 = nullptr; ///< origin
    QDateEdit *AdvSmoothDatePicker1 = nullptr;

    // File commands
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *BtnOPENtxt = nullptr;
    QPushButton *BtnReset = nullptr;
    QPushButton *BtnPRINT = nullptr;

    // Editing panel
    QFrame *PanelEditar = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr;
    QPushButton *BtnClear = nullptr;
    QPushButton *BotonAnalyzeSequence = nullptr;
    QPushButton *BtnLongitud = nullptr;
    QPushButton *BtnRevCom = nullptr;
    QPushButton *BtnReversa = nullptr;
    QPushButton *BtnComplementaria = nullptr;
    QPushButton *BotonFont = nullptr;
    QPushButton *AdvSmoothButton8 = nullptr; ///< find
    QPushButton *AdvSmoothButton9 = nullptr; ///< replace
    QPushButton *BtnDivide10 = nullptr;
    QPushButton *BtnLineal = nullptr;
    QPushButton *BotonMayus = nullptr;
    QPushButton *BotonMinus = nullptr;
    QPushButton *BtnLabelOthers = nullptr;
    QPushButton *BotonEncontrarRepeticiones = nullptr;
    QPushButton *BtnUndo = nullptr;

    // Editor, character panel, status bar
    QTextEdit *RichEdit1 = nullptr;
    QFrame *PanelCaracteres = nullptr;
    QFrame *Panel5 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // Tool panel
    QFrame *PanelProcesar = nullptr;
    QPushButton *BitOPENTRANSLATION = nullptr;
    QPushButton *BitOPENRESTRICTION = nullptr;
    QPushButton *BitOPENPRIMERS = nullptr;
    QPushButton *BitOPENALIGNEMENT = nullptr;
    QPushButton *BitOPENContig = nullptr;
    QPushButton *BitOPENDATABASE = nullptr;
    QPushButton *BitOPENDRAW = nullptr;
    QPushButton *BitPROTEIN = nullptr;
    QPushButton *BitBtn6 = nullptr; ///< RFLP
    QPushButton *BitCompare = nullptr;

    // Popup menus of the editor
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenuEs = nullptr;

    // Data the window holds in hidden controls
    QString LabelIdioma; ///< the window's language flag, "En" or "Es"
    QString Edit4; ///< text of the date picker
    QString Edit15; ///< scratch field of the save
    QStringList ListBox1; ///< the sequence file image
    QStringList ListBoxOPEN; ///< lines of the file being opened
    QStringList ListBox4; ///< the run list, one format record a line

    /// The window's own sequence model.
    yarwick::ClaseSecuencia &model() { return m_model; }

    /// Status bar panel texts (three panels).
    QString statusPanel(int index) const;
    void setStatusPanel(int index, const QString &text);

    // Editor text: program rewrites go through a text cursor in one edit
    // block, so the editor's own undo keeps working.
    QString editorText() const;
    /// Replaces the editor's text by plain black "Courier New" text; does
    /// nothing when the text is the same.
    void setEditorText(const QString &text);
    /// Colours every character the predicate accepts, range by range; returns
    /// how many it coloured and leaves the selection on the last one.
    qsizetype colourCharacters(const std::function<bool(QChar)> &accept, const QColor &colour);
    /// Merges the format into the given stretches of the text, as one edit.
    void formatRanges(const QList<yarwick::editing::Span> &ranges, const QTextCharFormat &format);
    /// Merges the format into every run of characters the predicate accepts;
    /// returns the runs.
    QList<yarwick::editing::Span> formatCharacters(
        const std::function<bool(QChar)> &accept, const QTextCharFormat &format);
    /// The whole text in one colour, caret at the start.
    void colourAll(const QColor &colour);
    /// Formats the editor's text without counting as a change of the text.
    class FormatGuard;

    // Commands shared by every sequence editor window
    virtual void TipoSecuenciaClick() = 0;
    void BtnSequenceEmptyClick();
    void SpeedButUClick();
    void BtnReversaClick();
    void BtnComplementariaClick();
    void BtnRevComClick();
    void BtnLinealClick();
    void BtnDivide10Click();
    void BtnLongitudClick();
    void BotonMayusClick();
    void BotonMinusClick();
    void BtnUndoClick();
    void BtnClearClick();
    void BtnResetClick();
    void RichEdit1Change();

    // Find and replace
    void AdvSmoothButton8Click();
    void AdvSmoothButton9Click();
    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace(bool all);
    yarwick::platform::FindReplaceDialog *FindDialog1 = nullptr;
    yarwick::platform::FindReplaceDialog *ReplaceDialog1 = nullptr;

    // Formatting and highlighting
    void BotonFontClick();
    void FontDialog1Apply(const yarwick::platform::FontChoice &choice);
    /// Colours the given letters (either case) red on a black text, caret at the start.
    void highlightLetter(QChar letter);
    void LabelOthersClick();
    void BtnRemoveNClick();
    void BotonEncontrarRepeticionesClick();
    /// Applies a run list to the editor's text as a reader does.
    void applyRuns(const QList<yarwick::seqfile::FormatRecord> &runs, bool honourReset);
    /// The run list as records (items that are not records are passed over).
    QList<yarwick::seqfile::FormatRecord> runList() const;
    void setRunList(const QList<yarwick::seqfile::FormatRecord> &runs);

    // Clipboard and status bar
    void Cut3Click();
    void Copy3Click();
    void Paste3Click();
    void SelectAll3Click();
    void RichEdit1MouseDown();
    void RichEdit1MouseUp();

    /// Shows the word on the operation label, or hides it when it already shows it.
    void toggleOperationLabel(const QString &word);

    /// True when the window's language flag asks for Spanish.
    bool spanish() const { return LabelIdioma == QLatin1String("Es"); }
    /// Picks the message of the window's language.
    QString tr2(const QString &en, const QString &es) const { return spanish() ? es : en; }

protected:
    /// Empty editor: the message; otherwise the type check. True for nucleotides.
    bool sequencePrologue();
    /// The RNA question of the complement commands; false (after its
    /// message) when the user keeps the RNA.
    bool askRnaToDna();
    /// One Find Next of a find or replace dialog from the given position;
    /// at the end of the text the end message, then the caret at restart.
    void findNext(const yarwick::platform::FindReplaceDialog *dialog, qsizetype from, const QString &endCaption,
        const QString &endText, qsizetype restart);
    /// Groups of ten or the length display back, as the last type check found them.
    void restoreLayout();
    /// Placeholder words of the record fields in the window's language. The
    /// language action (overwrite false) leaves a field the user or a file
    /// filled alone and calls the origin "Source"; Clear all (overwrite true)
    /// writes every field and calls it "Origin".
    void writePlaceholders(bool overwrite);
    /// Empties the window after Delete sequence or Clear all answered Yes.
    void clearSequenceState();
    bool m_formatting = false;
    int m_replaceCount = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// Every toggle button of the window, for the commands that release them all.
    QList<QPushButton *> toggleButtons() const;
    QPushButton *makeButton(const QString &name, const QString &text, bool toggle = false);
    QHBoxLayout *headerRow() const { return m_headerRow; }
    QHBoxLayout *fileRow() const { return m_fileRow; }
    QVBoxLayout *editorColumn() const { return m_editorColumn; }
    QVBoxLayout *rightColumn() const { return m_rightColumn; }

    yarwick::ClaseSecuencia m_model;

private:
    void buildEditor();
    QHBoxLayout *m_headerRow = nullptr;
    QHBoxLayout *m_fileRow = nullptr;
    QVBoxLayout *m_editorColumn = nullptr;
    QVBoxLayout *m_rightColumn = nullptr;
    QLabel *m_status[3] = { nullptr, nullptr, nullptr };
};
