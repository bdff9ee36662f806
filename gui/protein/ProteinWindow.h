#pragma once
// The protein editor window kind: protein window 1 and protein windows 2 to
// 5 hold one protein sequence with its record (name, memo, species, date)
// and the path of its file; the protein tools read them from here. They are
// built from the editor part and the record panel the sequence windows use.
// What sets one protein window apart from another is the rules table it is
// built with, and a few overrides in its own class.

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"
#include "core/protein/messages.h"
#include "core/protein/proteinfile.h"
#include "gui/editor/recordpanel.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/messages.h"
#include "gui/protein/windowrules.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTextDocument;
class QTextEdit;
class QHBoxLayout;
class QVBoxLayout;

namespace yarwick::platform {
class FindReplaceDialog;
}

/// The file path field (Edit3): other windows write and read it as text;
/// it is shown by a read and hidden by "Delete Sequence".
class PathField {
public:
    QLineEdit *widget = nullptr;
    PathField &operator=(const QString &text)
    {
        widget->setText(text);
        return *this;
    }
    QString text() const { return widget->text(); }
    operator QString() const { return widget->text(); }
    bool isEmpty() const { return widget->text().isEmpty(); }
    void clear() { widget->clear(); }
    friend bool operator==(const PathField &f, const QString &s) { return f.text() == s; }
};

class ProteinWindow : public QMainWindow, public yarwick::editor::RecordFields {
    Q_OBJECT
public:
    explicit ProteinWindow(const yarwick::protein::ProteinWindowRules &rules, QWidget *parent = nullptr);
    ~ProteinWindow() override;

    const yarwick::protein::ProteinWindowRules &rules() const { return m_rules; }

    // Title band
    QLabel *Cabecera = nullptr;
    QPushButton *BitEspanol = nullptr;
    QPushButton *BitEnglish = nullptr;
    QPushButton *BtnSeQExample = nullptr; ///< "Sequence Example" (protein window 1)
    QPushButton *ButtonCERRAR = nullptr;
    /// The record band; its name, memo, species and date are the members
    /// of RecordFields (the others stay null).
    QGroupBox *AdvSmoothPanel1 = nullptr;
    QLabel *AdvLongitud = nullptr; ///< length read-out
    PathField Edit3; ///< current file path, or the source path another window handed over
    QString Edit4; ///< the record date as text, mirrored from the picker

    // Command rows
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *BtnOPENtxt = nullptr;
    QPushButton *AdvSmoothToggleButton2 = nullptr; ///< "Clear all"
    QPushButton *Btn1letter = nullptr;
    QPushButton *Btn3letter = nullptr;
    QPushButton *BtnPRINT = nullptr;

    // Editing panel
    QFrame *PanelEditar = nullptr;
    QPushButton *BtnClear = nullptr; ///< "Delete Sequence"
    QPushButton *BtnLongitud = nullptr;
    QPushButton *BtnTagStop = nullptr;
    QPushButton *BtnTagMet = nullptr;
    QPushButton *BtnORF = nullptr;
    QPushButton *AdvSmoothButton10 = nullptr; ///< font
    QPushButton *AdvSmoothButton8 = nullptr; ///< find
    QPushButton *AdvSmoothButton9 = nullptr; ///< replace
    QPushButton *BtnDivide10 = nullptr;
    QPushButton *BtnContinue = nullptr;
    QPushButton *BtnLabelOthers = nullptr;
    QPushButton *DeleteOthers = nullptr;

    // Tool panel
    QFrame *PanelProcesar = nullptr;
    QPushButton *BitCompare = nullptr;
    QPushButton *BitOPENALIGNEMENT = nullptr;
    QPushButton *BtnAnalyze = nullptr;
    QPushButton *BitOPENDATABASE = nullptr;
    QPushButton *BtnAminoacid = nullptr;
    QPushButton *BitBtn1 = nullptr; ///< "Nucleotide sequences" (windows 2 to 5)
    QFrame *Panel9 = nullptr; ///< "www"
    QPushButton *Button5 = nullptr; ///< protein structure database
    QPushButton *Button9 = nullptr; ///< homology modelling
    QPushButton *Button10 = nullptr; ///< protein sequence database

    QTextEdit *RichEdit1 = nullptr; ///< the protein sequence
    QProgressBar *ProgressBar1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenuEs = nullptr;
    yarwick::platform::FindReplaceDialog *FindDialog1 = nullptr;
    yarwick::platform::FindReplaceDialog *ReplaceDialog1 = nullptr;

    QStringList ListBox1; ///< the window's sequence file image
    QStringList ListBox4; ///< the run list, one format record a line
    QString LabelIdioma = QStringLiteral("En"); ///< the window's language flag, "En" or "Es"
    /// The second copy of the flag that windows 3 to 5 keep (the import
    /// hand-off reads it there); empty in the windows without one.
    QString Label3;

    /// The editor part and the record panel the window is built from.
    yarwick::editor::TextEditor &editor() const { return *m_editor; }
    yarwick::editor::RecordPanel &recordPanel() const { return *m_record; }
    /// The window's sequence model; the type check leaves its kind here.
    yarwick::ClaseSecuencia &model() { return m_model; }

    // Language
    void BitEspanolClick();
    void BitEnglishClick();

    // Close and clears
    void ButtonCERRARClick();
    void BtnClearClick();
    void AdvSmoothToggleButton2Click();

    // Type check and foreign characters
    /// The type check of the editor's text: silent for protein text; offers
    /// to move nucleotides to the main window; warns about other text and
    /// labels it. The kind stays in the window's model.
    virtual void TipoSecuenciaClick();
    /// "Data base": a new database window with this window's protein record.
    void BitOPENDATABASEClick();
    void BtnLabelOthersClick();
    void DeleteOthersClick();
    void BtnContinueClick();

    // Display transforms
    void Btn1letterClick();
    void Btn3letterClick();
    void BtnDivide10Click();
    void BtnLongitudClick();
    void ButtonLongitud1LetraClick();
    void ButtonLongitud3LetraClick();
    void BtnTagMetClick();
    void BtnTagStopClick();
    void BtnORFClick();
    void BtnSeQExampleClick();

    // File
    void ButtonABRIRClick();
    /// Save through the dialog; true when a file was written.
    bool ButtonSALVARClick();
    /// Rebuilds the file image from the record, the editor and the runs.
    void SaveDialog1CanClose();

    // Editor services
    void AdvSmoothButton10Click();
    void AdvSmoothButton8Click();
    void AdvSmoothButton9Click();
    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace(bool all);
    void Cut3Click();
    void Copy3Click();
    void Paste3Click();
    void SelectAll3Click();
    void BtnPRINTClick();
    /// The report the last print composed.
    QTextDocument *RPrint = nullptr;

    /// "Nucleotide sequences": brings the main window up and steps aside.
    void BitBtn1Click();

    // Web pages
    void Button5Click();
    void Button9Click();
    void Button10Click();

    /// The screen fit, run once when the window is created.
    void ButtonPANTALLAClick();

protected:
    /// The window's texts in one language.
    virtual void applyTexts(bool spanish);
    /// A read or a save starts (protein window 1 hides its other-proteins panel).
    virtual void fileCommandStarted() { }
    /// Every toggle button of the window is released.
    void releaseToggles();
    /// Puts a read protein file into the window: the image, record, path,
    /// sequence and runs, then the type check.
    void loadProteinFile(const yarwick::protein::ProteinFileContent &content, const QString &path);
    bool spanishFlag() const { return LabelIdioma == QLatin1String("Es"); }
    /// A message of the protein editors in the window's language.
    void say(yarwick::protein::Message message, qsizetype count = 0) const;
    yarwick::platform::Answer askAbout(yarwick::protein::Message message, bool withCancel = false) const;
    /// False (after the empty message) when the editor is empty.
    bool notEmpty(yarwick::protein::Message message = yarwick::protein::Message::Empty) const;
    QHBoxLayout *headerRow() const { return m_headerRow; }
    QHBoxLayout *commandRow() const { return m_commandRow; }
    QVBoxLayout *editingColumn() const { return m_editingColumn; }

private:
    QPushButton *commandButton(const char *name, const char *text, bool toggle = true);
    void buildControls();
    void connectControls();
    void tagFrom(
        QChar what, qsizetype width, Qt::CaseSensitivity cs, const QColor &colour, yarwick::protein::Message none);
    bool writeImage(const QString &path);
    yarwick::platform::FindReplaceDialog *searchDialog(bool replace);

    yarwick::protein::ProteinWindowRules m_rules;
    yarwick::ClaseSecuencia m_model;
    QHBoxLayout *m_headerRow = nullptr;
    QHBoxLayout *m_commandRow = nullptr;
    QVBoxLayout *m_editingColumn = nullptr;
    yarwick::editor::TextEditor *m_editor = nullptr;
    yarwick::editor::RecordPanel *m_record = nullptr;
};
