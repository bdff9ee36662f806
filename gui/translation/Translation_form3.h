#pragma once
// The translation window: one nucleotide sequence in its editor, the three
// forward frames under the standard code (one- or three-letter cells) or a
// mitochondrial code, shown under the bases in blocks of 80, marked, printed
// and handed to a new Protein 1 window. One is created at start-up; the main
// window's "Translation-ORF" button and its F1 key create further ones. Each
// window keeps its own frames, translated text and sequence model.

#include "core/app/clasesecuencia.h"
#include "core/app/editing.h"
#include "core/translation/frames.h"
#include "core/translation/frameview.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/platform/toolwindow.h"
#include "gui/translation/framesource.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
namespace yarwick::platform {
class FindReplaceDialog;
class Progress;
}

class TForm3 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    /// A new translation window, made the current one, through its creation
    /// step and shown (maximised when asked).
    static TForm3 *open(bool maximised = false);

    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    // Header and status
    QLabel *Cabecera = nullptr;
    QPushButton *BitEspanol = nullptr;
    QPushButton *BitEnglish = nullptr;
    QLabel *AdvSmoothLabel7 = nullptr; ///< the mode of the last translation or edit
    QLabel *AdvSmoothLabel3 = nullptr; ///< "Reverse-Complementary" toggle label on Panel20

    // Command column (toggle buttons show the current choice)
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *Btn1LetterCode = nullptr;
    QPushButton *Btn3LetterCode = nullptr;
    QPushButton *BtnSelectedText = nullptr;
    QPushButton *Mitochondrial = nullptr;
    QPushButton *ButtonEDITAR = nullptr;
    QPushButton *ButtonGeneticCode = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BotonDelete = nullptr;
    QPushButton *BtnSeQExample = nullptr;

    // Source panel
    QFrame *Panel1 = nullptr;
    QPushButton *BitOPENFILE = nullptr;
    QPushButton *BitOPENSEQ1 = nullptr;
    QPushButton *BitOPENSEQ2 = nullptr;
    QPushButton *BitOPENSEQ3 = nullptr;
    QPushButton *BitOPENSEQ4 = nullptr;
    QPushButton *BitOPENSEQ5 = nullptr;

    // Display panel
    QFrame *Panel2 = nullptr;
    QLabel *AdvSmoothLabel5 = nullptr;
    QPushButton *Button11 = nullptr;
    QPushButton *Button12 = nullptr;
    QPushButton *Button13 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *BtnLabelStops = nullptr;
    QPushButton *BtnLabelMet = nullptr;
    QPushButton *AdvSmoothButton2 = nullptr;

    // Frame-choice panel
    QFrame *Panel3 = nullptr;
    QLabel *AdvSmoothLabel6 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *SpeedButton1 = nullptr;

    // Mitochondrial panel
    QFrame *Panel5 = nullptr;
    QPushButton *BtnVertebrate = nullptr;
    QPushButton *BtnMus = nullptr;

    // Edit panel
    QFrame *Panel8 = nullptr;
    QPushButton *BtnRevCom = nullptr;
    QPushButton *BtnReversa = nullptr;
    QPushButton *BtnComplementaria = nullptr;
    QPushButton *AdvSmoothButton16 = nullptr; ///< remove other characters
    QPushButton *AdvSmoothButton8 = nullptr; ///< find
    QPushButton *AdvSmoothButton1 = nullptr; ///< clear data

    // Button panel at the right edge
    QFrame *Panel20 = nullptr;
    QPushButton *BitPROTEIN = nullptr;
    QPushButton *BitOpenORF = nullptr;
    QPushButton *BitGraphic = nullptr;

    // Editors
    QLineEdit *Edit6 = nullptr; ///< file path of the sequence (hidden until a source fills it)
    QTextEdit *RichEdit1 = nullptr; ///< the sequence
    QTextEdit *RichEditProt = nullptr; ///< the frame view
    QLabel *Label2 = nullptr; ///< "*= stop codon"
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenuEs = nullptr;
    yarwick::platform::FindReplaceDialog *FindDialog1 = nullptr;

    // Working storage other windows read through Form3
    // Held compactly: a long sequence's frame texts are three times its length.
    yarwick::translation::FrameText RichEdit2; ///< frame 1 text
    yarwick::translation::FrameText RichEdit3; ///< frame 2 text
    yarwick::translation::FrameText RichEdit4; ///< frame 3 text
    QString Label1; ///< code mode of the last translation: "1Code" or "3Code"
    QString Label17 = QStringLiteral("INFORMACION PARA GRAFICA"); ///< frames the graph draws
    QStringList ListBox1; ///< lines of the last opened sequence file
    /// The text the last translation read (cleaned nucleotides); the
    /// all-frames view takes its bases from it.
    QString TranslationSource;

    /// The window's sequence model; its Kind is the last type check's verdict.
    yarwick::ClaseSecuencia &model() { return m_model; }
    yarwick::editor::TextEditor &editor() const { return *m_editor; }
    /// The editor part behind the frame view.
    yarwick::editor::TextEditor &frameEditor() const { return *m_frameEditor; }
    QString editorText() const;
    /// The path of the sequence the window translates, as its companions show it.
    QString sourcePath() const;

    // Creation, language, screen fit, close, print
    void FormCreate();
    void BtnPANTALLAClick();
    void ButtonIDIOMAClick();
    void BitEspanolClick();
    void BitEnglishClick();
    void ButtonCERRARClick();
    void ButtonPRINTClick();
    /// The scale the creation step gave the window, in percent.
    int appliedScale() const { return m_scale; }

    // Checks and resets
    void TipoSecuenciaClick();
    void BtnSequenceEmptyClick();
    void BtnClearClick();
    void ButtonUpButtonsClick();
    void ButtonUpPanelOutClick();
    void BtnBorrarPanelesClick();

    // Sources
    void ButtonABRIRClick();
    void BitOPENSEQ1Click();
    void BitOPENSEQ2Click();
    void BitOPENSEQ3Click();
    void BitOPENSEQ4Click();
    void BitOPENSEQ5Click();
    void BitOPENFILEClick();
    void BtnSeQExampleClick();

    // Translations
    void BtnFuncionTraducirClick();
    void Btn1LetterCodeClick();
    void Btn3LetterCodeClick();
    void BtnSelectedTextClick();
    void MitochondrialClick();
    void BtnVertebrateClick();
    void BtnMusClick();

    // Views and marks
    void ButtonESCRIBIRENRE1Click();
    void Button5Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void BtnLabelStopsClick();
    void BtnLabelMetClick();
    void AdvSmoothButton2Click();
    void BotonDeleteClick();

    // Hand-overs
    void BitPROTEINClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button6Click();
    void SpeedButton1Click();
    void ButtonGeneticCodeClick();
    /// The frames and what they show, as the graph and reading-frame
    /// windows read them.
    TranslationFrames frames() const;
    /// Where those windows read them while this window lives.
    FrameSource frameSource();
    /// A new translation graph window on this window's frames.
    void BitGraphicClick();
    /// A new reading-frame window on this window's frames.
    void BitOpenORFClick();

    // Edit panel, find and the editor's popup menu
    void ButtonEDITARClick();
    void BtnComplementariaClick();
    void BtnReversaClick();
    void BtnRevComClick();
    void AdvSmoothButton16Click();
    void AdvSmoothButton8Click();
    void FindDialog1Find();
    void Cut3Click2();
    void Copy3Click2();
    void Paste3Click2();
    void SelectAll3Click2();

private:
    void buildWindow();
    void buildMenus();
    QPushButton *makeButton(const QString &name, const QString &text, bool toggle = false);
    QList<QPushButton *> toggleButtons() const;
    void applyTexts(bool spanish);

    /// The type check on a text: questions and clean-up as the kind asks;
    /// true when the text is nucleotides. selectionOnly: the text is the
    /// editor's selection, which a clean-up replaces alone.
    bool checkType(const QString &text, bool selectionOnly = false);
    /// Empty editor: its message and false.
    bool editorHasText();
    /// A copy from a sequence window: clear, check, formatted copy.
    /// Copies from "Sequence 1" to "Sequence 5".
    void copyFromSequenceWindow(int number);
    /// A protein to Protein 1 through its entry point.
    void toProtein(const yarwick::handover::ProteinHandOver &protein);
    /// The view in the frame pane, written unless it is the one there, its
    /// writing told to progress from the fraction from on up to its last
    /// report at 1; false, and the pane as it was, when the user cancels.
    bool showPane(const yarwick::translation::FrameViewParts &view, yarwick::platform::Progress &progress, double from);
    /// The frame pane's text, its positions as the pane counts them (lines
    /// inside a block of the view the window wrote end in line separators).
    QString paneText() const;
    /// A new text in the frame pane, without marks.
    void setPaneText(const QString &text);
    /// A new view in the frame pane, without marks, as showPane writes it.
    bool writePane(
        const yarwick::translation::FrameViewParts &view, yarwick::platform::Progress &progress, double from);
    /// The standard translation of the editor in one code mode.
    bool translateStandard(yarwick::translation::CellCode code, QPushButton *button);
    void translateMitochondrial(yarwick::translation::GeneticCode code);
    /// Makes the frames (translate) and the all-frames view of viewSource's
    /// bases under a progress box, then sets the window's labels (labels),
    /// keeps the frames and shows the view; false, the window unchanged,
    /// when the user cancels.
    bool showTranslation(const QString &viewSource,
        const std::function<yarwick::translation::CompactFrames()> &translate, const std::function<void()> &labels);
    /// The all-frames view of the frames over source's bases.
    static yarwick::translation::FrameViewParts allFramesView(
        const QString &source, const yarwick::translation::CompactFrames &frames);
    /// A view made under a progress box, then shown; false when cancelled.
    bool showFrameView(const std::function<yarwick::translation::FrameViewParts()> &view);
    bool showOneFrame(const yarwick::translation::FrameText &frame, bool belowLength);
    struct MarkCounts {
        qsizetype stops = 0;
        qsizetype mets = 0;
    };
    /// "Label STOP", "Label Met" or both under a progress box: the finds in
    /// the pane's text, the old marks taken off, the new ones set; nothing
    /// when the pane is empty or the user cancels.
    std::optional<MarkCounts> labelMarks(bool stops, bool mets);
    /// The finds marked in colour, as one format step over the joined stretches.
    static yarwick::editor::TextEditor::FormatStep markingStep(
        std::vector<yarwick::translation::MarkRange> finds, const QColor &colour);
    /// The steps that take the pane's marks off.
    QList<yarwick::editor::TextEditor::FormatStep> clearingSteps() const;
    /// The pane's marks back to plain black.
    void clearMarks();
    void handFrame(const yarwick::translation::FrameText &frame, const QString &emptyMessage);
    void setStatus(QLabel *label, const QString &text);
    void toggleStatus(QLabel *label, const QString &text);
    /// Sets the editor's text through its undo.
    void setEditorText(const QString &text);

    yarwick::ClaseSecuencia m_model;
    yarwick::editor::TextEditor *m_editor = nullptr;
    yarwick::editor::TextEditor *m_frameEditor = nullptr;
    int m_scale = 100;
    /// The view last written into the frame pane, as its parts (which share
    /// the frames and bases the window keeps); none when the pane was given
    /// a text of its own.
    std::optional<yarwick::translation::FrameViewParts> m_paneView;
    bool m_paneKnown = true; ///< the pane holds m_paneView (or the text last set), unedited
    /// What the marks last formatted, a list per colour.
    QList<QList<yarwick::editing::Span>> m_paneMarks;
};

extern yarwick::platform::StartupReference<TForm3> Form3;

/// Creates a translation window (owned by the application), makes it the
/// current one and runs its creation step; it is not shown yet.
TForm3 *createTranslationWindow();
