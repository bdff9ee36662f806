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
#include "gui/editor/editorwindow.h"
#include "gui/platform/messages.h"
#include "gui/protein/windowrules.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <span>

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

class ProteinWindow : public yarwick::editor::EditorWindow {
    Q_OBJECT
public:
    /// A window of the kind its rules describe, with the captions of its
    /// own controls (protein window 1's panel of the others).
    explicit ProteinWindow(const yarwick::protein::ProteinWindowRules &rules, QWidget *parent = nullptr,
        std::span<const yarwick::CaptionText> ownCaptions = {});
    ~ProteinWindow() override;

    const yarwick::protein::ProteinWindowRules &rules() const { return m_rules; }

    // Title band
    QPushButton *BitEspanol = nullptr;
    QPushButton *BitEnglish = nullptr;
    QPushButton *BtnSeQExample = nullptr; ///< "Sequence Example" (protein window 1)
    QLabel *AdvLongitud = nullptr; ///< length read-out
    PathField Edit3; ///< current file path, or the source path another window handed over

    // Command rows
    QPushButton *AdvSmoothToggleButton2 = nullptr; ///< "Clear all"
    QPushButton *Btn1letter = nullptr;
    QPushButton *Btn3letter = nullptr;

    // Editing panel
    QPushButton *BtnTagStop = nullptr;
    QPushButton *BtnTagMet = nullptr;
    QPushButton *BtnORF = nullptr;
    QPushButton *AdvSmoothButton10 = nullptr; ///< font
    QPushButton *BtnContinue = nullptr;
    QPushButton *DeleteOthers = nullptr;

    // Tool panel
    QPushButton *BtnAnalyze = nullptr;
    QPushButton *BtnAminoacid = nullptr;
    QPushButton *BitBtn1 = nullptr; ///< "Nucleotide sequences" (windows 2 to 5)
    QFrame *Panel9 = nullptr; ///< "www"
    QPushButton *Button5 = nullptr; ///< protein structure database
    QPushButton *Button9 = nullptr; ///< homology modelling
    QPushButton *Button10 = nullptr; ///< protein sequence database

    QProgressBar *ProgressBar1 = nullptr;

    /// The second copy of the flag that windows 3 to 5 keep, written with
    /// the flag; empty in the windows without one.
    QString Label3;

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
    void BtnPRINTClick();

    /// "Nucleotide sequences": brings the main window up and steps aside.
    void BitBtn1Click();
    /// "Import": a new text import window, with its language step when this
    /// window's flag reads "Es". What the user imports there goes where the
    /// import window sends it (protein text to protein window 1).
    void BtnOPENtxtClick();

    // Web pages
    void Button5Click();
    void Button9Click();
    void Button10Click();

    /// The screen fit, run once when the window is created.
    void ButtonPANTALLAClick();

protected:
    /// The window's texts in one language.
    void applyTexts(bool spanish);
    /// A read or a save starts (protein window 1 hides its other-proteins panel).
    virtual void fileCommandStarted() { }
    /// The import window was opened (protein window 1 closes its panel of
    /// the other protein windows).
    virtual void importOpened() { }
    /// Every toggle button of the window is released.
    void releaseToggles();
    /// Puts a read protein file into the window: the image, record, path,
    /// sequence and runs, then the type check.
    void loadProteinFile(const yarwick::protein::ProteinFileContent &content, const QString &path);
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
    /// The find or replace dialog shown after the checks.
    void openSearch(bool replace);

    yarwick::protein::ProteinWindowRules m_rules;
    QHBoxLayout *m_headerRow = nullptr;
    QHBoxLayout *m_commandRow = nullptr;
    QVBoxLayout *m_editingColumn = nullptr;
};
